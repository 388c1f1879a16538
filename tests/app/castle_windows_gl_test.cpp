// The castle window and the gate lever in the running client, drawn from the sample pictures and read
// back: the selected gate's icon, a gate's life and defence bars, a destroyed gate without bars, and
// the lever's gate picture by its kept state.
#include <vector>

#include "assets/texture_registry.h"
#include "core/mouse_state.h"
#include "support/game_window_gl.h"
#include "ui/framework/senatus_info.h"
#include "ui/windows/siege/castle_window.h"
#include "ui/windows/siege/catapult_window.h"
#include "ui/windows/siege/trainer_gate_switch.h"

namespace {

constexpr int kCastle = 23, kGateSwitch = 25, kCatapult = 26, kLeft = 450;

class CastleWindowsGl : public GameWindowGlTest {
protected:
    CastleWindowsGl() : GameWindowGlTest("castlegl") {}
    void SetUp() override {
        GameWindowGlTest::SetUp();
        m_Saved = g_SenatusInfo;
        g_SenatusInfo = CSenatusInfo();
    }
    void TearDown() override {
        g_SenatusInfo = m_Saved;
        GameWindowGlTest::TearDown();
    }
    // The pictures the basic data loads at start-up for these windows.
    static void LoadStartupPictures() {
        const struct {
            int id;
            const char* file;
        } pictures[] = {{31244, "Interface\\senatusmap.jpg"},  {31245, "Interface\\gate_button2.jpg"},
                        {31246, "Interface\\gate_button1.jpg"}, {31249, "Interface\\DoorCL.jpg"},
                        {31250, "Interface\\DoorOP.jpg"}};
        for (const auto& p : pictures) LoadBitmap(p.file, static_cast<uint32_t>(p.id), 0x2600, 0x812F);
    }
    // The client's window with the game scene's windows and the start-up pictures; null when not made.
    CNewUISystem* OpenGameWindows() {
        OpenClientWindow();
        if (HasFatalFailure()) return nullptr;
        CNewUISystem* ui = CreateGameWindows();
        if (ui) LoadStartupPictures();
        return ui;
    }
    static void Gate(int slot, int maxHP, int hp, int defense, bool exists) {
        *g_SenatusInfo.GetGate(slot) = SenatusNpcRecord{277, slot + 1, defense, 0, maxHP, hp, static_cast<uint8_t>(exists)};
    }
    // The selected gate's picture (a plain (187, 228, 226)) fills the inside of its icon square.
    static bool ShowsSelectedIcon(int gate) {
        const CastleIconSquare& at = CASTLE_GATE_ICONS[gate];
        const std::vector<uint8_t> icon = Read(kLeft + at.dx + 4, at.dy + 4, 16, 16);
        return Count(icon, 187, 228, 226, 10) > static_cast<int>(icon.size() / 4) * 3 / 4;
    }
    CSenatusInfo m_Saved;
};

TEST_F(CastleWindowsGl, TheSelectedGateHasItsOwnIconAndAStandingGateItsBars) {
    SKIP_WITHOUT_DISPLAY();
    CNewUISystem* ui = OpenGameWindows();
    ASSERT_NE(ui, nullptr);
    for (int g = 0; g < SENATUS_GATES; ++g) Gate(g, 1900000, 1900000, 0, true);
    Gate(1, 2500000, 1250000, 3, true);  // life level 1 at half life, defence at the top
    Gate(2, 1900000, 0, 0, false);
    ui->Show(kCastle);
    ASSERT_TRUE(ui->IsVisible(kCastle));
    RenderFrame(ui);
    EXPECT_TRUE(ShowsSelectedIcon(0));
    EXPECT_FALSE(ShowsSelectedIcon(3));

    // Gate 1: a white life bar 12 wide above its icon, its left 6 red; a full green defence bar below it.
    const CastleIconSquare& one = CASTLE_GATE_ICONS[1];
    const std::vector<uint8_t> red = Read(kLeft + one.dx + 2, one.dy - 8, 3, 1);
    EXPECT_EQ(Count(red, 255, 0, 0, 30), static_cast<int>(red.size() / 4));
    const std::vector<uint8_t> white = Read(kLeft + one.dx + 7, one.dy - 8, 4, 1);
    EXPECT_EQ(Count(white, 255, 255, 255, 30), static_cast<int>(white.size() / 4));
    const std::vector<uint8_t> pastLife = Read(kLeft + one.dx + 14, one.dy - 8, 8, 1);
    EXPECT_LT(Count(pastLife, 255, 255, 255, 30), static_cast<int>(pastLife.size() / 4))
        << "the bar stops at its level's width";
    const std::vector<uint8_t> defence = Read(kLeft + one.dx + 2, one.dy - 3, 20, 1);
    EXPECT_EQ(Count(defence, 0, 255, 0, 30), static_cast<int>(defence.size() / 4));
    // Gate 2 stands destroyed: its icon without bars.
    const CastleIconSquare& two = CASTLE_GATE_ICONS[2];
    const std::vector<uint8_t> none = Read(kLeft + two.dx + 1, two.dy - 9, 22, 7);
    EXPECT_EQ(Count(none, 255, 0, 0, 30) + Count(none, 0, 255, 0, 30), 0);

    g_SenatusInfo.SelectGate(3);
    RenderFrame(ui);
    EXPECT_TRUE(ShowsSelectedIcon(3));
    EXPECT_FALSE(ShowsSelectedIcon(0));
}

TEST_F(CastleWindowsGl, TheLeverShowsTheClosedGateWithoutTheOpenBuff) {
    SKIP_WITHOUT_DISPLAY();
    CNewUISystem* ui = OpenGameWindows();
    ASSERT_NE(ui, nullptr);
    SetGateSwitchTarget(0x4321);  // no such gate in view: taken as closed
    ui->Show(kGateSwitch);
    RenderFrame(ui);
    const std::vector<uint8_t> gate = Read(kLeft + 40, 150, 100, 100);
    EXPECT_GT(Count(gate, 150, 134, 210, 10), static_cast<int>(gate.size() / 4) * 3 / 4);
}

TEST_F(CastleWindowsGl, TheCatapultShowsItsKindsTargetsAndGreysTheChosenOneAndTheFireButtonUntilThen) {
    SKIP_WITHOUT_DISPLAY();
    CNewUISystem* ui = OpenGameWindows();
    ASSERT_NE(ui, nullptr);
    CNewUICatapultWindow* catapult = CNewUICatapultWindow::GetInstance();
    // The middle of a button of the window: its face colour, or that colour greyed.
    const auto face = [](int dx, int dy, int r, int g, int b) {
        const std::vector<uint8_t> centre = Read(kLeft + dx - 3, dy - 3, 6, 6);
        return Count(centre, r, g, b, 24) * 2 > static_cast<int>(centre.size() / 4);
    };
    const auto grey = [](int c) { return c * 100 / 255; };
    const struct {
        int kind;
        std::vector<std::vector<int>> targets;  // centre x, y and whether a gate (else a round) button
    } kinds[] = {{1, {{45, 153, 1}, {97, 153, 1}, {149, 153, 1}, {97, 205, 0}}},
                 {2, {{56, 148, 0}, {135, 148, 0}, {94, 202, 0}}}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        ui->Show(kCatapult);
        catapult->SetCatapultState(0x0101, k.kind);
        RenderFrame(ui);
        for (const auto& t : k.targets)
            EXPECT_TRUE(t[2] ? face(t[0], t[1], 120, 96, 60) : face(t[0], t[1], 96, 120, 60)) << t[0] << "," << t[1];
        EXPECT_TRUE(face(95, 264, grey(52), grey(96), grey(160))) << "no target yet: the fire button greyed";
        const auto& chosen = k.targets[1];
        g_iMouseX = kLeft + chosen[0], g_iMouseY = chosen[1];
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        catapult->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
        g_iMouseX = g_iMouseY = 0;
        RenderFrame(ui);
        EXPECT_TRUE(chosen[2] ? face(chosen[0], chosen[1], grey(120), grey(96), grey(60))
                              : face(chosen[0], chosen[1], grey(96), grey(120), grey(60)))
            << "the chosen target greyed";
        EXPECT_TRUE(face(95, 264, 52, 96, 160));
        ui->Hide(kCatapult);
    }
}

}  // namespace
