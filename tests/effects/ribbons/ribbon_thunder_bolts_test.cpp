// Tests of the thunder-bolt ribbons: the bolt rebuilt whole every tick, the fading blue, the ground strike.
#include <cmath>
#include <cstring>

#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_thunder_bolts.h"

namespace fx {
namespace {

class ThunderBoltTest : public RibbonFamilyTest {
protected:
    const float end[3] = {12345.6f, 250.9f, 500.0f};
    static float CentreZ(const RibbonTrail& r, int segment) {
        return 0.5f * (r.Tails[segment][0][2] + r.Tails[segment][1][2]);
    }
};

TEST_F(ThunderBoltTest, AWanderingBoltsBlueCountsDownWhileItStands) {
    SpawnRibbon(32135, here, end, zero, 0, nullptr, 40.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    for (int t = 0; t < 5; ++t) Tick();
    EXPECT_FLOAT_EQ(r.Light[2], 50.0f);
    for (float blue : {39.88f, 29.76f, 19.64f, 9.52f, -0.6f}) {
        Tick();
        EXPECT_NEAR(r.Light[2], blue, 1e-3f);
    }
}

TEST_F(ThunderBoltTest, AStrikeIsRebuiltEveryTickFromAboveToItsEnd) {
    SpawnRibbon(32135, end, end, zero, 1, nullptr, 40.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    ASSERT_EQ(r.NumTails, 49);
    EXPECT_NEAR(CentreZ(r, 0), end[2], 1e-3f);  // the newest cross is the end point
    EXPECT_GT(CentreZ(r, 49), end[2] + 700.0f);  // the oldest high above it
    float before[MAX_RIBBON_TAILS][4][3];
    std::memcpy(before, r.Tails, sizeof before);
    Tick();
    int moved = 0;
    for (int s = 1; s < 49; ++s) moved += std::fabs(before[s][0][0] - r.Tails[s][0][0]) > 1e-3f ? 1 : 0;
    EXPECT_GT(moved, 40);  // jagged anew, not shifted
    EXPECT_EQ(r.NumTails, 49);
}

TEST_F(ThunderBoltTest, AGroundStrikeEndsItsLaterBoltsOnTheGround) {
    SpawnRibbon(32135, end, end, zero, 6, nullptr, 40.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    EXPECT_NEAR(r.TargetPosition[2], 30.0f, 1e-3f);  // flat ground at 0
    Tick();
    EXPECT_NEAR(CentreZ(r, 0), 30.0f, 1e-3f);  // the end cross sits on it
    EXPECT_GT(Particles(32283), 0);
}

TEST_F(ThunderBoltTest, AStraightBoltTakesItsBlueFromItsLight) {
    g_RibbonPool[0].MaxTails = 37;  // what an older ribbon left in the slot
    g_RibbonPool[0].Live = 0;
    const float light[3] = {0.2f, 0.3f, 0.4f};
    SpawnRibbon(32135, here, end, zero, 12, nullptr, 40.0f, -1, 0, 0, -1, light);
    EXPECT_FLOAT_EQ(g_RibbonPool[0].Light[2], 0.4f);
    EXPECT_EQ(g_RibbonPool[0].MaxTails, 30);
}

TEST_F(ThunderBoltTest, ABoltFromATargetEndsWhenItsTargetIsGone) {
    other->Live = 1;
    VectorCopy(here, other->Position);
    SpawnRibbon(32135, here, end, zero, 4, other, 40.0f);
    RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.Params[0], 33);
    EXPECT_EQ(r.Params[1], 49);
    Tick();
    EXPECT_EQ(r.NumTails, 49);
    EXPECT_NEAR(CentreZ(r, 0), end[2] + 100.0f, 1e-3f);
    r.Target = nullptr;
    Tick();
    EXPECT_EQ(r.Live, 0);
}

TEST_F(ThunderBoltTest, ABoltFromATargetLetsGoOfATargetWhoseSlotWasFreed) {
    other->Live = 1;
    VectorCopy(here, other->Position);
    SpawnRibbon(32135, here, end, zero, 4, other, 40.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    ASSERT_EQ(r.Live, 1);
    other->Live = 0;
    Tick();
    EXPECT_EQ(r.Live, 0);
    EXPECT_EQ(r.Target, nullptr);
    // The slot taken by another character far away: nothing of the bolt goes after it.
    other->Live = 1;
    other->Position[0] = here[0] + 3000.0f;
    Tick();
    EXPECT_EQ(LiveRibbons(32135), 0);
}

TEST_F(ThunderBoltTest, ABoltFromATargetTurnsItsCreatorsHeadingToItsEnd) {
    struct Case {
        float dx, dy, yaw;
    } cases[] = {{0.0f, 0.0f, 180.0f}, {300.0f, 0.0f, 90.0f}, {-300.0f, 0.0f, 270.0f},
                 {0.0f, -300.0f, 0.0f}, {0.0f, 300.0f, 180.0f}};
    for (const Case& c : cases) {
        for (RibbonTrail& old : g_RibbonPool) old = RibbonTrail{};
        const float to[3] = {here[0] + c.dx, here[1] + c.dy, here[2]};
        float heading[3] = {10.0f, 20.0f, 33.0f};
        SpawnRibbonTurningCreator(32135, here, to, heading, 4, other, 40.0f);
        EXPECT_NEAR(heading[2], c.yaw, 1e-3f) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(heading[0], 10.0f);
        EXPECT_FLOAT_EQ(g_RibbonPool[0].Angle[2], 0.0f);  // the bolt's own angle stays zero
    }
    float heading[3] = {0.0f, 0.0f, 33.0f};
    SpawnRibbonTurningCreator(32135, here, end, heading, 1, nullptr, 40.0f);  // only the bolt from a target turns it
    EXPECT_FLOAT_EQ(heading[2], 33.0f);
}

}  // namespace
}  // namespace fx
