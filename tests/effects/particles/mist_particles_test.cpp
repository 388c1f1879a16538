// Ground smoke, the orbiting puff, tinted smoke and dark clouds, the buff mist chain and the cloud trail.
#include <cmath>
#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

// An owner whose model has bone 18 at a known place in the shared pose.
class MistTest : public fx::ParticleFamilyTest {
protected:
    static constexpr int kModel = 700;
    void SetUp() override {
        fx::ParticleFamilyTest::SetUp();
        BmdModel& m = g_ModelTable[kModel];
        m_SavedBones = m.BoneCount;
        m_SavedScale = m.Scale;
        std::memcpy(m_SavedPose, g_SharedBoneMatrices[18], sizeof(m_SavedPose));
        m.BoneCount = 20;
        m.Scale = 1.0f;
        float(*bone)[4] = g_SharedBoneMatrices[18];
        std::memset(bone, 0, sizeof(m_SavedPose));
        bone[0][0] = bone[1][1] = bone[2][2] = 1.0f;
        bone[0][3] = 5.0f, bone[1][3] = -7.0f, bone[2][3] = 120.0f;
        owner.Live = 1;
        owner.Type = kModel;
        for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c];
    }
    void TearDown() override {
        owner.Buffs.ClearBuffs();
        g_ModelTable[kModel].BoneCount = m_SavedBones;
        g_ModelTable[kModel].Scale = m_SavedScale;
        std::memcpy(g_SharedBoneMatrices[18], m_SavedPose, sizeof(m_SavedPose));
        fx::ParticleFamilyTest::TearDown();
    }
    Particle& Spawn(int type, int sub, float scale = 1.0f, OBJECT* o = nullptr, const float* light = nullptr,
                    const float* angle = nullptr) {
        return g_ParticlePool[SpawnParticle(type, origin, angle ? angle : zero, light ? light : white, sub, scale, o)];
    }
    static int LiveOf(int type) {
        int n = 0;
        for (const Particle& p : g_ParticlePool) n += p.Live && p.Type == type ? 1 : 0;
        return n;
    }
    OBJECT owner{};

private:
    int16_t m_SavedBones = 0;
    float m_SavedScale = 0.0f;
    float m_SavedPose[3][4] = {};
};

TEST_F(MistTest, GroundSmokeSlidesOrRisesBySubTypeAndOtherwiseSitsOnTheGround) {
    struct Case {
        int sub;
        float slide;      // y moved in the first tick: the world-axis slide and the common step
        bool onGround;    // sits on the ground every tick
        float riseEach;   // z climbed each tick when not on the ground
    };
    const Case cases[] = {{0, 6.0f, true, 0.0f}, {1, 0.0f, true, 0.0f}, {6, 0.0f, false, 4.0f},
                          {5, -1.0f, false, 0.0f}, {3, -1.0f, true, 0.0f}};
    for (const Case& c : cases) {
        fx::ClearPools();
        // Offsets 0 on x and y, Scale 0.32, the turn 0, the tilt 0 and a height offset of -8 for sub-types 1 and 6.
        Script({8, 8, 0, 0, 0, 0});
        Particle& p = Spawn(32102, c.sub);
        if (c.sub == 1 || c.sub == 6) { EXPECT_NEAR(p.Position[2], origin[2] - 8.0f, 1e-4f); }
        const float y = p.Position[1];
        float z = p.Position[2];
        for (int t = 0; t < 5; ++t) {
            UpdateParticles();
            if (t == 0 && c.slide >= 0.0f) { EXPECT_NEAR(std::fabs(p.Position[1] - y), c.slide, 1e-3f) << c.sub; }
            if (c.onGround) EXPECT_NEAR(p.Position[2], kGround, 1e-4f) << c.sub << " tick " << t;
            else EXPECT_NEAR(p.Position[2] - z, c.riseEach, 1e-4f) << c.sub << " tick " << t;
            z = p.Position[2];
        }
        const float life = c.sub == 1 || c.sub == 6 ? 35.0f : 27.0f;
        EXPECT_NEAR(p.Light[0], life / 32.0f, 1e-6f) << c.sub;
    }
}

