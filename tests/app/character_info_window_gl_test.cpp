// The character information window in the running client: opened by its key through the window pass,
// drawn from the sample pictures over the game window.
#include "support/game_window_gl.h"

namespace {

class CharacterInfoWindowGl : public GameWindowGlTest {
protected:
    CharacterInfoWindowGl() : GameWindowGlTest("charinfogl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_Hero->levelUpPoints = 3;
    }
};

TEST_F(CharacterInfoWindowGl, TheKeyOpensAndClosesTheWindowDrawnInItsFrame) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);

    // C, as a player presses it, through the window pass of a tick.
    ASSERT_FALSE(ui->IsVisible(16));
    CKeyStateTable::GetInstance().StepKey('C', true);
    ui->Update();
    ASSERT_TRUE(ui->IsVisible(16));

    RenderFrame(ui);
    // The frame's top piece stands in its face colour above the name.
    EXPECT_GT(Count(Read(450 + 60, 2, 40, 6), 44, 56, 92, 30), 150);
    // Left of the window the game view is untouched.
    EXPECT_TRUE(Untouched(100, 100, 40, 40));

    // C again closes it.
    PressKey(ui, 'C');
    EXPECT_FALSE(ui->IsVisible(16));
}

}  // namespace
