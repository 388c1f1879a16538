// The Vivar Urazid and Zivad Ivodov matches: their state messages, marks, gate, collapse stage, rings and
// result lines, on a silent sound device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/random.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "platform/sound.h"
#include "support/test_wave.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world_behaviours/castle_event_systems.h"
#include "world_behaviours/chaos_castle_world.h"
#include "world_behaviours/gate_swing.h"

namespace {

// TearDown rebuilds this many leading character records. Tests here write only to records 2 and 3,
// so 4 covers them; a test that fills a higher record has to raise it.
constexpr int kTouched = 4;

// The matches work through globals, so the fixture saves the world, stage, strike flag and terrain
// attributes, and puts them back after each test.
class CastleEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The saves come before the asserts below: a fatal failure in SetUp skips the test body,
        // but TearDown still runs and writes these values back.
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedStage = g_byChaosCastleStage;
        m_SavedStrike = g_bChaosCastleFirstStrike;
        std::memcpy(m_SavedAttributes.data(), g_TerrainAttribute, sizeof g_TerrainAttribute);
        // Starting from an empty grid lets a test count blocked tiles exactly, since only the code
        // it calls can have set them.
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        ResetGateSwing();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char folder[] = "/tmp/vask_castles_XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        m_Folder = folder;
        // The sounds the tests listen for (97, 137, 139, 153) must be among these slots; a test
        // that asks about another sound has to add its number here.
        ASSERT_TRUE(testwave::StartWithSlots(m_Folder + "/tone.wav", {97, 137, 139, 153, 158, 159}));
    }
    void TearDown() override {
        ShutdownDirectSound();
        // rmdir removes only an empty directory, so the wave file goes first.
        std::remove((m_Folder + "/tone.wav").c_str());
        rmdir(m_Folder.c_str());
        ResetGateSwing();
        std::memcpy(g_TerrainAttribute, m_SavedAttributes.data(), sizeof g_TerrainAttribute);
        g_byChaosCastleStage = m_SavedStage;
        g_bChaosCastleFirstStrike = m_SavedStrike;
        g_MapManager.WorldActive = m_SavedWorld;
        // The bound is inclusive because the spare record sits at index MAX_CHARACTERS and the
        // mark test reads it too.
        for (int i = 0; i <= MAX_CHARACTERS; ++i) g_Characters[i].MarkKind = 0;
        for (int i = 0; i < kTouched; ++i) g_Characters[i] = CHARACTER();
    }
    // A 0x9B frame: type, time left, the two counts, the character key word and the mark value.
    static std::vector<uint8_t> State(int type, int time = 0, int count1 = 0, int count2 = 0, int key = 0xFFFF,
                                      int mark = 0) {
        // Words go out low byte first: a time of 600 is 0x0258, sent as 0x58 then 0x02. The frame
        // adds up to 13 bytes, the length given in its second byte.
        const auto lo = [](int v) { return static_cast<uint8_t>(v & 0xFF); };
        const auto hi = [](int v) { return static_cast<uint8_t>(v >> 8 & 0xFF); };
        return {0xC1, 13, 0x9B, lo(type), lo(time), hi(time), lo(count1), hi(count1), lo(count2), hi(count2),
                lo(key), hi(key), lo(mark)};
    }
    static bool Blocked(int x, int y) { return (g_TerrainAttribute[y * TERRAIN_SIZE + x] & 0x08) != 0; }
    int m_SavedWorld = 0;
    uint8_t m_SavedStage = 255, m_SavedStrike = 1;
    // One 16-bit word per tile. The copies in SetUp and TearDown use the size of the global array,
    // so the two must stay equal in bytes.
    std::vector<uint16_t> m_SavedAttributes = std::vector<uint16_t>(TERRAIN_SIZE * TERRAIN_SIZE);
    std::string m_Folder;
};

