// The event and duel windows and boxes as the handlers open them: the NPC talk's entry and channel
// windows, the duel invitation and its answer, the result, the two refusals and the arena's wait box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/items/item_record.h"
#include "data/object_records.h"
#include "data/text_table.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "receive/duel_frames.h"
#include "receive/duel_handlers.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "receive/item_handlers.h"
#include "support/started_window_system.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/social/duel_msgboxes.h"
#include "ui/windows/items/my_inventory.h"
#include "world_behaviours/duel_manager.h"

namespace {

using handler_tests::C1;
using duel_test::Bytes;
using duel_test::Cat;
using duel_test::Name;
using VORN3B::CNewUIMessageBoxMng;

// Runs the handlers against a started window system and an open wire, so that each test can follow
// a frame from the window or box it opens, through the player's answer, to the bytes sent back.
// Boxes are reached through the one box manager, whose current box is the one under test. They are
// answered by a posted message (Answer), a key (PressKey) or a simulated mouse click (ClickAt),
// and the manager handles these only when its update passes run. The texts are replaced by short
// ones, which lets the tests compare whole lines.
class EventDuelBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        g_DuelMgr.Reset();
        CKeyStateTable::GetInstance().Clear();
        ASSERT_TRUE(wire.Open(248));
        ASSERT_TRUE(windows.Start());
        for (const auto& t : kTexts) {
            g_TextTable.RemoveText(t.number);
            g_TextTable.AddText(t.number, t.text);
        }
    }
    void TearDown() override {
        // The manager is a singleton, so a box left open by a failed test would be the current box
        // of the next one.
        Boxes()->DeleteAllMsgBoxes();
        for (const auto& t : kTexts) g_TextTable.RemoveText(t.number);
        g_TextTable.RemoveText(1154);
        g_TextTable.RemoveText(1155);
        windows.Stop();
        CKeyStateTable::GetInstance().Clear();
        g_DuelMgr.Reset();
    }
    static CNewUIMessageBoxMng* Boxes() { return CNewUIMessageBoxMng::GetInstance(); }
    // The box manager's key and message passes of one tick, with the key pressed.
    static void PressKey(int key) {
        CKeyStateTable::GetInstance().StepKey(key, true);
        Boxes()->UpdateKeyEvent();
        Boxes()->Update();
        // Without this the key would still count as down in the next call.
        CKeyStateTable::GetInstance().Clear();
    }
    // Sends the message to the current box as if its button had been used, and returns 1 if no box
    // is left afterwards, 0 otherwise.
    static int Answer(int message) {
        VORN3B::CNewUIMessageBoxBase* box = Boxes()->GetCurrentMsgBox();
        Boxes()->PostMsg(box, message);
        // A handler that stops the pass leaves its close for the next one.
        Boxes()->Update();
        Boxes()->Update();
        return Boxes()->IsEmpty() ? 1 : 0;
    }
    struct Text {
        int number;
        const char* text;
    };
    // The ones with placeholders are formats that the handlers fill in. A waiting time joins two
    // of them: "%d min " and "%d s to %s" give "5 min 0 s to Arena".
    static constexpr Text kTexts[] = {{2692, "cannot duel"}, {2706, "cannot watch"}, {1164, "%d min "},
                                      {851, "%d s to %s"},  {1147, "Arena"}, {850, "%s is open"},
                                      {1156, "%s: %d of %d"}};
    nettest::RequestWire wire;
    test_support::StartedWindowSystem windows;
};

TEST_F(EventDuelBoxes, TheEventNpcsTalkOpensTheirWindows) {
    const struct {
        uint8_t function;
        int window;
    } cases[] = {{4, 19}, {6, 20}, {33, 63}};
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (const auto& c : cases) {
        ReceiveTalk(C1({0x30, c.function, 0, 0, 0, 0, 0, 0, 0, 0, 0}).data(), false);
        EXPECT_TRUE(ui->IsVisible(c.window)) << int(c.function);
        // Windows 19 and 20 send the end of the talk twice, on opening and on closing; window 63
        // sends it only on closing. Reading one too few here would shift every later read.
        if (c.window != 63) {
            EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31})) << "the entry windows end the talk on opening";
        }
        ui->Hide(c.window);
        EXPECT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31})) << "and on closing";
    }
    ui->Show(19);
    // Opening the window directly sends the message too, not just opening it through the talk.
    ASSERT_EQ(wire.Next(3), (Bytes{0xC1, 0x03, 0x31}));
    ReceiveDevilSquareEnterResult(C1({0x90, 0}).data());
    EXPECT_FALSE(ui->IsVisible(19)) << "the enter result closes the square's window";
}

