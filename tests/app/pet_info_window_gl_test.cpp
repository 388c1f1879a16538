// The pet information window in the running client: opened from the character information window's
// pet button, its tabs clicked, each pet's table, life bar and commands drawn from the sample pictures
// (the test's text table is empty: the texts draw nothing here).
#include "support/game_window_gl.h"

#include "core/mouse_state.h"
#include "data/object_records.h"
#include "data/pet_info.h"

namespace {

// Where the window stands (260, 0) puts its pieces: the life bar's fill and the first command box.
constexpr int kFillX = 260 + 12 + 9, kFillY = 75 + 42, kFillWidth = 147, kFillHeight = 8;
constexpr int kBoxX = 260 + 12 + 10, kBoxY = 196 + 28;
constexpr int kFillRed = 60, kFillGreen = 200, kFillBlue = 90;

class PetInfoWindowGl : public GameWindowGlTest {
protected:
    PetInfoWindowGl() : GameWindowGlTest("petinfogl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_SavedCharacter = g_pHero;
        m_SavedMouse[0] = g_iMouseX;
        m_SavedMouse[1] = g_iMouseY;
        m_Character.reset(new CHARACTER());
        g_pHero = m_Character.get();
        *g_pHero->GetPetInfo(1) = PetInfoRecord{1, 40, 1100, 3, 255, 10, 20, 22, 1048};
        *g_pHero->GetPetInfo(0) = PetInfoRecord{-1, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void TearDown() override {
        g_pHero = m_SavedCharacter;
        g_iMouseX = m_SavedMouse[0];
        g_iMouseY = m_SavedMouse[1];
        GameWindowGlTest::TearDown();
    }
    // A left click at the interface point: pressed in one tick's window pass, released in the next.
    static void ClickAt(CNewUISystem* ui, int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        PressKey(ui, platform::VK_LBUTTON);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        ui->Update();
    }
    static int FillPixels() {
        return Count(Read(kFillX, kFillY, kFillWidth, kFillHeight), kFillRed, kFillGreen, kFillBlue, 40);
    }
    // The first table's header, filled nearly black.
    static int TablePixels() { return Count(Read(260 + 12 + 3, 75 + 2, 50, 18), 0, 0, 0, 25); }
    std::unique_ptr<CHARACTER> m_Character;
    CHARACTER* m_SavedCharacter = nullptr;
    int m_SavedMouse[2] = {};
};

TEST_F(PetInfoWindowGl, ThePetButtonOpensTheTabsWithTheirTablesBarsAndCommands) {
    SKIP_WITHOUT_DISPLAY();
    OpenClientWindow();
    if (HasFatalFailure()) return;
    CNewUISystem* ui = CreateGameWindows();
    ASSERT_NE(ui, nullptr);

    // C opens the character information window, its pet button (450 + 87, 392) the pet window.
    PressKey(ui, 'C');
    ASSERT_TRUE(ui->IsVisible(16));
    CKeyStateTable::GetInstance().StepKey('C', false);
    CKeyStateTable::GetInstance().StepKey('C', false);
    ClickAt(ui, 450 + 87 + 18, 392 + 14);
    ASSERT_TRUE(ui->IsVisible(11));

    // The horse's tab: a full life draws the whole bar, a smaller life a part of it, none no fill.
    const int whole = kFillWidth * kFillHeight * 800 / 640 * 600 / 480;
    const struct {
        uint16_t life;
        int lowPercent, highPercent;
    } lives[] = {{255, 85, 101}, {300, 85, 101}, {128, 38, 62}, {0, 0, 3}};
    for (const auto& k : lives) {
        g_pHero->GetPetInfo(1)->life = k.life;
        RenderFrame(ui);
        const int percent = FillPixels() * 100 / whole;
        EXPECT_GE(percent, k.lowPercent) << "life " << k.life;
        EXPECT_LE(percent, k.highPercent) << "life " << k.life;
        EXPECT_GT(TablePixels(), 200) << "life " << k.life;
    }
    // The spirit's command boxes are not on the horse's page.
    const int boxesOnHorsePage = Count(Read(kBoxX, kBoxY, 32, 38), 50, 56, 80, 12);

    // The second tab (12 + 56 along): no spirit, so no table and no bar (only the line that says so).
    ClickAt(ui, 260 + 12 + 56 + 28, 48 + 11);
    RenderFrame(ui);
    EXPECT_LT(TablePixels(), 20);
    EXPECT_EQ(FillPixels(), 0);

    // With a spirit: its bar, and the four command boxes of its second table.
    *g_pHero->GetPetInfo(0) = PetInfoRecord{0, 5, 1100, 0, 255, 180, 200, 20, 1000};
    RenderFrame(ui);
    EXPECT_GT(TablePixels(), 200);
    EXPECT_GT(FillPixels() * 100 / whole, 85);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(Count(Read(kBoxX, kBoxY + 40 * i, 32, 38), 50, 56, 80, 12), boxesOnHorsePage + 100) << "box " << i;

    // Its close box shuts it.
    ClickAt(ui, 260 + 169 + 6, 7 + 6);
    EXPECT_FALSE(ui->IsVisible(11));
}

}  // namespace