// The timer panel is fed only while a match runs with time left in its own world, and hidden otherwise.
TEST_F(CastleEvents, TheTimerPanelIsFedWhileTheMatchRunsAndHiddenInEveryOtherState) {
    // Each unfed row breaks one condition of the fed ones: states 3, 4 and 0, no time left, or a
    // world other than the castle's.
    const struct {
        int state, time, world;
        bool fed;
    } cases[] = {{1, 300, 11, true}, {2, 300, 11, true}, {5, 300, 11, true}, {3, 300, 11, false},
                 {4, 300, 11, false}, {2, 0, 11, false}, {2, 300, 0, false}, {0, 300, 11, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + std::to_string(c.time) + " " + std::to_string(c.world));
        g_MapManager.WorldActive = c.world;
        VORN3B::CNewBloodCastleSystem match;
        match.SetMatchInfo(c.state, c.time, 1, 2);
        // The counts add up over the rows, so each row compares against its own starting values.
        // One Process call must make exactly one of the two calls, never both or neither.
        const int fed = fakes::Count("FeedEventTimerPanel"), hidden = fakes::Count("HideEventTimerPanel");
        match.Process();
        EXPECT_EQ(fakes::Count("FeedEventTimerPanel") - fed, c.fed ? 1 : 0);
        EXPECT_EQ(fakes::Count("HideEventTimerPanel") - hidden, c.fed ? 0 : 1);
    }
}

TEST_F(CastleEvents, VivarUrazidStartsInStateOneWithItsLoopedSoundAndRunsInStateTwo) {
    g_MapManager.WorldActive = 11;
    VORN3B::CNewBloodCastleSystem match;
    // For types 0, 1 and 4 the resulting state is the type plus one. Type 2 instead returns the
    // match to state 0 and silences the loop.
    match.ReceiveMatchState(State(0, 600, 3, 40).data());
    EXPECT_EQ(match.GetMatchState(), 1);
    EXPECT_EQ(match.GetTimeLeft(), 600);
    EXPECT_TRUE(testwave::Heard(139));
    EXPECT_TRUE(platform::IsSoundBufferLooping(GetSoundEffectBuffer(139)));
    EXPECT_EQ(fakes::Count("SetAllPlayersAction"), 1);
    match.ReceiveMatchState(State(1, 590, 3, 40).data());
    EXPECT_EQ(match.GetMatchState(), 2);
    match.ReceiveMatchState(State(4, 300, 3, 40).data());
    EXPECT_EQ(match.GetMatchState(), 5);
    match.ReceiveMatchState(State(2).data());
    EXPECT_EQ(match.GetMatchState(), 0);
    EXPECT_FALSE(testwave::Heard(139));
    // The other castle's types change nothing.
    match.ReceiveMatchState(State(6, 100).data());
    EXPECT_EQ(match.GetMatchState(), 0);
}

TEST_F(CastleEvents, AMarkGoesToTheKeysCharacterAndAnUnknownKeyMarksNobody) {
    g_MapManager.WorldActive = 11;
    g_Characters[2].Object.Live = 1;
    g_Characters[2].Key = 77;
    g_Characters[3].Object.Live = 1;
    g_Characters[3].Key = 78;
    // A stale mark: the first accepted mark below has to clear it while marking record 2.
    g_Characters[3].MarkKind = 9;
    VORN3B::CNewBloodCastleSystem match;
    // The rows share one match and run in order. Record 2 still holds 5 in the second and third
    // rows because an ignored mark also leaves earlier marks alone; the type 5 row then wipes it.
    const struct {
        int type, key, mark;
        int expect2, expect3, expectSpare;
    } cases[] = {
        {1, 77 | 0x8000, 5, 5, 0, 0},  // the high bit is not part of the key
        {1, 78, 0, 5, 0, 0},           // 0 and 255 mark nobody in types 1 and 4
        {4, 78, 255, 5, 0, 0},
        {5, 78, 0, 0, 0, 0},  // type 5 clears every mark and writes its value, 0 too
        {4, 1234, 7, 0, 0, 0},  // a key nobody holds marks nobody, not the spare record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " key " << c.key << " mark " << c.mark);
        match.ReceiveMatchState(State(c.type, 100, 0, 0, c.key, c.mark).data());
        EXPECT_EQ(g_Characters[2].MarkKind, c.expect2);
        EXPECT_EQ(g_Characters[3].MarkKind, c.expect3);
        EXPECT_EQ(g_Characters[MAX_CHARACTERS].MarkKind, c.expectSpare);
    }
}

