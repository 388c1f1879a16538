// Tests of the thunder joint ribbons and the character bolts: arrival sparks, side bolts, empty walks.
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_thunder_joints.h"

namespace fx {
namespace {

// Side bolts are thrown only in the first half of each second of the world clock: the clock is pinned
// there, so a test before this one that left it elsewhere cannot take the side bolts away.
class BoltTest : public PinnedClockTest<RibbonFamilyTest> {
protected:
    BoltTest() : PinnedClockTest(0.0f) {}
};

TEST_F(BoltTest, OnlyTheSparkWidthSparksWhereABoltArrives) {
    struct Case {
        int type, subType;
        float width;
        bool sparks;
    };
    const Case cases[] = {
        {32134, 0, 50.0f, true}, {32134, 0, 49.0f, false}, {32134, 0, 51.0f, false},
        {390, 0, 50.0f, true},   {390, 5, 40.0f, false},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        ClearPools();
        const float aim[3] = {here[0] + 120.0f, here[1], here[2]};
        SpawnRibbon(c.type, here, aim, zero, c.subType, nullptr, c.width);
        Tick();
        EXPECT_EQ(Particles(32054) > 0, c.sparks) << c.type << " width " << c.width;
        // The bolt stops where it arrives: within reach of the aim.
        const RibbonTrail& r = g_RibbonPool[0];
        const float dx = r.Position[0] - aim[0], dy = r.Position[1] - aim[1];
        EXPECT_LT(dx * dx + dy * dy, 75.0f * 75.0f) << c.type << " width " << c.width;
    }
}

TEST_F(BoltTest, CharacterBoltsTakeTheirTextureAndColourBySubType) {
    struct Case {
        int subType, texture;
        float light[3];
    };
    const Case cases[] = {{0, 32134, {0.7f, 1.0f, 0.7f}}, {3, 32134, {0.9f, 0.9f, 0.3f}},
                          {4, 32236, {0.1f, 0.8f, 0.1f}}, {7, 32236, {0.8f, 0.8f, 0.1f}}};
    for (const Case& c : cases) {
        ClearEffectState();
        SpawnRibbon(390, here, here, zero, c.subType, nullptr, 30.0f);
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.TexType, c.texture);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.Light[k], c.light[k]);
        EXPECT_EQ(r.LifeTime, 20);
        EXPECT_EQ(r.TexScroll, 1);
    }
}

TEST_F(BoltTest, ASideBoltNeverThrowsFurtherSideBolts) {
    const float aim[3] = {here[0] + 60.0f, here[1], here[2]};
    // Draws of 0 pass every chance: the main bolt throws a side bolt where it arrives.
    SetRandomScript(std::vector<int>(4000, 0));
    SpawnRibbon(32134, here, aim, zero, 0, nullptr, 50.0f);
    Tick();
    ASSERT_EQ(LiveRibbons(32134), 2);
    RibbonTrail& side = g_RibbonPool[1];
    EXPECT_EQ(side.SubType, 28);
    EXPECT_FLOAT_EQ(side.Width, 6.0f);
    // Even at the spark width and with every chance passing, a side bolt throws none of its own.
    g_RibbonPool[0].Live = 0;
    side.Width = 50.0f;
    SetRandomScript(std::vector<int>(4000, 0));
    Tick();
    EXPECT_EQ(LiveRibbons(32134), 1);
}

TEST_F(BoltTest, AnEmptyWalkAndAClimbingAim) {
    // Sub-type 3 made with no steps has no walk: one segment, never moving.
    SpawnRibbon(32134, here, here, zero, 3, nullptr, 30.0f, 5, 0);
    RibbonTrail& still = g_RibbonPool[0];
    EXPECT_EQ(still.MaxTails, 0);
    EXPECT_FLOAT_EQ(still.Velocity, 0.0f);
    Tick();
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(still.Position[c], here[c]);
    // Sub-type 20 raises its aim 100 at every step of its walk.
    const float aim[3] = {here[0] + 5000.0f, here[1], here[2]};
    SpawnRibbon(32134, here, aim, zero, 20, nullptr, 30.0f);
    RibbonTrail& climbing = g_RibbonPool[1];
    Tick();
    EXPECT_FLOAT_EQ(climbing.TargetPosition[2], here[2] + 50 * 100.0f);
    EXPECT_GT(climbing.Position[2], here[2] + 300.0f);
}

}  // namespace
}  // namespace fx
