// The Durizi Ridazi windows in the running client, drawn from the sample pictures over the game window:
// the entry window with the hero's band on its red bar, the result board under its success picture, and
// the HUD's mini map on the right of a temple world.
#include <cstdint>
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "support/game_window_gl.h"
#include "ui/windows/cursed_temple_result.h"
#include "ui/windows/cursed_temple_system.h"

namespace {

class CursedTempleWindowsGl : public GameWindowGlTest {
protected:
    CursedTempleWindowsGl() : GameWindowGlTest("cursedtemplegl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_iSavedWorld = g_MapManager.WorldActive;
        m_pSavedHeroCharacter = g_pHero;
        g_pHero = &m_HeroCharacter;
        m_Hero->level = 300;  // temple 2
    }
    void TearDown() override {
        CNewUICursedTempleSystem::ResetGame();
        g_pHero = m_pSavedHeroCharacter;
        g_MapManager.WorldActive = m_iSavedWorld;
        GameWindowGlTest::TearDown();
    }
    int m_iSavedWorld = 0;
    CHARACTER m_HeroCharacter;
    CHARACTER* m_pSavedHeroCharacter = nullptr;
};

TEST_F(CursedTempleWindowsGl, TheEntryWindowTheBoardAndTheHudAreDrawnInTheirPlaces) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);

    // The entry window at (205, 80); the hero's own band (the second row) lies on a red bar.
    ui->Show(30);
    RenderFrame(ui);
    EXPECT_FALSE(Untouched(205, 80, 230, 252));
    EXPECT_GT(Count(Read(215, 80 + 67 + 15, 200, 10), 255, 0, 0, 40), 400);
    EXPECT_LT(Count(Read(215, 80 + 67, 200, 10), 255, 0, 0, 40), 50);
    ui->Hide(30);

    // The board at (205, 120) under its success picture once the picture has faded in.
    auto* board = dynamic_cast<CNewUICursedTempleResult*>(ui->GetNewUIWindow(32));
    ASSERT_NE(board, nullptr);
    ui->Show(32);
    board->m_iOwnTeam = 0;
    const std::vector<uint8_t> result = {0xC1, 7, 0xBF, 0x04, 3, 1, 0};
    board->SetResult(result.data());
    ASSERT_EQ(board->m_iResult, 1);
    for (int tick = 0; tick < 70; ++tick) board->Update();
    RenderFrame(ui);
    EXPECT_FALSE(Untouched(205, 140, 230, 250));
    EXPECT_GT(Count(Read(150, 20, 330, 60), 40, 110, 60, 30), 2000);
    ui->Hide(32);

    // In a temple world the HUD draws its mini map on the right; elsewhere it hides itself.
    g_MapManager.WorldActive = 45;
    ui->Show(31);
    RenderFrame(ui);
    EXPECT_GT(Count(Read(540, 290, 60, 60), 70, 64, 50, 30), 1000);
    g_MapManager.WorldActive = 0;
    RenderFrame(ui);
    EXPECT_FALSE(ui->IsVisible(31));
    EXPECT_TRUE(Untouched(540, 290, 60, 60));
}

}  // namespace
