// Impact glows and bone chips, the action glow, the six-frame flash, streaks, the pounding ball and blood.
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

// Checks how strike-type particles are created and how they change per tick. SetUp parks the
// fixture's own model data in a slot of the global model table and in the first shared bone
// matrices, TearDown puts the old contents back, and the tests in between may alter that slot
// freely. Each test scripts the random draws where exact values matter, spawns into the global
// pool and then steps the whole pool with UpdateParticles. The returned reference names a pool
// slot, so a test can still read the slot after its particle has ended.
class StrikeTest : public fx::ParticleFamilyTest {
protected:
    static constexpr int kModel = 702;
    void SetUp() override {
        fx::ParticleFamilyTest::SetUp();
        BmdModel& m = g_ModelTable[kModel];
        // The model table and the shared matrices are globals that outlive a test, so whatever is
        // overwritten below is kept first.
        m_SavedBones = m.BoneCount;
        m_SavedScale = m.Scale;
        std::memcpy(m_Saved, g_SharedBoneMatrices, sizeof(m_Saved));
        m.BoneCount = 3;
        m.Scale = 2.0f;
        for (int b = 0; b < 3; ++b) {
            float(*x)[4] = g_SharedBoneMatrices[b];
            std::memset(x, 0, sizeof(float) * 12);
            x[0][0] = x[1][1] = x[2][2] = 1.0f;
            // Each bone is unturned and only shifted: bone 0 stands at (10, 0, 30), bone 1 at (20,
            // 0, 30), bone 2 at (30, 0, 30), before the model scale of 2.
            x[0][3] = 10.0f * (b + 1), x[1][3] = 0.0f, x[2][3] = 30.0f;
        }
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
    Particle& Spawn(int type, int sub, float scale = 1.0f, OBJECT* o = nullptr, const float* angle = nullptr) {
        return g_ParticlePool[SpawnParticle(type, origin, angle ? angle : zero, white, sub, scale, o)];
    }
    OBJECT owner{};

private:
    int16_t m_SavedBones = 0;
    float m_SavedScale = 0.0f;
    float m_Saved[3][3][4] = {};
};

TEST_F(StrikeTest, CreationTakesItsDrawsAndSetsLifeScaleAndTextureBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
        int tex;
    };
    // Every draw answers 1; scale argument 2.
    const Case cases[] = {
        {32004, 0, 2, 16, 2.49f, 32004},  {32004, 1, 3, 20, 2.11f, 32101},  {32004, 2, 2, 10, 1.608f, 32004},
        {32004, 3, 2, 20, 2.392f, 32004}, {32004, 4, 2, 16, 2.49f, 32004},  {32004, 5, 5, 21, 0.09f, 32263},
        {32004, 6, 4, 21, 2.09f, 32004},  {32004, 7, 4, 18, 2.09f, 32004},  {32004, 9, 0, 2, 2.0f, 32004},
        {32257, 0, 1, 100, 2.02f, 32257}, {32483, 0, 0, 6, 2.0f, 32483},    {32282, 7, 6, 15, 2.01f, 32282},
        {32283, 5, 2, 20, 2.0f, 32283},   {32282, 6, 2, 32, 2.0f, 32282},   {32282, 8, 2, 15, 2.0f, 32282},
        {32283, 9, 2, 20, 2.0f, 32283},   {32282, 1, 2, 24, 2.0f, 32282},   {32265, 0, 3, 24, 1.29f, 32265},
        {32265, 1, 3, 15, 1.29f, 32265},  {32265, 2, 2, 20, 0.729f, 32265}, {32265, 3, 4, 48, 1.46f, 32265},
        {32265, 4, 0, 2, 2.0f, 32265},    {32083, 0, 4, 12, 0.45f, 32083},  {32084, 3, 4, 12, 0.45f, 32084},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        // The script holds exactly the number of draws the row names, so a creation that takes
        // fewer leaves some behind and fails the check below.
        ScriptDraws(1, c.draws);
        const Particle& p = Spawn(c.type, c.sub, 2.0f, &owner);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        // The texture is mostly the type itself, but sub types 1 and 5 of 32004 are shown with
        // 32101 and 32263.
        EXPECT_EQ(p.TexType, c.tex) << c.type << " " << c.sub;
    }
}

TEST_F(StrikeTest, TheRidingGlowMovesByItsOwnersStepAndEndsWhenTheOwnerIsGone) {
    Particle& p = Spawn(32004, 3, 1.0f, &owner);
    const float x = p.Position[0];
    for (int t = 1; t <= 3; ++t) {
        // The owner moves before the update, so the glow must pick up the step in the same tick:
        // 12, 24, then 36 from its start.
        owner.Position[0] += 12.0f;
        UpdateParticles();
        EXPECT_NEAR(p.Position[0], x + 12.0f * t, 1e-4f);
    }
    owner.Live = 0;
    UpdateParticles();
    EXPECT_FALSE(p.Live);
}

