// The game menu box and the log-out and warehouse money requests, read back off a loopback wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "data/text_table.h"
#include "fakes/fake_calls.h"
#include "framework_fixture.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/logout_requests.h"
#include "ui/framework/msgbox_layout.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/system_menu_msgbox.h"

namespace {

using namespace VORN3B;

// The mix window (9), whose being open refuses the log-out.
class MixWindow : public CNewUIEmptyWindow {
public:
    // The tests open and close this window through the manager by the same number, as in Show(9,
    // ...).
    int GetInterfaceId() const override { return 9; }
    float GetLayerDepth() override { return 3.4f; }
};

// The menu is opened through its layout and answered by a posted message. The log-out flag is a
// global that a sent request sets to 1, so it is zeroed before and after each test.
class SystemMenuTest : public framework_test::FrameworkTest {
protected:
    void SetUp() override {
        framework_test::FrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_MixWindow.Create(CNewUISystem::GetInstance()->GetNewUIManager()));
        g_TextTable.AddText(592, "Close the mix first.");
        // The texts take numbers 381 to 385 in this order, which is not the order on screen:
        // "Close menu" is 384 and "Options" 385, yet the menu shows "Options" fourth and "Close
        // menu" last.
        const char* captions[] = {"Exit game", "Join another server", "Choose another character", "Close menu", "Options"};
        for (int i = 0; i < 5; ++i) g_TextTable.AddText(381 + i, captions[i]);
        g_bLogOutRequested = 0;
    }
    void TearDown() override {
        m_MixWindow.Release();
        g_bLogOutRequested = 0;
        framework_test::FrameworkTest::TearDown();
    }
    static CSystemMenuMsgBox* OpenMenu() {
        CLayoutHolder<CSystemMenuMsgBoxLayout> holder;
        // The box is fetched from the layout afterwards because that gives it as a
        // CSystemMenuMsgBox; null means that it did not open.
        if (!OpenMsgBox(&holder)) return nullptr;
        return CSystemMenuMsgBoxLayout::GetMsgBox();
    }
    // Posts a message to the box and runs the manager's dispatch of this tick.
    static void Answer(CSystemMenuMsgBox* box, int msg) {
        Boxes()->PostMsg(box, msg);
        // One update only, so a test can check the calls, the wire and the flag before the next
        // update closes the menu.
        Boxes()->Update();
    }
    MixWindow m_MixWindow;
};

TEST_F(SystemMenuTest, FiveButtonsInAColumnWithTheirTexts) {
    CSystemMenuMsgBox* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetX(), 205);
    EXPECT_EQ(menu->GetY(), 100);
    EXPECT_EQ(menu->GetHeight(), 192);
    // The rows stand 30 apart, the first 23 below the menu's top at 100.
    const int ys[] = {123, 153, 183, 213, 243};
    const char* texts[] = {"Exit game", "Join another server", "Choose another character", "Options", "Close menu"};
    for (int i = 0; i < CSystemMenuMsgBox::BUTTONS; ++i) {
        EXPECT_FLOAT_EQ(menu->GetButton(i).GetX(), 266.0f);
        EXPECT_FLOAT_EQ(menu->GetButton(i).GetY(), static_cast<float>(ys[i]));
        EXPECT_FLOAT_EQ(menu->GetButton(i).GetWidth(), 108.0f);
        EXPECT_EQ(menu->GetButton(i).GetText(), texts[i]) << i;
    }
    // A click between two buttons posts nothing and leaves the menu open.
    g_iMouseX = 300;
    // 123 + 29 = 152, and the second button starts at 153, so a button may be at most 29 high. The
    // x of 300 lies inside the column, which runs from 266 to 374, so the row alone decides.
    g_iMouseY = 123 + 29;  // the pixel row between the first two buttons
    // The handler is called directly and no update runs, so a posted message stays in the queue
    // and can be counted.
    EXPECT_EQ(CSystemMenuMsgBox::OnLeftClick(menu, korrim::xstreambuf()), MSGBOX_RESULT_NEXT);
    EXPECT_EQ(Boxes()->GetMsgCount(), 0u);
    g_iMouseY = 160;  // on the server-select button
    EXPECT_EQ(CSystemMenuMsgBox::OnLeftClick(menu, korrim::xstreambuf()), MSGBOX_RESULT_STOP);
    EXPECT_EQ(Boxes()->GetMsgCount(), 1u);
}

