// The character window in the running client: drawn from the sample pictures, its level table and
// statistic rows show their frames and wells, not blank white boxes.
#include "support/game_window_gl.h"

namespace {

class CharacterWindowGl : public GameWindowGlTest {
protected:
    CharacterWindowGl() : GameWindowGlTest("characterwindowgl") {}
};

TEST_F(CharacterWindowGl, TheLevelTableAndStatisticRowsShowTheirPictures) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    ui->Show(16);
    ASSERT_TRUE(ui->IsVisible(16));
    RenderFrame(ui);
    // The window stands at (450, 0): the level table at (462, 48), 165 x 71; the first statistic well
    // below it, 170 x 21.
    const std::vector<uint8_t> table = Read(462, 48, 165, 71);
    const int pixels = static_cast<int>(table.size() / 4);
    EXPECT_LT(Count(table, 255, 255, 255, 20), pixels / 10) << "the level table is a white box";
    EXPECT_FALSE(Untouched(462, 48, 165, 71));
    // The first statistic row's well, 170 x 21 at (461, 120), is the sample's dark blue, not white.
    const std::vector<uint8_t> well = Read(470, 124, 60, 12);
    EXPECT_LT(Count(well, 255, 255, 255, 20), static_cast<int>(well.size() / 4) / 10) << "the statistic well is white";
}

}  // namespace
