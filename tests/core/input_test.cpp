// The login-scene mouse state: clamping, double-clicks, moves between clicks, an inactive window.
#include <gtest/gtest.h>

#include <string>

#include "core/input.h"
#include "core/timer.h"
#include "fakes/fake_calls.h"
#include "fakes/ui_framework/core_calls.h"
#include "platform/clock.h"

namespace {

// Feeds CInput a scripted cursor, keys, focus and clock, so that an Update sees exactly what the
// test has set. Tests change g_Fake, and the small functions below pass its values on through
// CInput::SetSource. Tick moves the manual clock, sets the left button and then updates. Source,
// clock and timer pointer are global, so TearDown resets them.
struct Fake {
    int x = 10, y = 10;
    bool pressed[8] = {};
    // Separate from pressed because a key can be neither: both false means it is still held from
    // before.
    bool up[8] = {true, true, true, true, true, true, true, true};
    bool active = true;
} g_Fake;

bool FakeCursor(int* x, int* y) {
    *x = g_Fake.x;
    *y = g_Fake.y;
    return true;
}
bool FakePressed(int vk) { return g_Fake.pressed[vk]; }
bool FakeUp(int vk) { return g_Fake.up[vk]; }
bool FakeActive() { return g_Fake.active; }
uint32_t FakeDoubleClickTime() { return 500; }

class InputState : public ::testing::Test {
protected:
    void SetUp() override {
        g_Fake = Fake();
        // Made manual before the timer is created, so the timer runs on test time from the start.
        platform::UseManualClock(10000);
        m_Timer = new CTimer(false);
        g_pTimer = m_Timer;
        // Has to precede Create, which already reads the cursor: CreateNeedsAWindow finds 10
        // without any Update.
        CInput::SetSource({FakeCursor, FakePressed, FakeUp, FakeActive, FakeDoubleClickTime});
        int window = 0;
        ASSERT_TRUE(m_Input.Create(&window, 800, 600));
    }
    void TearDown() override {
        CInput::ResetSource();
        // Cleared before the delete, so the global does not point at a freed timer.
        g_pTimer = nullptr;
        delete m_Timer;
        platform::ResetClockHooks();
    }
    // One logic tick with the left button pressed (state 2) or released-and-up (state 0).
    void Tick(bool pressLeft, uint32_t advanceMs = 40) {
        // Time moves before the update, so presses two ticks apart are 80 ms apart.
        platform::ManualClockAdvance(advanceMs);
        g_Fake.pressed[1] = pressLeft;
        g_Fake.up[1] = !pressLeft;
        m_Input.Update();
    }
    CTimer* m_Timer = nullptr;
    CInput m_Input;
};

}  // namespace

TEST_F(InputState, CreateNeedsAWindow) {
    CInput other;
    EXPECT_FALSE(other.Create(nullptr, 800, 600));
    EXPECT_EQ(m_Input.GetCursorX(), 10);
    EXPECT_EQ(m_Input.GetScreenWidth(), 800);
    EXPECT_EQ(m_Input.GetScreenHeight(), 600);
}

TEST_F(InputState, CursorIsClampedAndMovesAreMeasured) {
    struct Case {
        int x, y, expectX, expectY;
    } cases[] = {{-5, 20, 0, 20}, {300, 900, 300, 599}, {800, -1, 799, 0}, {799, 599, 799, 599}};
    for (const Case& c : cases) {
        // Moves are measured between clamped positions: going from (300, 599) to a raw (800, -1)
        // gives 499 and -599, since the cursor stops at (799, 0).
        int prevX = m_Input.GetCursorX(), prevY = m_Input.GetCursorY();
        g_Fake.x = c.x;
        g_Fake.y = c.y;
        m_Input.Update();
        EXPECT_EQ(m_Input.GetCursorPos().x, c.expectX);
        EXPECT_EQ(m_Input.GetCursorPos().y, c.expectY);
        EXPECT_EQ(m_Input.m_iMoveX, c.expectX - prevX);
        EXPECT_EQ(m_Input.m_iMoveY, c.expectY - prevY);
    }
}

