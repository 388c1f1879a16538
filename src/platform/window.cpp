// The main window over SDL2: creation, sizing, and SDL events turned into window messages.
#include "platform/window.h"

#include "platform/socket.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/codepage.h"
#include "platform/edit_field.h"
#include "platform/gl_context.h"
#include "platform/ime.h"
#include "platform/messages.h"

namespace platform {
namespace {

SDL_Window* s_pWindow = nullptr;
bool s_bVideoUp = false;
bool s_bBorderless = false;
int s_iCursorCount = 0;
int s_iLastMouseX = 0;
int s_iLastMouseY = 0;

// The desktop default; the X server publishes no setting that every desktop honours. SDL's own
// double-click detection (the double-click messages) is told the same gap as the input state.
constexpr uint32_t kDoubleClickTimeMs = 500;

// Why the last CreateMainWindow failed, for the start-up's message.
std::string s_WindowFailure;

bool EnsureVideo() {
    if (s_bVideoUp) return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME, std::to_string(kDoubleClickTimeMs).c_str());
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    PrepareVideoEnvironment();  // the client did so before its threads; a test program may not have
    const bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!up) {
        s_WindowFailure = std::string("the video system did not start: ") + SDL_GetError();
        return false;
    }
    // With no display SDL falls back to a driver that draws nowhere; only one asked for by name is taken.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool nowhere = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (nowhere && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        s_WindowFailure = "no display";
        return false;
    }
    s_bVideoUp = true;
    return true;
}

int VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 0x61 + (key - SDLK_KP_1);
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return 0x13;
    case SDLK_CAPSLOCK: return 0x14;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return 0x21;
    case SDLK_PAGEDOWN: return 0x22;
    case SDLK_END: return 0x23;
    case SDLK_HOME: return 0x24;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_INSERT: return 0x2D;
    case SDLK_DELETE: return 0x2E;
    case SDLK_KP_0: return 0x60;
    case SDLK_KP_MULTIPLY: return 0x6A;
    case SDLK_KP_PLUS: return 0x6B;
    case SDLK_KP_MINUS: return 0x6D;
    case SDLK_KP_PERIOD: return 0x6E;
    case SDLK_KP_DIVIDE: return 0x6F;
    case SDLK_NUMLOCKCLEAR: return 0x90;
    case SDLK_SCROLLLOCK: return 0x91;
    case SDLK_SEMICOLON: return 0xBA;
    case SDLK_EQUALS: return 0xBB;
    case SDLK_COMMA: return 0xBC;
    case SDLK_MINUS: return 0xBD;
    case SDLK_PERIOD: return 0xBE;
    case SDLK_SLASH: return 0xBF;
    case SDLK_BACKQUOTE: return 0xC0;
    case SDLK_LEFTBRACKET: return 0xDB;
    case SDLK_BACKSLASH: return 0xDC;
    case SDLK_RIGHTBRACKET: return 0xDD;
    case SDLK_QUOTE: return 0xDE;
    default: return 0;
    }
}

SDL_Scancode ScancodeOfVirtualKey(int vk) {
    if (vk >= 'A' && vk <= 'Z') return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (vk - 'A'));
    if (vk >= '1' && vk <= '9') return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (vk - '1'));
    if (vk == '0') return SDL_SCANCODE_0;
    if (vk >= VK_F1 && vk <= VK_F12) return static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (vk - VK_F1));
    switch (vk) {
    case VK_BACK: return SDL_SCANCODE_BACKSPACE;
    case VK_TAB: return SDL_SCANCODE_TAB;
    case VK_RETURN: return SDL_SCANCODE_RETURN;
    case VK_ESCAPE: return SDL_SCANCODE_ESCAPE;
    case VK_SPACE: return SDL_SCANCODE_SPACE;
    case 0x21: return SDL_SCANCODE_PAGEUP;
    case 0x22: return SDL_SCANCODE_PAGEDOWN;
    case 0x23: return SDL_SCANCODE_END;
    case 0x24: return SDL_SCANCODE_HOME;
    case 0x25: return SDL_SCANCODE_LEFT;
    case 0x26: return SDL_SCANCODE_UP;
    case 0x27: return SDL_SCANCODE_RIGHT;
    case 0x28: return SDL_SCANCODE_DOWN;
    case VK_SNAPSHOT: return SDL_SCANCODE_PRINTSCREEN;
    case 0x2D: return SDL_SCANCODE_INSERT;
    case 0x2E: return SDL_SCANCODE_DELETE;
    default: return SDL_SCANCODE_UNKNOWN;
    }
}