TEST_F(SystemMenuTest, EachLeavingChoiceSendsItsKindAndOnlyASentRequestLocksTheShortcuts) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(73));
    struct Case {
        int message;
        bool mixOpen;
        std::vector<uint8_t> frame;  // empty: nothing sent
        std::vector<std::string> calls;
        const char* logLine;
    } cases[] = {
        {MSGBOX_MSG_MENU_EXIT_GAME, false, {0xC1, 0x05, 0xF1, 0x02, 0x00}, {"StopReconnecting", "LockShortcuts"},
         "> Menu - Exit game. "},
        {MSGBOX_MSG_MENU_CHARACTER_SELECT, false, {0xC1, 0x05, 0xF1, 0x02, 0x01}, {"ZozAvuz34::HideResult", "ZozAvuz34::ClearState", "LockShortcuts"},
         "> Menu - Join with another character. "},
        {MSGBOX_MSG_MENU_SERVER_SELECT, false, {0xC1, 0x05, 0xF1, 0x02, 0x02}, {"ZozAvuz34::HideResult", "ZozAvuz34::ClearState", "LockShortcuts"},
         "> Menu - Join another server. "},
        // The mix window refuses: the text goes to its log, nothing is sent, nothing is locked.
        {MSGBOX_MSG_MENU_EXIT_GAME, true, {}, {"StopReconnecting", "AddChatLogText Close the mix first."}, nullptr},
        {MSGBOX_MSG_MENU_SERVER_SELECT, true, {}, {"ZozAvuz34::HideResult", "ZozAvuz34::ClearState", "AddChatLogText Close the mix first."}, nullptr},
        {MSGBOX_MSG_MENU_CHARACTER_SELECT, true, {}, {"ZozAvuz34::HideResult", "ZozAvuz34::ClearState", "AddSystemLogLine Close the mix first. kind 3"}, nullptr},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Set in every round, both open and closed, so no case depends on what the one before it
        // left.
        CNewUISystem::GetInstance()->GetNewUIManager()->Show(9, c.mixOpen);
        // The sent cases leave the flag at 1; without this reset the refused cases after them
        // would read that old value.
        g_bLogOutRequested = 0;
        CSystemMenuMsgBox* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        // Taken after the menu has opened, so calls made by opening it stay out of the comparison,
        // which covers exact order and number.
        const size_t from = fakes::Calls().size();
        Answer(menu, c.message);
        EXPECT_EQ(std::vector<std::string>(fakes::Calls().begin() + from, fakes::Calls().end()), c.calls);
        if (c.frame.empty()) {
            EXPECT_TRUE(wire.Quiet());
            EXPECT_EQ(g_bLogOutRequested, 0);
        } else {
            // Next is given 13 here although the frame compared has 5 bytes; for the plain money
            // requests the two numbers agree at 8.
            EXPECT_EQ(wire.Next(13), c.frame);
            // Only sent requests advance the count, so the three sent cases expect serials 0, 1
            // and 2.
            EXPECT_EQ(wire.lastSerial, serial++) << "sent encrypted, one serial each";
            EXPECT_EQ(g_bLogOutRequested, 1);
        }
        // Every choice closes the menu in the next tick.
        Boxes()->Update();
        EXPECT_TRUE(Boxes()->IsEmpty());
    }
}

// Needs no fixture: the money requests are called directly and touch no window or box.
TEST(LogOutRequests, StorageMoneyIsPlainDirectionThenTheAmountLowByteFirst) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(74));
    SendRequestStorageGold(1, 100000);
    // 100000 is 0x000186A0, so its bytes go out as A0 86 01 00, after the direction byte 01. Four
    // leading bytes and four of the amount make the length of 8.
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0x81, 0x01, 0xA0, 0x86, 0x01, 0x00}));
    // An amount of zero is still sent, as four zero bytes.
    SendRequestStorageGold(0, 0);
    EXPECT_EQ(wire.Next(8), (std::vector<uint8_t>{0xC1, 0x08, 0x81, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(wire.lastSerial, -1) << "nothing went through the cipher";
    EXPECT_TRUE(wire.Quiet());
}

}  // namespace