TEST_F(InputState, DoubleClickAndThirdPress) {
    Tick(true);
    EXPECT_TRUE(m_Input.IsLButtonDown());
    EXPECT_TRUE(m_Input.IsLButtonHeld());
    EXPECT_FALSE(m_Input.m_bLButtonDoubleClick);
    Tick(false);
    EXPECT_TRUE(m_Input.IsLButtonUp());
    EXPECT_FALSE(m_Input.IsLButtonHeld());
    Tick(true);  // 80 ms after the first press
    EXPECT_TRUE(m_Input.IsLButtonDown());
    EXPECT_TRUE(m_Input.m_bLButtonDoubleClick);
    Tick(false);
    EXPECT_FALSE(m_Input.m_bLButtonDoubleClick);
    // Only 80 ms after the second press, but the double-click has used up that pair, so this press
    // starts a new one.
    Tick(true);  // third quick press: an ordinary press
    EXPECT_TRUE(m_Input.IsLButtonDown());
    EXPECT_FALSE(m_Input.m_bLButtonDoubleClick);
    // Too slow for a double-click.
    Tick(false);
    // 640 ms after the previous press, 40 for the release and 600 here, which is over the 500 ms
    // limit.
    Tick(true, 600);
    EXPECT_FALSE(m_Input.m_bLButtonDoubleClick);
}

TEST_F(InputState, MoveBetweenClicksPreventsDoubleClick) {
    Tick(true);
    Tick(false);
    // The second press comes in time, but a single pixel of movement is enough to make it an
    // ordinary press.
    g_Fake.x += 1;
    Tick(true);
    EXPECT_TRUE(m_Input.IsLButtonDown());
    EXPECT_FALSE(m_Input.m_bLButtonDoubleClick);
}

TEST_F(InputState, RightAndMiddleButtonsDoubleClickToo) {
    for (int vk : {2, 4}) {
        // The clock stands still here, so the second press follows the first by 0 ms and must
        // count as a double-click.
        for (int i = 0; i < 2; ++i) {
            g_Fake.pressed[vk] = true;
            g_Fake.up[vk] = false;
            m_Input.Update();
            g_Fake.pressed[vk] = false;
            g_Fake.up[vk] = true;
            if (i == 1) {
                EXPECT_TRUE(vk == 2 ? m_Input.m_bRButtonDoubleClick : m_Input.m_bMButtonDoubleClick) << vk;
                EXPECT_TRUE(vk == 2 ? m_Input.m_bRButtonDown : m_Input.m_bMButtonDown);
            }
            m_Input.Update();
            EXPECT_TRUE(vk == 2 ? m_Input.m_bRButtonUp : m_Input.m_bMButtonUp) << vk;
        }
    }
}

TEST_F(InputState, InactiveApplicationReportsNothingButKeepsHeld) {
    Tick(true);
    g_Fake.active = false;
    g_Fake.x = 50;
    g_Fake.pressed[1] = false;
    // Neither pressed nor up, so the held flag has no reason to change, while position, moves and
    // clicks read as zero.
    g_Fake.up[1] = false;  // still held down
    m_Input.Update();
    EXPECT_EQ(m_Input.GetCursorX(), 0);
    EXPECT_EQ(m_Input.GetCursorY(), 0);
    EXPECT_EQ(m_Input.m_iMoveX, 0);
    EXPECT_FALSE(m_Input.IsLButtonDown());
    EXPECT_FALSE(m_Input.IsLButtonUp());
    EXPECT_TRUE(m_Input.IsLButtonHeld());
    // The window is still inactive: even a fresh press is not reported.
    Tick(true);
    EXPECT_FALSE(m_Input.IsLButtonDown());
    EXPECT_FALSE(m_Input.m_bLButtonDoubleClick);
}

TEST_F(InputState, DefaultKeysComeFromTheKeyStateTable) {
    // The cursor, focus and double-click time stay faked; the keys are the default source's, which
    // asks the key-state table (its fake answers from fakes::g_bKeyPressed and g_bKeyUp).
    CInput::Source source = CInput::DefaultSource();
    source.cursorClientPos = FakeCursor;
    source.applicationActive = FakeActive;
    source.doubleClickTimeMs = FakeDoubleClickTime;
    CInput::SetSource(source);
    // This sets g_Fake's button, which the default key functions do not read, so no press may
    // appear.
    Tick(true);
    EXPECT_FALSE(m_Input.IsLButtonDown());  // the table holds no key: nothing is pressed
    EXPECT_FALSE(m_Input.IsKeyPressed(1));

    fakes::g_bKeyPressed[1] = true;
    Tick(true);
    EXPECT_TRUE(m_Input.IsLButtonDown());
    EXPECT_TRUE(m_Input.IsKeyPressed(1));
    EXPECT_GT(fakes::Count("IsKeyPressed"), 0);
    fakes::g_bKeyPressed[1] = false;
    // The release needs the table's own up entry; clearing the pressed entry alone would read as a
    // held button.
    fakes::g_bKeyUp[1] = true;
    Tick(false);
    EXPECT_TRUE(m_Input.IsLButtonUp());
}
