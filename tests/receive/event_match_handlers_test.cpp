// The event match messages (0x92 by world, 0x93 with its record count against the frame, 0x9B), the
// event window message 0x94, the NPC words of 0x96 and the entry answers 0x90, 0x9A and 0xAF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/text_table.h"
#include "data/world_number.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "support/started_window_system.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "world_behaviours/match_event.h"
#include "world_behaviours/world_hooks.h"

namespace {

using handler_tests::C1;

// Saves the active world and puts back the globals the handlers write, since these outlive a test:
// the match, the temple's state, the window kind, the value and the NPC words, for which -1 means
// empty. The later fixtures derive from it and call its SetUp first and its TearDown last.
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
    // The world is set before the match is created for it. A test may call this repeatedly; world
    // 0 has no match, so g_pCurrentMatch is null afterwards.
    void EnterWorld(int world) {
        g_MapManager.WorldActive = world;
        CreateMatchEvent(world);
    }

private:
    int m_SavedWorld = -1;
};

// An accepted state gives the notice state + 1, a refused one 0. World 66 shows both edges: 15 and
// 20 are refused, 16 gives 17 and 19 gives 20.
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
        // Starts at 1 so that a handler clearing it can be told from one leaving it alone.
        CursedTemple::GetInstance()->m_byEventFlag = 1;
        CursedTemple::GetInstance()->m_iState = 2;  // the flag follows the match time while an event waits or starts
        // The frame is a temporary that dies at the end of this statement, so the handler must not
        // keep a pointer into it.
        ReceiveEventMatchTime(C1({0x92, c.state}).data());
        EXPECT_EQ(g_pCurrentMatch->GetEventStateNotice(), c.notice);
        // The flag falls only when a temple world, 45 to 50, accepts the state: world 45 with
        // state 15 clears it, with state 14 it stays 1, and world 9 leaves it alone even with
        // notice 3.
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
    // Records are 24 bytes each from body offset 3, so the body is 3 + 48 = 51 bytes and the frame
    // 53. The first byte of a record belongs to its name, which lets one letter mark each.
    body.resize(3 + 2 * 24, 0);
    body[3] = 'P';
    body[3 + 24] = 'Q';
    ReceiveEventMatchResult(C1(body).data());
    // The result holds the number of records taken: the two that fit, not the 199 announced.
    EXPECT_EQ(g_pCurrentMatch->m_iResult, 2);
    EXPECT_EQ(g_pCurrentMatch->m_iOwnRank, 4);
    EXPECT_EQ(g_pCurrentMatch->m_Records[1].name[0], 'Q');
    EXPECT_EQ(g_pCurrentMatch->m_Records[2].name[0], 0);

    // The rank 7 differs from the stored 4, so a handler that read the rank before checking the
    // length would show here.
    ReceiveEventMatchResult(C1({0x93, 7}).data());  // no kind byte
    EXPECT_EQ(g_pCurrentMatch->m_iOwnRank, 4);
}

// Kind 1 gives window 2 and kind 5 gives 6, but kinds 0 and 2 expect 0. Of the kinds tried, kind 0
// alone stores the words, and a -1 among them keeps all of them out.
TEST_F(EventMatchHandlers, EventWindowKeepsTheKindPlusOneAndTheWordsWithoutMinusOne) {
    const struct {
        uint8_t kind;
        int16_t third;
        int windowKind;
        int16_t info;
    } cases[] = {{1, 7, 2, -1}, {2, 7, 0, -1}, {0, 7, 0, 7}, {0, -1, 0, -1}, {5, 7, 6, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Cleared for each row, because the third row stores 7 and the fourth expects -1.
        for (int16_t& w : g_EventNpcInfo) w = -1;
        const uint8_t lo = static_cast<uint8_t>(c.third & 0xFF), hi = static_cast<uint8_t>((c.third >> 8) & 0xFF);
        // After the kind come a four-byte value, low byte first (0x2C + 0x01 * 256 = 300), and
        // three 16-bit words: 1, 2 and the row's third.
        ReceiveEventWindow(C1({0x94, c.kind, 0x2C, 0x01, 0, 0, 1, 0, 2, 0, lo, hi}).data());
        EXPECT_EQ(g_iEventNpcWindowKind, c.windowKind);
        EXPECT_EQ(g_iEventValue, 300);
        EXPECT_EQ(g_EventNpcInfo[2], c.info);
    }
    // The value 9 is a mark: the short frame also carries 300, which would replace it if the
    // handler stored anything before checking the length.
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
    // Text 1164 ends in a space because the line of 851 is joined behind it: "5 min " and "0 s to
    // Castle".
    static constexpr Text kTexts[] = {{1164, "%d min "}, {851, "%d s to %s"}, {850, "%s is open"}, {1147, "Castle"},
                                      {1156, "%s: %d of %d"}};
    void SetUp() override {
        EventMatchHandlers::SetUp();
        for (const auto& t : kTexts) g_TextTable.AddText(t.number, t.text);
    }
    void TearDown() override {
        for (const auto& t : kTexts) g_TextTable.RemoveText(t.number);
        // SetUp never adds 1154 and 1155; the handler writes them, so they are removed here too.
        g_TextTable.RemoveText(1154);
        g_TextTable.RemoveText(1155);
        EventMatchHandlers::TearDown();
    }
};

// The castle's entry time: bytes 4 and 6 are the value's high and low byte around the count of byte 5.
TEST_F(EntryTime, SplitsIntoWholeUnitsAndTheRest) {
    // The value is 1 * 256 + 44 = 300 seconds, which is 5 whole minutes and no rest.
    ReceiveEventEntryResult(C1({0x91, 4, 1, 9, 44}).data());
    EXPECT_STREQ(g_TextTable.GetText(1154), "5 min 0 s to Castle");
    // A value of 0 picks the open line instead of a time. The count 9 still goes into text 1155;
    // the 100 beside it is not in the frame.
    ReceiveEventEntryResult(C1({0x91, 4, 0, 9, 0}).data());
    EXPECT_STREQ(g_TextTable.GetText(1154), "Castle is open");
    EXPECT_STREQ(g_TextTable.GetText(1155), "Castle: 9 of 100");
    ReceiveEventEntryResult(C1({0x91, 4, 1, 9}).data());  // no low byte: dropped
    EXPECT_STREQ(g_TextTable.GetText(1154), "Castle is open");
}

}  // namespace

