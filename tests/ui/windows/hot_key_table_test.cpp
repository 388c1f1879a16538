// The shortcut table of the hot-key window and its other keys: which window each key toggles, the
// keys swallowed while locked, under buff 98 or with the mini map open, AutoCTRL and the F11 limit.
#include <gtest/gtest.h>

#include "characters/character_table.h"
#include "core/mouse_state.h"
#include "fakes/fake_calls.h"
#include "fakes/hero/characters_calls.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/social/chat_log_window.h"
#include "ui/windows/hud/hot_key_window.h"
#include "ui/windows/hud_fixture.h"

namespace {

// Drives the hot-key window with simulated keys on a manual clock, then checks which windows are
// visible, what the globals hold and which calls the fakes recorded. The keyboard tests go through
// Press, which runs one tick per key. The two mouse tests step the key table by hand and call
// UpdateMouseEvent directly, because they depend on the exact step at which a button counts as
// released. AutoCTRL and the resolution time are globals that outlive a test, so SetUp saves them
// and TearDown puts them back.
class HotKeyTableTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before going on.
        if (HasFatalFailure()) return;
        m_bSavedAutoCtrl = g_bAutoCtrl;
        m_dwSavedResolutionChange = g_dwLastResolutionChange;
        g_bAutoCtrl = false;
        g_iAutoCtrlPressCount = 0;
        // With the clock at 200000, a last change at 0 is long past, so the first F11 of a test is
        // not held back.
        g_dwLastResolutionChange = 0;
        platform::UseManualClock(200000);
        g_iMouseX = 300;
        g_iMouseY = 200;
    }
    void TearDown() override {
        platform::ResetClockHooks();
        GetNewUIHotKey()->SetLocked(false);
        g_bAutoCtrl = m_bSavedAutoCtrl;
        g_iAutoCtrlPressCount = 0;
        g_dwLastResolutionChange = m_dwSavedResolutionChange;
        hud_test::HudTest::TearDown();
    }
    // The tick must run between press and release, since the window sees the key only while it is
    // down.
    static void Press(int vk) {
        PressKeys({vk});
        Tick();
        ReleaseKeys();
    }
    static bool Shown(int id) { return CNewUISystem::GetInstance()->IsVisible(id); }
    bool m_bSavedAutoCtrl = false;
    uint32_t m_dwSavedResolutionChange = 0;
};

