// A double click on a classic list row as the player's mouse makes it: the window system's events go
// through the message loop's pass and the client's window procedure, and the list's row pass of the
// next tick must still see the double click, whatever came behind it in the queue.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/player_keyboard.h"
#include "ui/classic/unmix_list_boxes.h"
#include "ui/windows/items/jewel_mix.h"

namespace {

class ListDoubleClick : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ClearMouse();
        ASSERT_TRUE(m_Keys.Start());
        ResetJewelMixState();
        GetUnmixgemList().Clear();
        GetUnmixgemList().SetPosition(100, 300);
        GetUnmixgemList().AddText(30, 2);
    }
    void TearDown() override {
        GetUnmixgemList().Clear();
        GetUnmixgemList().SetPosition(0, 0);
        ResetJewelMixState();
        m_Keys.Stop();
        ClearMouse();
    }
    static void ClearMouse() {
        g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseLeftReleased = g_bMouseLeftDoubleClick = false;
        g_iMouseX = g_iMouseY = 0;
    }
    static uint32_t WindowId() { return SDL_GetWindowID(static_cast<SDL_Window*>(platform::NativeMainWindow())); }
    // The point of the 640 x 480 space in window pixels.
    static int PixelX(int x) { return static_cast<int>(static_cast<float>(x) * g_fScreenRateX + 0.5f); }
    static int PixelY(int y) { return static_cast<int>(static_cast<float>(y) * g_fScreenRateY + 0.5f); }
    static void PushMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = WindowId();
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    static void PushButton(bool down, int clicks, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = static_cast<uint8_t>(clicks);
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // What one frame takes of the queue, then the un-mix box's update of its tick.
    static void Frame() {
        test_support::DispatchWaitingMessages();
        UpdateUnmixList();
    }
    test_support::PlayerKeyboard m_Keys;
};

}  // namespace

// Between the double click and the next frame the pointer jitters by a pixel, as a hand does: the move
// is a message of its own, and the window procedure ends every message by dropping the double click.
TEST_F(ListDoubleClick, TheRowPassSeesADoubleClickThatThePointerMovedAfter) {
    const int x = PixelX(120), y = PixelY(GetUnmixgemList().GetRowY(0) + 2);
    PushMotion(x, y);
    Frame();
    PushButton(true, 1, x, y);
    PushButton(false, 1, x, y);
    PushButton(true, 2, x, y);
    PushMotion(x + 1, y);
    PushButton(false, 2, x + 1, y);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(GetUnmixTargetSlot(), 30) << "the double click on the bundle's row chose it";
    EXPECT_EQ(GetUnmixTargetLevel(), 2);
    EXPECT_FALSE(g_bMouseLeftDoubleClick) << "the row that acted on it used it up";
}
