// Tests of the laser joint ribbons: anchored trails, homing bolts and what they do when the target goes.
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_laser_joints.h"

namespace fx {
namespace {

// Spawns ribbons of type 32223 and reads them back from slot 0 of g_RibbonPool after ticking. The
// fixture puts a live target 2000 units along x from the start point and gives it six distinct
// bone points. The tests then free or move that target and check where the ribbon goes.
// Table-driven tests clear the effect state before each case, because the new ribbon is expected
// in slot 0 again.
class LaserJointTest : public RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        other->Live = 1;
        VectorCopy(far, other->Position);
        for (int n = 0; n < 6; ++n)
            for (int c = 0; c < 3; ++c) other->BonePoints[n][c] = here[c] + 10.0f * static_cast<float>(n);
    }
    const float far[3] = {here[0] + 2000.0f, here[1], here[2]};
};

TEST_F(LaserJointTest, AHomingBoltLetsGoOfAFreedTargetAndFliesOnToWhereItLastWas) {
    SpawnRibbon(32223, here, here, zero, 0, other, 10.0f);
    RibbonTrail& bolt = g_RibbonPool[0];
    for (int t = 0; t < 25; ++t) Tick();  // climbed, now homing
    ASSERT_EQ(bolt.Live, 1);
    // The bolt aims 120 units above the target's own position, hence the raised z.
    const float seen[3] = {far[0], far[1], far[2] + 120.0f};
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(bolt.TargetPosition[c], seen[c]);
    // The target's slot is freed, then taken by something else far away.
    other->Live = 0;
    // This tick has to run while Live is 0: it is where the bolt drops its pointer, so the slot's
    // next owner can no longer shift the aim.
    Tick();
    EXPECT_EQ(bolt.Target, nullptr);
    other->Live = 1;
    other->Position[0] = here[0] - 3000.0f;
    Tick();
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(bolt.TargetPosition[c], seen[c]);
}

TEST_F(LaserJointTest, ABoltToAFixedPointBurstsWhereItArrives) {
    const float aim[3] = {here[0] + 40.0f, here[1], here[2]};
    SpawnRibbon(32223, here, aim, zero, 6, nullptr, 10.0f);
    RibbonTrail& bolt = g_RibbonPool[0];
    int ticks = 0;
    // The cap of 130 stops a bolt that never ends, yet lies above 121, so such a bolt still fails
    // the check below.
    while (bolt.Live && ticks < 130) {
        Tick();
        ++ticks;
    }
    EXPECT_LT(ticks, 121);  // it arrived before its life ran out
    EXPECT_GE(Particles(32066), 1);
    const float dx = bolt.Position[0] - aim[0], dy = bolt.Position[1] - aim[1], dz = bolt.Position[2] - aim[2];
    // Squared distances are compared, so the limit is 36 units. The bolt starts 40 units from the
    // aim and would fail had it not moved.
    EXPECT_LE(dx * dx + dy * dy + dz * dz, 36.0f * 36.0f);
}

TEST_F(LaserJointTest, AnAnchoredTrailSitsOnItsPointAndVanishesWithItsTarget) {
    struct Case {
        int subType, point;
    };
    const Case cases[] = {{2, 0}, {3, 1}, {20, 2}, {21, 3}, {27, 5}};
    for (const Case& c : cases) {
        ClearEffectState();
        other->Live = 1;
        SpawnRibbon(32223, far, far, zero, c.subType, other, 10.0f);
        RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.LifeTime, LASER_LASTING_LIFE);
        // The point moves after the spawn, so the position matches only if the tick reads the bone
        // point afresh.
        other->BonePoints[c.point][2] += 1.0f;
        Tick();
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.Position[k], other->BonePoints[c.point][k]) << c.subType;
        const int tails = r.NumTails;
        other->Live = 0;
        Tick();
        EXPECT_EQ(r.Live, 0);
        EXPECT_EQ(r.NumTails, tails);  // no segment added in its last tick
        other->BonePoints[c.point][2] -= 1.0f;
    }
}

TEST_F(LaserJointTest, TheColourTableAppliesOnlyWithoutALight) {
    const float given[3] = {0.25f, 0.5f, 0.75f};
    struct Case {
        int subType;
        bool withLight;
        float light[3];
    };
    // Sub-type 0 shows both sides: 0.4, 0.3, 0.2 without a light, the given values with one.
    // Sub-type 48 expects 0.5, 0.5, 0.9 although a light is passed.
    const Case cases[] = {{0, false, {0.4f, 0.3f, 0.2f}},  {0, true, {0.25f, 0.5f, 0.75f}},
                          {43, false, {2.5f, 0.0f, 0.0f}}, {48, true, {0.5f, 0.5f, 0.9f}},
                          {53, false, {0.5f, 0.5f, 0.9f}}, {7, false, {1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        ClearEffectState();
        SpawnRibbon(32223, here, here, zero, c.subType, other, 10.0f, -1, 0, 0, -1, c.withLight ? given : nullptr);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(g_RibbonPool[0].Light[k], c.light[k]) << c.subType;
    }
}

TEST_F(LaserJointTest, ASparkTrailWithAnUnknownSelectorStaysWhereItWasMade) {
    for (int key : {0, 4, -1}) {
        ClearEffectState();
        SpawnRibbon(32223, far, far, zero, 54, other, 10.0f, static_cast<int16_t>(key));
        RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.TexType, 32049);
        Tick();
        // Key 0 selects bone point 3; 4 and -1 select nothing, so the trail stays at far.
        const float* expected = key == 0 ? other->BonePoints[3] : far;
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.Position[k], expected[k]) << key;
    }
}

}  // namespace
}  // namespace fx