// One Unicode code point from UTF-8 text; advances the cursor, 0xFFFD for a broken sequence.
uint32_t NextCodePoint(const unsigned char*& p) {
    uint32_t c = *p++;
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra == 0) return 0xFFFD;
    c &= 0x3Fu >> extra;
    for (int i = 0; i < extra; ++i) {
        if ((*p & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (*p++ & 0x3F);
    }
    return c;
}

// Typed text arrives as UTF-8. The main window reads bytes of code page 949, one MSG_CHAR each; an
// edit field holding the focus reads UTF-16 units, as a wide window does.
void PostTypedText(const char* utf8) {
    OnImeTextCommitted();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    const bool wide = GetFocusEditField() != nullptr;
    while (*p) {
        uint32_t cp = NextCodePoint(p);
        if (wide) {
            if (cp > 0x10FFFF) continue;
            if (cp >= 0x10000) {
                PostMessage(MSG_CHAR, 0xD800 + ((cp - 0x10000) >> 10), 1);
                PostMessage(MSG_CHAR, 0xDC00 + ((cp - 0x10000) & 0x3FF), 1);
            } else {
                PostMessage(MSG_CHAR, cp, 1);
            }
            continue;
        }
        if (cp < 0x80) {
            PostMessage(MSG_CHAR, cp, 1);
            continue;
        }
        if (cp > 0xFFFF) continue;
        char16_t unit = static_cast<char16_t>(cp);
        std::string bytes;
        if (!Utf16ToMultiByte(949, &unit, 1, bytes)) continue;
        for (unsigned char b : bytes) PostMessage(MSG_CHAR, b, 1);
    }
}

// Keys pressed since their state was last asked for: a press and release that both arrive in one
// slow frame still count once, as the asynchronous key state of the original platform reports. A press
// counts from when its message is dispatched, not when it is queued: a tick that saw a key down before
// its message (and the character that follows it) was handled would take it for a press whose
// character went elsewhere, and a quick tap would be lost.
bool s_bPressedSinceAsked[256];
// Mouse buttons as the dispatched messages leave them. The window system's own state runs ahead of
// the queue: a tick must not see a button down whose press the interface has not handled yet, nor up
// while its release still waits behind a held frame.
bool s_bButtonDownDispatched[MOUSE_BUTTON_COUNT];
constexpr int kButtonVirtualKeys[MOUSE_BUTTON_COUNT] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr uint32_t kButtonMouseMasks[MOUSE_BUTTON_COUNT] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};

// The button a virtual key names, or false for the other keys.
bool MouseButtonOfVirtualKey(int vk, MouseButton* button) {
    for (int b = 0; b < MOUSE_BUTTON_COUNT; ++b) {
        if (kButtonVirtualKeys[b] != vk) continue;
        *button = static_cast<MouseButton>(b);
        return true;
    }
    return false;
}

void PostMouseButton(const SDL_MouseButtonEvent& e, bool down) {
    MouseButton button;
    switch (e.button) {
    case SDL_BUTTON_LEFT: button = MOUSE_LEFT; break;
    case SDL_BUTTON_RIGHT: button = MOUSE_RIGHT; break;
    case SDL_BUTTON_MIDDLE: button = MOUSE_MIDDLE; break;
    default: return;
    }
    MouseButtonMessage kind = down ? BUTTON_PRESS : BUTTON_RELEASE;
    // The second press of a double click comes as the double-click message, as the game expects.
    if (down && e.clicks >= 2 && (e.clicks % 2) == 0) kind = BUTTON_DOUBLE_CLICK;
    const uint32_t msg = MouseButtonMessageOf(button, kind);
    s_iLastMouseX = e.x;
    s_iLastMouseY = e.y;
    PostMessage(msg, 0, MakeLParam(static_cast<uint32_t>(e.x), static_cast<uint32_t>(e.y)));
}

