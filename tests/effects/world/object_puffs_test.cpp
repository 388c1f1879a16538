// Puffs at an object's offset by kind, with the ground light of fire, and the kick of a light object by
// the walking hero with its glide to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/math_3d.h"
#include "data/object_records.h"
#include "effects/world/object_puffs.h"
#include "effects/particle_fixture.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

class ObjectPuffs : public fx::ParticleTest {
protected:
    void SetUp() override {
        fx::ParticleTest::SetUp();
        std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
        m_SavedHero = g_pHero;
        g_pHero = &m_Hero;
    }
    void TearDown() override {
        g_pHero = m_SavedHero;
        std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
        fx::ParticleTest::TearDown();
    }
    CHARACTER m_Hero;
    CHARACTER* m_SavedHero = nullptr;
};

TEST_F(ObjectPuffs, KindsMakeFireOrSmokeAtTheTurnedOffsetAndFireAlwaysLightsTheGround) {
    struct Case {
        int kind;
        std::vector<int> script;  // jitter x, y, z, the kind's own draws, then the particle's creation draws
        int type, subType;        // 0: no particle
        bool lightsGround;
    };
    const Case cases[] = {
        {0, {3, 12, 8, 4, 0, 7, 16, 0}, 32071, 3, true},  // c = 1.0, a flame of sub-type 7 mod 4
        {0, {3, 12, 8, 4, 1}, 0, 0, true},                // no flame, the ground is lit all the same
        {1, {3, 12, 8, 0, 16}, 32101, 0, false},
        {1, {3, 12, 8, 1}, 0, 0, false},
        {2, {3, 12, 8, 0, 16, 0, 16}, 32101, 2, false},
        {3, {3, 12, 8}, 0, 0, false},
    };
    OBJECT o;
    o.Position[0] = 5000, o.Position[1] = 6000, o.Position[2] = 100;
    o.Angle[2] = 90.0f;
    o.Light[0] = 0.3f, o.Light[1] = 0.5f, o.Light[2] = 0.7f;
    const vec3_t offset = {0, -150, 140};
    mat34_t m;
    EulerToMatrix(o.Angle, m);
    vec3_t turned;
    RotateVector(offset, m, turned);
    const float expected[3] = {5000 + turned[0] - 5, 6000 + turned[1] + 4, 100 + turned[2]};
    ASSERT_GT(turned[0], 100.0f);  // the offset really turns with the object
    for (const Case& c : cases) {
        fx::ClearPools();
        std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
        std::vector<int> script = c.script;
        script.push_back(9999);  // the first draw that is not the routine's
        SetRandomScript(script);
        SpawnPuffsAtObjectOffset(c.kind, &o, offset[0], offset[1], offset[2]);
        EXPECT_EQ(Random(), 9999) << c.kind;
        const Particle& p = g_ParticlePool[0];
        EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), c.type ? 1 : 0) << c.kind;
        if (c.type) {
            EXPECT_EQ(p.Type, c.type);
            EXPECT_EQ(p.SubType, c.subType);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(p.Position[k], expected[k], 0.01f) << c.kind << " " << k;
            const float fire[3] = {1.0f, 0.6f, 0.4f};
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(p.Light[k], c.kind == 0 ? fire[k] : o.Light[k], 1e-5f);
        }
        const float* cell = g_TerrainFrameLight[GetTerrainIndex(static_cast<int>(expected[0] / 100),
                                                                static_cast<int>(expected[1] / 100))];
        if (c.lightsGround) {
            ASSERT_GT(cell[0], 0.0f) << c.kind;
            EXPECT_NEAR(cell[1] / cell[0], 0.6f, 1e-4f);
            EXPECT_NEAR(cell[2] / cell[0], 0.4f, 1e-4f);
        } else {
            EXPECT_EQ(cell[0], 0.0f) << c.kind;
        }
    }
}