TEST_F(MistTest, TintedSmokeDriftsItsColourUntilTheFloorAndDarkCloudsRiseByTheirSpeed) {
    struct Case {
        int sub;
        float r, g, b;
        float er, eg, eb;
    };
    const Case cases[] = {{0, 1, 1, 1, 0.19f, 0.73f, 1.0f}, {2, 1, 1, 1, 1.0f, 0.73f, 0.19f},
                          {0, 0.1f, 0.05f, 1, 0.1f, 0.05f, 1.0f}, {1, 1, 1, 1, 1.0f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        fx::ClearPools();
        const float light[3] = {c.r, c.g, c.b};
        Particle& p = Spawn(32104, c.sub, 1.0f, nullptr, light);
        const int updates = c.sub == 1 ? 29 : 54;
        for (int t = 0; t < updates; ++t) UpdateParticles();
        ASSERT_TRUE(p.Live) << c.sub;
        EXPECT_NEAR(p.TurningForce[0], c.er, 1e-3f) << c.sub;
        EXPECT_NEAR(p.TurningForce[1], c.eg, 1e-3f) << c.sub;
        EXPECT_NEAR(p.TurningForce[2], c.eb, 1e-3f) << c.sub;
        UpdateParticles();
        EXPECT_FALSE(p.Live);
    }
    // A dark cloud made with a speed of -3 turns back by 1.5 once and then rises by 3 a tick.
    fx::ClearPools();
    Script({0, 0, 125, 125, 0, 20});
    Particle& cloud = Spawn(32104, 3, 1.0f);
    EXPECT_EQ(cloud.TexType, 32260);
    EXPECT_NEAR(cloud.Gravity, -3.0f, 1e-5f);
    float z = cloud.Position[2];
    UpdateParticles();
    EXPECT_NEAR(cloud.Rotation, -1.5f, 1e-5f);
    EXPECT_NEAR(cloud.Position[2] - z, 3.0f, 1e-4f);
    z = cloud.Position[2];
    UpdateParticles();
    EXPECT_NEAR(cloud.Rotation, 0.0f, 1e-5f);
    EXPECT_NEAR(cloud.Position[2] - z, 3.0f, 1e-4f);
}

TEST_F(MistTest, TheBuffMistClingsToBone18AndHandsOnToASuccessorWhileTheBuffLasts) {
    owner.Buffs.RegisterBuff(113);
    Script({2, 0, 0});  // LifeTime 35, Rotation 270, Scale 0.2
    Particle& first = Spawn(32434, 0, 1.0f, &owner);
    ASSERT_EQ(first.LifeTime, 35);
    EXPECT_NEAR(first.Scale, 0.2f, 1e-6f);
    // The successor takes the freed slot in the update that frees it: its life starts afresh.
    int updates = 0, last = first.LifeTime;
    for (;;) {
        UpdateParticles();
        ++updates;
        if (first.LifeTime > last) break;
        last = first.LifeTime;
        ASSERT_LT(updates, 40);
        if (updates == 1) {
            EXPECT_NEAR(first.Position[0], origin[0] + 5.0f, 1e-4f);
            EXPECT_NEAR(first.Position[1], origin[1] - 7.0f, 1e-4f);
            EXPECT_NEAR(first.Position[2], origin[2] + 110.0f, 1e-4f);
            EXPECT_NEAR(first.Light[0], 0.7f, 1e-6f);
            EXPECT_NEAR(first.Light[2], 0.42f, 1e-6f);
        }
    }
    // Drawn for 30 updates; freed in the one in which its life became 4.
    EXPECT_EQ(updates, 31);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(LiveOf(32434), 1);
    EXPECT_TRUE(first.Live);
    EXPECT_EQ(first.SubType, 0);
    EXPECT_EQ(first.Target, &owner);
    EXPECT_GE(first.LifeTime, 33);
    EXPECT_NEAR(first.Position[2], origin[2] + 110.0f, 1e-4f);
    // Without the buff the chain runs out.
    owner.Buffs.ClearBuffs();
    for (int t = 0; t < 60; ++t) UpdateParticles();
    EXPECT_EQ(LiveOf(32434), 0);
}

TEST_F(MistTest, TheMistChainOfTheBuffVisualKeepsItsFifteenParticlesForAsLongAsTheBuffLasts) {
    owner.Buffs.RegisterBuff(113);
    for (int i = 0; i < 5; ++i)
        for (int s = 0; s <= 2; ++s) Spawn(32434, s, 1.0f, &owner);
    for (int t = 0; t < 300; ++t) {
        UpdateParticles();
        ASSERT_EQ(LiveOf(32434), 15) << t;
    }
}

TEST_F(MistTest, TheCloudTrailFliesThirteenATickAndEndsWhenItsLightIsGone) {
    ScriptDraws(0, 1);
    Particle& p = Spawn(32397, 0);
    int updates = 0;
    const float y = p.Position[1];
    SetRandomScript(std::vector<int>(40, 1));  // no sparkles
    while (p.Live) {
        UpdateParticles();
        ++updates;
        if (updates == 1) { EXPECT_NEAR(y - p.Position[1], 13.0f, 1e-3f); }
    }
    EXPECT_EQ(updates, 13);
    EXPECT_EQ(LiveOf(32119), 0);
}

TEST_F(MistTest, TheCloudTrailShedsASparkleWithinSeventyTimesItsScale) {
    // The sparkle is made in a slot below the cloud, so it is not updated in the same pass.
    Spawn(1, 0);
    Particle& p = Spawn(32397, 0);
    g_ParticlePool[0].Live = 0;
    // The wind takes two draws, then the sparkle's chance and its three offsets; the sparkle's own
    // scatter is held at 0.
    Script({1000, 1000, 0, 2000 - 1, 0, 1000, 5, 5, 5});
    UpdateParticles();
    const Particle* s = nullptr;
    for (const Particle& q : g_ParticlePool)
        if (q.Live && q.Type == 32119) s = &q;
    ASSERT_NE(s, nullptr);
    const float r = 70.0f * p.Scale;
    EXPECT_NEAR(s->Position[0] - p.Position[0], r * 0.999f, 1e-2f);
    EXPECT_NEAR(s->Position[1] - p.Position[1], -r, 1e-2f);
    EXPECT_NEAR(s->Position[2] - p.Position[2], 0.0f, 1e-2f);
}

TEST_F(MistTest, TheOrbitingPuffCirclesItsOwnerAndFadesInItsLastTenTicks) {
    Script({0, 90, 32, 0});  // Scale 0.64, a quarter turn: the offset (0, 32, 16) lies along x
    Particle& p = Spawn(32103, 0, 1.0f, &owner);
    EXPECT_NEAR(std::fabs(p.StartPosition[0]), 32.0f, 1e-3f);
    EXPECT_NEAR(p.StartPosition[1], 0.0f, 1e-3f);
    EXPECT_NEAR(p.StartPosition[2], 16.0f, 1e-3f);
    owner.Position[0] += 100.0f;
    UpdateParticles();
    EXPECT_NEAR(p.Position[0], owner.Position[0] + p.StartPosition[0], 1e-3f);
    EXPECT_NEAR(p.Position[2], owner.Position[2] + 16.0f, 1e-3f);
    EXPECT_EQ(p.Angle[1], 5.0f);
    for (int t = 1; t < 45; ++t) UpdateParticles();
    EXPECT_EQ(p.LifeTime, 5);
    EXPECT_NEAR(p.Light[0], 0.5f, 1e-5f);
}

}  // namespace
