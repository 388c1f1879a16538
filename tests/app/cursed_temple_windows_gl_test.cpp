// The Durizi Ridazi windows in the running client, drawn from the sample pictures over the game window:
// the entry window with its buttons, the result board under its success picture, and the HUD's mini map
// on the right of a temple world.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/object_records.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "support/game_window_gl.h"
#include "ui/windows/events/cursed_temple_result.h"
#include "ui/windows/events/cursed_temple_system.h"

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
        m_SavedTexts = g_TextTable.Entries();
        g_TextTable.Clear();
        ASSERT_TRUE(g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP));
    }
    void TearDown() override {
        CNewUICursedTempleSystem::ResetGame();
        g_TextTable.Clear();
        for (const auto& [number, text] : m_SavedTexts) g_TextTable.AddText(number, text.c_str());
        g_pHero = m_pSavedHeroCharacter;
        g_MapManager.WorldActive = m_iSavedWorld;
        GameWindowGlTest::TearDown();
    }
    int m_iSavedWorld = 0;
    CHARACTER m_HeroCharacter;
    CHARACTER* m_pSavedHeroCharacter = nullptr;
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(CursedTempleWindowsGl, TheEntryWindowTheBoardAndTheHudAreDrawnInTheirPlaces) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);

    // The entry window at (205, 80) with its enter and close buttons on the bottom strip.
    ui->Show(30);
    RenderFrame(ui);
    EXPECT_FALSE(Untouched(205, 80, 230, 252));
    for (int x : {205 + 30, 205 + 145}) EXPECT_GT(Count(Read(x + 4, 80 + 206, 44, 16), 52, 96, 160, 30), 300) << x;
    EXPECT_LT(Count(Read(205 + 92, 80 + 206, 44, 16), 52, 96, 160, 30), 30);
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