void PostKey(const SDL_KeyboardEvent& e, bool down) {
    int vk = VirtualKeyOf(e.keysym.sym);
    if (vk == 0) return;
    bool alt = (e.keysym.mod & KMOD_ALT) != 0;
    bool sys = alt || vk == VK_F10 || vk == VK_MENU;
    uint32_t msg = down ? (sys ? MSG_SYSKEYDOWN : MSG_KEYDOWN) : (sys ? MSG_SYSKEYUP : MSG_KEYUP);
    intptr_t lParam = MakeLParam(1, e.keysym.scancode) | (down ? 0 : static_cast<intptr_t>(0x80000000u)) |
                      (e.repeat ? KEY_REPEATED : 0);
    PostMessage(msg, static_cast<uintptr_t>(vk), lParam);
    // Keys that type a control character, as key translation would: Control with a letter types
    // 1 to 26 (copy 3, paste 22, cut 24), which the window system itself does not report as text.
    if (down && !sys) {
        const bool control = (e.keysym.mod & KMOD_CTRL) != 0;
        if (control && vk >= 'A' && vk <= 'Z') PostMessage(MSG_CHAR, static_cast<uintptr_t>(vk - 'A' + 1), 1);
        else if (vk == VK_RETURN) PostMessage(MSG_CHAR, 13, 1);
        else if (vk == VK_BACK) PostMessage(MSG_CHAR, 8, 1);
        else if (vk == VK_TAB) PostMessage(MSG_CHAR, 9, 1);
        else if (vk == VK_ESCAPE) PostMessage(MSG_CHAR, 27, 1);
    }
}

void PostWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: PostMessage(MSG_ACTIVATE, ACTIVATE_ACTIVE, 0); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: PostMessage(MSG_ACTIVATE, ACTIVATE_INACTIVE, 0); break;
    case SDL_WINDOWEVENT_CLOSE: PostMessage(MSG_CLOSE, 0, 0); break;
    case SDL_WINDOWEVENT_EXPOSED: PostMessage(MSG_PAINT, 0, 0); break;
    default: break;
    }
}

}  // namespace

void PrepareVideoEnvironment() {
    // Without a session bus the video start-up asks the bus library for one, which forks a bus
    // launcher: an address it cannot parse makes it give up at once. A bus started for us would
    // serve no input method and outlive the client. Set for the whole run, before any thread starts:
    // a change of the environment beside a thread that reads it (the picture decoder, the sound
    // library) is a race.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
}