TEST_F(HotKeyTableTest, EachShortcutTogglesItsWindow) {
    struct Case {
        int key, window;
    } const cases[] = {{'C', 16}, {'T', 4}, {'P', 3}, {'G', 6}, {'U', 34}, {'D', 10}, {platform::VK_F1, 36}, {'M', 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // A window already open would be closed by its key and turn the two checks below around.
        ASSERT_FALSE(Shown(c.window));
        Press(c.key);
        EXPECT_TRUE(Shown(c.window));
        // The F1 window is the exception in the table: Esc closes it here, while the others close
        // on their own key.
        Press(c.key == platform::VK_F1 ? platform::VK_ESCAPE : c.key);
        EXPECT_FALSE(Shown(c.window));
    }
}

TEST_F(HotKeyTableTest, LockedBuffNinetyEightAndAnOpenMiniMapSwallowTheShortcuts) {
    GetNewUIHotKey()->SetLocked(true);
    Press('C');
    EXPECT_FALSE(Shown(16));
    GetNewUIHotKey()->SetLocked(false);
    // Buff 98 leaves only M.
    m_Hero->Object.Buffs.RegisterBuff(98);
    Press('C');
    EXPECT_FALSE(Shown(16));
    Press('M');
    EXPECT_TRUE(Shown(2));
    // Closes window 2 again, so that the check under the mini map starts from a hidden window.
    Press('M');
    m_Hero->Object.Buffs.ClearBuffs();
    // The open mini map lets nothing but Tab through.
    CNewUISystem::GetInstance()->GetNewUIManager()->Show(73, true);
    Press('M');
    EXPECT_FALSE(Shown(2));
    // The same key works once window 73 is hidden, which shows that the open map alone had blocked
    // it.
    CNewUISystem::GetInstance()->GetNewUIManager()->Show(73, false);
    Press('M');
    EXPECT_TRUE(Shown(2));
}

TEST_F(HotKeyTableTest, ThreeQuickCtrlPressesSwitchAutoCtrlSlowOnesNever) {
    for (int i = 0; i < 3; ++i) {
        Press(platform::VK_CONTROL);
        platform::ManualClockAdvance(500);
    }
    EXPECT_TRUE(g_bAutoCtrl);
    EXPECT_EQ(fakes::Calls().back(), "AddNoticeLine AutoCTRL [ON] colour 1");
    // These presses fall at 201500, 202200 and 202900, so gaps of 700 ms still count as one run
    // and switch the mode back off.
    for (int i = 0; i < 3; ++i) {
        Press(platform::VK_CONTROL);
        platform::ManualClockAdvance(700);
    }
    EXPECT_FALSE(g_bAutoCtrl);
    EXPECT_EQ(fakes::Calls().back(), "AddNoticeLine AutoCTRL [OFF] colour 1");
    for (int i = 0; i < 6; ++i) {
        Press(platform::VK_CONTROL);
        platform::ManualClockAdvance(2000);
    }
    EXPECT_FALSE(g_bAutoCtrl) << "presses 2 s apart only restart the run";
    EXPECT_EQ(fakes::Count("AddNoticeLine"), 2);
}

TEST_F(HotKeyTableTest, FElevenSwitchesTheScreenAtMostOnceASecond) {
    Press(platform::VK_F11);
    platform::ManualClockAdvance(500);
    Press(platform::VK_F11);
    EXPECT_EQ(fakes::Count("ApplyResolutionChange"), 1);
    // This press comes at 201000, exactly 1000 ms after the accepted one. It passes, so the limit
    // includes the full second and the refused press at 200500 did not restart it.
    platform::ManualClockAdvance(500);
    Press(platform::VK_F11);
    EXPECT_EQ(fakes::Count("ApplyResolutionChange"), 2);
}

TEST_F(HotKeyTableTest, AltAndARightClickOnAMonsterIsTakenWithoutAMenu) {
    constexpr int kMonster = 7;
    const CHARACTER saved = g_Characters[kMonster];
    g_Characters[kMonster].Object.Kind = 2;
    fakes::g_iSelectedCharacter = kMonster;
    PressKeys({platform::VK_MENU, platform::VK_RBUTTON});
    CKeyStateTable::GetInstance().StepKey(platform::VK_MENU, true);  // held from the tick before
    CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, false);
    EXPECT_FALSE(GetNewUIHotKey()->UpdateMouseEvent()) << "the click does not reach the world";
    EXPECT_FALSE(Shown(39));
    // A second step with the button up ends the release state, so the next call finds no click.
    CKeyStateTable::GetInstance().StepKey(platform::VK_RBUTTON, false);
    EXPECT_TRUE(GetNewUIHotKey()->UpdateMouseEvent()) << "no click, nothing taken";
    ReleaseKeys();
    g_Characters[kMonster] = saved;
}

TEST_F(HotKeyTableTest, AltAndOneRightClickOnAPlayerOpenTheQuickCommandOnceNotEveryFrame) {
    constexpr int kPlayer = 8;
    const CHARACTER saved = g_Characters[kPlayer];
    g_Characters[kPlayer] = CHARACTER();
    g_Characters[kPlayer].Object.Kind = 1;
    g_Characters[kPlayer].Object.Live = 1;
    g_Characters[kPlayer].Object.Position[0] = g_pHero->Object.Position[0] + 1000;  // out of reach: a log line
    fakes::g_iSelectedCharacter = kPlayer;
    SetText(1388, "too far for the menu");
    CNewUIChatLogWindow* log = CNewUISystem::GetInstance()->GetNewUIChatLogWindow();
    ASSERT_NE(log, nullptr);
    const auto told = [log] {
        int n = 0;
        for (int i = 0; i < log->GetLineCount(4); ++i) n += log->GetLine(4, i)->text == "too far for the menu";
        return n;
    };
    // Counting from a baseline keeps lines already in the log out of the result.
    const int before = told();
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    // A right click let go before Alt went down leaves the window procedure's release flag standing.
    PressKeys({platform::VK_RBUTTON});
    keys.StepKey(platform::VK_RBUTTON, false);
    g_bMouseRightReleased = true;
    keys.StepKey(platform::VK_RBUTTON, false);
    keys.StepKey(platform::VK_MENU, true);
    keys.StepKey(platform::VK_MENU, true);
    GetNewUIHotKey()->UpdateMouseEvent();
    EXPECT_EQ(told(), before) << "Alt alone after an old click";
    // Then one press and release with Alt held, and three ticks.
    keys.StepKey(platform::VK_RBUTTON, true);
    keys.StepKey(platform::VK_RBUTTON, false);
    // Only the first pass sees the release; the step at the end of each pass leaves the button
    // plainly up for the next.
    for (int frame = 0; frame < 3; ++frame) {
        GetNewUIHotKey()->UpdateMouseEvent();
        keys.StepKey(platform::VK_RBUTTON, false);
    }
    EXPECT_EQ(told(), before + 1) << "one line for one click";
    ReleaseKeys();
    g_bMouseRightReleased = false;
    g_Characters[kPlayer] = saved;
}

}  // namespace
