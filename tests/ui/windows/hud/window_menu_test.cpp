// The window menu: the hovered row, what a click on each row opens (the Sworn ranking only for a sworn
// hero), the helper stop request and Escape.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "fakes/helper/ui_windows_calls.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/hud/help_window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/system_log_window.h"
#include "ui/windows/hud/window_menu.h"

namespace {

class WindowMenu : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        CKeyStateTable::GetInstance().Clear();
        fakes::g_bHelperRunning = false;
        ASSERT_TRUE(wire.Open(241));
        ASSERT_NE(Menu(), nullptr);
    }
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        CKeyStateTable::GetInstance().Clear();
        fakes::g_bHelperRunning = false;
        hud_test::HudTest::TearDown();
    }
    static CNewUISystem* Ui() { return CNewUISystem::GetInstance(); }
    static CNewUIWindowMenu* Menu() {
        return static_cast<CNewUIWindowMenu*>(Ui()->GetNewUIManager()->FindUIObj(34));
    }
    // A click released on a row in this tick; the menu's answer.
    static bool ClickRow(int row) {
        Ui()->Show(34);
        g_iMouseX = Menu()->GetX() + 50;
        g_iMouseY = Menu()->GetY() + 20 + 20 * row + 10;
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        const bool passed = Menu()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
        return passed;
    }
    nettest::RequestWire wire;
};

TEST_F(WindowMenu, TheSystemMenuRowStopsTheHelperOnlyWhileItRuns) {
    EXPECT_EQ(Menu()->GetX(), 528);
    EXPECT_EQ(Menu()->GetY(), 284);
    for (bool running : {false, true}) {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        fakes::g_bHelperRunning = running;
        EXPECT_FALSE(ClickRow(0));
        EXPECT_FALSE(Ui()->IsVisible(34));
        EXPECT_FALSE(VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty()) << "the system menu opened";
        if (running)
            EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0xBF, 0x51, 0x01}));
        else
            EXPECT_TRUE(wire.Quiet());
    }
}

TEST_F(WindowMenu, TheOtherRowsOpenTheirWindows) {
    ClickRow(1);
    EXPECT_TRUE(Ui()->IsVisible(36));
    auto* help = static_cast<CNewUIHelpWindow*>(Ui()->GetNewUIManager()->FindUIObj(36));
    ASSERT_NE(help, nullptr);
    const int page = help->GetPage();
    ClickRow(1);
    ClickRow(1);
    EXPECT_EQ(help->GetPage(), page + 2) << "with the help open each click turns its page";

    ClickRow(2);
    EXPECT_TRUE(Ui()->IsVisible(6));
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x52})) << "the guild window asks for its members";
    EXPECT_FALSE(Ui()->IsVisible(34));
    const bool move = Ui()->IsVisible(2);
    ClickRow(3);
    EXPECT_NE(Ui()->IsVisible(2), move);
    // This world has no mini-map picture: the row closes the mini-map, which tells the server.
    Ui()->Show(73);
    ClickRow(4);
    EXPECT_FALSE(Ui()->IsVisible(73));
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x31}));
    EXPECT_TRUE(wire.Quiet());
}

// The last row opens the Sworn ranking for a hero of either faction: the window asks for the figures
// and the menu closes. A hero sworn to none gets the window's line in the system log; nothing opens
// or is sent, and the menu stays.
TEST_F(WindowMenu, TheSwornRowOpensTheRankingOnlyForASwornHero) {
    SetText(3094, "Not sworn");
    for (int faction : {0, 1, 2}) {
        SCOPED_TRACE(faction);
        Ui()->Hide(75);
        GetNewUISystemLogWindow()->ClearAllLines();
        g_pHero->SwornFaction = static_cast<uint8_t>(faction);
        EXPECT_FALSE(ClickRow(5));
        EXPECT_EQ(Ui()->IsVisible(75), faction != 0);
        EXPECT_EQ(Ui()->IsVisible(34), faction == 0);
        if (faction) {
            EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF8, 0x0B}));
            EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 0);
        } else {
            EXPECT_TRUE(wire.Quiet());
            EXPECT_EQ(GetNewUISystemLogWindow()->GetLineCount(), 1);
        }
    }
    Ui()->Hide(75);
}

// A menu of its own (under another manager) holds each of its seven pictures once more than before,
// whatever the other windows hold, and gives each back at Release.
TEST_F(WindowMenu, TheMenuHoldsItsSevenPicturesItselfAndGivesThemBack) {
    const uint32_t ids[] = {31322, 31592, 31593, 31594, 31595, 31596, 31597};
    const auto holders = [](uint32_t id) {
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(id);
        return e ? e->RefCount : 0;
    };
    std::vector<int> before;
    for (uint32_t id : ids) before.push_back(holders(id));
    VORN3B::CNewUIManager manager;
    CNewUIWindowMenu menu;
    ASSERT_TRUE(menu.Create(&manager));
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(holders(ids[i]), before[i] + 1) << ids[i];
    menu.Release();
    for (size_t i = 0; i < std::size(ids); ++i) EXPECT_EQ(holders(ids[i]), before[i]) << ids[i];
}

TEST_F(WindowMenu, TheHoveredRowStaysUntilTheMouseLeavesAndEscapeClosesOnlyAShownMenu) {
    Ui()->Show(34);
    g_iMouseX = Menu()->GetX() + 50;
    g_iMouseY = Menu()->GetY() + 20 + 20 * 2 + 5;
    EXPECT_FALSE(Menu()->UpdateMouseEvent());
    EXPECT_EQ(Menu()->GetHoveredRow(), 2);
    g_iMouseX = Menu()->GetX() - 30;
    EXPECT_TRUE(Menu()->UpdateMouseEvent());
    EXPECT_EQ(Menu()->GetHoveredRow(), -1);

    CKeyStateTable::GetInstance().StepKey(platform::VK_ESCAPE, true);
    EXPECT_FALSE(Menu()->UpdateKeyEvent());
    EXPECT_FALSE(Ui()->IsVisible(34));
    EXPECT_TRUE(Menu()->UpdateKeyEvent());
}

}  // namespace
