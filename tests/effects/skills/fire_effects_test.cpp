// Tests of the fire effects: the hero's burning ground and flame streams asking for area attacks,
// the closing ring of fire and the falling fire ball that hangs before it falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effects/effect_update.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using FireEffectTest = EffectFamilyTest;
using FireAttackTest = HeroAttackTest;

OBJECT* FirstHeroEffect(int type) {
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) {
        OBJECT* o = g_SkillEffectMgr.GetEffect(i);
        if (o->Live && o->Type == type) return o;
    }
    return nullptr;
}

TEST_F(FireAttackTest, HerosBurningGroundAsksOnTheTicksOfLifeFortyAndTwentyOnly) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(101));
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    SpawnEffect(32077, origin, zero, white, 0, &g_pHero->Object, -1, 6, 0, 0, 0.0f, -1);
    OBJECT* o = FirstHeroEffect(32077);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(EffectLifeTime(o), 40);
    PlaceMonster(g_Characters[40], 0x0140, origin);
    int asked = 0;
    while (o->Live) {
        const int life = EffectLifeTime(o);
        UpdateEffect(o, MAX_EFFECTS);
        if (life == 40 || life == 20) {
            EXPECT_FALSE(wire.Next(WireSize(12)).empty()) << life;
            ++asked;
        }
        EXPECT_TRUE(wire.Quiet()) << life;
    }
    EXPECT_EQ(asked, 2);
}

TEST_F(FireAttackTest, HerosStreamAsksFourTimesAlongItselfAtOnceAndAMonstersNever) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(102));
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    // One monster beside each of the four points 150 apart in front of the hero's stream, out of
    // reach of the others and of the stream's own start.
    for (int i = 0; i < 4; ++i) {
        const float p[3] = {origin[0] + 100.0f, origin[1] - 150.0f * static_cast<float>(i + 1), 0.0f};
        PlaceMonster(g_Characters[40 + i], 0x0140 + i, p);
    }
    SpawnEffect(32089, origin, zero, white, 0, other, -1, 6, 0, 0, 0.0f, -1);
    EXPECT_TRUE(wire.Quiet());
    SpawnEffect(32089, origin, zero, white, 0, &g_pHero->Object, -1, 6, 0, 0, 0.0f, -1);
    OBJECT* o = FirstHeroEffect(32089);
    ASSERT_NE(o, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(wire.Next(WireSize(12)).empty()) << i;
    EXPECT_TRUE(wire.Quiet());
    const float start[3] = {o->Position[0], o->Position[1], o->Position[2]};
    while (o->Live) UpdateEffect(o, MAX_EFFECTS);
    EXPECT_TRUE(wire.Quiet());
    EXPECT_FLOAT_EQ(o->Position[1], start[1]);  // streams stand where they were made
}

TEST_F(FireEffectTest, StreamsTakeTheirLightScaleAndStep) {
    struct Case {
        int type, subType, life;
        float scale, r, g, b, step;
    } cases[] = {
        {32089, 0, 20, 16.0f, 0.5f, 0.7f, 1.0f, -50.0f}, {32089, 1, 20, 3.0f, 1.0f, 1.0f, 1.0f, -50.0f},
        {32089, 2, 35, 2.5f, 1.0f, 1.0f, 1.0f, -50.0f},  {32090, 0, 20, 16.0f, 1.0f, 0.4f, 0.2f, -50.0f},
        {32091, 0, 20, 5.0f, 1.0f, 0.4f, 0.2f, -15.0f},
    };
    const float heading[3] = {0.0f, 0.0f, 90.0f};
    for (const Case& c : cases) {
        OBJECT* o = Make(c.type, c.subType, other, 0.0f, -1, nullptr, heading);
        ASSERT_NE(o, nullptr) << c.type;
        EXPECT_EQ(EffectLifeTime(o), c.life) << c.type << " " << c.subType;
        EXPECT_FLOAT_EQ(o->Scale, c.scale) << c.type << " " << c.subType;
        EXPECT_FLOAT_EQ(o->Light[0], c.r);
        EXPECT_FLOAT_EQ(o->Light[1], c.g);
        EXPECT_FLOAT_EQ(o->Light[2], c.b);
        // (0, step, 0) turned a quarter about z.
        EXPECT_NEAR(EffectVelocity(o)[0], -c.step, 1e-3f) << c.type;
        EXPECT_NEAR(EffectVelocity(o)[1], 0.0f, 1e-3f) << c.type;
        RemoveEffect(o);
    }
}

TEST_F(FireEffectTest, ClosingRingDrawsAtOneHundredThirtyThenAcrossTheMiddle) {
    OBJECT* o = Make(32077, 4);
    ASSERT_NE(o, nullptr);
    // Every draw 32: the flames' (r(64) - 32) offsets are 0, and their own set-ups draw from the same.
    const std::vector<int> noJitter(400, 32);
    // The flames' distances from the centre, and the y offset of the first flame made (k = 0).
    auto ring = [&](float* ahead) {
        std::vector<float> d;
        for (const Particle& p : g_ParticlePool)
            if (p.Live && p.Type == 32077) {
                const float dx = p.Position[0] - o->Position[0], dy = p.Position[1] - o->Position[1];
                d.push_back(std::sqrt(dx * dx + dy * dy));
                if (d.size() == 1) *ahead = dy;
            }
        return d;
    };
    ClearPools();
    SetRandomScript(noJitter);
    Tick(o);
    float ahead = 0.0f;
    std::vector<float> d = ring(&ahead);
    ASSERT_EQ(d.size(), 18u);
    for (float r : d) EXPECT_NEAR(r, 129.99f, 1e-2f);
    EXPECT_NEAR(ahead, 129.99f, 1e-2f);
    Tick(o, 7);
    ClearPools();
    SetRandomScript(noJitter);
    Tick(o);  // the ninth: radius 150 - 180.01
    SetRandomScript({});
    d = ring(&ahead);
    ASSERT_EQ(d.size(), 18u);
    for (float r : d) EXPECT_NEAR(r, 30.01f, 1e-2f);
    EXPECT_NEAR(ahead, -30.01f, 1e-2f);
}

TEST_F(FireEffectTest, FallingFireHangsUnseenUntilItsLastFifteenTicks) {
    SetRandomScript({14});  // life time 15 + 14
    OBJECT* o = Make(32149, 0);
    SetRandomScript({});
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(EffectLifeTime(o), 29);
    const float height = o->Position[2];
    EXPECT_FLOAT_EQ(EffectStartPosition(o)[0], o->Position[0]);
    ClearPools();
    Tick(o, 14);
    EXPECT_EQ(CountParticles(32073), 0);
    EXPECT_FLOAT_EQ(o->Position[2], height);
    Tick(o);
    EXPECT_EQ(CountParticles(32073, 7), 1);
    EXPECT_FLOAT_EQ(o->Position[2], height - 20.0f);
    EXPECT_NEAR(o->Light[0], 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(o->Light[2], o->Light[0]);
}

}  // namespace
}  // namespace fx