namespace {

// The entry answers: each result's line from its table, an unknown one no box; what asked is closed first.
class EntryAnswers : public EventMatchHandlers {
protected:
    void SetUp() override {
        EventMatchHandlers::SetUp();
        ASSERT_TRUE(m_Windows.Start());
        // Names that are looked up under two numbers differ, "Keep" for 1146 and "Keep56" for 56,
        // so the line shown tells which number the handler used.
        const struct {
            int number;
            const char* text;
        } texts[] = {{677, "t677"},      {678, "t678"},     {679, "t679"},        {686, "t686"},
                     {687, "t687"},      {854, "t854"},     {423, "t423"},        {2043, "%s shut"},
                     {852, "%s closed"}, {853, "%s takes %d"}, {867, "%d a day"}, {39, "Square"},
                     {56, "Keep56"},     {57, "Hold57"},    {1146, "Keep"},       {1147, "Hold"}};
        for (const auto& t : texts) {
            // Any text already under the number goes first, so the line found is the test's own.
            g_TextTable.RemoveText(t.number);
            g_TextTable.AddText(t.number, t.text);
            m_Texts.push_back(t.number);
        }
    }
    void TearDown() override {
        // The list grows as texts are added, so if SetUp stops at its assertion nothing is removed
        // here. Open boxes are deleted while the window system still runs.
        for (int n : m_Texts) g_TextTable.RemoveText(n);
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        m_Windows.Stop();
        EventMatchHandlers::TearDown();
    }
    // The first line of the open box, or "" when none opened.
    static std::string BoxLine() {
        // The cast gives null both for no box and for a box of another class, so each of these
        // reads as "".
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(
            VORN3B::CNewUIMessageBoxMng::GetInstance()->GetCurrentMsgBox());
        return box && !box->GetLines().empty() ? box->GetLines()[0]->text : "";
    }

    test_support::StartedWindowSystem m_Windows;
    std::vector<int> m_Texts;
};

TEST_F(EntryAnswers, EachResultShowsItsLineAndAnUnknownOneNone) {
    const struct {
        std::vector<uint8_t> body;
        const char* line;
    } cases[] = {
        {{0x90, 1}, "t677"},          {{0x90, 2}, "t678"},         {{0x90, 5}, "t679"},
        {{0x90, 6}, "Square shut"},   {{0x90, 0}, ""},             {{0x90, 7}, ""},
        {{0x9A, 1}, "t854"},          {{0x9A, 2}, "Keep closed"},  {{0x9A, 3}, "t686"},
        {{0x9A, 4}, "t687"},          {{0x9A, 5}, "Keep takes 10"}, {{0x9A, 6}, "6 a day"},
        {{0x9A, 7}, "Keep56 shut"},   {{0x9A, 8}, "Hold closed"},  {{0x9A, 9}, "Hold takes 100"},
        {{0x9A, 10}, ""},             {{0xAF, 1, 2}, "Hold closed"}, {{0xAF, 1, 5}, "Hold takes 100"},
        {{0xAF, 1, 7}, "t423"},       {{0xAF, 1, 8}, "Hold57 shut"}, {{0xAF, 1, 9}, ""},
        {{0x9A}, ""},  // no result byte
    };
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.body[0]) << " " << int(c.body.back()));
        // Without this the box of the row before would still be open, and a row expecting no line
        // would read it.
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        const auto frame = C1(c.body);
        if (c.body[0] == 0x90) ReceiveDevilSquareEnterResult(frame.data());
        else if (c.body[0] == 0x9A) ReceiveEventEnterResult9A(frame.data());
        else ReceiveEventEnterResultAF(frame.data());
        EXPECT_EQ(BoxLine(), c.line);
    }
    // The square's answer closes only its entry window; the castles' close every window.
    ui->Show(19);
    ui->Show(20);
    // Result 0 has no line, so the closing is shown not to depend on a known answer.
    ReceiveDevilSquareEnterResult(C1({0x90, 0}).data());
    EXPECT_FALSE(ui->IsVisible(19));
    EXPECT_TRUE(ui->IsVisible(20));
    ReceiveEventEnterResult9A(C1({0x9A, 0}).data());
    EXPECT_FALSE(ui->IsVisible(20));
}

TEST_F(EventMatchHandlers, TheNpcWordsAreTakenOnlyWhenNoneIsMinusOne) {
    ReceiveNpcValue96(C1({0x96, 0, 1, 0, 2, 0, 3, 0}).data());
    EXPECT_EQ(g_EventNpcInfo[0], 1);
    EXPECT_EQ(g_EventNpcInfo[2], 3);
    // The middle word is 0xFFFF, which is -1 as a signed 16-bit value. The first word, 4, must be
    // refused with it, so all three are checked before one is stored.
    ReceiveNpcValue96(C1({0x96, 0, 4, 0, 0xFF, 0xFF, 6, 0}).data());
    EXPECT_EQ(g_EventNpcInfo[0], 1);
    ReceiveNpcValue96(C1({0x96, 0, 4, 0, 5, 0, 6}).data());  // one byte short
    EXPECT_EQ(g_EventNpcInfo[0], 1);
}

}  // namespace
