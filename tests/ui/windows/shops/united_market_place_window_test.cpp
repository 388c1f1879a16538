// The united market place window: the move request, the input lock it sets, and the button's lock
// until the window opens again.
#include <gtest/gtest.h>

#include <vector>

#include "core/mouse_state.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "net/request_wire.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/shops/united_market_place_window.h"

namespace {

// Drives the window registered under number 76 with simulated mouse and key input and checks the
// bytes it sends. Mouse points are taken from the window's own position, so the tests hold
// wherever the layout puts it. A click on the move button leaves two traces, a four-byte request
// and a raised g_WarpWaitTicks; SetUp zeroes that shared counter and TearDown puts it and the
// active world back.
class UnitedMarketPlace : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        m_SavedWait = g_WarpWaitTicks;
        m_SavedWorld = g_MapManager.WorldActive;
        g_WarpWaitTicks = 0;
        CKeyStateTable::GetInstance().Clear();
        ASSERT_TRUE(wire.Open(241));
        ASSERT_NE(Window(), nullptr);
    }
    void TearDown() override {
        CKeyStateTable::GetInstance().Clear();
        g_WarpWaitTicks = m_SavedWait;
        g_MapManager.WorldActive = m_SavedWorld;
        hud_test::HudTest::TearDown();
    }
    static CNewUIUnitedMarketPlaceWindow* Window() {
        return static_cast<CNewUIUnitedMarketPlaceWindow*>(
            CNewUISystem::GetInstance()->GetNewUIManager()->FindUIObj(76));
    }
    // A click released over the move button in this tick.
    static bool ClickMove() {
        g_iMouseX = Window()->GetX() + 80;
        g_iMouseY = Window()->GetY() + 240;
        // Press and release are both stepped before the single mouse update, so the window meets a
        // finished click.
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, true);
        CKeyStateTable::GetInstance().StepKey(platform::VK_LBUTTON, false);
        const bool passed = Window()->UpdateMouseEvent();
        CKeyStateTable::GetInstance().Clear();
        return passed;
    }
    nettest::RequestWire wire;
    int m_SavedWait = 0;
    int m_SavedWorld = 0;
};

TEST_F(UnitedMarketPlace, TheMoveButtonSendsTheRequestLocksHeroControlAndThenItself) {
    for (int world : {0, 79}) {  // the same request inside and outside the market place
        g_MapManager.WorldActive = world;
        CNewUISystem::GetInstance()->Show(76);
        Window()->OpeningProcess();
        // The previous round left 9999999 here; without the reset the check below would pass on
        // that old value.
        g_WarpWaitTicks = 0;
        EXPECT_FALSE(ClickMove()) << "the click is used";
        EXPECT_EQ(wire.Next(4), (std::vector<uint8_t>{0xC1, 0x04, 0xBF, 0x17})) << world;
        EXPECT_EQ(g_WarpWaitTicks, 9999999);
        EXPECT_TRUE(Window()->IsRequestSent());
        // A second click before the window opens again sends nothing.
        ClickMove();
        EXPECT_TRUE(wire.Quiet());
        CNewUISystem::GetInstance()->Hide(76);
    }
}

TEST_F(UnitedMarketPlace, OutsideTheWindowTheMousePassesAndEscapeClosesItOnlyWhileShown) {
    CNewUISystem::GetInstance()->Show(76);
    g_iMouseX = Window()->GetX() - 20;
    g_iMouseY = Window()->GetY() + 100;
    EXPECT_TRUE(Window()->UpdateMouseEvent());
    // Only x changes, from 20 left of the frame to 100 inside it, so the left edge alone decides
    // the result.
    g_iMouseX = Window()->GetX() + 100;
    EXPECT_FALSE(Window()->UpdateMouseEvent()) << "inside the frame the mouse is used";
    EXPECT_TRUE(wire.Quiet());

    CKeyStateTable::GetInstance().StepKey(platform::VK_ESCAPE, true);
    EXPECT_FALSE(Window()->UpdateKeyEvent());
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(76));
    // Escape is still down, but the window is hidden now: true means the key passes on to others,
    // false above meant it was used.
    EXPECT_TRUE(Window()->UpdateKeyEvent());
}

}  // namespace
