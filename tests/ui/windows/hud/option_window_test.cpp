// The option window's controls: the check boxes, the volume and effect bars from the click's x, the
// wheel over the volume bar, Esc closing the window with its resolution list, the list's mouse area
// and its choice.
#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "fakes/fake_calls.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/option_window.h"

namespace {

// Opens the real option window for each test. The tests change its settings, so they are read
// before and written back after.
class OptionWindowTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        CNewUIOptionWindow* o = Options();
        // The values go into Saved by position, so their order has to match the order of its
        // fields.
        m_Saved = {o->IsAutoAttack(), o->IsWhisperSound(), o->IsSlideHelp(), o->GetVolumeLevel(), o->GetRenderLevel()};
        m_iSavedWheel = g_iMouseWheel;
        CNewUISystem::GetInstance()->Show(35);
        ASSERT_TRUE(o->IsVisible());
    }
    void TearDown() override {
        CNewUIOptionWindow* o = Options();
        o->SetAutoAttack(m_Saved.autoAttack);
        o->SetWhisperSound(m_Saved.whisper);
        o->SetSlideHelp(m_Saved.slide);
        o->SetVolumeLevel(m_Saved.volume);
        o->SetRenderLevel(m_Saved.render);
        CNewUISystem::GetInstance()->Hide(35);
        g_iMouseWheel = m_iSavedWheel;
        // A button or key still down here would look held to the next test.
        CKeyStateTable::GetInstance().Clear();
        hud_test::HudTest::TearDown();
    }
    static CNewUIOptionWindow* Options() { return GetNewUIOptionWindow(); }
    // Two mouse passes at (x, y) relative to the window: the left button pressed, then held.
    static bool PressAt(int dx, int dy) {
        // Points are given relative to the window, so the tests read as its layout: with the
        // window at x 225, dx 33 is the screen's x 258.
        g_iMouseX = Options()->GetX() + dx;
        g_iMouseY = Options()->GetY() + dy;
        CKeyStateTable& keys = CKeyStateTable::GetInstance();
        // Without the clearing, the first step could count as holding an earlier press and not as
        // a new one.
        keys.Clear();
        keys.StepKey(platform::VK_LBUTTON, true);
        Options()->UpdateMouseEvent();
        keys.StepKey(platform::VK_LBUTTON, true);
        // The answer is that of the second pass. A check box must flip on the press alone, since
        // flipping again while the button is held would undo it.
        const bool passed = Options()->UpdateMouseEvent();
        keys.Clear();
        return passed;
    }
    // The settings as they were before the test, in the order in which SetUp fills them.
    struct Saved {
        bool autoAttack, whisper, slide;
        int volume, render;
    } m_Saved = {};
    int m_iSavedWheel = 0;
};

TEST_F(OptionWindowTest, TheBarsTakeTheirLevelFromTheClicksXAndTheBoxesFlip) {
    EXPECT_EQ(Options()->GetX(), 225);
    EXPECT_EQ(Options()->GetY(), 70);
    struct Case {
        // The field volume holds the expected level for both bars, the effect bar's cases below
        // using it too.
        int dx, volume;
    } const volumes[] = {{25, 0}, {32, 0}, {33, 1}, {45, 1}, {46, 2}, {156, 10}};
    for (const Case& c : volumes) {
        // No case expects level 5, so a click that did nothing would fail the check.
        Options()->SetVolumeLevel(5);
        EXPECT_FALSE(PressAt(c.dx, 110));
        EXPECT_EQ(Options()->GetVolumeLevel(), c.volume) << "at x + " << c.dx;
    }
    EXPECT_EQ(fakes::Calls().back(), "SetSoundVolume 10") << "a changed level is applied";
    // The effect bar has fewer and wider levels: 53 is the last pixel of level 0, 54 the first of
    // level 1, and 165 gives 4.
    const Case effects[] = {{25, 0}, {53, 0}, {54, 1}, {165, 4}};
    for (const Case& c : effects) {
        PressAt(c.dx, 180);
        EXPECT_EQ(Options()->GetRenderLevel(), c.volume) << "at x + " << c.dx;
    }
    // Read before the clicks, since the starting values are whatever the window had. The checks
    // ask for a change and not for a fixed state.
    const bool autoAttack = Options()->IsAutoAttack(), whisper = Options()->IsWhisperSound(),
               slide = Options()->IsSlideHelp();
    PressAt(155, 48);
    PressAt(155, 70);
    PressAt(155, 132);
    EXPECT_NE(Options()->IsAutoAttack(), autoAttack);
    EXPECT_NE(Options()->IsWhisperSound(), whisper);
    EXPECT_NE(Options()->IsSlideHelp(), slide);
}

TEST_F(OptionWindowTest, TheWheelStepsTheVolumeWithinItsRangeOnlyOverTheBar) {
    // Starting at the top of the range, the notch up must leave the level at 10 but still be
    // taken.
    Options()->SetVolumeLevel(10);
    g_iMouseX = Options()->GetX() + 80;
    g_iMouseY = Options()->GetY() + 110;
    g_iMouseWheel = 1;
    CKeyStateTable::GetInstance().Clear();
    EXPECT_FALSE(Options()->UpdateMouseEvent());
    EXPECT_EQ(Options()->GetVolumeLevel(), 10);
    EXPECT_EQ(g_iMouseWheel, 0) << "the notch is taken";
    g_iMouseWheel = -1;
    Options()->UpdateMouseEvent();
    EXPECT_EQ(Options()->GetVolumeLevel(), 9);
    // Still inside the window but above the bar, which is what the wheel depends on here.
    g_iMouseY = Options()->GetY() + 30;
    g_iMouseWheel = -1;
    Options()->UpdateMouseEvent();
    EXPECT_EQ(g_iMouseWheel, -1) << "elsewhere the wheel is left alone";
    EXPECT_EQ(Options()->GetVolumeLevel(), 9);
}

TEST_F(OptionWindowTest, TheListWidensTheMouseAreaAndEscClosesWindowAndList) {
    // The same point is pressed again after the list has opened, and then the answer is the
    // opposite.
    EXPECT_TRUE(PressAt(220, 100)) << "right of the window the mouse goes on";
    // The list button at (x + 140, y + 209): a press, then the release that clicks it.
    g_iMouseX = Options()->GetX() + 145;
    // (145, 214) lies five pixels inside the button's corner on both axes.
    g_iMouseY = Options()->GetY() + 214;
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    keys.Clear();
    keys.StepKey(platform::VK_LBUTTON, true);
    keys.StepKey(platform::VK_LBUTTON, false);
    EXPECT_FALSE(Options()->UpdateMouseEvent());
    keys.Clear();
    // The rest of the test depends on the open list, so it stops here if the click missed.
    ASSERT_TRUE(Options()->IsResolutionListOpen());
    EXPECT_FALSE(PressAt(220, 100)) << "the open list's column is the window's";
    PressKeys({platform::VK_ESCAPE});
    EXPECT_FALSE(Options()->UpdateKeyEvent());
    ReleaseKeys();
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(35));
    // Hiding the window is not enough: the list's own open state has to go as well.
    EXPECT_FALSE(Options()->IsResolutionListOpen());
}

}  // namespace