bool CreateMainWindow(const char* title, int clientWidth, int clientHeight) {
    IgnoreBrokenPipes();
    if (s_pWindow) return true;
    if (!EnsureVideo()) return false;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    SetGlWindowAttributes(true);
    s_pWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth,
                                 clientHeight, flags);
    if (!s_pWindow) {
        SetGlWindowAttributes(false);
        s_pWindow = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, clientWidth,
                                     clientHeight, flags);
    }
    if (!s_pWindow) {
        s_WindowFailure = std::string("the window could not be made: ") + SDL_GetError();
        return false;
    }
    s_bBorderless = false;
    // A cursor hidden before the window existed stays hidden.
    SDL_ShowCursor(s_iCursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

const std::string& WindowFailure() { return s_WindowFailure; }

bool HasMainWindow() { return s_pWindow != nullptr; }

void ShowMainWindow() {
    if (!s_pWindow) return;
    SDL_ShowWindow(s_pWindow);
    SDL_RaiseWindow(s_pWindow);
    SDL_SetWindowInputFocus(s_pWindow);
}

void HideMainWindow() {
    if (s_pWindow) SDL_HideWindow(s_pWindow);
}

void MinimizeMainWindow() {
    if (s_pWindow) SDL_MinimizeWindow(s_pWindow);
}

void RestoreMainWindow() {
    if (!s_pWindow) return;
    SDL_RestoreWindow(s_pWindow);
    ShowMainWindow();
}

bool IsMainWindowVisible() {
    if (!s_pWindow) return false;
    Uint32 flags = SDL_GetWindowFlags(s_pWindow);
    return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void DestroyMainWindow(uintptr_t wParam) {
    if (!s_pWindow) return;
    SendMessage(MSG_DESTROY, wParam, 0);
    DestroyGlContext();
    SDL_DestroyWindow(s_pWindow);
    s_pWindow = nullptr;
    // Events of the closed window must not reach the next one.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void PumpWindowEvents() {
    if (!s_bVideoUp) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (!s_pWindow) continue;
        switch (e.type) {
        // SDL_QUIT follows the window's own close event; that one is the close request.
        case SDL_WINDOWEVENT: PostWindowEvent(e.window); break;
        case SDL_MOUSEMOTION:
            s_iLastMouseX = e.motion.x;
            s_iLastMouseY = e.motion.y;
            PostMessage(MSG_MOUSEMOVE, 0,
                        MakeLParam(static_cast<uint32_t>(e.motion.x), static_cast<uint32_t>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN: PostMouseButton(e.button, true); break;
        case SDL_MOUSEBUTTONUP: PostMouseButton(e.button, false); break;
        case SDL_MOUSEWHEEL: {
            int delta = e.wheel.y * 120;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            uintptr_t w = static_cast<uintptr_t>((static_cast<uint32_t>(delta) & 0xFFFF) << 16);
            PostMessage(MSG_MOUSEWHEEL, w,
                        MakeLParam(static_cast<uint32_t>(s_iLastMouseX), static_cast<uint32_t>(s_iLastMouseY)));
            break;
        }
        case SDL_KEYDOWN: PostKey(e.key, true); break;
        case SDL_KEYUP: PostKey(e.key, false); break;
        case SDL_TEXTINPUT: PostTypedText(e.text.text); break;
        case SDL_TEXTEDITING: OnImeTextEditing(e.edit.text); break;
        default: break;
        }
    }
}

bool GetScreenSize(int* width, int* height) {
    if (!EnsureVideo()) return false;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
    if (width) *width = mode.w;
    if (height) *height = mode.h;
    return true;
}

void SetMainWindowClientSize(int width, int height) {
    if (!s_pWindow) return;
    SDL_SetWindowSize(s_pWindow, width, height);
    SDL_SetWindowPosition(s_pWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(s_pWindow);
}

void GetMainWindowClientSize(int* width, int* height) {
    int w = 0, h = 0;
    if (s_pWindow) SDL_GetWindowSize(s_pWindow, &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

void SetMainWindowBorderless(bool borderless) {
    if (!s_pWindow) return;
    s_bBorderless = borderless;
    SDL_SetWindowBordered(s_pWindow, borderless ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowAlwaysOnTop(s_pWindow, borderless ? SDL_TRUE : SDL_FALSE);
    if (borderless) {
        int w = 0, h = 0;
        GetScreenSize(&w, &h);
        SDL_SetWindowPosition(s_pWindow, 0, 0);
        SDL_SetWindowSize(s_pWindow, w, h);
    }
    SDL_ShowWindow(s_pWindow);
}

void SetMainWindowTitle(const char* title) {
    if (s_pWindow) SDL_SetWindowTitle(s_pWindow, title);
}

namespace {
FocusSource s_FocusSource = nullptr;
}  // namespace

void SetFocusSource(FocusSource source) { s_FocusSource = source; }

bool IsMainWindowFocused() {
    if (s_FocusSource) return s_FocusSource();
    return s_pWindow && (SDL_GetWindowFlags(s_pWindow) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void SetMouseCapture(bool capture) {
    if (s_pWindow) SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

int ShowSystemCursor(bool show) {
    s_iCursorCount += show ? 1 : -1;
    if (s_bVideoUp) SDL_ShowCursor(s_iCursorCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return s_iCursorCount;
}

void NoteDispatchedInput(uint32_t message, uintptr_t wParam) {
    MouseButton button;
    MouseButtonMessage kind;
    if (MouseButtonOfMessage(message, &button, &kind)) {
        s_bButtonDownDispatched[button] = kind != BUTTON_RELEASE;
        if (kind != BUTTON_RELEASE) s_bPressedSinceAsked[kButtonVirtualKeys[button]] = true;
        return;
    }
    if ((message == MSG_KEYDOWN || message == MSG_SYSKEYDOWN) && wParam > 0 && wParam < 256)
        s_bPressedSinceAsked[wParam] = true;
}

bool IsVirtualKeyDown(int virtualKey) {
    if (!s_bVideoUp) return false;
    SDL_Keymod mod = SDL_GetModState();
    if (virtualKey == VK_SHIFT) return (mod & KMOD_SHIFT) != 0;
    if (virtualKey == VK_CONTROL) return (mod & KMOD_CTRL) != 0;
    if (virtualKey == VK_MENU) return (mod & KMOD_ALT) != 0;
    bool pressedSince = false;
    if (virtualKey > 0 && virtualKey < 256) {
        pressedSince = s_bPressedSinceAsked[virtualKey];
        s_bPressedSinceAsked[virtualKey] = false;
    }
    MouseButton button;
    if (MouseButtonOfVirtualKey(virtualKey, &button)) {
        if (pressedSince) return true;
        if (!s_bButtonDownDispatched[button]) return false;
        // A release the window system took outside the queue (the focus went while the button was
        // held) lets the button go; one still queued keeps it down until it is handled.
        if ((SDL_GetMouseState(nullptr, nullptr) & kButtonMouseMasks[button]) != 0 ||
            IsMessageQueued(MouseButtonMessageOf(button, BUTTON_RELEASE)))
            return true;
        s_bButtonDownDispatched[button] = false;
        return false;
    }
    SDL_Scancode sc = ScancodeOfVirtualKey(virtualKey);
    if (sc == SDL_SCANCODE_UNKNOWN) return pressedSince;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return pressedSince || (sc < count && state[sc] != 0);
}

namespace {
KeyHeldSource s_KeyHeldSource = nullptr;
}  // namespace

void SetKeyHeldSource(KeyHeldSource source) { s_KeyHeldSource = source; }

bool IsVirtualKeyHeld(int virtualKey) {
    if (s_KeyHeldSource) return s_KeyHeldSource(virtualKey);
    if (!s_bVideoUp) return false;
    SDL_Keymod mod = SDL_GetModState();
    if (virtualKey == VK_SHIFT) return (mod & KMOD_SHIFT) != 0;
    if (virtualKey == VK_CONTROL) return (mod & KMOD_CTRL) != 0;
    if (virtualKey == VK_MENU) return (mod & KMOD_ALT) != 0;
    SDL_Scancode sc = ScancodeOfVirtualKey(virtualKey);
    if (sc == SDL_SCANCODE_UNKNOWN) return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return sc < count && state[sc] != 0;
}

namespace {
std::u16string s_ProcessClipboard;  // the clipboard while no window system is up
}  // namespace

bool GetClipboardText(std::u16string* text) {
    if (!text) return false;
    text->clear();
    if (!s_bVideoUp) {
        *text = s_ProcessClipboard;
        return true;
    }
    if (!SDL_HasClipboardText()) return true;
    char* utf8 = SDL_GetClipboardText();
    if (!utf8) return false;
    bool ok = MultiByteToUtf16(kCodePageUtf8, utf8, std::string::npos, *text);
    SDL_free(utf8);
    if (!ok) text->clear();
    return true;
}

bool SetClipboardText(const std::u16string& text) {
    if (!s_bVideoUp) {
        s_ProcessClipboard = text;
        return true;
    }
    std::string utf8;
    if (!text.empty() && !Utf16ToMultiByte(kCodePageUtf8, text.data(), text.size(), utf8)) return false;
    return SDL_SetClipboardText(utf8.c_str()) == 0;
}

bool GetCursorClientPos(int* x, int* y) {
    if (!s_pWindow) return false;
    // Over the window (or captured by it) the window's own pointer events are the freshest; the
    // global position is what the X server last reported from the device, and serves outside.
    if (SDL_GetMouseFocus() == s_pWindow) {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        if (x) *x = mx;
        if (y) *y = my;
        return true;
    }
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(s_pWindow, &wx, &wy);
    if (x) *x = gx - wx;
    if (y) *y = gy - wy;
    return true;
}

namespace {
CursorMoveSink s_CursorMoveSink = nullptr;
}  // namespace

void SetCursorMoveSink(CursorMoveSink sink) { s_CursorMoveSink = sink; }

void SetCursorClientPos(int x, int y) {
    if (s_CursorMoveSink) return s_CursorMoveSink(x, y);
    if (s_pWindow) SDL_WarpMouseInWindow(s_pWindow, x, y);
}

uint32_t GetDoubleClickTimeMs() { return kDoubleClickTimeMs; }

void* NativeMainWindow() { return s_pWindow; }

}  // namespace platform
