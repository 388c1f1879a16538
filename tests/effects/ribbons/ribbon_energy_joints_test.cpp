// Tests of the energy joint ribbons and the jittering bolts: orbits that carry their tail, fades, step caps.
#include <cmath>

#include "effects/ribbons/ribbon_energy_joints.h"
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_jitter_bolts.h"

namespace fx {
namespace {

class EnergyJointTest : public RibbonFamilyTest {
protected:
    // Makes the shared object a live target at p. Call it before SpawnRibbon; a test that moves
    // the target later writes other->Position itself.
    void TargetAt(const float p[3]) {
        other->Live = 1;
        VectorCopy(p, other->Position);
    }
};

TEST_F(EnergyJointTest, AnOrbitStartsAboveItsTargetAndShrinks) {
    TargetAt(here);
    SpawnRibbon(32224, here, here, zero, 9, other, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    EXPECT_NEAR(r.Position[0] - here[0], 0.0f, 1e-3f);
    // The offset is the full radius of 50 at phase 0, so the ribbon is placed first; only then do
    // the phase advance to 2 and the radius shrink to 49 for the next tick.
    EXPECT_NEAR(r.Position[1] - here[1], 50.0f, 1e-3f);
    EXPECT_NEAR(r.Position[2] - here[2], 10.0f, 1e-3f);
    EXPECT_EQ(r.Counter, 2);
    EXPECT_FLOAT_EQ(r.Direction[0], 49.0f);
}

TEST_F(EnergyJointTest, AnOrbitsTailWalksWithItsTarget) {
    TargetAt(here);
    SpawnRibbon(32224, here, here, zero, 9, other, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    for (int t = 0; t < 4; ++t) Tick();
    float before[3];
    // Copied out because the next tick puts a new segment in front, which pushes this one from
    // index 1 to index 2 and shifts it by the target's move of 300 in x.
    VectorCopy(r.Tails[1][0], before);
    other->Position[0] += 300.0f;
    Tick();
    EXPECT_NEAR(r.Tails[2][0][0], before[0] + 300.0f, 1e-2f);
    EXPECT_NEAR(r.Tails[2][0][1], before[1], 1e-2f);
}

TEST_F(EnergyJointTest, TheSecondOrbitTurnsByItsStartingPhase) {
    struct Case {
        float yaw;
        int step;
    };
    // Counter starts as the yaw in whole degrees and is not wrapped: 225 becomes 227 and 405
    // becomes 407, not 47, while 90 runs the other way to 88.
    for (const Case& c : {Case{225.0f, 2}, Case{405.0f, 2}, Case{90.0f, -2}}) {
        ClearEffectState();
        TargetAt(here);
        const float angle[3] = {0.0f, 0.0f, c.yaw};
        SpawnRibbon(32224, here, here, angle, 10, other, 10.0f);
        Tick();
        EXPECT_EQ(g_RibbonPool[0].Counter, static_cast<int>(c.yaw) + c.step) << "yaw " << c.yaw;
    }
}

TEST_F(EnergyJointTest, AGlowFadesOverItsLastFiveUpdates) {
    TargetAt(here);
    SpawnRibbon(32224, here, here, zero, 14, other, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    for (int t = 0; t < 6; ++t) Tick();
    EXPECT_FLOAT_EQ(r.Light[1], 1.0f);
    float expected = 1.0f;
    // Each factor scales what the tick before left, so the light falls faster than the factors
    // suggest: 0.8, 0.48, 0.192, 0.0384, and then 0 on the tick that frees the slot.
    for (float k : {0.8f, 0.6f, 0.4f, 0.2f}) {
        Tick();
        expected *= k;
        EXPECT_NEAR(r.Light[1], expected, 1e-5f);
    }
    Tick();
    EXPECT_FLOAT_EQ(r.Light[1], 0.0f);
    EXPECT_EQ(r.Live, 0);
}

TEST_F(EnergyJointTest, BoltsBrightenThroughTheirLife) {
    TargetAt(here);
    const float from[3] = {here[0] + 2000.0f, here[1], here[2]};
    SpawnRibbon(32224, from, here, zero, 1, other, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    EXPECT_NEAR(r.Light[2], 0.0f, 1e-6f);  // r is 0 at life 12
    for (int t = 0; t < 12; ++t) Tick();
    // Blue ends above 1, so the light is not clamped; red keeps 0.4 of it, 0.4 * 1.2 = 0.48.
    EXPECT_NEAR(r.Light[2], 1.2f, 1e-5f);
    EXPECT_NEAR(r.Light[0], 0.48f, 1e-5f);
}

TEST_F(EnergyJointTest, AHomingBoltWithoutItsTargetEnds) {
    SpawnRibbon(32224, here, here, zero, 15, nullptr, 10.0f);
    Tick();
    EXPECT_EQ(g_RibbonPool[0].Live, 0);
}

TEST_F(EnergyJointTest, AJitterBoltLaysAtMostFiftyStepsAndHoldsFortyNine) {
    const float far[3] = {here[0] + 9000.0f, here[1], here[2]};
    TargetAt(far);
    SpawnRibbon(32019, here, far, zero, 1, other, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    // The width of 10 passed to the spawn is replaced by the bolt's own.
    EXPECT_FLOAT_EQ(r.Width, 60.0f);
    Tick();
    EXPECT_EQ(r.NumTails, 49);
    const float dx = r.Position[0] - here[0], dy = r.Position[1] - here[1];
    // This is an upper bound because jitter bends the path, and leaving out z can only shorten the
    // measured distance.
    EXPECT_LE(std::sqrt(dx * dx + dy * dy), 51.0f * JITTER_BOLT_STEP + 1.0f);  // the frame's step too
}

TEST_F(EnergyJointTest, AJitterBoltNextToItsTargetTakesOneStep) {
    // The target lies on the positive y side, while the expected move is one step towards negative
    // y, so a bolt that homed in y would fail the last check.
    const float near[3] = {here[0], here[1] + 30.0f, here[2] - 80.0f};
    TargetAt(near);
    SpawnRibbon(32138, here, near, zero, 1, other, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_FLOAT_EQ(r.Light[0], 0.35f);
    Tick();
    EXPECT_EQ(r.NumTails, 2);  // its own step and the common tail's
    EXPECT_NEAR(r.Position[1], here[1] - JITTER_BOLT_STEP, 1e-3f);  // only the frame moved it
}

TEST_F(EnergyJointTest, ARedSparkTurnsGreyInItsFirstUpdate) {
    SpawnRibbon(32222, here, here, zero, 4, nullptr, 3.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_FLOAT_EQ(r.Width, 10.0f);
    EXPECT_EQ(r.MaxTails, 4);
    Tick();
    // One update both levels the three channels and dims them by 1.1, leaving about 0.909 in each.
    EXPECT_NEAR(r.Light[0], 1.0f / 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(r.Light[1], r.Light[0]);
    EXPECT_FLOAT_EQ(r.Light[2], r.Light[0]);
}

TEST_F(EnergyJointTest, ACreatureTailFollowsItsPointAndEndsBeforeGrowingWhenItsCreatureGoes) {
    other->Live = 1;
    // This points into the shared object, so writing through it moves the point the tail follows;
    // the old value is put back at the end for whatever uses the object next.
    float* anchor = other->UserVector2;
    const float savedAnchor[3] = {anchor[0], anchor[1], anchor[2]};
    const float point[3] = {here[0] + 40.0f, here[1], here[2]};
    VectorCopy(point, anchor);
    SpawnRibbon(32256, here, here, zero, 0, other, 30.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.NumTails, -1);
    Tick();
    EXPECT_EQ(r.NumTails, 0);
    EXPECT_NEAR(r.Position[0], point[0], 1e-3f);
    // The creature goes between two ticks. The count still reading 0 afterwards shows that the
    // tick which ended the tail laid no further segment.
    other->Live = 0;
    Tick();
    EXPECT_EQ(r.Live, 0);
    EXPECT_EQ(r.NumTails, 0);
    EXPECT_EQ(r.LifeTime, 119);
    VectorCopy(savedAnchor, anchor);
}

}  // namespace
}  // namespace fx
