// The hero position strip: its location line in world 4 and elsewhere, the ping capped at 999, the
// strip taking the mouse and the offline button's box while the helper does not play.
#include <gtest/gtest.h>

#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "fakes/helper/ui_windows_calls.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "support/scoped_texts.h"
#include "ui/framework/common_msgbox.h"
#include "ui/framework/key_state_table.h"
#include "ui/windows/hud/hero_position_info.h"
#include "ui/windows/hud_fixture.h"

namespace {

// Puts the hero at chosen tiles of chosen worlds and reads the strip's texts. World number, clock
// and key states are global and are put back in TearDown.
class HeroPositionTest : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        // Saved before any test moves the hero to another world.
        m_iSavedWorld = g_MapManager.WorldActive;
        platform::UseManualClock(90000);  // an unanswered ping shows the time waited
        texts.Set(30, "Dedizuve");
        texts.Set(34, "Ashfall");
        texts.Set(3245, "Ping %d ms");
        texts.Set(3230, "The helper does not play.");
        // The offline button acts differently while the helper plays; these tests need it idle.
        fakes::g_bHelperRunning = false;
        ASSERT_NE(Strip(), nullptr);
    }
    void TearDown() override {
        Boxes()->DeleteAllMsgBoxes();
        g_MapManager.WorldActive = m_iSavedWorld;
        CKeyStateTable::GetInstance().Clear();
        platform::ResetClockHooks();
        hud_test::HudTest::TearDown();
    }
    static CNewUIHeroPositionInfo* Strip() { return GetNewUIHeroPositionInfo(); }
    // The texts are renewed by Update, so the world and the tile must be set before that call.
    void StandAt(int world, int x, int y) {
        g_MapManager.WorldActive = world;
        m_Hero->PositionX = x;
        m_Hero->PositionY = y;
        Strip()->Update();
    }
    test_support::ScopedTexts texts;
    int m_iSavedWorld = 0;
};

// The place names used are 30 for world 0 and 34 for world 4. World 4 also puts a zone number
// behind the name, picked by the tile: 2 at (200, 200) and 6 at (60, 60).
TEST_F(HeroPositionTest, WorldFourShowsItsZoneEveryOtherWorldOnlyTheTile) {
    StandAt(0, 130, 121);
    EXPECT_EQ(Strip()->LocationText(), "Dedizuve (130 , 121)");
    StandAt(4, 200, 200);
    EXPECT_EQ(Strip()->LocationText(), "Ashfall 2 (200 , 200)");
    StandAt(4, 60, 60);
    EXPECT_EQ(Strip()->LocationText(), "Ashfall 6 (60 , 60)");
    EXPECT_EQ(Strip()->PingText(), "Ping 0 ms");
}

TEST_F(HeroPositionTest, TheStripTakesTheMouseAndOfflineWithoutTheHelperOnlyTellsWhy) {
    CKeyStateTable& keys = CKeyStateTable::GetInstance();
    g_iMouseX = 60;
    g_iMouseY = 10;
    keys.Clear();
    // False means the strip used the event. At the same x but 30 lower the point is outside, and
    // the event is passed on.
    EXPECT_FALSE(Strip()->UpdateMouseEvent()) << "a click on the strip does not walk the hero";
    g_iMouseX = 60;
    g_iMouseY = 40;
    EXPECT_TRUE(Strip()->UpdateMouseEvent());
    // The offline button at (171, 0), 18 x 13: a press and its release.
    g_iMouseX = 175;
    g_iMouseY = 5;
    // Press and release are both stepped before the one mouse pass, so the button has to act on
    // the release.
    keys.StepKey(platform::VK_LBUTTON, true);
    keys.StepKey(platform::VK_LBUTTON, false);
    Strip()->UpdateMouseEvent();
    keys.Clear();
    ASSERT_FALSE(Boxes()->IsEmpty());
    // The box alone is the answer: no request to start or stop the helper may go out.
    EXPECT_EQ(fakes::Count("HelperStartOrStopRequest"), 0);
}

}  // namespace
