// The bone glow: on bone 37 or 28 of a moving owner, spinning its way, swelling and dimming past 0.8.
#include <cstring>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

// Puts a known pose into the global model table and the shared bone matrices and gives both back
// in TearDown, so a test that runs later finds them as they were. m_Saved and the BoneCount of 40
// cover the same range, which takes in both bones placed here.
class BoneGlowTest : public fx::ParticleFamilyTest {
protected:
    static constexpr int kModel = 701;
    void SetUp() override {
        fx::ParticleFamilyTest::SetUp();
        BmdModel& m = g_ModelTable[kModel];
        m_SavedBones = m.BoneCount;
        m_SavedScale = m.Scale;
        std::memcpy(m_Saved, g_SharedBoneMatrices, sizeof(m_Saved));
        m.BoneCount = 40;
        // The scale doubles a bone's offset from the owner: bone 37 at x 10 carries the glow at x
        // 20, the boneX of the case table.
        m.Scale = 2.0f;
        Place(37, 10.0f, 0.0f, 50.0f);
        Place(28, -10.0f, 0.0f, 40.0f);
        owner.Live = 1;
        owner.Type = kModel;
        for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c];
    }
    void TearDown() override {
        g_ModelTable[kModel].BoneCount = m_SavedBones;
        g_ModelTable[kModel].Scale = m_SavedScale;
        std::memcpy(g_SharedBoneMatrices, m_Saved, sizeof(m_Saved));
        fx::ParticleFamilyTest::TearDown();
    }
    static void Place(int bone, float x, float y, float z) {
        float(*m)[4] = g_SharedBoneMatrices[bone];
        std::memset(m, 0, sizeof(float) * 12);
        m[0][0] = m[1][1] = m[2][2] = 1.0f;
        m[0][3] = x, m[1][3] = y, m[2][3] = z;
    }
    OBJECT owner{};

private:
    int16_t m_SavedBones = 0;
    float m_SavedScale = 0.0f;
    float m_Saved[40][3][4] = {};
};

TEST_F(BoneGlowTest, EachSubTypeRidesItsBoneSpinsItsWayAndSwellsAtItsPace) {
    struct Case {
        int sub, life;
        float boneX, spin, endScale;
    };
    // The swell from 0.2 to 1.2 takes the whole life: 0.01 a tick over 100 ticks, 0.04 over 25.
    const Case cases[] = {{0, 100, 20.0f, 5.0f, 1.2f}, {1, 100, -20.0f, -5.0f, 1.2f},
                          {2, 25, 20.0f, 20.0f, 1.2f}, {3, 25, -20.0f, -20.0f, 1.2f}};
    for (const Case& c : cases) {
        fx::ClearPools();
        for (int i = 0; i < 3; ++i) owner.Position[i] = origin[i];
        Particle& p = g_ParticlePool[SpawnParticle(32377, origin, zero, white, c.sub, 3.0f, &owner)];
        EXPECT_EQ(p.LifeTime, c.life);
        EXPECT_EQ(p.Scale, 0.2f);
        for (int t = 1; t <= c.life; ++t) {
            // The owner moves before the update, so a glow placed from the owner's older position
            // would be 7 units behind.
            owner.Position[0] += 7.0f;
            UpdateParticles();
            ASSERT_NEAR(p.Position[0], owner.Position[0] + c.boneX, 1e-3f) << c.sub << " tick " << t;
            EXPECT_NEAR(p.Rotation, c.spin * t, 1e-3f);
        }
        EXPECT_FALSE(p.Live);
        EXPECT_NEAR(p.Scale, c.endScale, 1e-3f) << c.sub;
    }
}

TEST_F(BoneGlowTest, TheColourHoldsUntilTheGlowReachesPointEightThenDims) {
    Particle& p = g_ParticlePool[SpawnParticle(32377, origin, zero, white, 2, 1.0f, &owner)];
    for (int t = 1; t <= 24; ++t) {
        const float before = p.Light[0];
        UpdateParticles();
        // At 0.04 a tick the scale comes to 0.8 at tick 15, where rounding may put it on either
        // side, so a narrow band around it is left unchecked. Ticks 16 to 24 then divide nine
        // times by 1.33, down to about 0.08.
        if (p.Scale < 0.8f - 1e-4f) { EXPECT_EQ(p.Light[0], 1.0f) << t; }
        else if (p.Scale > 0.8f + 1e-4f) { EXPECT_NEAR(p.Light[0], before / 1.33f, 1e-6f) << t; }
    }
    EXPECT_LT(p.Light[0], 0.1f);
}

}  // namespace
