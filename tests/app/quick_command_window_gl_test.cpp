// The quick command pop-up in the running client: opened on a player in reach, drawn from the sample
// pictures over the game window; the run folder's text table holds a caption for every entry of it
// and of the command window.
#include <cstring>
#include <map>
#include <string>

#include "data/object_records.h"
#include "data/text_table.h"
#include "support/game_window_gl.h"
#include "ui/windows/social/quick_command_window.h"

namespace {

constexpr int kTarget = 9;

class QuickCommandWindowGl : public GameWindowGlTest {
protected:
    QuickCommandWindowGl() : GameWindowGlTest("quickcommandgl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_SavedTexts = g_TextTable.Entries();
        m_Saved = g_Characters[kTarget];
        CHARACTER& t = g_Characters[kTarget];
        t = CHARACTER();
        t.Object.Kind = 1;
        t.Object.Live = 1;
        t.Key = 0x0102;
        std::strcpy(t.Name, "Ysolde");
        // The hero stands beside the target, wherever an earlier test left the hero record.
        m_SavedHero = g_pHero;
        g_pHero = &m_HeroRecord;
    }
    void TearDown() override {
        g_pHero = m_SavedHero;
        g_Characters[kTarget] = m_Saved;
        g_TextTable.Clear();
        for (const auto& [number, text] : m_SavedTexts) g_TextTable.AddText(number, text.c_str());
        GameWindowGlTest::TearDown();
    }
    CHARACTER m_Saved;
    CHARACTER m_HeroRecord{};
    CHARACTER* m_SavedHero = nullptr;
    std::map<int, std::string> m_SavedTexts;
};

TEST_F(QuickCommandWindowGl, OpenedOnAPlayerItIsDrawnAndEachEntryHasACaption) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);
    g_iMouseX = 200;
    g_iMouseY = 200;
    ASSERT_TRUE(Untouched(210, 150, 112, 160));
    OpenQuickCommandOn(kTarget);
    ASSERT_TRUE(ui->IsVisible(39));
    ui->Update();
    ASSERT_TRUE(ui->IsVisible(39));
    RenderFrame(ui);
    EXPECT_FALSE(Untouched(210, 150, 112, 160));
    EXPECT_TRUE(Untouched(400, 150, 40, 40));

    // The captions of the pop-up's entries and of the command window's title and buttons.
    g_TextTable.Clear();
    ASSERT_TRUE(g_TextTable.Load("Data\\Local\\Text.bmd", TEXT_COUNTRY_MASK_STARTUP));
    for (int number : {943, 1124, 944, 948, 949, 126, 938, 945, 946, 1352, 1321, 1322, 927})
        EXPECT_FALSE(g_TextTable.Get(number).empty()) << "text " << number;
}

}  // namespace
