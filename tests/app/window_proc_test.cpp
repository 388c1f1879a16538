// The window procedure's mouse state, activation, destroy and swallowed messages.
#include <gtest/gtest.h>

#include "app/gl_setup.h"
#include "core/scene_state.h"
#include "app/startup.h"
#include "app/window_proc.h"
#include "platform/edit_field.h"
#include "platform/messages.h"
#include "platform/text_dc.h"
#include "platform/timers.h"
#include "ui/framework/key_state_table.h"

namespace {

// Calls WndProc directly and checks the global mouse, key and activation state, the returned
// values and the message queue. The fixture sets an 800 x 600 window, so cursor points scale by
// 0.8 to the 640 x 480 virtual screen, and it resets shared state before and after each case
// because those globals outlive it. The destroy cases read the quit message back from the queue.
// Separate tests cover the handle of the own executable and the key state table, whose query
// functions also depend on the active window.
intptr_t At(int x, int y) { return platform::MakeLParam(static_cast<uint32_t>(x), static_cast<uint32_t>(y)); }

class WindowProcTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetWindowSize(800, 600);
        m_bSavedActive = g_bWindowActive;
        // Saved before the move at the end of this method overwrites the position.
        m_SavedMouse[0] = g_iMouseX, m_SavedMouse[1] = g_iMouseY;
        platform::ResetMessageQueue();
        // The cases read the queue to its quit: a timer an earlier test's windows started would post first.
        platform::KillAllTimers();
        ClearButtons();
        g_bEnterPressed = false;
        g_bExiting = false;
        ResetQuitCode();  // an earlier destroy for a failure would make every quit code 1
        // Puts the cursor at (80, 80) on the virtual screen. Button messages sent at the same
        // window point then count as no move, which the release flag case relies on.
        Send(platform::MSG_MOUSEMOVE, 0, At(100, 100));
    }
    void TearDown() override {
        g_bExiting = false;
        // The failure code survives later destroys, so it must be reset here or it would reach the
        // quit of a later test.
        ResetQuitCode();
        platform::ResetMessageQueue();
        // The presses, the deactivation and the cursor the cases sent would reach a later test's hero tick.
        ClearButtons();
        g_bWindowActive = m_bSavedActive;
        g_iMouseX = m_SavedMouse[0], g_iMouseY = m_SavedMouse[1];
    }
    static void ClearButtons() {
        g_bMouseLeftHeld = g_bMouseLeftPressed = g_bMouseLeftReleased = g_bMouseLeftDoubleClick = false;
        g_bMouseRightHeld = g_bMouseRightPressed = g_bMouseRightReleased = false;
        g_bMouseMiddleHeld = g_bMouseMiddlePressed = g_bMouseMiddleReleased = false;
        g_iMouseWheel = 0;
    }
    bool m_bSavedActive = false;
    int m_SavedMouse[2] = {0, 0};
    static intptr_t Send(uint32_t m, uintptr_t w, intptr_t l) { return WndProc(m, w, l); }
};

TEST_F(WindowProcTest, CursorIsScaledToTheVirtualScreenAndClamped) {
    // Fractions are dropped: 401 x 640 / 800 = 320.8 gives 320, and 299 x 480 / 600 = 239.2 gives
    // 239. The limits 640 and 480 are themselves reachable, and 1500 would scale to 1200 but stops
    // at 640.
    struct Case {
        int x, y, vx, vy;
    } cases[] = {{0, 0, 0, 0}, {800, 600, 640, 480}, {401, 299, 320, 239}, {1500, 2000, 640, 480}};
    for (const Case& c : cases) {
        Send(platform::MSG_MOUSEMOVE, 0, At(c.x, c.y));
        EXPECT_EQ(g_iMouseX, c.vx) << c.x;
        EXPECT_EQ(g_iMouseY, c.vy) << c.y;
    }
}

TEST_F(WindowProcTest, ReleaseFlagLastsUntilTheCursorMoves) {
    Send(platform::MSG_LBUTTONDOWN, 0, At(100, 100));
    EXPECT_TRUE(g_bMouseLeftPressed);
    EXPECT_TRUE(g_bMouseLeftHeld);
    Send(platform::MSG_LBUTTONUP, 0, At(100, 100));
    EXPECT_TRUE(g_bMouseLeftReleased);
    EXPECT_FALSE(g_bMouseLeftHeld);
    EXPECT_FALSE(g_bMouseLeftPressed);
    Send(platform::MSG_TIMER, 4242, 0);  // any message without a move keeps it
    EXPECT_TRUE(g_bMouseLeftReleased);
    Send(platform::MSG_MOUSEMOVE, 0, At(120, 100));
    // The flag is checked only after one more message has followed the move; the case does not fix
    // its value in between.
    Send(platform::MSG_TIMER, 4242, 0);
    EXPECT_FALSE(g_bMouseLeftReleased);
}

