// The message queue: one deque fed by sockets, the window system, timers and signals.
#include "platform/messages.h"

#include <signal.h>

#include <deque>
#include <mutex>

#include "platform/clock.h"
#include "platform/edit_field.h"
#include "platform/socket.h"
#include "platform/timers.h"
#include "platform/window.h"

namespace platform {
namespace {

std::mutex s_QueueLock;
std::deque<Message> s_Queue;
// Messages the program posts to an edit field: served before anything in s_Queue, so that a selection
// asked for on Tab or a click applies before the keys typed after it that are already waiting.
std::deque<Message> s_FieldQueue;
bool s_bQuitPosted = false;
int s_iQuitCode = 0;
WindowProc s_WindowProc = nullptr;
volatile sig_atomic_t s_iCloseSignals = 0;
sig_atomic_t s_iCloseSignalsSeen = 0;

void OnTerminateSignal(int) { s_iCloseSignals = s_iCloseSignals + 1; }

// Buttons whose press was taken since the queue last ran dry, when the game draws a frame. A release
// of such a button waits for that frame, so a press and release between two frames still make a click.
unsigned s_uPressedSinceFrame = 0;
// The front of s_Queue is such a held-back release.
bool s_bReleaseWaiting = false;
// A button release was taken since the queue last ran dry. What stands behind it (the pointer moving
// on, above all) waits for the frame, so its tick sees the release where it happened: a button that
// answers a release would otherwise miss a click on a slow frame.
bool s_bReleasedSinceFrame = false;
// The pointer moved since the queue last ran dry. A press behind the move waits for the frame, so the
// interface sees the pointer over what it is pressed on, the button still up, before the press (a bag
// cell takes an item only so).
bool s_bMovedSinceFrame = false;
// A double click was taken since the queue last ran dry. Whatever stands behind it waits for the frame:
// the window procedure drops the double click at the next message of any kind (a move, a timer, a
// socket's word), and the list rows that answer it look in the frame's tick.
bool s_bDoubleClickedSinceFrame = false;

// The button bit of a button message (0 for other messages), and whether it is the release.
unsigned ButtonBit(uint32_t message, bool* release) {
    MouseButton button;
    MouseButtonMessage kind;
    if (!MouseButtonOfMessage(message, &button, &kind)) return 0;
    *release = kind == BUTTON_RELEASE;
    return 1u << button;
}

bool IsLeftDoubleClick(uint32_t message) {
    MouseButton button;
    MouseButtonMessage kind;
    return MouseButtonOfMessage(message, &button, &kind) && button == MOUSE_LEFT && kind == BUTTON_DOUBLE_CLICK;
}

// Everything that turns outside events into queued messages, in the order a pass sees them.
void GatherEvents() {
    PollSockets(0);
    PumpWindowEvents();
    PostDueTimers();
    sig_atomic_t seen = s_iCloseSignals;
    if (seen != s_iCloseSignalsSeen) {
        s_iCloseSignalsSeen = seen;
        PostMessage(MSG_CLOSE, 0, 0);
    }
}

}  // namespace

void SetWindowProc(WindowProc proc) { s_WindowProc = proc; }

void PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    s_Queue.push_back({message, wParam, lParam});
}

void PostQuitMessage(int exitCode) {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    s_bQuitPosted = true;
    s_iQuitCode = exitCode;
}

