// The hero's tile reports, walk starts, warp wait and body turns, read back off a loopback wire.
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <vector>

#include "characters/path_finder.h"
#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/hero_walk.h"
#include "net/handlers/event_handlers.h"
#include "world/terrain_grids.h"
#include "net/request_wire.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"

namespace {

// Calls the hero's walk, tile-report and turn functions directly, a call standing for one tick,
// and checks the bytes that reach a loopback wire as well as the globals left behind. The fixture
// builds the interface system, opens the wire and puts a standing hero in character slot 0 in
// scene 5. FillPath lays a straight path by hand where no path finding is wanted. A test reads the
// frames it expects before it asks the wire to be quiet, so a stray extra request fails it.
class MixWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 9; }
    float GetLayerDepth() override { return 1.0f; }
};

// Lays a path along x from tile (100, 100): 3 points give x 100, 101 and 102. The whole path is
// replaced first, so no progress from an earlier walk remains. StepCount takes the full count even
// where the loop stops at MAX_PATH_STEPS, so callers keep points within that limit.
void FillPath(CHARACTER& c, int points) {
    c.Path = CharacterPath();
    c.Path.StepCount = static_cast<uint8_t>(points);
    for (int i = 0; i < points && i < MAX_PATH_STEPS; ++i) {
        c.Path.X[i] = static_cast<uint8_t>(100 + i);
        c.Path.Y[i] = 100;
    }
}

class HeroWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::chdir(VASK_BINARY_DIR "/run"), 0);
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        ASSERT_TRUE(wire.Open(121));
        g_Characters[0].Reset();
        g_Characters[0].Object.Live = 1;
        g_Characters[0].Object.Alpha = 1.0f;
        g_Characters[0].Object.CurrentAction = 1;
        g_pHero = &g_Characters[0];
        g_iSceneState = 5;
        g_EventWindowKind = 0;
        // The pending-window test expects this 6 to survive a call that starts no walk; no path
        // length in the delay table yields 6.
        g_iHeroClickDelay = 6;
        g_bMouseLeftHeld = g_bMouseLeftPressed = false;
        g_bMouseOverInterface = false;
        g_iWorldEnterHold = 0;
        // Forgets the last reported tile, which outlives a test; without it a hero on the same
        // tile as in the test before would report nothing.
        ResetHeroOnWorldEntry();
    }
    // Runs even when SetUp fails part way. The globals outlive the fixture, so the hero pointer
    // and the scene are put back to neutral values.
    void TearDown() override {
        g_pHero = nullptr;
        g_iSceneState = 0;
        g_EventWindowKind = 0;
        CNewUISystem::GetInstance()->Release();
        EXPECT_EQ(::chdir(VASK_BINARY_DIR), 0);
    }
    nettest::RequestWire wire;
};

