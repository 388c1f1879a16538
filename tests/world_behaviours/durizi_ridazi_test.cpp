// The Durizi Ridazi event: its states and barrier tiles, the command rule, the scores, the entry
// refusals and the lapse of a pending statue or relic-box use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/ui_framework/data_calls.h"
#include "fakes/ui_windows/data_calls.h"
#include "world/terrain_grids.h"
#include "world_behaviours/world_hooks.h"

namespace {

// Runs the CursedTemple singleton through its state changes, score and entry messages, command
// rule and pending-use timer, and reads the results from its members, the terrain grid and the
// calls the fakes record. The fixture starts each test in world 46 with a blank attribute grid, no
// recorded barrier tiles and no carrier, and puts the real grid, time and world back afterwards.
// Several tests run on from one step to the next, so the order of their rows matters: a score
// counts as a rise only against the one before it.
class DuriziRidazi : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedTime = g_fWorldTime;
        std::memcpy(m_SavedAttributes, g_TerrainAttribute, sizeof m_SavedAttributes);
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        g_MapManager.WorldActive = 46;
        Temple().Reset();
        // The tile list and the carrier key are set by hand, so no test depends on whether Reset
        // touches them.
        Temple().m_BarrierTiles.clear();
        Temple().m_wHolyItemHolderKey = 0xFFFF;
    }
    void TearDown() override {
        Temple().Reset();
        Temple().m_BarrierTiles.clear();
        Temple().m_wHolyItemHolderKey = 0xFFFF;
        // The grid goes back after the temple is reset, so whatever the reset may do to the tiles
        // is overwritten.
        std::memcpy(g_TerrainAttribute, m_SavedAttributes, sizeof m_SavedAttributes);
        g_fWorldTime = m_SavedTime;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static CursedTemple& Temple() { return *CursedTemple::GetInstance(); }
    // A BF 01 frame with the carrier key and the two scores.
    static std::vector<uint8_t> Score(uint16_t carrier, uint8_t allied, uint8_t cult) {
        std::vector<uint8_t> f = {0xC1, 12, 0xBF, 0x01, 0, 0, 0, 0, 0, 0, allied, cult};
        // The key travels low byte first: 0x0102 puts 0x02 in byte 6 and 0x01 in byte 7.
        f[6] = static_cast<uint8_t>(carrier & 0xFF);
        f[7] = static_cast<uint8_t>(carrier >> 8);
        return f;
    }

private:
    int m_SavedWorld = 0;
    float m_SavedTime = 0;
    uint16_t m_SavedAttributes[TERRAIN_CELLS] = {};
};

// Opening clears the event bit alone and closing gives it back: the tiles' other bits stay.
TEST_F(DuriziRidazi, BarriersOpenAndCloseOnlyTheEventBit) {
    // Two tiles carry a second bit that has to survive, index 65535 checks that the scan reaches
    // that far, and tile 9 has no event bit and must gain none.
    g_TerrainAttribute[7] = TW_EVENT | TW_NOMOVE;
    g_TerrainAttribute[40000] = TW_EVENT;
    g_TerrainAttribute[65535] = TW_EVENT | TW_SAFEZONE;
    g_TerrainAttribute[9] = TW_NOMOVE;
    Temple().SetState(3);
    // The list is the only record of where the bit was. Once the grid is open, nothing in it tells
    // a former barrier from a plain tile.
    EXPECT_EQ(Temple().m_BarrierTiles, (std::vector<int>{7, 40000, 65535}));
    EXPECT_EQ(g_TerrainAttribute[7], TW_NOMOVE);
    EXPECT_EQ(g_TerrainAttribute[40000], 0);
    EXPECT_EQ(g_TerrainAttribute[65535], TW_SAFEZONE);
    // Closing takes the tiles from the list and empties it, so the next opening starts a new one.
    Temple().SetState(4);
    EXPECT_TRUE(Temple().m_BarrierTiles.empty());
    EXPECT_EQ(g_TerrainAttribute[7], TW_EVENT | TW_NOMOVE);
    EXPECT_EQ(g_TerrainAttribute[40000], TW_EVENT);
    EXPECT_EQ(g_TerrainAttribute[65535], TW_EVENT | TW_SAFEZONE);
    EXPECT_EQ(g_TerrainAttribute[9], TW_NOMOVE);
    EXPECT_EQ(Temple().m_iState, 4);
}

