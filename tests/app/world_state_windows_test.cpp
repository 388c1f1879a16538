// The world-state messages that open windows and boxes: slide notices and the event commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "data/small_tables.h"
#include "data/text_table.h"
#include "receive/chat_handlers.h"
#include "receive/hero_handlers.h"
#include "receive/world_handlers.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "support/display.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/dialog_msgbox.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/slide_window.h"
#include "world/sample_world.h"

namespace {

// The UI system made: the slide window and the box manager exist.
class WorldStateWindows : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_FALSE(SampleRunDir().empty());
        ASSERT_TRUE(platform::CreateMainWindow("vask", 64, 48));
        ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
        // Set last, because a failed ASSERT above returns from SetUp early and gtest still calls
        // TearDown, which must then leave the UI system alone.
        m_made = true;
    }
    // Undoes SetUp in reverse: the boxes go while the UI system still stands, then the system,
    // then the window. The scene state is a global that the slide test changes, so it goes back to
    // 0 for the tests that follow.
    void TearDown() override {
        if (!m_made) return;
        Boxes()->DeleteAllMsgBoxes();
        CNewUISystem::GetInstance()->Release();
        platform::DestroyMainWindow();
        g_iSceneState = 0;
    }
    static VORN3B::CNewUIMessageBoxMng* Boxes() { return VORN3B::CNewUIMessageBoxMng::GetInstance(); }
    // Builds a notice message byte by byte: kind at 3, priority at 4, repeat at 6 and 7, colour at
    // 8 to 11, speed at 12, then the text and its closing zero. The length is one byte, so the
    // text may have at most 241 characters.
    static std::vector<uint8_t> Notice(int kind, int priority, uint16_t repeat, uint32_t colour, int speed,
                                       const std::string& text) {
        // The length at index 1 stays 0 until the text is in. The repeat word goes low byte first:
        // 0x0203 becomes 03 02.
        std::vector<uint8_t> f = {0xC1, 0, 0x0D, static_cast<uint8_t>(kind), static_cast<uint8_t>(priority), 0,
                                  static_cast<uint8_t>(repeat), static_cast<uint8_t>(repeat >> 8)};
        // Low byte first as well: 0xFF10C0A0 becomes A0 C0 10 FF.
        for (int i = 0; i < 4; ++i) f.push_back(static_cast<uint8_t>(colour >> (8 * i)));
        f.push_back(static_cast<uint8_t>(speed));
        f.insert(f.end(), text.begin(), text.end());
        f.push_back(0);
        // Counts the header and the closing zero too: "Storm" gives 13 + 5 + 1 = 19.
        f[1] = static_cast<uint8_t>(f.size());
        return f;
    }
    bool m_made = false;
};

TEST_F(WorldStateWindows, SlideNoticesQueueOnTheTickersInTheGameScene) {
    CSlideHelpMgr& slide = CNewUISystem::GetInstance()->GetNewUISlideWindow()->GetSlideHelpMgr();
    // The notice's priority byte is the number of showings, its repeat word the seconds between them.
    const struct {
        int scene, kind, priority;
        const char* text;
        bool notice;     // the notice ticker, else the help ticker
        int queuedKind;  // -2: nothing queued
    } cases[] = {{5, 10, 3, "Harvest begins", false, -1}, {5, 15, 30, "Gates open", true, 1},
                 {5, 13, 1, "Storm", true, -1},             {5, 16, 1, "Out of range", false, -2},
                 {5, 9, 1, "Not a slide", false, -2},       {5, 11, 31, "Too urgent", false, -2},
                 {5, 12, 1, "", false, -2},                 {4, 12, 1, "Outside the game", false, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        g_iSceneState = c.scene;
        // The queues are never emptied between rows, so each row is measured by growth and not by
        // total size.
        const size_t helpBefore = slide.GetHelpTicker().GetQueue().size();
        const size_t noticeBefore = slide.GetNoticeTicker().GetQueue().size();
        ReceiveNotice(Notice(c.kind, c.priority, 0x0203, 0xFF10C0A0u, 25, c.text).data());
        // A refused notice must leave both tickers as they were, not just the one its kind would
        // use.
        if (c.queuedKind == -2) {
            EXPECT_EQ(slide.GetHelpTicker().GetQueue().size(), helpBefore);
            EXPECT_EQ(slide.GetNoticeTicker().GetQueue().size(), noticeBefore);
            continue;
        }
        const CUISlideHelp& ticker = c.notice ? slide.GetNoticeTicker() : slide.GetHelpTicker();
        // Each showing is an entry of its own: priority 3 adds three to the chosen ticker and none
        // to the other.
        EXPECT_EQ(slide.GetHelpTicker().GetQueue().size(), helpBefore + (c.notice ? 0 : c.priority));
        EXPECT_EQ(slide.GetNoticeTicker().GetQueue().size(), noticeBefore + (c.notice ? c.priority : 0));
        std::vector<int> due;
        for (const auto& e : ticker.GetQueue()) {
            // Entries of earlier rows are still queued: the 30 of "Gates open" share the notice
            // ticker with "Storm". Texts must therefore differ between the accepted rows.
            if (*e.second.text != c.text) continue;
            due.push_back(e.first);
            EXPECT_EQ(e.second.kind, c.queuedKind);
            // The speed byte counts tenths: 25 is queued as 2.5.
            EXPECT_FLOAT_EQ(e.second.speed, 2.5f);
            EXPECT_EQ(e.second.colour, 0xFF10C0A0u);
        }
        // Must stop the test on a mismatch, since the loop below indexes due up to the priority.
        ASSERT_EQ(due.size(), static_cast<size_t>(c.priority));
        // Showings queued with kind 1 are all due at 0. The others start at the ticker's present
        // second and follow 515 (0x0203) apart: now, +515 and +1030 for priority 3.
        for (int i = 0; i < c.priority; ++i)
            EXPECT_EQ(due[i], c.queuedKind == 1 ? 0 : ticker.GetSeconds() + i * 0x0203) << i;
    }
}

// Commands 14 to 17 open the event boxes: OK and Cancel, their own line or the opener's, and the OK
// answer back to the server as C1 D0.
TEST_F(WorldStateWindows, EventCommandsOpenTheirAnswerBoxes) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(86));
    const struct {
        int text;
        const char* line;
    } texts[] = {{2020, "Join the event?"}, {2586, "Leave the town?"}, {2588, "Take a gift?"},
                 {2585, "Take another?"},   {2022, "Event over"},      {2024, "Already joined"}};
    // The texts must be in the table before a command arrives, as the expected box lines are these
    // very strings.
    for (const auto& t : texts) g_TextTable.AddText(t.text, t.line);
    const struct {
        int command, a;
        int kind;  // the box kind, -1: no box
        const char* line;
        int answer;  // the byte after C1 D0 on OK, -1: none
    } cases[] = {{14, 0, 1, "Join the event?", 0x03}, {14, 1, 0, "Already joined", -1},
                 {14, 4, -1, nullptr, -1},             {15, 1, 1, "Join the event?", 0x09},
                 {15, 0, 0, "Event over", -1},         {16, 0, 1, "Take a gift?", 0x10},
                 {16, 1, 1, "Take another?", 0x10},    {17, 0, 1, "Leave the town?", 0x0A}};
    for (const auto& c : cases) {
        // Joins command and argument into one number for the failure message: command 14 with a =
        // 1 shows as 1401.
        SCOPED_TRACE(c.command * 100 + c.a);
        const uint8_t f[] = {0xC1, 7, 0xF3, 0x40, static_cast<uint8_t>(c.command), static_cast<uint8_t>(c.a), 0};
        ReceiveServerCommand(f);
        if (c.kind < 0) {
            EXPECT_TRUE(Boxes()->IsEmpty());
            continue;
        }
        ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetKind(), c.kind);
        ASSERT_EQ(box->GetLines().size(), 1u);
        EXPECT_EQ(box->GetLines()[0]->text, c.line);
        // Posting only hands the press to the manager; the box is expected to be gone after the
        // two updates.
        Boxes()->PostMsg(box, VORN3B::MSGBOX_MSG_OK);
        Boxes()->Update();
        Boxes()->Update();
        EXPECT_TRUE(Boxes()->IsEmpty());
        if (c.answer >= 0) {
            EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 4, 0xD0, static_cast<uint8_t>(c.answer)}));
        }
        // With the answer already read, this proves that it was sent once; for a box without an
        // answer, that OK sent nothing.
        EXPECT_TRUE(wire.Quiet());
    }
}