TEST_F(CastleEvents, TheGateSwingsOpenOverTwentyPassesAndFreesTheTilesBehindIt) {
    g_MapManager.WorldActive = 12;
    // Blocks x 13 to 15 and y 70 to 75, the same tiles checked at the end. Without this the final
    // check would pass on the empty grid.
    SetTerrainAttributeRect(13, 70, 3, 6, 0x08, true);
    VORN3B::CNewBloodCastleSystem match;
    match.ReceiveMatchState(State(3).data());
    EXPECT_EQ(g_iGateSwingType, 36);
    EXPECT_EQ(g_iGateSwingSteps, 20);
    OBJECT door, gate, other;
    door.Type = 9;
    door.HiddenMesh = -2;
    gate.Type = 36;
    gate.HiddenMesh = -2;
    other.Type = 4;
    other.HiddenMesh = -2;
    // The world-object pass: each object, then the steps go down by one.
    int passes = 0;
    // The cap turns a swing that never ends into a failed count instead of a hang.
    while (g_iGateSwingType == 36 && passes < 40) {
        UpdateGateSwing(&door);
        UpdateGateSwing(&gate);
        UpdateGateSwing(&other);
        if (passes == 0) {
            EXPECT_FLOAT_EQ(gate.Angle[0], 36.0f);  // opened to 35, then the first swing
            EXPECT_EQ(gate.HiddenMesh, -1);
            EXPECT_TRUE(testwave::Heard(137));
        }
        --g_iGateSwingSteps;
        ++passes;
    }
    // The steps run from 20 down to 0 and the pass at 0 still counts, as it finishes the swing: 21
    // passes for 20 steps.
    EXPECT_EQ(passes, 21);
    // A HiddenMesh of -2 hides the object and -1 shows it, so the gate vanishes once open while
    // the door appears in its place.
    EXPECT_EQ(gate.HiddenMesh, -2);
    EXPECT_FLOAT_EQ(gate.Angle[0], 90.0f);
    EXPECT_EQ(door.HiddenMesh, -1);
    EXPECT_EQ(ObjectStateWord(&door), 4);
    EXPECT_EQ(other.HiddenMesh, -2);
    for (int y = 70; y <= 75; ++y)
        for (int x = 13; x <= 15; ++x) EXPECT_FALSE(Blocked(x, y)) << x << "," << y;
    EXPECT_EQ(g_iGateSwingWorld, -1);
}

TEST_F(CastleEvents, ASwingOfAnotherWorldDoesNothingWhileItsStepsRunOut) {
    g_MapManager.WorldActive = 11;
    StartGateSwing(12, 36, 20, 1);
    OBJECT gate;
    gate.Type = 36;
    // 25 passes outlast the 20 steps, so the pass at step 0, which would finish a swing, is
    // covered as well.
    for (int i = 0; i < 25; ++i) {
        UpdateGateSwing(&gate);
        --g_iGateSwingSteps;
    }
    EXPECT_FLOAT_EQ(gate.Angle[0], 0.0f);
    EXPECT_LT(g_iGateSwingSteps, 0);
}

