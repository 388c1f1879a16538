// Test helper: keys and typed text through the window system's event queue, the message loop and the
// game frame, as the player's keyboard drives the client.
#include "support/player_keyboard.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "app/frame_loop.h"
#include "app/window_proc.h"
#include "core/scene_state.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "ui/framework/key_state_table.h"

namespace test_support {

namespace {

uint32_t WindowId() { return SDL_GetWindowID(static_cast<SDL_Window*>(platform::NativeMainWindow())); }

void PushKey(int32_t keyCode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = keyCode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(keyCode);
    e.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&e);
}

int DropFocusLoss(void*, SDL_Event* e) {
    return !(e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

}  // namespace

bool TakeWindowFocus() {
    SDL_SetEventFilter(DropFocusLoss, nullptr);
    SDL_FilterEvents(DropFocusLoss, nullptr);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    e.window.windowID = WindowId();
    SDL_PushEvent(&e);
    DispatchWaitingMessages();
    return g_bWindowActive;
}

void LetGoWindowFocus() { SDL_SetEventFilter(nullptr, nullptr); }

// The window system's events are turned into messages on the way.
void DispatchWaitingMessages() {
    platform::Message msg;
    while (platform::PeekMessage(&msg, false)) {
        platform::GetMessage(&msg);
        platform::DispatchMessage(msg);
    }
}

void PushKeyTap(int32_t keyCode) {
    PushKey(keyCode, true);
    PushKey(keyCode, false);
}

void PushTypedText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = WindowId();
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

bool PlayerKeyboard::Start() {
    if (!CreateMainWindow(1)) return false;
    m_bStarted = true;
    m_bSavedActive = g_bWindowActive;
    platform::ResetMessageQueue();
    platform::LoadNullGlApi();
    platform::UseManualClock(20000);
    g_dwFrameStartTick = 20000;
    // Key states an earlier test left behind are no press of this player.
    CKeyStateTable::GetInstance().Clear();
    return TakeWindowFocus();
}

void PlayerKeyboard::Stop() {
    if (!m_bStarted) return;
    m_bStarted = false;
    LetGoWindowFocus();
    // The window goes as a test's window goes, not as the client ends: no window procedure hears it.
    platform::SetWindowProc(nullptr);
    platform::DestroyMainWindow();
    g_hWnd = nullptr;
    g_bWindowActive = m_bSavedActive;
    CKeyStateTable::GetInstance().Clear();
    platform::ResetMessageQueue();
    platform::ResetClockHooks();
    platform::LoadRealGlApi();
}

void PlayerKeyboard::Tap(int32_t keyCode) { PushKeyTap(keyCode); }

void PlayerKeyboard::Type(const char* text) { PushTypedText(text); }

void PlayerKeyboard::Frame() {
    DispatchWaitingMessages();
    g_iFrameAccumulator = LOGIC_TICK_MS;
    RenderScene(nullptr);
}

}  // namespace test_support
