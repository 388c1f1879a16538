// Interface 1 carries the friend system: showing it opens the friend window where the frame puts it,
// hiding it closes the window at the next mouse pass, and Escape hides it.
#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_control.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud_fixture.h"

namespace {

class FriendWindowFrameTest : public hud_test::HudTest {};

TEST_F(FriendWindowFrameTest, ShowingInterfaceOneOpensTheFriendWindowAndHidingItClosesIt) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow();
    ASSERT_NE(host, nullptr);
    CUIWindowMgr* mgr = host->GetWindowMgr();
    ASSERT_NE(mgr, nullptr);
    g_HeroAttributes->level = 10;
    ui->Show(1);
    CUIBaseWindow* window = mgr->GetFriendWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetX(), 390);
    EXPECT_EQ(window->GetY(), 259);
    ui->Hide(1);
    EXPECT_EQ(window->GetState(), UI_STATE_HIDDEN);
    ui->Update();  // the hidden frame's mouse pass does not run; its update closes the window
    EXPECT_EQ(mgr->GetFriendWindow(), nullptr);
    // A hero below level 6 opens nothing.
    g_HeroAttributes->level = 5;
    ui->Show(1);
    EXPECT_EQ(mgr->GetFriendWindow(), nullptr);
    ui->Hide(1);
}

// The framework's mouse pass reaches the friend window's pages: a press on the letter tab shows the
// letter page, and the friend page's add button opens the text input window.
TEST_F(FriendWindowFrameTest, TheMousePassSwitchesPagesAndRunsThePageButtons) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CUIWindowMgr* mgr = GetNewUIFriendWindow()->GetWindowMgr();
    g_HeroAttributes->level = 10;
    ui->Show(1);
    auto* window = dynamic_cast<CUIFriendWindow*>(mgr->GetFriendWindow());
    ASSERT_NE(window, nullptr);
    auto pass = [&](int x, int y, bool held, bool pressed, bool released) {
        g_iHoverControlId = 0;
        g_iMouseX = x;
        g_iMouseY = y;
        g_bMouseLeftHeld = held;
        g_bMouseLeftPressed = pressed;
        g_bMouseLeftReleased = released;
        ui->GetNewUIManager()->UpdateMouseEvent();
    };
    pass(0, 0, false, false, false);
    pass(window->GetClientX(53 + 10), window->GetClientY(8), true, true, false);
    EXPECT_EQ(window->GetCurrentTab(), FRIEND_TAB_LETTERS);
    window->SetCurrentTab(FRIEND_TAB_FRIENDS);
    window->RefreshLayout();
    // The add button: 50 x 14 at the page's bottom-left, 17 up.
    CUIFriendListTabWindow& page = window->GetFriendPage();
    const int bx = page.GetClientX(2 + 25), by = page.GetClientY(page.GetClientHeight() - 17 + 7);
    pass(bx, by, true, true, false);
    pass(bx, by, false, false, true);
    pass(bx, by, false, false, false);
    EXPECT_NE(mgr->GetAddFriendWindowId(), 0);
    EXPECT_NE(g_iModalWindowId, 0);
    ui->Hide(1);
    ui->Update();
}

}  // namespace