TEST_F(CastleEvents, TheSecondCountSetsTheCollapseStageOnlyInItsBands) {
    g_MapManager.WorldActive = 19;
    VORN3B::CNewChaosCastleSystem match;
    match.ReceiveMatchState(State(5).data());
    EXPECT_EQ(g_byChaosCastleStage, 255);
    EXPECT_TRUE(testwave::Heard(153));
    // The order of the rows matters. 46 to 41 gives stage 0, 36 to 31 gives 3 and 26 to 21 gives
    // 6; a count between bands keeps the stage already set, so 40 and 37 expect the 0 left by 41.
    const struct {
        int count2, stage;
    } cases[] = {{47, 255}, {46, 0}, {41, 0}, {40, 0}, {37, 0}, {36, 3}, {31, 3}, {26, 6}, {21, 6}, {20, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count2);
        match.ReceiveMatchState(State(6, 300, 1, c.count2).data());
        match.Process();
        EXPECT_EQ(g_byChaosCastleStage, c.stage);
    }
    // No time left: the stage is not followed.
    g_byChaosCastleStage = 255;
    // 45 lies inside the first band and would set stage 0 if any time were left.
    match.ReceiveMatchState(State(6, 0, 1, 45).data());
    match.Process();
    EXPECT_EQ(g_byChaosCastleStage, 255);
}

TEST_F(CastleEvents, ARingClosesOnlyInItsWarningStageAndBlocksItsFrame) {
    g_MapManager.WorldActive = 53;
    VORN3B::CNewChaosCastleSystem match;
    g_byChaosCastleStage = 0;
    match.ReceiveMatchState(State(9).data());  // ring 1 is not warned yet
    EXPECT_EQ(g_byChaosCastleStage, 0);
    EXPECT_FALSE(testwave::Heard(97));
    // Type 8 closes ring 0, which stage 0 warns of, and moves the stage on to 1.
    match.ReceiveMatchState(State(8).data());
    EXPECT_EQ(g_byChaosCastleStage, 1);
    EXPECT_TRUE(testwave::Heard(97));
    EXPECT_EQ(g_iGateSwingType, 1);
    EXPECT_EQ(g_iGateSwingSteps, 40);
    int blocked = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 60; ++x) blocked += Blocked(x, y);
    // The ring is two tiles thick. Its outer frame spans x 23 to 44 and y 75 to 108, giving 22 * 2
    // + 2 * 32 = 104; the inner one, one tile in, gives 20 * 2 + 2 * 30 = 100. Together they make
    // 204 tiles.
    EXPECT_EQ(blocked, 22 * 2 + 2 * 32 + 20 * 2 + 2 * 30);
    // Two opposite corners of the outer frame, then a tile on the left and on the right side of
    // the inner one.
    for (const auto& p : {std::pair<int, int>{23, 75}, {44, 108}, {24, 77}, {43, 100}})
        EXPECT_TRUE(Blocked(p.first, p.second)) << p.first << "," << p.second;
    EXPECT_FALSE(Blocked(25, 77));  // ring 1 stays open
    EXPECT_FALSE(Blocked(30, 90));  // and the middle
}

