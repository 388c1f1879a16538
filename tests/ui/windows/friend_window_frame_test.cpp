// Interface 1 carries the friend system: showing it opens the friend window where the frame puts it,
// hiding it closes the window at the next mouse pass, and Escape hides it.
#include <gtest/gtest.h>

#include "ui/classic/new_ui_friend_window.h"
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

}  // namespace