TEST_F(WindowProcTest, DeactivationClearsHeldButtonsButNotTheLeftPress) {
    Send(platform::MSG_LBUTTONDOWN, 0, At(100, 100));
    Send(platform::MSG_RBUTTONDOWN, 0, At(100, 100));
    Send(platform::MSG_MBUTTONDOWN, 0, At(100, 100));
    // The wheel distance sits in the high 16 bits of wParam, 120 for one notch, so there is a
    // count for the deactivation to clear.
    Send(platform::MSG_MOUSEWHEEL, static_cast<uintptr_t>(120u << 16), 0);
    Send(platform::MSG_ACTIVATE, platform::ACTIVATE_ACTIVE, 0);
    EXPECT_TRUE(g_bWindowActive);
    Send(platform::MSG_ACTIVATE, platform::ACTIVATE_INACTIVE, 0);
    EXPECT_FALSE(g_bWindowActive);
    EXPECT_FALSE(g_bMouseLeftHeld);
    EXPECT_FALSE(g_bMouseRightHeld);
    EXPECT_FALSE(g_bMouseRightPressed);
    EXPECT_FALSE(g_bMouseMiddleHeld);
    EXPECT_FALSE(g_bMouseMiddlePressed);
    EXPECT_EQ(g_iMouseWheel, 0);
    // The press flag outlives the held flag here, so a set press does not mean that the button is
    // still down.
    EXPECT_TRUE(g_bMouseLeftPressed);
}

TEST_F(WindowProcTest, ButtonsAreIndependentAndTheWheelCountsNotches) {
    Send(platform::MSG_RBUTTONDOWN, 0, At(1, 1));
    Send(platform::MSG_MBUTTONDOWN, 0, At(1, 1));
    Send(platform::MSG_MBUTTONUP, 0, At(1, 1));
    EXPECT_TRUE(g_bMouseRightHeld);
    EXPECT_TRUE(g_bMouseRightPressed);
    EXPECT_FALSE(g_bMouseRightReleased);
    EXPECT_TRUE(g_bMouseMiddleReleased);
    // A release without a press sets no released flag.
    Send(platform::MSG_MBUTTONUP, 0, At(1, 1));
    Send(platform::MSG_MBUTTONDOWN, 0, At(1, 1));
    EXPECT_FALSE(g_bMouseMiddleReleased);

    // The distance is divided by 120 and cut towards zero, so -119 gives 0 and not -1. Each
    // message replaces the count: 120 after -240 leaves 1, not -1.
    const int wheel[][2] = {{-240, -2}, {120, 1}, {-119, 0}, {360, 3}};
    for (const auto& c : wheel) {
        // The mask keeps the low 16 bits of a negative distance: -240 becomes 0xFF10 and wParam
        // 0xFF100000, so the procedure has to read the high word as signed.
        uintptr_t w = static_cast<uintptr_t>((static_cast<uint32_t>(c[0]) & 0xFFFF) << 16);
        Send(platform::MSG_MOUSEWHEEL, w, 0);
        EXPECT_EQ(g_iMouseWheel, c[1]) << c[0];
    }
}