TEST_F(CastleEvents, TheClosingRingShakesSinksAndIsGoneAtTheEndOfItsSteps) {
    g_MapManager.WorldActive = 18;
    g_byChaosCastleStage = 1;
    StartGateSwing(18, 1, 40, 1);
    OBJECT piece, inner;
    piece.Type = 14;
    piece.Position[2] = 100.0f;
    inner.Type = 30;  // ring 1: not in this fall
    ASSERT_TRUE(ChaosCastleWorld::SetupWorldObject(&inner));
    ObjectStartPosition(&piece)[2] = 100.0f;
    int shakes = 0, passes = 0;
    while (g_iGateSwingWorld == 18 && passes < 60) {
        const size_t before = fakes::Calls().size();
        UpdateGateSwing(&piece);
        UpdateGateSwing(&inner);
        // Recorded calls carry their arguments after the name, so rfind at position 0 serves as a
        // prefix test. Starting at before counts only calls made by this pass.
        for (size_t i = before; i < fakes::Calls().size(); ++i) shakes += fakes::Calls()[i].rfind("SetCameraShake", 0) == 0;
        if (g_iGateSwingSteps == 20) { EXPECT_LT(piece.Position[2], 100.0f); }
        --g_iGateSwingSteps;
        ++passes;
    }
    EXPECT_EQ(shakes, 11);
    // As with the gate, the pass at step 0 counts: 40 steps take 41 passes, and that last one
    // hides the piece and moves the stage from 1 to 2.
    EXPECT_EQ(passes, 41);
    EXPECT_EQ(piece.HiddenMesh, -2);
    EXPECT_EQ(g_byChaosCastleStage, 2);
    EXPECT_EQ(inner.HiddenMesh, -2);  // hidden by its set-up, untouched by the fall
    // The gate's own rules never run in the arena.
    StartGateSwing(18, 36, 20, 1);
    OBJECT gate;
    gate.Type = 36;
    UpdateGateSwing(&gate);
    EXPECT_FLOAT_EQ(gate.Angle[0], 0.0f);
}

TEST_F(CastleEvents, DustRisesOnlyOnTheWarnedRing) {
    g_MapManager.WorldActive = 20;
    g_byChaosCastleStage = 0;
    const struct {
        int x, y;
        bool dust;
    } cases[] = {{23, 75, true}, {44, 90, true}, {25, 77, false}, {30, 90, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const int before = fakes::Count("SpawnParticle");
        // The script is set anew for each row, so draws left over from a row without dust cannot
        // shift the next one.
        SetRandomScript({8, 3, 4, 1});  // the 1-in-8 draw, the two offsets, no shake
        ChaosCastleWorld::CreateRandomEffect(c.x, c.y);
        EXPECT_EQ(fakes::Count("SpawnParticle") - before, c.dust ? 1 : 0);
    }
    g_byChaosCastleStage = 2;
    // A first draw of 0 would let dust rise, so only the stage, with the ring already gone, can
    // hold it back. The total stays at the two from the table.
    SetRandomScript({0, 0, 0, 1});
    ChaosCastleWorld::CreateRandomEffect(23, 75);
    EXPECT_EQ(fakes::Count("SpawnParticle"), 2);
}

TEST_F(CastleEvents, AFailedVivarUrazidResultLeavesOutTheRewardLine) {
    VORN3B::CNewBloodCastleSystem match;
    uint8_t record[24] = {'R', 'o', 'w', 'a', 'n'};
    const int32_t values[3] = {11, 22, 33};
    // The name takes the first 12 bytes and three 32-bit values fill the other 12, so 33 sits at
    // offset 20 and has to come back as value3.
    std::memcpy(record + 12, values, sizeof values);
    match.ReceiveMatchResult(254, 0, record, sizeof record, 0);  // the other castle's kind
    EXPECT_EQ(fakes::Count("OpenCastleResultBox"), 0);
    match.ReceiveMatchResult(255, 0, record, sizeof record, 0);
    EXPECT_EQ(fakes::Count("OpenCastleResultBox"), 1);
    EXPECT_EQ(match.m_Records[0].value3, 33);
    match.RenderMatchResult();
    std::vector<std::string> lines;
    for (const std::string& call : fakes::Calls())
        if (call.rfind("DrawMatchResultLine", 0) == 0) lines.push_back(call);
    // With the reward line left out four lines remain, told apart by their heights: 140, 156, 186
    // and 210.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("320,140 "), std::string::npos);
    EXPECT_NE(lines[1].find("320,156 "), std::string::npos);
    EXPECT_NE(lines[2].find("320,186 "), std::string::npos);
    EXPECT_NE(lines[3].find("320,210 "), std::string::npos);
    EXPECT_NE(lines[3].find("210.210.255 bold"), std::string::npos);
}

}  // namespace