TEST_F(HeroWalkTest, TheClickRepeatDelayFollowsThePathLength) {
    const struct {
        // One or two points give no delay and three give 5. From four points on, the cases fit 3 *
        // points + 4, so 10 points give 34 and 15 give 49.
        int points, delay;
    } cases[] = {{1, 0}, {2, 0}, {3, 5}, {4, 16}, {8, 28}, {10, 34}, {15, 49}};
    for (const auto& c : cases) {
        FillPath(*g_pHero, c.points);
        g_pHero->Moving = 0;
        // -1 is no delay the table expects, so a call that leaves the delay alone shows up.
        g_iHeroClickDelay = -1;
        BeginHeroWalk(g_pHero, &g_pHero->Object);
        EXPECT_EQ(g_iHeroClickDelay, c.delay) << c.points << " points";
        EXPECT_EQ(g_pHero->Moving, 1);
    }
    // A frozen hero does not start.
    g_pHero->Moving = 0;
    g_iHeroClickDelay = -1;
    // The 15-point path is still in place, so the buff alone keeps the hero from starting.
    g_pHero->Object.Buffs.RegisterBuff(57);
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_pHero->Moving, 0);
    EXPECT_EQ(g_iHeroClickDelay, -1);
    // Covers the whole test: starting a walk sends nothing by itself.
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroWalkTest, APendingEventWindowIsClosedOnceAndTheMixWindowHoldsTheHero) {
    g_EventWindowKind = 2;
    g_bMouseLeftHeld = true;
    FillPath(*g_pHero, 10);
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    // The first call spends itself on the close notice: the delay stays 6, and the kind and the
    // held button are cleared. The same path starts on the second call, with 3 * 10 + 4 = 34.
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x97}));
    EXPECT_EQ(g_iHeroClickDelay, 6);
    EXPECT_EQ(g_EventWindowKind, 0);
    EXPECT_FALSE(g_bMouseLeftHeld);
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_iHeroClickDelay, 34);
    EXPECT_TRUE(wire.Quiet());

    // With the mix window open nothing at all happens, not even the close notice.
    VORN3B::CNewUIManager* manager = CNewUISystem::GetInstance()->GetNewUIManager();
    std::unique_ptr<MixWindow> mix;
    // Registers a window only if the manager has none under id 9 yet.
    if (!manager->FindUIObj(9)) {
        mix.reset(new MixWindow);
        ASSERT_TRUE(mix->Create(manager));
    }
    manager->Show(9, true);
    // Makes sure the window counts as open; otherwise the checks below would not be testing the
    // hold.
    ASSERT_TRUE(CNewUISystem::GetInstance()->IsMixOrZedivezEntryOpen());
    g_EventWindowKind = 2;
    g_pHero->Moving = 0;
    g_iHeroClickDelay = -1;
    BeginHeroWalk(g_pHero, &g_pHero->Object);
    EXPECT_EQ(g_pHero->Moving, 0);
    EXPECT_EQ(g_iHeroClickDelay, -1);
    EXPECT_EQ(g_EventWindowKind, 2);
    EXPECT_TRUE(wire.Quiet());
    manager->Show(9, false);
}

TEST_F(HeroWalkTest, TheTileIsReportedOnChangeAndAgainAfterARejoin) {
    // Tile (0, 0) at the first tick after a join is reported too.
    g_pHero->PositionX = 0;
    g_pHero->PositionY = 0;
    // Heading 90 has direction code 3, which travels in the high four bits of the last byte: 0x30.
    g_pHero->Object.Angle[2] = 90.0f;
    SendHeroPosition();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0x05, 0, 0, 3 << 4}));
    SendHeroPosition();
    EXPECT_TRUE(wire.Quiet());
    g_pHero->PositionX = 300;  // the low 8 bits go on the wire
    g_pHero->PositionY = 7;
    // Heading 315 has code 0, so the last byte is 0; 300 leaves as 300 - 256 = 44.
    g_pHero->Object.Angle[2] = 315.0f;
    SendHeroPosition();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0x05, 44, 7, 0}));
    // A rejoin onto the same tile numbers reports them again.
    ResetHeroOnWorldEntry();
    SendHeroPosition();
    EXPECT_EQ(wire.Next(6), (std::vector<uint8_t>{0xC1, 0x06, 0x05, 44, 7, 0}));
    // Outside the game scene nothing is reported.
    g_iSceneState = 4;
    // The tile does change here, so the scene is what keeps the report back.
    g_pHero->PositionX = 9;
    SendHeroPosition();
    EXPECT_TRUE(wire.Quiet());
}

TEST(HeroDirectionCode, HeadingsMapToEightCodes) {
    // Sectors are 45 degrees wide and centred on multiples of 45, with the lower edge included:
    // 22.4 is still code 1, 22.5 is 2. The eighth sector, from 292.5, has code 0, and from 337.5
    // the codes wrap to 1.
    const struct {
        float heading;
        int code;
    } cases[] = {{0.0f, 1}, {22.4f, 1}, {22.5f, 2}, {67.5f, 3}, {90.0f, 3}, {180.0f, 5},
                 {292.5f, 0}, {315.0f, 0}, {337.5f, 1}, {359.9f, 1}};
    for (const auto& c : cases) EXPECT_EQ(GetDirectionCode(c.heading), c.code) << c.heading;
}

// The word counts anywhere in the name, but case matters and a name one letter short does not
// match.
TEST(HeroMakerWord, OnlyTheExactBytesCount) {
    EXPECT_TRUE(NameHasMakerWord("Halvorn", 10));
    EXPECT_TRUE(NameHasMakerWord("xHalvorn1", 10));
    EXPECT_FALSE(NameHasMakerWord("halvorn", 10));
    EXPECT_FALSE(NameHasMakerWord("Halvor", 10));
}