TEST_F(ObjectPuffs, OnlyAWalkingHeroCloserThanFiftyKicksTheObjectAway) {
    struct Case {
        int action;
        float dx, dy;  // hero minus object
        bool kicks;
    };
    const Case cases[] = {{15, 30, 0, true},  {37, 0, -40, true},  {259, 20, 20, true}, {260, 49.9f, 0, true},
                          {15, 50, 0, false}, {14, 10, 0, false},  {38, 10, 0, false},  {258, 10, 0, false},
                          {261, 10, 0, false}, {0, 10, 0, false}};
    for (const Case& c : cases) {
        OBJECT o;
        o.Position[0] = 1000, o.Position[1] = 2000;
        m_Hero.Object.CurrentAction = static_cast<uint16_t>(c.action);
        m_Hero.Object.Position[0] = 1000 + c.dx, m_Hero.Object.Position[1] = 2000 + c.dy;
        PushObjectAwayFromHero(&o);
        const float k = c.kicks ? 0.6f : 0.0f;
        EXPECT_NEAR(ObjectPushVelocity(&o)[0], -0.4f * c.dx * k, 1e-3f) << c.action << " " << c.dx;
        EXPECT_NEAR(ObjectPushVelocity(&o)[1], -0.4f * c.dy * k, 1e-3f) << c.action;
        EXPECT_NEAR(o.Position[0], 1000 - 0.4f * c.dx * k, 1e-3f) << c.action;
        EXPECT_NEAR(o.Position[1], 2000 - 0.4f * c.dy * k, 1e-3f) << c.action;
        EXPECT_NEAR(o.Angle[0], -4.0f * c.dy * k, 1e-3f) << c.action;
        EXPECT_NEAR(o.Angle[1], -4.0f * c.dx * k, 1e-3f) << c.action;
    }
}

TEST_F(ObjectPuffs, AKickInAnyDirectionGlidesToRestBeforeTheNextKick) {
    m_Hero.Object.CurrentAction = 20;
    struct Case {
        float dx, dy;  // hero minus object
    };
    // Toward +x, -x, -y and +y: the kick's speed, whatever its sign, blocks a new kick.
    for (const Case c : {Case{-30, 0}, Case{30, 0}, Case{0, 30}, Case{0, -30}}) {
        OBJECT o;
        o.Position[0] = 1000, o.Position[1] = 2000;
        m_Hero.Object.Position[0] = 1000 + c.dx, m_Hero.Object.Position[1] = 2000 + c.dy;
        PushObjectAwayFromHero(&o);
        const float kick[2] = {-0.4f * c.dx, -0.4f * c.dy};
        // The hero stays where he stood, 30 units from where the object was kicked.
        m_Hero.Object.Position[0] = o.Position[0] + c.dx, m_Hero.Object.Position[1] = o.Position[1] + c.dy;
        PushObjectAwayFromHero(&o);
        EXPECT_FLOAT_EQ(ObjectPushVelocity(&o)[0], kick[0] * 0.36f) << c.dx << " " << c.dy;
        EXPECT_FLOAT_EQ(ObjectPushVelocity(&o)[1], kick[1] * 0.36f) << c.dx << " " << c.dy;
        // Left alone it glides on 0.6 + 0.36 + ... = 1.5 times its speed and stops.
        m_Hero.Object.CurrentAction = 0;
        const float speed[2] = {ObjectPushVelocity(&o)[0], ObjectPushVelocity(&o)[1]};
        const float start[2] = {o.Position[0], o.Position[1]};
        for (int tick = 0; tick < 60; ++tick) PushObjectAwayFromHero(&o);
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(ObjectPushVelocity(&o)[k], 0.0f, 1e-6f);
            EXPECT_NEAR(o.Position[k] - start[k], 1.5f * speed[k], 0.01f) << c.dx << " " << c.dy;
        }
        m_Hero.Object.CurrentAction = 20;
    }
}

TEST_F(ObjectPuffs, AHeroStayingCloseKicksAgainOnceTheGlideHasSlowedBelowATenth) {
    m_Hero.Object.CurrentAction = 20;
    OBJECT o;
    o.Position[0] = 1000, o.Position[1] = 2000;
    std::vector<int> kickTicks;
    for (int tick = 0; tick < 40; ++tick) {
        // The hero keeps 30 units on the object's +x side, so every kick goes toward -x.
        m_Hero.Object.Position[0] = o.Position[0] + 30, m_Hero.Object.Position[1] = o.Position[1];
        PushObjectAwayFromHero(&o);
        if (std::fabs(ObjectPushVelocity(&o)[0] + 12.0f * 0.6f) < 1e-4f) kickTicks.push_back(tick);
    }
    // 12 * 0.6^n falls below 0.1 at n = 10, so the kicks come ten ticks apart.
    EXPECT_EQ(kickTicks, (std::vector<int>{0, 10, 20, 30}));
}

}  // namespace
