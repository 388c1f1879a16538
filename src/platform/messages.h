// The window message queue of the game thread: post, peek, get, dispatch, and the message numbers.
#pragma once
#include <cstdint>

namespace platform {

struct EditField;

struct Message {
    uint32_t message;
    uintptr_t wParam;
    intptr_t lParam;
    EditField* field = nullptr;  // posted to an edit field rather than the main window
};

// Message numbers as the window procedure knows them.
constexpr uint32_t MSG_NULL = 0x0000;
constexpr uint32_t MSG_DESTROY = 0x0002;
// wParam of a destroy message sent because the client cannot go on: the program then exits non-zero.
constexpr uintptr_t DESTROY_AFTER_FAILURE = 1;
constexpr uint32_t MSG_ACTIVATE = 0x0006;
constexpr uint32_t MSG_SETFONT = 0x0030;
constexpr uint32_t MSG_PAINT = 0x000F;
constexpr uint32_t MSG_CLOSE = 0x0010;
constexpr uint32_t MSG_QUIT = 0x0012;
constexpr uint32_t MSG_ERASEBKGND = 0x0014;
constexpr uint32_t MSG_SETCURSOR = 0x0020;
constexpr uint32_t MSG_KEYDOWN = 0x0100;
constexpr uint32_t MSG_KEYUP = 0x0101;
constexpr uint32_t MSG_CHAR = 0x0102;
constexpr uint32_t MSG_SYSKEYDOWN = 0x0104;
constexpr uint32_t MSG_SYSKEYUP = 0x0105;
constexpr uint32_t MSG_IME_STARTCOMPOSITION = 0x010D;
constexpr uint32_t MSG_IME_ENDCOMPOSITION = 0x010E;
constexpr uint32_t MSG_IME_COMPOSITION = 0x010F;
constexpr uint32_t MSG_SYSCOMMAND = 0x0112;
constexpr uint32_t MSG_TIMER = 0x0113;
constexpr uint32_t MSG_CTLCOLOREDIT = 0x0133;
constexpr uint32_t MSG_MOUSEMOVE = 0x0200;
constexpr uint32_t MSG_LBUTTONDOWN = 0x0201;
constexpr uint32_t MSG_LBUTTONUP = 0x0202;
constexpr uint32_t MSG_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t MSG_RBUTTONDOWN = 0x0204;
constexpr uint32_t MSG_RBUTTONUP = 0x0205;
constexpr uint32_t MSG_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t MSG_MBUTTONDOWN = 0x0207;
constexpr uint32_t MSG_MBUTTONUP = 0x0208;
constexpr uint32_t MSG_MBUTTONDBLCLK = 0x0209;
constexpr uint32_t MSG_MOUSEWHEEL = 0x020A;
// The three mouse buttons' messages lie three apart, in the order press, release, double click.
enum MouseButton { MOUSE_LEFT, MOUSE_RIGHT, MOUSE_MIDDLE, MOUSE_BUTTON_COUNT };
enum MouseButtonMessage { BUTTON_PRESS, BUTTON_RELEASE, BUTTON_DOUBLE_CLICK };
constexpr uint32_t MouseButtonMessageOf(MouseButton button, MouseButtonMessage kind) {
    return MSG_LBUTTONDOWN + 3 * static_cast<uint32_t>(button) + static_cast<uint32_t>(kind);
}
// The button of a button message, or false for other messages.
inline bool MouseButtonOfMessage(uint32_t message, MouseButton* button, MouseButtonMessage* kind) {
    if (message < MSG_LBUTTONDOWN || message > MSG_MBUTTONDBLCLK) return false;
    const uint32_t offset = message - MSG_LBUTTONDOWN;
    *button = static_cast<MouseButton>(offset / 3);
    *kind = static_cast<MouseButtonMessage>(offset % 3);
    return true;
}
constexpr uint32_t MSG_IME_NOTIFY = 0x0282;
constexpr uint32_t MSG_USER = 0x0400;

// MSG_ACTIVATE: low word of wParam.
constexpr uint32_t ACTIVATE_INACTIVE = 0;
constexpr uint32_t ACTIVATE_ACTIVE = 1;
// MSG_SYSCOMMAND: wParam.
constexpr uintptr_t SYSCOMMAND_KEYMENU = 0xF100;
constexpr uintptr_t SYSCOMMAND_SCREENSAVE = 0xF140;

inline uint32_t LowWord(uintptr_t v) { return static_cast<uint32_t>(v) & 0xFFFF; }
inline uint32_t HighWord(uintptr_t v) { return (static_cast<uint32_t>(v) >> 16) & 0xFFFF; }
inline intptr_t MakeLParam(uint32_t low, uint32_t high) {
    return static_cast<intptr_t>((low & 0xFFFF) | ((high & 0xFFFF) << 16));
}

// Key messages carry the key's repeat in bit 30 of lParam and its release in bit 31.
constexpr intptr_t KEY_REPEATED = 0x40000000;

// Messages that go to the edit field holding the keyboard focus, when one does.
inline bool IsKeyboardMessage(uint32_t m) {
    return (m >= MSG_KEYDOWN && m <= MSG_SYSKEYUP) || (m >= MSG_IME_STARTCOMPOSITION && m <= MSG_IME_COMPOSITION) ||
           m == MSG_IME_NOTIFY;
}

// The one window procedure; DispatchMessage and SendMessage call it.
using WindowProc = intptr_t (*)(uint32_t message, uintptr_t wParam, intptr_t lParam);
void SetWindowProc(WindowProc proc);

// Appends a message to the queue (any thread).
void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
// Queues a message for an edit field (any thread); it comes before every message of the main queue.
void PostMessageTo(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam);
// The quit message: delivered once the queue holds nothing else.
void PostQuitMessage(int exitCode);
// Looks for a message: first the socket events, the window system's events, the due timers and a
// close request from a signal are posted, then the queue is looked at. With remove, the message
// is taken out. The queue reads as empty once, so that the game draws a frame, before the release of
// a button pressed since it last did, before a press that follows a move of the pointer, and after a
// button release taken.
bool PeekMessage(Message* out, bool remove);
// A button's release that PeekMessage holds back at the front of the queue for the frame of its
// press, taken out. The frame loop delivers it after the first logic tick of that frame, so the
// ticks that follow see the button up, as they would at one tick per frame. False when none waits.
bool TakeWaitingButtonRelease(Message* out);
// Waits for a message and takes it; 0 when it is the quit message, else 1.
int GetMessage(Message* out);
// Calls the window procedure with the message (0 when none is set). A message posted to an edit field,
// and a keyboard message while an edit field holds the focus, go to that field's procedure instead;
// one posted to a field that is gone is dropped.
intptr_t DispatchMessage(const Message& msg);
// Calls the window procedure at once, bypassing the queue.
intptr_t SendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
// The default handling: a close request destroys the window; everything else answers 0.
intptr_t DefWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam);

// Empties the queue and forgets a pending quit (start of a run, tests).
void ResetMessageQueue();
// Whether a message of this kind waits in the queue.
bool IsMessageQueued(uint32_t message);
int PendingMessageCount();

// SIGTERM and SIGINT become a close request of the window, handled in order by the message loop.
void InstallCloseOnTerminate();

}  // namespace platform