// The tournament's question: OK answers C1 F3 77 01, Cancel only closes it.
TEST_F(WorldStateWindows, TheTournamentsQuestionIsAnsweredOnlyByOk) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(86));
    g_TextTable.AddText(3196, "Take part?");
    const uint8_t f[] = {0xC1, 4, 0xF3, 0x77};
    // The question is received anew for each answer, since the first one closes its box.
    for (int answer : {VORN3B::MSGBOX_MSG_OK, VORN3B::MSGBOX_MSG_CANCEL}) {
        SCOPED_TRACE(answer);
        ReceiveVedoziTournament(f);
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetKind(), 1);
        ASSERT_EQ(box->GetLines().size(), 1u);
        EXPECT_EQ(box->GetLines()[0]->text, "Take part?");
        Boxes()->PostMsg(box, answer);
        Boxes()->Update();
        Boxes()->Update();
        EXPECT_TRUE(Boxes()->IsEmpty());
        // Cancel skips the read, so a reply sent by mistake would still be waiting and fail the
        // Quiet check.
        if (answer == VORN3B::MSGBOX_MSG_OK) {
            EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 5, 0xF3, 0x77, 0x01}));
        }
        EXPECT_TRUE(wire.Quiet());
    }
}

// Command 5 shows dialog record a in the server's notice box as a white line of normal weight; a record
// past the table opens nothing.
TEST_F(WorldStateWindows, DialogCommandShowsTheRecordInTheNoticeBox) {
    // 199 is the last record that opens a box; 200 below is the first one refused.
    std::snprintf(g_DialogTable[199].text, sizeof(g_DialogTable[199].text), "%s", "The ferry waits.");
    const uint8_t f[] = {0xC1, 7, 0xF3, 0x40, 5, 199, 0};
    ReceiveServerCommand(f);
    ASSERT_EQ(Boxes()->GetMsgBoxes().size(), 1u);
    auto* box = dynamic_cast<VORN3B::CDialogMsgBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetLines().size(), 1u);
    EXPECT_EQ(box->GetLines()[0]->text, "The ferry waits.");
    EXPECT_EQ(box->GetLines()[0]->colour, 0xFFFFFFFFu);
    EXPECT_FALSE(box->GetLines()[0]->bold);
    // The first box has to go, or the IsEmpty check could not tell whether record 200 opened one.
    Boxes()->DeleteAllMsgBoxes();
    const uint8_t past[] = {0xC1, 7, 0xF3, 0x40, 5, 200, 0};
    ReceiveServerCommand(past);
    EXPECT_TRUE(Boxes()->IsEmpty());
    // The table is global and outlives the test, so the record is cut back to an empty text.
    g_DialogTable[199].text[0] = 0;
}

}  // namespace