// States 1 to 4 clear the event flag, which puts the held item back and closes the windows unless
// the result window shows; a state 4 also returns the held item; other states are only stored.
TEST_F(DuriziRidazi, StatesClearTheFlagAndCloseTheWindows) {
    struct Case {
        int state;
        bool resultShown;
        // How many calls one SetState adds. State 4 returns the item twice, once through the flag
        // and once by itself; with the result window up only its own return is left, hence 0 and
        // 1.
        int hides, returns;
    } cases[] = {{1, false, 1, 1}, {2, false, 1, 1}, {3, false, 1, 1}, {4, false, 1, 2},
                 {4, true, 0, 1},  {5, false, 0, 0}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const int hides = fakes::Count("HideAllWindows"), returns = fakes::Count("ReturnPickedInventoryItem");
        // Set again for each row, so that every state starts with a flag to clear.
        Temple().m_byEventFlag = 1;
        fakes::g_bWindowVisible[32] = c.resultShown;
        Temple().SetState(c.state);
        EXPECT_EQ(Temple().m_iState, c.state);
        EXPECT_EQ(fakes::Count("HideAllWindows") - hides, c.hides);
        EXPECT_EQ(fakes::Count("ReturnPickedInventoryItem") - returns, c.returns);
        fakes::g_bWindowVisible[32] = false;
    }
    // Mode 0 stores the flag only while waiting or at the start.
    Temple().m_byEventFlag = 1;
    // Written directly, because SetState(3) would clear the flag that this check needs to find
    // set.
    Temple().m_iState = 3;
    Temple().SetEventFlag(0, 0);
    EXPECT_EQ(Temple().m_byEventFlag, 1);
    Temple().m_iState = 2;
    Temple().SetEventFlag(0, 0);
    EXPECT_EQ(Temple().m_byEventFlag, 0);
}

// In the event worlds window 10 takes commands 3 and 8 without the flag, command 0 only with it,
// and command 2 not even then. Window 5 is refused command 3 until the flag is set. Worlds 44 and
// 51 lie outside the rule, so there even command 2 and an unflagged command 0 pass.
TEST_F(DuriziRidazi, CommandRuleByWorldWindowAndIndex) {
    struct Case {
        int world, window, command;
        bool flag, allowed;
    } cases[] = {
        {46, 10, 0, false, false}, {46, 10, 1, false, false}, {46, 10, 9, false, false},
        {46, 10, 10, false, false}, {46, 10, 0, true, true},  {46, 10, 2, true, false},
        {46, 10, 3, false, true},   {46, 10, 8, false, true},  {46, 5, 3, false, false},
        {50, 5, 3, true, true},     {44, 10, 2, false, true},  {51, 10, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.world) + " " + std::to_string(c.window) + " " + std::to_string(c.command));
        g_MapManager.WorldActive = c.world;
        Temple().m_byEventFlag = c.flag;
        EXPECT_EQ(Temple().IsCommandAllowed(c.window, c.command), c.allowed);
    }
}

TEST_F(DuriziRidazi, ScoresMarkTheSideThatScoredAndHandTheCarrierOn) {
    struct Step {
        uint16_t carrier;
        uint8_t allied, cult;
        int alliedScored, cultScored;
        // The carrier before the message, then the one it brings, both in decimal: 0x0102 shows as
        // 258 and 0xFFFF, nobody, as 65535.
        std::string carrierCall;
    } steps[] = {
        {0xFFFF, 0, 0, 0, 0, "ShowHolyItemCarrier 65535 65535"},
        {0x0102, 1, 0, 1, 0, "ShowHolyItemCarrier 65535 258"},
        {0x0102, 1, 2, 0, 1, "ShowHolyItemCarrier 258 258"},
        {0xFFFF, 3, 4, 1, 0, "ShowHolyItemCarrier 258 65535"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.carrierCall);
        // The marks are cleared by hand so that each step shows only its own. In the last step
        // both scores rise, 1 to 3 and 2 to 4, yet only the allied side is marked.
        Temple().m_bAlliedScored = Temple().m_bCultScored = 0;
        const std::vector<uint8_t> frame = Score(s.carrier, s.allied, s.cult);
        Temple().ReceiveScore(frame.data());
        EXPECT_EQ(Temple().m_bAlliedScored, s.alliedScored);
        EXPECT_EQ(Temple().m_bCultScored, s.cultScored);
        EXPECT_EQ(Temple().m_wAlliedScore, s.allied);
        EXPECT_EQ(Temple().m_wCultScore, s.cult);
        EXPECT_EQ(Temple().m_wHolyItemHolderKey, s.carrier);
        ASSERT_FALSE(fakes::Calls().empty());
        EXPECT_EQ(fakes::Calls().back(), s.carrierCall);
    }
    // A frame too short for the cult score changes nothing.
    std::vector<uint8_t> shortFrame = Score(0x0203, 9, 9);
    // The buffer and its length byte shrink together to 11, which cuts off the cult score at index
    // 11.
    shortFrame.resize(11);
    shortFrame[1] = 11;
    Temple().ReceiveScore(shortFrame.data());
    // Still the 3 of the last step and not the 9 of this frame. The allied score and the key were
    // both present in the short frame, so it is refused before anything is stored.
    EXPECT_EQ(Temple().m_wAlliedScore, 3);
    EXPECT_EQ(Temple().m_wHolyItemHolderKey, 0xFFFF);
}

