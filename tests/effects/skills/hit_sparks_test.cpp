// The hit-spark burst and the blood drops at a struck monster's blood bone.
#include <cmath>

#include "assets/bmd_model.h"
#include "effects/effect_fixture.h"
#include "effects/skills/hit_sparks.h"
#include "effects/particles/small_particles.h"

namespace {

// Checks the spark burst of a struck character and the blood drops of a monster whose bones the
// fixture lays out by hand. Monster() poses the one shared monster object, SpawnBloodAtBone reads
// its model and bone matrices, and the results are read from the first slots of the particle and
// effect pools. The drops are compared with a second generator that replays the same random draws.
// Model records are global, so TearDown resets the ones used here.
class HitSparkTest : public fx::EffectTest {
protected:
    void SetUp() override {
        fx::EffectTest::SetUp();
        for (float(&row)[4] : bone) row[0] = row[1] = row[2] = row[3] = 0.0f;
        // No rotation and a shift in the last column, so the bone's own origin lands on (500, 600,
        // 70), the point the drops are measured from.
        bone[0][0] = bone[1][1] = bone[2][2] = 1.0f;
        bone[0][3] = 500.0f;
        bone[1][3] = 600.0f;
        bone[2][3] = 70.0f;
    }
    void TearDown() override {
        // A test that poses another model must add it here, or its blood bone stays set in the
        // global table for later tests.
        for (int m : {kMonster, 625, 617}) {
            g_ModelTable[m].HeadBone = -1;
            g_ModelTable[m].BoneCount = 0;
        }
        fx::EffectTest::TearDown();
    }
    // A monster of the model with its own bone matrices; the blood bone is bone 2.
    OBJECT& Monster(int model, int headBone) {
        BmdModel& m = g_ModelTable[model];
        m.HeadBone = headBone;
        m.BoneCount = 3;
        m.Scale = 1.0f;
        m.Origin[0] = m.Origin[1] = m.Origin[2] = 0.0f;
        // The one member is reused by every call, so a reference from an earlier call shows the
        // newest monster.
        monster.Reset();
        monster.Live = 1;
        monster.Type = model;
        monster.BoneTransform = bones;
        // Bones 0 and 1 keep their zero matrices, so a drop placed by the wrong bone would land at
        // 0 instead of near 500.
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 4; ++k) bones[2][c][k] = bone[c][k];
        monster.Light[0] = 0.6f;
        return monster;
    }
    static constexpr int kMonster = 540;
    float bone[3][4];
    float bones[3][3][4] = {};
    OBJECT monster;
};

TEST_F(HitSparkTest, BurstIsOneBigAndTwentySmallSparks) {
    CHARACTER& c = g_Characters[11];
    const float saved[3] = {c.Object.Angle[0], c.Object.Angle[1], c.Object.Angle[2]};
    c.Object.Angle[0] = 20.0f;
    c.Object.Angle[2] = 135.0f;
    const float hit[3] = {10.0f, 20.0f, 30.0f};
    // It differs from the body's heading of 135, so the big spark's angle tells which of the two
    // was used.
    const float ignored[3] = {0.0f, 0.0f, 45.0f};
    SpawnHitSparkBurst(0, &c, hit, ignored);
    EXPECT_EQ(g_ParticlePool[0].Type, 32049);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(g_ParticlePool[i].Type, 32048) << i;
        EXPECT_EQ(g_ParticlePool[i].Target, nullptr);
    }
    EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES) >= 21, true);
    // All keep the body's pitch; the big spark its heading too, the small ones fly off at a yaw of their own.
    for (int i = 0; i <= 20; ++i) {
        EXPECT_FLOAT_EQ(g_ParticlePool[i].Angle[0], 20.0f) << i;
        EXPECT_FLOAT_EQ(g_ParticlePool[i].Position[0], 10.0f) << i;
        if (i == 0) EXPECT_FLOAT_EQ(g_ParticlePool[i].Angle[2], 135.0f);
        else EXPECT_TRUE(g_ParticlePool[i].Angle[2] >= 0.0f && g_ParticlePool[i].Angle[2] < 360.0f) << i;
    }
    for (int k = 0; k < 3; ++k) c.Object.Angle[k] = saved[k];
}

TEST_F(HitSparkTest, TwoDropsNearTheBloodBone) {
    OBJECT& o = Monster(kMonster, 2);
    // Replays the draws in the order the drops take them: x, y, rotation, scale, life. Leaving one
    // out would shift all later drops.
    fx::Lcg lcg{kSeed};
    SpawnBloodAtBone(&o);
    SpawnBloodAtBone(&o);
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 4);
    for (int i = 0; i < 4; ++i) {
        const Particle& p = g_SmallParticles[i];
        // The offset runs from -50 to 49; a draw of 130 gives 30 - 50 = -20 and puts the drop at x
        // 480.
        const float dx = float(lcg.Next() % 100 - 50);
        const float dy = float(lcg.Next() % 100 - 50);
        const int rot = lcg.Next() % 360;
        const float scale = float(lcg.Next() % 4 + 8) * 0.1f;
        lcg.Next();  // the stain's own life
        EXPECT_EQ(p.Type, 32083);
        EXPECT_FLOAT_EQ(p.Position[0], 500.0f + dx) << i;
        EXPECT_FLOAT_EQ(p.Position[1], 600.0f + dy) << i;
        EXPECT_LE(std::fabs(p.Position[0] - 500.0f), 50.0f);
        EXPECT_FLOAT_EQ(p.Position[2], 70.0f);
        EXPECT_FLOAT_EQ(p.Light[0], 0.6f);
        EXPECT_FLOAT_EQ(p.Angle[2], float(rot)) << i;
        EXPECT_FLOAT_EQ(p.Scale, scale) << i;
    }
}

TEST_F(HitSparkTest, NoBloodBoneOrOtherRemains) {
    SpawnBloodAtBone(&Monster(kMonster, -1));
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 0);
    // This model has a valid blood bone and still yields neither drops nor effects, so the model
    // number alone decides.
    SpawnBloodAtBone(&Monster(617, 2));
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 0);
    EXPECT_EQ(fx::LiveEffects(), 0);
    // A bone beyond the model's bones is no bone.
    SpawnBloodAtBone(&Monster(kMonster, 3));
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 0);

    OBJECT& m = Monster(625, 2);
    // Far from the bone's x of 500, so the check below shows that the ten pieces start at the
    // monster's position and not at its bone.
    m.Position[0] = 321.0f;
    SpawnBloodAtBone(&m);
    EXPECT_EQ(m.Live, 0);
    EXPECT_EQ(fx::LiveEffects(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(g_EffectPool[i].Type, 237);
        EXPECT_FLOAT_EQ(g_EffectPool[i].Position[0], 321.0f);
    }
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 0);
}

}  // namespace