TEST_F(WindowProcTest, SwallowedMessagesSkipTheTail) {
    // The double click flag serves as a probe: the tail of the procedure clears it, so it stays
    // set as long as each message returns earlier.
    Send(platform::MSG_LBUTTONDBLCLK, 0, At(100, 100));
    EXPECT_TRUE(g_bMouseLeftDoubleClick);
    EXPECT_EQ(Send(platform::MSG_SYSKEYDOWN, 0x73, 0), 0);  // Alt+F4 does nothing
    EXPECT_TRUE(g_bMouseLeftDoubleClick);
    EXPECT_EQ(Send(platform::MSG_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(Send(platform::MSG_SYSCOMMAND, platform::SYSCOMMAND_KEYMENU, 0), 0);
    EXPECT_TRUE(g_bMouseLeftDoubleClick);
    Send(platform::MSG_CHAR, 'a', 0);  // the tail clears the double click
    EXPECT_FALSE(g_bMouseLeftDoubleClick);
    EXPECT_FALSE(g_bEnterPressed);
    Send(platform::MSG_CHAR, 13, 0);
    EXPECT_TRUE(g_bEnterPressed);
}

TEST_F(WindowProcTest, EditFieldsAreAnsweredWhiteInkOnBlack) {
    platform::TextDC* dc = platform::CreateTextDC();
    // Both colours start different from the expected ones, so the checks below pass only if the
    // message handler wrote them.
    platform::SetTextDCTextColor(dc, 0x123456);
    platform::SetTextDCBkColor(dc, 0x654321);
    // The text context travels in wParam, and the returned value is the brush for the field's
    // background.
    EXPECT_EQ(Send(platform::MSG_CTLCOLOREDIT, reinterpret_cast<uintptr_t>(dc), 0), platform::EditBrush(0x000000));
    EXPECT_EQ(platform::GetTextDCTextColor(dc), 0xFFFFFFu);
    EXPECT_EQ(platform::GetTextDCBkColor(dc), 0x000000u);
    platform::DeleteTextDC(dc);
}

TEST_F(WindowProcTest, DestroyMarksExitingClosesTheExecutableAndPostsQuit) {
    // The handle must be open first, or the null check after the destroy would prove nothing. The
    // path is the Linux link to the running program.
    ASSERT_TRUE(OpenOwnExecutable("/proc/self/exe"));
    Send(platform::MSG_DESTROY, 0, 0);
    EXPECT_TRUE(g_bExiting);
    EXPECT_EQ(g_hOwnExecutable, nullptr);
    platform::Message m;
    // GetMessage returns 0 only for the quit message, so this also shows that nothing else was
    // queued ahead of it.
    ASSERT_EQ(platform::GetMessage(&m), 0) << "message " << m.message << " (" << m.wParam << ") came first";
    EXPECT_EQ(m.message, platform::MSG_QUIT);
    EXPECT_EQ(m.wParam, 0u);
}

// A destroy sent for a failure makes the quit code 1, and a plain destroy after it does not undo that.
TEST_F(WindowProcTest, FailureDestroyQuitsWithOneWhateverFollows) {
    Send(platform::MSG_DESTROY, platform::DESTROY_AFTER_FAILURE, 0);
    Send(platform::MSG_DESTROY, 0, 0);
    platform::Message m;
    ASSERT_EQ(platform::GetMessage(&m), 0);
    EXPECT_EQ(m.message, platform::MSG_QUIT);
    EXPECT_EQ(m.wParam, 1u);
}

TEST(OwnExecutable, OpensOnlyAFileThatExists) {
    EXPECT_FALSE(OpenOwnExecutable("no-such-client"));
    EXPECT_FALSE(OpenOwnExecutable(""));
    EXPECT_EQ(g_hOwnExecutable, nullptr);
    ASSERT_TRUE(OpenOwnExecutable("/proc/self/exe"));
    EXPECT_NE(g_hOwnExecutable, nullptr);
    CloseOwnExecutable();
    EXPECT_EQ(g_hOwnExecutable, nullptr);
}

}  // namespace

namespace {

TEST(KeyStateTable, StatesStepPerTickAndNeedAnActiveWindow) {
    CKeyStateTable& t = CKeyStateTable::GetInstance();
    t.Clear();
    // Pressed and released each last one step: down, down, up, up gives pressed, held, released,
    // up. The last two steps show that a key let go after one step goes from pressed to released
    // without being held.
    const struct {
        bool down;
        uint8_t state;
    } steps[] = {{false, KEY_STATE_UP}, {true, KEY_STATE_PRESSED}, {true, KEY_STATE_HELD},
                 {false, KEY_STATE_RELEASED}, {false, KEY_STATE_UP}, {true, KEY_STATE_PRESSED},
                 {false, KEY_STATE_RELEASED}};
    for (const auto& s : steps) {
        t.StepKey('A', s.down);
        EXPECT_EQ(t.GetState('A'), s.state);
    }
    t.StepKey('B', true);
    g_bWindowActive = true;
    EXPECT_TRUE(IsKeyPressed('B'));
    EXPECT_FALSE(IsKeyUp('B'));
    EXPECT_TRUE(IsKeyUp('C'));
    // The table still has B pressed and C up, but both queries answer false in an inactive window.
    // A false IsKeyUp therefore does not mean that the key is down.
    g_bWindowActive = false;
    EXPECT_FALSE(IsKeyPressed('B'));
    EXPECT_FALSE(IsKeyUp('C'));
    t.StepKey(300, true);  // outside the table: ignored
    EXPECT_EQ(t.GetState(300), KEY_STATE_UP);
    t.Clear();
}

}  // namespace