TEST_F(DuriziRidazi, EntryRefusalsBecomeChatLines) {
    const int numbers[] = {2367, 2368, 829, 2865, 2175};
    std::vector<std::string> saved;
    // All five texts are copied before any is removed, and the copies keep the order of the
    // numbers so the loop at the end can pair them by index.
    for (int n : numbers) saved.push_back(g_TextTable.GetText(n));
    for (int n : numbers) g_TextTable.RemoveText(n);
    g_TextTable.AddText(2367, "full");
    g_TextTable.AddText(2368, "closed");
    // The placeholder shows that code 5 formats its text: the line must come out with the level 6
    // filled in.
    g_TextTable.AddText(829, "level %d");
    g_TextTable.AddText(2865, "no ticket");
    g_TextTable.AddText(2175, "busy");
    struct Case {
        int code;
        // Null for a code that must leave the chat log empty.
        const char* line;
    } cases[] = {{3, "full"}, {4, "closed"}, {5, "level 6"}, {7, "no ticket"}, {8, "busy"},
                 {0, nullptr}, {6, nullptr}, {9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        fakes::g_ChatLogLines.clear();
        Temple().ReceiveEnterResult(c.code);
        if (!c.line) {
            EXPECT_TRUE(fakes::g_ChatLogLines.empty());
            continue;
        }
        ASSERT_EQ(fakes::g_ChatLogLines.size(), 1u);
        EXPECT_EQ(fakes::g_ChatLogLines[0].text, c.line);
        EXPECT_EQ(fakes::g_ChatLogLines[0].name, "");
        EXPECT_EQ(fakes::g_ChatLogLines[0].kind, 4);
    }
    for (size_t k = 0; k < saved.size(); ++k) {
        g_TextTable.RemoveText(numbers[k]);
        // A number that had no text before is left without one, not given an empty entry.
        if (!saved[k].empty()) g_TextTable.AddText(numbers[k], saved[k].c_str());
    }
}

// A pending use set at t waits 10,003,000 ms; once its request went (the time marked) only 3000 ms.
TEST_F(DuriziRidazi, PendingUseLapsesOnTheObjectTick) {
    OBJECT o{};
    o.Type = 12;
    g_fWorldTime = 1000.0f;
    Temple().SetPendingState(1);
    // The limit from the start at 1000 is 10,004,000, so at 10,001,000 the use is still pending.
    // Whole milliseconds of this size are still exact in a float, which holds integers up to
    // 16,777,216.
    g_fWorldTime = 1000.0f + 10000000.0f;
    EXPECT_TRUE(Temple().TickWorldObject(&o));
    EXPECT_EQ(Temple().GetPendingState(), 1);
    g_fWorldTime = 2000.0f;
    // Marking replaces the long wait with one counted from now, so the limit becomes 2000 + 3000 =
    // 5000. The use survives at exactly 5000 and lapses at 5001.
    Temple().MarkTime();
    g_fWorldTime = 5000.0f;
    Temple().TickWorldObject(&o);
    EXPECT_EQ(Temple().GetPendingState(), 1);
    g_fWorldTime = 5001.0f;
    Temple().TickWorldObject(&o);
    EXPECT_EQ(Temple().GetPendingState(), 0);
    // Outside the event worlds the tick is not this object's, and nothing lapses.
    Temple().SetPendingState(1);
    Temple().MarkTime();
    // Far past the 3000 ms limit, so only the world check can be what keeps the use pending.
    g_fWorldTime = 90000.0f;
    g_MapManager.WorldActive = 51;
    EXPECT_FALSE(Temple().TickWorldObject(&o));
    EXPECT_EQ(Temple().GetPendingState(), 1);
}

}  // namespace