TEST_F(StrikeTest, AnImpactBurstRisesFasterByAFifthEachTick) {
    Particle& p = Spawn(32004, 0);
    float z = p.Position[2];
    for (int t = 1; t <= 4; ++t) {
        UpdateParticles();
        // The speed grows before it is applied, so the steps are 0.2, 0.4, 0.6 and 0.8, a rise of
        // 2.0 after four ticks.
        EXPECT_NEAR(p.Position[2] - z, 0.2f * t, 1e-4f);
        z = p.Position[2];
    }
}

TEST_F(StrikeTest, TheFlaringChipSwitchesToTheFlareFromItsFirstUpdate) {
    Particle& p = Spawn(32004, 7);
    EXPECT_EQ(p.TexType, 32004);
    UpdateParticles();
    EXPECT_EQ(p.TexType, 32002);
}

TEST_F(StrikeTest, ABoneChipStartsOnABoneOfItsOwnerAndAnOwnerWithoutBonesGivesNone) {
    Script({2, 1, 0, 0, 1});  // bone 2, Scale 0.09, Gravity 0.4, heading 0, kick 6.1
    Particle& p = Spawn(32004, 5, 1.0f, &owner);
    // Bone 2 lies at x 30 and z 30, and the model scale of 2 makes that 60 on both axes from the
    // owner, who stands at the origin point.
    EXPECT_NEAR(p.Position[0], origin[0] + 60.0f, 1e-4f);
    EXPECT_NEAR(p.Position[2], origin[2] + 60.0f, 1e-4f);
    EXPECT_NEAR(p.TurningForce[1], 6.1f, 1e-5f);
    EXPECT_NEAR(p.TurningForce[2], 4.0f, 1e-5f);
    EXPECT_NEAR(p.Gravity, 0.4f, 1e-6f);

    fx::ClearPools();
    // With no bones there is nothing to pick from, so no particle may stay live; a null owner is
    // treated the same below. TearDown restores the count.
    g_ModelTable[kModel].BoneCount = 0;
    Spawn(32004, 5, 1.0f, &owner);
    EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), 0);
    Spawn(32004, 5, 1.0f, nullptr);
    EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), 0);
}

TEST_F(StrikeTest, TheSpinningGlowLastsWhileItsOwnerHoldsItsAction) {
    owner.CurrentAction = 244;
    Particle& held = Spawn(32257, 0, 1.0f, &owner);
    for (int t = 0; t < 5; ++t) UpdateParticles();
    EXPECT_TRUE(held.Live);
    // Leaving action 244 ends the glow at the next update, long before its 100 ticks are over.
    owner.CurrentAction = 0;
    UpdateParticles();
    EXPECT_FALSE(held.Live);

    fx::ClearPools();
    // Without an owner there is no action to watch, so the glow runs its full life.
    Particle& free = Spawn(32257, 0);
    int updates = 0;
    while (free.Live) UpdateParticles(), ++updates;
    EXPECT_EQ(updates, 100);
}

TEST_F(StrikeTest, TheSixFrameFlashStepsItsFrameAndEndsAtItsSixthUpdate) {
    Particle& p = Spawn(32483, 0);
    for (int t = 1; t <= 5; ++t) {
        UpdateParticles();
        // SubType doubles as the frame counter here: it starts at 0 and reaches 5 on the last live
        // update.
        EXPECT_EQ(p.SubType, t);
        EXPECT_TRUE(p.Live);
    }
    // White light loses a twentieth per update, so five updates leave about 0.774.
    EXPECT_NEAR(p.Light[0], std::pow(0.95f, 5.0f), 1e-5f);
    UpdateParticles();
    EXPECT_FALSE(p.Live);
}

TEST_F(StrikeTest, StreaksShrinkToZeroAndTheQuickOnesBurnOutInEightTicks) {
    ScriptDraws(0, 6);
    Particle& p = Spawn(32282, 7, 0.25f);
    std::vector<float> scales;
    while (p.Live) {
        UpdateParticles();
        scales.push_back(p.Scale);
    }
    // The scale drops by 0.1 a tick, from 0.25 to 0.15 and 0.05, and is then held at zero instead
    // of going negative.
    EXPECT_NEAR(scales[0], 0.15f, 1e-5f);
    EXPECT_NEAR(scales[1], 0.05f, 1e-5f);
    for (size_t i = 2; i < scales.size(); ++i) EXPECT_EQ(scales[i], 0.0f);
    // A streak of scale zero stays live: its life of 15 ends it, not its size.
    EXPECT_EQ(scales.size(), 15u);

    struct Case {
        int sub, action, updates;
    };
    // Sub types 1 and 2 last 8 updates instead of 24 while the owner is in action 1; action 0, or
    // sub type 3, leaves the full 24.
    for (const Case& c : {Case{1, 1, 8}, Case{2, 1, 8}, Case{1, 0, 24}, Case{3, 1, 24}}) {
        fx::ClearPools();
        owner.CurrentAction = static_cast<uint16_t>(c.action);
        Particle& q = Spawn(32282, c.sub, 1.0f, &owner);
        int updates = 0;
        while (q.Live) UpdateParticles(), ++updates;
        EXPECT_EQ(updates, c.updates) << c.sub << " " << c.action;
    }
}

