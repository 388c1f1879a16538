// The event match messages (0x92 by world, 0x93 with its record count against the frame, 0x9B) and the
// event window message 0x94.
#include <gtest/gtest.h>

#include <vector>

#include "data/text_table.h"
#include "data/world_number.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/world_hooks.h"

namespace {

using handler_tests::C1;

class EventMatchHandlers : public ::testing::Test {
protected:
    void SetUp() override { m_SavedWorld = g_MapManager.WorldActive; }
    void TearDown() override {
        DestroyMatchEvent();
        g_MapManager.WorldActive = m_SavedWorld;
        CursedTemple::GetInstance()->Reset();
        g_iEventNpcWindowKind = 0;
        g_iEventValue = 0;
        for (int16_t& w : g_EventNpcInfo) w = -1;
    }
    void EnterWorld(int world) {
        g_MapManager.WorldActive = world;
        CreateMatchEvent(world);
    }

private:
    int m_SavedWorld = -1;
};

TEST_F(EventMatchHandlers, StateNoticeByWorld) {
    const struct {
        int world;
        uint8_t state;
        int notice;
    } cases[] = {{9, 2, 3},   {9, 31, 32},  {66, 15, 0}, {66, 20, 0}, {66, 16, 17}, {66, 19, 20},
                 {45, 14, 0}, {45, 15, 16}, {47, 16, 17}, {45, 17, 0}, {11, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << int(c.state));
        EnterWorld(c.world);
        ASSERT_NE(g_pCurrentMatch, nullptr);
        CursedTemple::GetInstance()->m_byEventFlag = 1;
        CursedTemple::GetInstance()->m_iState = 2;  // the flag follows the match time while an event waits or starts
        ReceiveEventMatchTime(C1({0x92, c.state}).data());
        EXPECT_EQ(g_pCurrentMatch->GetEventStateNotice(), c.notice);
        const bool templeActs = c.world >= 45 && c.world <= 50 && c.notice != 0;
        EXPECT_EQ(CursedTemple::GetInstance()->m_byEventFlag, templeActs ? 0 : 1);
    }
    EnterWorld(0);
    ReceiveEventMatchTime(C1({0x92, 3}).data());  // no match: dropped
    EXPECT_EQ(g_pCurrentMatch, nullptr);
}

TEST_F(EventMatchHandlers, ResultTakesNoMoreRecordsThanTheFrameHolds) {
    EnterWorld(9);
    // Kind 200 would be no rank result; 199 records announced, two sent.
    std::vector<uint8_t> body = {0x93, 4, 199};
    body.resize(3 + 2 * 24, 0);
    body[3] = 'P';
    body[3 + 24] = 'Q';
    ReceiveEventMatchResult(C1(body).data());
    EXPECT_EQ(g_pCurrentMatch->m_iResult, 2);
    EXPECT_EQ(g_pCurrentMatch->m_iOwnRank, 4);
    EXPECT_EQ(g_pCurrentMatch->m_Records[1].name[0], 'Q');
    EXPECT_EQ(g_pCurrentMatch->m_Records[2].name[0], 0);

    ReceiveEventMatchResult(C1({0x93, 7}).data());  // no kind byte
    EXPECT_EQ(g_pCurrentMatch->m_iOwnRank, 4);
}

TEST_F(EventMatchHandlers, EventWindowKeepsTheKindPlusOneAndTheWordsWithoutMinusOne) {
    const struct {
        uint8_t kind;
        int16_t third;
        int windowKind;
        int16_t info;
    } cases[] = {{1, 7, 2, -1}, {2, 7, 0, -1}, {0, 7, 0, 7}, {0, -1, 0, -1}, {5, 7, 6, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        for (int16_t& w : g_EventNpcInfo) w = -1;
        const uint8_t lo = static_cast<uint8_t>(c.third & 0xFF), hi = static_cast<uint8_t>((c.third >> 8) & 0xFF);
        ReceiveEventWindow(C1({0x94, c.kind, 0x2C, 0x01, 0, 0, 1, 0, 2, 0, lo, hi}).data());
        EXPECT_EQ(g_iEventNpcWindowKind, c.windowKind);
        EXPECT_EQ(g_iEventValue, 300);
        EXPECT_EQ(g_EventNpcInfo[2], c.info);
    }
    g_iEventValue = 9;
    ReceiveEventWindow(C1({0x94, 1, 0x2C, 0x01, 0, 0, 1, 0, 2, 0, 3}).data());  // one byte short
    EXPECT_EQ(g_iEventValue, 9);
}

}  // namespace

namespace {

class EntryTime : public EventMatchHandlers {
protected:
    struct Text {
        int number;
        const char* text;
    };
    static constexpr Text kTexts[] = {{1164, "%d min "}, {851, "%d s to %s"}, {850, "%s is open"}, {1147, "Castle"},
                                      {1156, "%s: %d of %d"}};
    void SetUp() override {
        EventMatchHandlers::SetUp();
        for (const auto& t : kTexts) g_TextTable.AddText(t.number, t.text);
    }
    void TearDown() override {
        for (const auto& t : kTexts) g_TextTable.RemoveText(t.number);
        g_TextTable.RemoveText(1154);
        g_TextTable.RemoveText(1155);
        EventMatchHandlers::TearDown();
    }
};

// The castle's entry time: bytes 4 and 6 are the value's high and low byte around the count of byte 5.
TEST_F(EntryTime, SplitsIntoWholeUnitsAndTheRest) {
    ReceiveEventEntryResult(C1({0x91, 4, 1, 9, 44}).data());
    EXPECT_STREQ(g_TextTable.GetText(1154), "5 min 0 s to Castle");
    ReceiveEventEntryResult(C1({0x91, 4, 0, 9, 0}).data());
    EXPECT_STREQ(g_TextTable.GetText(1154), "Castle is open");
    EXPECT_STREQ(g_TextTable.GetText(1155), "Castle: 9 of 100");
    ReceiveEventEntryResult(C1({0x91, 4, 1, 9}).data());  // no low byte: dropped
    EXPECT_STREQ(g_TextTable.GetText(1154), "Castle is open");
}

}  // namespace