bool PeekMessage(Message* out, bool remove) {
    GatherEvents();
    std::lock_guard<std::mutex> lock(s_QueueLock);
    if (!s_FieldQueue.empty()) {
        if (out) *out = s_FieldQueue.front();
        if (remove) s_FieldQueue.pop_front();
        return true;
    }
    if (!s_Queue.empty()) {
        if (s_bReleasedSinceFrame) {
            s_bReleasedSinceFrame = false;
            s_bMovedSinceFrame = false;
            s_bDoubleClickedSinceFrame = false;
            s_uPressedSinceFrame = 0;
            return false;
        }
        const uint32_t kind = s_Queue.front().message;
        bool release = false;
        const unsigned button = ButtonBit(kind, &release);
        if (release && (s_uPressedSinceFrame & button)) {
            s_uPressedSinceFrame = 0;
            s_bMovedSinceFrame = false;
            s_bDoubleClickedSinceFrame = false;
            s_bReleaseWaiting = true;
            return false;  // one frame sees the press before the release comes
        }
        if (s_bDoubleClickedSinceFrame) {
            s_bDoubleClickedSinceFrame = false;
            s_uPressedSinceFrame = 0;
            s_bMovedSinceFrame = false;
            return false;
        }
        if (button && !release && s_bMovedSinceFrame) {
            s_uPressedSinceFrame = 0;
            s_bMovedSinceFrame = false;
            return false;
        }
        if (remove && button && !release) s_uPressedSinceFrame |= button;
        if (out) *out = s_Queue.front();
        if (remove) {
            s_Queue.pop_front();
            s_bReleaseWaiting = false;
            if (button && release) s_bReleasedSinceFrame = true;
            if (kind == MSG_MOUSEMOVE) s_bMovedSinceFrame = true;
            if (IsLeftDoubleClick(kind)) s_bDoubleClickedSinceFrame = true;
        }
        return true;
    }
    s_uPressedSinceFrame = 0;
    s_bReleasedSinceFrame = s_bMovedSinceFrame = s_bDoubleClickedSinceFrame = false;
    if (s_bQuitPosted) {
        if (out) *out = {MSG_QUIT, static_cast<uintptr_t>(s_iQuitCode), 0};
        if (remove) s_bQuitPosted = false;
        return true;
    }
    return false;
}

bool TakeWaitingButtonRelease(Message* out) {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    if (!s_bReleaseWaiting || s_Queue.empty()) return false;
    s_bReleaseWaiting = false;
    if (out) *out = s_Queue.front();
    s_Queue.pop_front();
    return true;
}

int GetMessage(Message* out) {
    Message msg;
    while (!PeekMessage(&msg, true)) {
        // Sleep in the socket poll, but wake for the window system and the next timer.
        int wait = NextTimerDueIn();
        if (wait < 0 || wait > 10) wait = 10;
        PollSockets(wait);
        // Without sockets the poll returns at once; do not spin.
        SleepMs(1);
    }
    if (out) *out = msg;
    return msg.message == MSG_QUIT ? 0 : 1;
}

void PostMessageTo(EditField* field, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    s_FieldQueue.push_back({message, wParam, lParam, field});
}

intptr_t DispatchMessage(const Message& msg) {
    NoteDispatchedInput(msg.message, msg.wParam);
    if (msg.field) return IsEditField(msg.field) ? SendEditFieldMessage(msg.field, msg.message, msg.wParam, msg.lParam) : 0;
    if (IsKeyboardMessage(msg.message)) {
        if (EditField* focus = GetFocusEditField()) return SendEditFieldMessage(focus, msg.message, msg.wParam, msg.lParam);
    }
    if (!s_WindowProc) return 0;
    return s_WindowProc(msg.message, msg.wParam, msg.lParam);
}

intptr_t SendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    if (!s_WindowProc) return 0;
    return s_WindowProc(message, wParam, lParam);
}

intptr_t DefWindowProc(uint32_t message, uintptr_t, intptr_t) {
    if (message == MSG_CLOSE) DestroyMainWindow();
    return 0;
}

void ResetMessageQueue() {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    s_Queue.clear();
    s_FieldQueue.clear();
    s_bQuitPosted = false;
    s_iQuitCode = 0;
    s_uPressedSinceFrame = 0;
    s_bReleaseWaiting = false;
    s_bReleasedSinceFrame = s_bMovedSinceFrame = s_bDoubleClickedSinceFrame = false;
}

bool IsMessageQueued(uint32_t message) {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    for (const Message& m : s_Queue)
        if (m.message == message) return true;
    return false;
}

int PendingMessageCount() {
    std::lock_guard<std::mutex> lock(s_QueueLock);
    return static_cast<int>(s_Queue.size() + s_FieldQueue.size());
}

void InstallCloseOnTerminate() {
    struct sigaction sa = {};
    sa.sa_handler = OnTerminateSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

}  // namespace platform