TEST_F(EventDuelBoxes, TheInvitationIsAnsweredOnlyByItsButtons) {
    const Bytes invite = C1(Cat({{0xAA, 0x02, 0x0A, 0x0B}, Name("Challenger")}));
    // The answer repeats the invitation's key and name behind the answer byte at index 4.
    const Bytes answer = Cat({{0xC1, 17, 0xAA, 0x02, 1, 0x0A, 0x0B}, Name("Challenger")});
    // The first round accepts and the second refuses the same invitation, which must open a new
    // box each time.
    for (int refuse = 0; refuse < 2; ++refuse) {
        ReceiveDuelInvite(invite.data());
        ASSERT_NE(dynamic_cast<VORN3B::CDuelMsgBox*>(Boxes()->GetCurrentMsgBox()), nullptr);
        PressKey(platform::VK_RETURN);
        PressKey(platform::VK_ESCAPE);
        EXPECT_FALSE(Boxes()->IsEmpty()) << "Enter and Esc leave the invitation open";
        // An open box alone would not prove that the keys did nothing; an answer could have gone
        // out all the same.
        EXPECT_TRUE(wire.Quiet());
        EXPECT_EQ(Answer(refuse ? MSGBOX_MSG_DUEL_REFUSE : MSGBOX_MSG_DUEL_OK), 1);
        Bytes expected = answer;
        expected[4] = refuse ? 0 : 1;
        EXPECT_EQ(wire.Next(nettest::EncryptedSize(17)), expected);
        EXPECT_TRUE(wire.Quiet()) << "one answer";
    }
}

TEST_F(EventDuelBoxes, TheResultBoxKeepsTenCharactersOfEachName) {
    // TenLetters fills its field to the last byte, so no zero ends it and the second name follows
    // directly. Reading up to a zero would run into Eleven.
    ReceiveDuelNotice(C1(Cat({{0xAA, 0x0C}, Name("TenLetters"), Name("Eleven")})).data());
    auto* box = dynamic_cast<VORN3B::CDuelResultMsgBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetFirstName(), "TenLetters");
    EXPECT_STREQ(box->GetSecondName(), "Eleven");
    // The box cuts names itself as well: eleven characters passed in directly come back as ten.
    box->SetNames("ElevenChars", "");
    EXPECT_STREQ(box->GetFirstName(), "ElevenChar");
    PressKey(platform::VK_RETURN);
    EXPECT_FALSE(Boxes()->IsEmpty()) << "only its OK closes it";
    EXPECT_EQ(Answer(MSGBOX_MSG_DUEL_OK), 1);
}

// A click as the running client makes it: the pointer over the point, a press in one tick and the
// release in a later one, each tick the manager's mouse pass and then its update.
void ClickAt(int x, int y) {
    // The first tick only moves the pointer over the point, before any button is down. The two
    // idle ticks at the end give a close posted on the release the passes it needs to be carried
    // out.
    const struct {
        bool pressed, held, released;
    } ticks[] = {{false, false, false}, {true, true, false}, {false, true, false}, {false, false, true},
                 {false, false, false}, {false, false, false}};
    // The pointer is global, so it is put back at the end for whatever runs next.
    const int oldX = g_iMouseX, oldY = g_iMouseY;
    g_iMouseX = x;
    g_iMouseY = y;
    for (const auto& t : ticks) {
        g_bMouseLeftPressed = t.pressed;
        g_bMouseLeftHeld = t.held;
        g_bMouseLeftReleased = t.released;
        CNewUIMessageBoxMng::GetInstance()->UpdateMouseEvent();
        CNewUIMessageBoxMng::GetInstance()->Update();
    }
    g_bMouseLeftPressed = g_bMouseLeftHeld = g_bMouseLeftReleased = false;
    g_iMouseX = oldX;
    g_iMouseY = oldY;
}

TEST_F(EventDuelBoxes, TheResultBoxClosesOnAClickOnItsOkOnly) {
    // The frames come in the order of a real duel: invitation, start, result, end. The invitation
    // is closed by a click too, so the result box opens after a click has already gone through the
    // manager.
    ReceiveDuelInvite(C1(Cat({{0xAA, 0x02, 0x0A, 0x0B}, Name("Winner")})).data());
    auto* invitation = dynamic_cast<VORN3B::CDuelMsgBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(invitation, nullptr);
    // The offset of 27 and 15 from the button's position lands inside the button.
    ClickAt(static_cast<int>(invitation->GetOkButton().GetX()) + 27, static_cast<int>(invitation->GetOkButton().GetY()) + 15);
    ASSERT_TRUE(Boxes()->IsEmpty());
    ReceiveDuelStart(C1(Cat({{0xAA, 0x01, 0, 0x0A, 0x0B}, Name("Winner")})).data());
    ReceiveDuelNotice(C1(Cat({{0xAA, 0x0C}, Name("Winner"), Name("Loser")})).data());
    // The end resets the duel state while the result box is open; the box must survive that.
    ReceiveDuelEnd(C1(Cat({{0xAA, 0x03, 0, 0x0A, 0x0B}, Name("Winner")})).data());
    auto* box = dynamic_cast<VORN3B::CDuelResultMsgBox*>(Boxes()->GetCurrentMsgBox());
    ASSERT_NE(box, nullptr);
    const int okX = static_cast<int>(box->GetOkButton().GetX()) + 27, okY = static_cast<int>(box->GetOkButton().GetY()) + 15;
    // As okY is 15 below the button's Y, 40 less is 25 above it: still on the box but off the
    // button.
    ClickAt(okX, okY - 40);
    EXPECT_FALSE(Boxes()->IsEmpty()) << "a click on the box beside its OK";
    ClickAt(okX, okY);
    EXPECT_TRUE(Boxes()->IsEmpty()) << "its OK closes it";
}