// The bone-20 streak rides its owner's bone only when the owner's model has that bone; the owner's own
// matrices hold no more bones than its model.
TEST_F(StrikeTest, TheBoneStreakFollowsBoneTwentyOnlyOfAnOwnerWhoseModelHasIt) {
    // 21 bones is the smallest count that includes index 20, and 20 is the nearest count that does
    // not.
    struct Case {
        int bones;
        bool follows;
    } cases[] = {{21, true}, {20, false}, {0, false}};
    // The owner stands well away from the spawn point, so a streak that follows and one that stays
    // put give clearly different positions.
    owner.Position[0] = origin[0] + 300.0f, owner.Position[1] = origin[1] + 400.0f;
    for (const Case& c : cases) {
        fx::ClearPools();
        // The array holds exactly the model's bone count, so with 20 bones an access to bone 20
        // would run past its end.
        std::unique_ptr<float[][3][4]> bones(c.bones > 0 ? new float[c.bones][3][4]() : nullptr);
        for (int b = 0; b < c.bones; ++b) {
            bones[b][0][0] = bones[b][1][1] = bones[b][2][2] = 1.0f;
            bones[b][0][3] = 5.0f * b, bones[b][1][3] = -5.0f * b;
        }
        owner.BoneTransform = bones.get();
        g_ModelTable[kModel].BoneCount = static_cast<int16_t>(c.bones);
        ScriptDraws(2, 2);  // no sideways drift
        Particle& p = Spawn(32282, 8, 1.0f, &owner);
        UpdateParticles();
        // The owner only borrows the array, which is freed at the end of this pass, so the pointer
        // is cleared first.
        owner.BoneTransform = nullptr;
        // Bone 20 carries (6, 6, 0) to (106, -94, 0), twice that at the model's scale of 2.
        const float x = c.follows ? owner.Position[0] + 212.0f : origin[0];
        const float y = c.follows ? owner.Position[1] - 188.0f : origin[1];
        EXPECT_NEAR(p.Position[0], x, 1e-3f) << c.bones;
        EXPECT_NEAR(p.Position[1], y, 1e-3f) << c.bones;
    }
}

TEST_F(StrikeTest, ThePoundingPuffFadesInHoldsThenFadesAndEndsBelowATenth) {
    const float light[3] = {0.8f, 0.4f, 0.2f};
    std::vector<int> draws = {0, 1, 0, 0};  // LifeTime 47, Scale 2.19, Gravity 6.4
    // Generous supply for the draws taken on each tick, so the script does not run out before the
    // puff ends.
    draws.insert(draws.end(), 400, 0);      // fade-in steps 0.2, shrink 0.05
    SetRandomScript(draws);
    Particle& p = g_ParticlePool[SpawnParticle(32265, origin, zero, light, 3, 3.0f, nullptr)];
    ASSERT_EQ(p.LifeTime, 47);
    std::vector<float> alpha;
    while (p.Live) {
        UpdateParticles();
        alpha.push_back(p.Alpha);
        // Five steps of 0.2 fill the alpha, so the plateau is checked only after the fade-in and
        // until LifeTime falls below 15.
        if (p.LifeTime >= 15 && alpha.size() > 6) { EXPECT_NEAR(p.Alpha, 1.0f, 1e-5f); }
    }
    EXPECT_NEAR(alpha[0], 0.2f, 1e-5f);
    EXPECT_NEAR(p.Light[0], 0.8f * p.Alpha, 1e-5f);
    // Faded by 0.2 a tick from LifeTime 14 on: freed in the fifth fading tick, at LifeTime 10.
    EXPECT_EQ(p.LifeTime, 10);
    EXPECT_LT(p.Alpha, 0.1f);
}

TEST_F(StrikeTest, ABloodDropRunsThroughItsSheetCellsAndFliesAlongTheCallersAngle) {
    const float angle[3] = {0.0f, 0.0f, 90.0f};
    ScriptDraws(8, 4);  // Velocity (0, -16, -1) turned a quarter
    Particle& p = Spawn(32084, 0, 1.0f, nullptr, angle);
    // Only the size of the sideways speed is checked, which leaves the direction of the quarter
    // turn open.
    EXPECT_NEAR(std::fabs(p.Velocity[0]), 16.0f, 1e-4f);
    EXPECT_NEAR(p.Velocity[1], 0.0f, 1e-4f);
    EXPECT_NEAR(p.Velocity[2], -1.0f, 1e-4f);
    EXPECT_EQ(p.Light[0], 0.1f);
    std::vector<int> cells;
    while (p.Live) {
        UpdateParticles();
        if (p.Live) cells.push_back(p.Frame);
    }
    // A cell lasts three ticks, counted from a life of 12: LifeTime 11 and 10 show cell 0, 9 to 7
    // cell 1. The twelfth update frees the drop and adds no entry.
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
}

}  // namespace
