// Test helper: the player's keyboard on the client's window. Keys and typed text go into the window
// system's event queue as the keyboard puts them there; the message loop's pass turns them into window
// messages and dispatches them (to the edit field that holds the focus, else to the window procedure);
// then one game frame runs its logic tick, whose key-state table and window passes read them.
#pragma once

#include <cstdint>

namespace test_support {

// Key codes of the window system for the keys the tests press; letters and digits are their characters.
constexpr int32_t KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESCAPE = 27;

// A key pressed and let go, and text typed, as the window system puts them in its queue for the
// client's window; the message loop's pass then takes and dispatches every waiting message.
void PushKeyTap(int32_t keyCode);
void PushTypedText(const char* text);
void DispatchWaitingMessages();
// The test programs' windows share one X display, where another program's new window may take the X
// focus from the client's at any moment, as no player's desktop does while he types. Taking it: the
// client's window is activated as the window system does when it gets the focus, and from then on the
// word that it lost the focus is dropped before it becomes a message, until it is let go. True when the
// window is active.
bool TakeWindowFocus();
void LetGoWindowFocus();

class PlayerKeyboard {
public:
    PlayerKeyboard() = default;
    PlayerKeyboard(const PlayerKeyboard&) = delete;
    PlayerKeyboard& operator=(const PlayerKeyboard&) = delete;
    ~PlayerKeyboard() { Stop(); }

    // Opens the client's window with its window procedure (before the windows that take it as the
    // parent of their text fields are made), with a null GL table and a manual clock for the frames,
    // and activates it as the window system does when it gets the focus. False without a display.
    bool Start();  // keeps the window's focus until Stop
    void Stop();

    // A key pressed and let go before the next frame, by its key code of the window system.
    void Tap(int32_t keyCode);
    // Text typed, as the window system reports it (UTF-8).
    void Type(const char* text);
    // The message loop's pass over every message that waits, then one game frame of one logic tick.
    void Frame();

private:
    bool m_bStarted = false;
    bool m_bSavedActive = false;
};

}  // namespace test_support