TEST_F(EventDuelBoxes, RefusedDuelsAndWatchesShowTheirBoxes) {
    // The result byte picks the text: 16 shows text 2692 whether it answers a duel or a watch
    // request, and 27 shows text 2706.
    const struct {
        const char* what;
        void (*handler)(const uint8_t*);
        Bytes frame;
        const char* firstLine;
    } cases[] = {
        {"duel refused", ReceiveDuelStart, C1(Cat({{0xAA, 0x01, 16, 0x0A, 0x0B}, Name("Rival")})), "cannot duel"},
        {"watch: duel refused", ReceiveDuelWatchRequestReply,
         C1(Cat({{0xAA, 0x07, 16, 1}, Name("L"), Name("R"), {1, 2, 3, 4}})), "cannot duel"},
        {"watch refused", ReceiveDuelWatchRequestReply,
         C1(Cat({{0xAA, 0x07, 27, 1}, Name("L"), Name("R"), {1, 2, 3, 4}})), "cannot watch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.handler(c.frame.data());
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->GetLines().empty());
        EXPECT_EQ(box->GetLines().front()->text, c.firstLine);
        // Clears the way for the next case, whose current box must be its own.
        Boxes()->DeleteAllMsgBoxes();
    }
}

// Both time answers open the wait box; its OK is the plain C1 AF 01 entry request with the ticket.
TEST_F(EventDuelBoxes, TheArenasWaitBoxAsksAgainWithTheTicketTheBagHolds) {
    CNewUIMyInventory* bag = CNewUISystem::GetInstance()->GetNewUIMyInventory();
    Bytes ticket(12, 0);
    ticket[0] = 29;  // group 13, index 29, level 3
    // The level is kept from bit 3 upwards, so level 3 is stored as 24.
    ticket[1] = 3 << 3;
    ticket[2] = 1;
    // The group takes the upper half of this byte: 13 becomes 208.
    ticket[5] = 13 << 4;
    ticket[6] = 0xFF;
    ASSERT_TRUE(bag->InsertItem(7, ticket.data()));
    // Marks the ticket as the item the entry is asked with; the requests below carry its level and
    // slot.
    bag->SetStandbyItemKey(bag->FindItemBySlot(7)->key);
    const struct {
        const char* what;
        // The two time bytes join to seconds: 1 and 44 are 256 + 44 = 300, shown as 5 min 0 s. A
        // time of 0 means open, and then the count 9 is shown as well.
        Bytes frame;  // kind 4: time high byte, count, time low byte
        std::vector<std::string> lines;
    } cases[] = {
        {"300 s to wait", C1({0x91, 4, 1, 9, 44}), {"5 min 0 s to Arena"}},
        {"open now", C1({0x91, 4, 0, 9, 0}), {"Arena is open", "Arena: 9 of 100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReceiveEventEntryResult(c.frame.data());
        auto* box = dynamic_cast<VORN3B::CNewUICommonMessageBox*>(Boxes()->GetCurrentMsgBox());
        ASSERT_NE(box, nullptr);
        std::vector<std::string> lines;
        for (const auto* line : box->GetLines()) lines.push_back(line->text);
        EXPECT_EQ(lines, c.lines);
        // The ticket stays in the bag, so OK sends the same request in both cases: level 3 and
        // slot 7 + 12 = 19.
        EXPECT_EQ(Answer(VORN3B::MSGBOX_MSG_OK), 1);
        const Bytes request = wire.Next(6);
        // Fatal, because the next line reads the first byte and an empty answer has none.
        ASSERT_EQ(request.size(), 6u);
        EXPECT_EQ(request[0], 0xC1) << "sent plain, not as C3";
        EXPECT_EQ(request, (Bytes{0xC1, 0x06, 0xAF, 0x01, 3, 19})) << "the ticket's level and slot + 12";
        EXPECT_TRUE(wire.Quiet());
    }
    bag->RemoveAllItems();
}

}  // namespace
