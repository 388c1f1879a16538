// Real input through the X server into window messages; driven by xdotool, so ctest runs it alone
// (RUN_SERIAL), never beside other windows.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/gl_context.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/display.h"
#include "support/shell_command.h"
#include "support/x_window.h"

namespace {

using test_support::Shell;

std::vector<platform::Message> PumpFor(uint32_t ms) {
    std::vector<platform::Message> got;
    uint32_t end = platform::GetTickCount() + ms;
    while (static_cast<int32_t>(platform::GetTickCount() - end) < 0) {
        platform::Message m;
        while (platform::PeekMessage(&m, true)) got.push_back(m);
        platform::SleepMs(10);
    }
    return got;
}

bool Has(const std::vector<platform::Message>& got, uint32_t message, uintptr_t wParam) {
    return std::any_of(got.begin(), got.end(),
                       [&](const platform::Message& m) { return m.message == message && m.wParam == wParam; });
}

const platform::Message* Find(const std::vector<platform::Message>& got, uint32_t message) {
    for (const platform::Message& m : got)
        if (m.message == message) return &m;
    return nullptr;
}

TEST(WindowInput, MouseAndKeysArriveAsWindowMessages) {
    SKIP_WITHOUT_DISPLAY();
    platform::ResetMessageQueue();
    platform::ScopedGlWindow window(200, 150);
    ASSERT_TRUE(window.Ok()) << window.Error();
    std::vector<platform::Message> got = PumpFor(300);

    std::string id = test_support::MappedMainWindowId();
    ASSERT_FALSE(id.empty());
    Shell("xdotool windowfocus --sync " + id);
    std::vector<platform::Message> more = PumpFor(300);
    got.insert(got.end(), more.begin(), more.end());
    EXPECT_TRUE(Has(got, platform::MSG_ACTIVATE, platform::ACTIVATE_ACTIVE));

    Shell("xdotool mousemove --window " + id + " 50 40");
    got = PumpFor(300);
    const platform::Message* move = Find(got, platform::MSG_MOUSEMOVE);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(platform::LowWord(static_cast<uintptr_t>(move->lParam)), 50u);
    EXPECT_EQ(platform::HighWord(static_cast<uintptr_t>(move->lParam)), 40u);
    // The pointer read directly agrees with the events, and follows each move.
    int x = -1, y = -1;
    ASSERT_TRUE(platform::GetCursorClientPos(&x, &y));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 40);
    Shell("xdotool mousemove --window " + id + " 120 90");
    PumpFor(100);
    ASSERT_TRUE(platform::GetCursorClientPos(&x, &y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, 90);
    Shell("xdotool mousemove --window " + id + " 50 40");
    PumpFor(100);

    // Pumped between the clicks: the double-click time counts when the events are read.
    Shell("xdotool click 1");
    got = PumpFor(700);
    Shell("xdotool click --repeat 2 --delay 80 1");
    more = PumpFor(700);
    got.insert(got.end(), more.begin(), more.end());
    Shell("xdotool click 3");
    more = PumpFor(300);
    got.insert(got.end(), more.begin(), more.end());
    std::vector<uint32_t> buttons;
    for (const platform::Message& m : got)
        if (m.message >= platform::MSG_LBUTTONDOWN && m.message <= platform::MSG_MBUTTONDBLCLK) buttons.push_back(m.message);
    std::vector<uint32_t> expected = {platform::MSG_LBUTTONDOWN, platform::MSG_LBUTTONUP, platform::MSG_LBUTTONDOWN,
                                      platform::MSG_LBUTTONUP, platform::MSG_LBUTTONDBLCLK, platform::MSG_LBUTTONUP,
                                      platform::MSG_RBUTTONDOWN, platform::MSG_RBUTTONUP};
    EXPECT_EQ(buttons, expected);

    Shell("xdotool click 5");
    got = PumpFor(200);
    const platform::Message* wheel = Find(got, platform::MSG_MOUSEWHEEL);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(static_cast<int16_t>(platform::HighWord(wheel->wParam)), -120);

    Shell("xdotool type --delay 30 'a1' && xdotool key Return F12");
    got = PumpFor(300);
    EXPECT_TRUE(Has(got, platform::MSG_KEYDOWN, 'A'));
    EXPECT_TRUE(Has(got, platform::MSG_KEYUP, 'A'));
    EXPECT_TRUE(Has(got, platform::MSG_CHAR, 'a'));
    EXPECT_TRUE(Has(got, platform::MSG_CHAR, '1'));
    EXPECT_TRUE(Has(got, platform::MSG_KEYDOWN, platform::VK_RETURN));
    EXPECT_TRUE(Has(got, platform::MSG_CHAR, 13));
    EXPECT_TRUE(Has(got, platform::MSG_KEYDOWN, platform::VK_F12));

    Shell("xdotool key alt+F4 F10");
    got = PumpFor(200);
    EXPECT_TRUE(Has(got, platform::MSG_SYSKEYDOWN, platform::VK_F10));
    EXPECT_TRUE(Has(got, platform::MSG_SYSKEYDOWN, platform::VK_F1 + 3));
    EXPECT_FALSE(Has(got, platform::MSG_KEYDOWN, platform::VK_F1 + 3));
}

std::vector<platform::Message> s_Handled;
intptr_t RecordHandled(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    s_Handled.push_back({message, wParam, lParam});
    return 0;
}

// A click and a quick Enter tap that come in one slow frame: the click's release waits a frame, and the
// Enter behind it counts as pressed only once its key message (and the character after it) is handled,
// not in a tick before: such a tick took the press for one whose character went elsewhere, and the tap
// was lost.
TEST(WindowInput, AKeyPressCountsFromWhenItsMessageIsDispatched) {
    SKIP_WITHOUT_DISPLAY();
    platform::ResetMessageQueue();
    platform::ScopedGlWindow window(200, 150);
    ASSERT_TRUE(window.Ok()) << window.Error();
    PumpFor(100);
    const Uint32 id = SDL_GetWindowID(static_cast<SDL_Window*>(platform::NativeMainWindow()));
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e = {};
        e.type = type;
        e.button.windowID = id;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = 20;
        e.button.y = 20;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e = {};
        e.type = type;
        e.key.windowID = id;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_RETURN;
        e.key.keysym.scancode = SDL_SCANCODE_RETURN;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    s_Handled.clear();
    platform::SetWindowProc(RecordHandled);
    // The frame: everything up to the held-back release is handled.
    platform::Message m;
    while (platform::PeekMessage(&m, true)) platform::DispatchMessage(m);
    EXPECT_TRUE(Has(s_Handled, platform::MSG_LBUTTONDOWN, 0));
    EXPECT_FALSE(Has(s_Handled, platform::MSG_CHAR, 13));
    EXPECT_TRUE(platform::IsVirtualKeyDown(platform::VK_LBUTTON));
    EXPECT_FALSE(platform::IsVirtualKeyDown(platform::VK_RETURN)) << "down before its messages were handled";
    // The next frame: the release, then the Enter's messages; its press counts once.
    ASSERT_TRUE(platform::TakeWaitingButtonRelease(&m));
    platform::DispatchMessage(m);
    while (platform::PeekMessage(&m, true)) platform::DispatchMessage(m);
    EXPECT_TRUE(Has(s_Handled, platform::MSG_KEYDOWN, platform::VK_RETURN));
    EXPECT_TRUE(Has(s_Handled, platform::MSG_CHAR, 13));
    EXPECT_TRUE(platform::IsVirtualKeyDown(platform::VK_RETURN));
    EXPECT_FALSE(platform::IsVirtualKeyDown(platform::VK_RETURN));
    platform::SetWindowProc(nullptr);
}

// Gathers the window system's events, taking nothing, until a message of the kind waits in the queue
// (the minute only guards against a message that never comes).
bool WaitQueued(uint32_t message) {
    const uint32_t end = platform::GetTickCount() + 60000;
    while (!platform::IsMessageQueued(message)) {
        if (static_cast<int32_t>(platform::GetTickCount() - end) >= 0) return false;
        platform::PeekMessage(nullptr, false);
        platform::SleepMs(5);
    }
    return true;
}

// Handles what the queue gives, frame after frame, until a message of the kind has been handled.
bool DispatchUntil(uint32_t message) {
    for (int frame = 0; frame < 20; ++frame) {
        platform::Message m;
        while (platform::PeekMessage(&m, true)) {
            platform::DispatchMessage(m);
            if (m.message == message) return true;
        }
        if (platform::TakeWaitingButtonRelease(&m)) {
            platform::DispatchMessage(m);
            if (m.message == message) return true;
        }
    }
    return false;
}

// A real press and release through the X server: the window system knows of each before the game has
// handled its message, and a tick in between must read the button as the handled messages leave it.
// Read from the window system, a press still waiting read as down (one click fell into two ticks) and a
// release still waiting as up (a button answering a release missed the click).
TEST(WindowInput, AButtonReadsAsItsHandledMessagesLeaveIt) {
    SKIP_WITHOUT_DISPLAY();
    platform::ResetMessageQueue();
    platform::ScopedGlWindow window(200, 150);
    ASSERT_TRUE(window.Ok()) << window.Error();
    const std::string id = test_support::MappedMainWindowId();
    ASSERT_FALSE(id.empty()) << "the window was never mapped";
    Shell("xdotool windowfocus --sync " + id + " && xdotool mousemove --window " + id + " 60 50");
    PumpFor(200);
    s_Handled.clear();
    platform::SetWindowProc(RecordHandled);

    Shell("xdotool mousedown --window " + id + " 1");
    ASSERT_TRUE(WaitQueued(platform::MSG_LBUTTONDOWN));
    ASSERT_NE(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK, 0u) << "the window system has the press";
    EXPECT_FALSE(platform::IsVirtualKeyDown(platform::VK_LBUTTON)) << "down before its press was handled";
    ASSERT_TRUE(DispatchUntil(platform::MSG_LBUTTONDOWN));
    EXPECT_TRUE(platform::IsVirtualKeyDown(platform::VK_LBUTTON));
    EXPECT_TRUE(platform::IsVirtualKeyDown(platform::VK_LBUTTON)) << "held";

    Shell("xdotool mouseup --window " + id + " 1");
    ASSERT_TRUE(WaitQueued(platform::MSG_LBUTTONUP));
    ASSERT_EQ(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK, 0u) << "the window system has the release";
    EXPECT_TRUE(platform::IsVirtualKeyDown(platform::VK_LBUTTON)) << "up before its release was handled";
    ASSERT_TRUE(DispatchUntil(platform::MSG_LBUTTONUP));
    EXPECT_FALSE(platform::IsVirtualKeyDown(platform::VK_LBUTTON));
    platform::SetWindowProc(nullptr);
}

}  // namespace
