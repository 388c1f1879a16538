// The friend window and a letter window in the running client: opened through interface 1, drawn over
// the game window with the sample pictures, the letter window's photo posed by the real character code
// (the figure's models are not loaded here, so the picture does not show it).
#include <vector>

#include "data/object_records.h"
#include "support/game_window_gl.h"
#include "ui/classic/friend_pages.h"
#include "ui/classic/friend_window.h"
#include "ui/classic/letter_windows.h"
#include "ui/classic/new_ui_friend_window.h"

namespace {

class FriendWindowGl : public GameWindowGlTest {
protected:
    FriendWindowGl() : GameWindowGlTest("friendgl") {}
};

TEST_F(FriendWindowGl, TheFriendWindowAndALetterWithItsPhotoAreDrawnOverTheGame) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    CHARACTER hero;
    CHARACTER* savedHero = g_pHero;
    g_pHero = &hero;
    ui->Show(1);
    CUIWindowMgr* mgr = GetFriendWindowMgr();
    ASSERT_NE(mgr, nullptr);
    auto* friends = dynamic_cast<CUIFriendWindow*>(mgr->GetFriendWindow());
    ASSERT_NE(friends, nullptr);
    const int id = OpenLetterWriteWindow("ann", "hello");
    auto* letter = dynamic_cast<CUILetterWriteWindow*>(mgr->GetWindow(id));
    ASSERT_NE(letter, nullptr);
    letter->SetPosition(20, 20);
    letter->RefreshLayout();
    for (int tab : {FRIEND_TAB_FRIENDS, FRIEND_TAB_LETTERS, FRIEND_TAB_WINDOWS}) {
        friends->SetCurrentTab(tab);
        RenderFrame(ui);
        // The friend window stands at (390, 259), 250 x 170: its frame and pages cover the game there.
        EXPECT_FALSE(Untouched(400, 290, 200, 100)) << tab;
    }
    EXPECT_FALSE(Untouched(30, 60, 200, 100));  // the letter's boxes and strips
    // The photo's pose steps through the real character code and the next frame draws it.
    letter->GetPhoto().StepAction(1);
    EXPECT_EQ(letter->GetPhoto().GetAction(), 131);
    RenderFrame(ui);
    ui->Hide(1);
    ui->Update();
    g_pHero = savedHero;
}

}  // namespace