TEST_F(HeroWalkTest, TheWarpWaitCountsDownAndHoldsTheHeroAbove30) {
    g_TurnRequestFrames = 0;
    // The count drops before it is compared: 32 becomes 31, still above 30, and ends the tick; 31
    // becomes 30 and lets the next one go on.
    g_iWorldEnterHold = 32;
    ControlHero();
    EXPECT_EQ(g_iWorldEnterHold, 31);
    EXPECT_EQ(g_TurnRequestFrames, 0);  // the tick ended
    ControlHero();
    EXPECT_EQ(g_iWorldEnterHold, 30);
    EXPECT_EQ(g_TurnRequestFrames, 1);  // the tick went on to the standing hero's turn count
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(HeroWalkTest, TheBodyTurnIsSentAtMostOnceIn40StandingTicksAndOnlyOnANewDirection) {
    g_TurnRequestFrames = 0;
    g_pHero->Object.Angle[2] = 0.0f;
    // The cursor to the right of the reference point.
    g_iMouseX = 600;
    g_iMouseY = 180;
    // Stops one tick short of the 40th, where the direction is compared and sent.
    for (int i = 0; i < 39; ++i) ControlHero();
    EXPECT_TRUE(wire.Quiet(50));
    ControlHero();
    const std::vector<uint8_t> turn = wire.Next(5);
    ASSERT_EQ(turn.size(), 5u);
    EXPECT_EQ(turn[2], 0x18);
    EXPECT_EQ(turn[4], 0x7A);
    EXPECT_EQ(turn[3], GetDirectionCode(g_pHero->Object.Angle[2]));
    // Proves that the cursor really turned the body out of its starting sector.
    EXPECT_NE(turn[3], GetDirectionCode(0.0f));
    // The same cursor: the direction stays, nothing more is sent.
    for (int i = 0; i < 80; ++i) ControlHero();
    EXPECT_TRUE(wire.Quiet(50));
    // While walking no turn is checked.
    g_iMouseX = 20;
    FillPath(*g_pHero, 2);
    g_pHero->Moving = 1;
    // One tick short of a check, with the cursor moved to the other side: a standing hero would
    // count on here, a walking one leaves the counter alone.
    g_TurnRequestFrames = 39;
    ControlHero();
    EXPECT_EQ(g_TurnRequestFrames, 39);
}

TEST_F(HeroWalkTest, AWalkReportsEachNewTileOnce) {
    CHARACTER& hero = *g_pHero;
    hero.PositionX = 100;
    hero.PositionY = 100;
    // The middle of tile 100 at 100 units a tile, in step with PositionX and PositionY.
    hero.Object.Position[0] = 10050.0f;
    hero.Object.Position[1] = 10050.0f;
    hero.MoveSpeed = 12;
    for (uint16_t& a : g_TerrainAttribute) a = 0;
    InitPathFinder();
    // Reports the starting tile and takes it off the wire, so the reads after the walk begin with
    // tile 101.
    SendHeroPosition();
    ASSERT_EQ(wire.Next(6).size(), 6u);
    ASSERT_TRUE(FindPathTo(100, 100, 104, 100, &hero.Path, 0.0f, 2));
    BeginHeroWalk(&hero, &hero.Object);
    std::vector<int> tiles;
    // The tick limit turns a walk that never arrives into a failed check instead of an endless
    // loop.
    for (int tick = 0; tick < 400 && hero.Moving; ++tick) {
        ControlHero();
        SendHeroPosition();
    }
    EXPECT_EQ(hero.Moving, 0);
    EXPECT_EQ(hero.PositionX, 104);
    // The reports have queued up during the walk. A tile sent twice would shift the next x or
    // break the quiet at the end.
    for (int x = 101; x <= 104; ++x) {
        const std::vector<uint8_t> report = wire.Next(6);
        ASSERT_EQ(report.size(), 6u) << x;
        EXPECT_EQ(report[2], 0x05);
        EXPECT_EQ(report[3], x);
        EXPECT_EQ(report[4], 100);
    }
    EXPECT_TRUE(wire.Quiet());
}

}  // namespace
