// The one top-level window of the client over SDL2: create, show, size, input events, cursor.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Opens the window hidden, with a client area of width x height centred on the primary screen,
// ready for an OpenGL context (gl_context.h). False when the window system is not available.
bool CreateMainWindow(const char* title, int clientWidth, int clientHeight);
// What the window system's start needs of the environment; called once, before any other thread starts.
void PrepareVideoEnvironment();
bool HasMainWindow();
// Why the last CreateMainWindow failed: "no display", or what the video system or the window said.
const std::string& WindowFailure();
// Shows the window, raises it and asks for the input focus.
void ShowMainWindow();
void HideMainWindow();
// Minimised to the taskbar and back (the tray of the desktop), and whether it is on screen.
void MinimizeMainWindow();
void RestoreMainWindow();
bool IsMainWindowVisible();
// Sends MSG_DESTROY with wParam (DESTROY_AFTER_FAILURE when the client cannot go on) to the window
// procedure, then closes the window. Does nothing without a window.
void DestroyMainWindow(uintptr_t wParam = 0);
// Turns waiting window-system events into queued messages (called by the message pump).
void PumpWindowEvents();

// The primary screen's size in pixels; false without a window system.
bool GetScreenSize(int* width, int* height);
// New client size, centred again on the screen.
void SetMainWindowClientSize(int width, int height);
void GetMainWindowClientSize(int* width, int* height);
// A borderless window covering the screen, or back to a captioned window.
void SetMainWindowBorderless(bool borderless);
void SetMainWindowTitle(const char* title);
// True when the window has the input focus.
bool IsMainWindowFocused();
// Tests replace where IsMainWindowFocused reads from; null goes back to the window system.
using FocusSource = bool (*)();
void SetFocusSource(FocusSource source);

// Keeps mouse events coming while a button is held outside the window.
void SetMouseCapture(bool capture);
// The display counter of the system cursor: show increments, hide decrements; the cursor is
// visible while the count is 0 or more. Returns the new count.
int ShowSystemCursor(bool show);
// Held state of a virtual key (VK_ numbering: 'A'..'Z', '0'..'9', 0x10 shift, 0x11 control ...); a
// press since the last ask counts as down once.
bool IsVirtualKeyDown(int virtualKey);
// A key or button message is being dispatched: from now its press counts for IsVirtualKeyDown, and a
// button stands as its press or release leaves it.
void NoteDispatchedInput(uint32_t message, uintptr_t wParam);
// Whether the key is down at this moment, leaving the remembered press for IsVirtualKeyDown.
bool IsVirtualKeyHeld(int virtualKey);
// Tests replace where IsVirtualKeyHeld reads from; null goes back to the window system.
using KeyHeldSource = bool (*)(int virtualKey);
void SetKeyHeldSource(KeyHeldSource source);

// The clipboard's text. Without a window system the clipboard is the process's own. Reading answers
// true with an empty text when the clipboard holds none.
bool GetClipboardText(std::u16string* text);
bool SetClipboardText(const std::u16string& text);

// Virtual key numbers the rest of the client tests for; the mouse buttons are keys 1, 2 and 4.
constexpr int VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
              VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25,
              VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_DELETE = 0x2E, VK_F1 = 0x70,
              VK_F5 = 0x74, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B;

// The cursor in client-area pixels, read from the pointer itself (not the last event), so it
// follows outside the window too: below 0 or past the size there. False without a window.
bool GetCursorClientPos(int* x, int* y);
// Moves the pointer to a client-area pixel; nothing without a window.
void SetCursorClientPos(int x, int y);
// Tests replace where SetCursorClientPos moves; null goes back to the window system.
using CursorMoveSink = void (*)(int x, int y);
void SetCursorMoveSink(CursorMoveSink sink);
// The longest gap in milliseconds between the two presses of a double-click, for the input state
// and the window's double-click messages alike.
uint32_t GetDoubleClickTimeMs();

// The native window handle for the other platform modules (an SDL_Window*).
void* NativeMainWindow();

}  // namespace platform
