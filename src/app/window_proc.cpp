// The window procedure: destroy and close, activation, socket messages, timers and the mouse state.
#include "app/window_proc.h"

#include "app/gl_setup.h"
#include "core/scene_state.h"
#include "app/startup.h"
#include "app/tray_notifier.h"
#include "data/buffs/buff_state_system.h"
#include "net/client_socket.h"
#include "net/keep_alive.h"
#include "app/socket_messages.h"
#include "platform/edit_field.h"
#include "platform/ime.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/text_dc.h"
#include "platform/window.h"
#include "receive/guild_handlers.h"
#include "ui/classic/friend_menu.h"
#include "ui/classic/ime_control.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/slide_window.h"

// Turns window messages into the state the game reads: mouse and activity flags, the exit flag,
// timer work and socket events. A message passes through two switches in WndProc, the first for
// system, timer and socket messages, the second for keys, tray, input method and mouse, and then
// reaches the buff system and the default handling, unless a case returns early. The mouse flags
// are shared globals, so the order of these steps decides how long a click stays visible. A
// destroy closes the connection, sound, graphics and executable, then posts the exit code kept
// here.
void* g_hWnd = nullptr;

// Non-zero while the system's own cursor should show; the close question raises it, and the
// set-cursor message applies it.
int g_bShowSystemCursor = 0;

namespace {
// The quit code: 0 for an ordinary end, 1 once a destroy came for a failure.
int s_iExitCode = 0;

// Both ends are included, so the mouse can stand at exactly 640 or 480.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

void OnActivate(uintptr_t wParam) {
    // Only the low word holds the activation state, so the rest of the value must not take part in
    // the comparison.
    if (platform::LowWord(wParam) != platform::ACTIVATE_INACTIVE) {
        g_bWindowActive = true;
        return;
    }
    // No button stays stuck after switching programs; the left press flag survives on purpose.
    g_bWindowActive = false;
    g_bMouseLeftHeld = false;
    g_bMouseLeftReleased = false;
    g_bMouseRightHeld = false;
    g_bMouseRightReleased = false;
    g_bMouseRightPressed = false;
    g_bMouseLeftDoubleClick = false;
    g_bMouseMiddleHeld = false;
    g_bMouseMiddleReleased = false;
    g_bMouseMiddlePressed = false;
    g_iMouseWheel = 0;
}

// In the game the player confirms; elsewhere the window closes at once. True: go on closing.
bool ConfirmClose() {
    if (g_iSceneState != 5) return true;
    g_bShowSystemCursor = 1;
    // The call returns a running display count, as in Win32, where the cursor shows from 0
    // upwards. One call is not enough if the count has fallen further: from -2 it takes two.
    while (platform::ShowSystemCursor(true) < 0) {
    }
    int answer = platform::ShowMessageBox("Close Game?", "Vask Online", platform::MB_OKCANCEL);
    // The cursor is left showing, since the window goes on to close.
    if (answer == platform::ID_OK) return true;
    g_bShowSystemCursor = 0;
    // The reverse of the loop above: lowers the count until it is negative and the cursor is
    // hidden again.
    while (platform::ShowSystemCursor(false) >= 0) {
    }
    return false;
}

// Ids not listed here are ignored at this point; the buff countdown timers among them still reach
// the buff system at the end of WndProc.
void OnTimer(uintptr_t id) {
    switch (id) {
    case TIMER_KEEP_ALIVE: OnKeepAliveTimer(); break;
    case TIMER_FRIEND_MENU: GetFriendMenu()->SendChatKeepAlive(); break;
    case TIMER_SLIDE_HELP:
        // Ticks that come while another program is in front are skipped, not saved up.
        if (g_bWindowActive) {
            CNewUISlideWindow* slide = CNewUISystem::GetInstance()->GetNewUISlideWindow();
            if (slide) slide->OnSlideHelpTimer();
        }
        break;
    case TIMER_TRAY_ICON: g_TrayNotifier.RemoveIcon(); break;
    case UNION_LIST_TIMER_ID: OnUnionListTimer(); break;
    default: break;
    }
}

void OnMouseMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::MSG_MOUSEMOVE: {
        uint32_t x = platform::LowWord(static_cast<uintptr_t>(lParam));
        uint32_t y = platform::HighWord(static_cast<uintptr_t>(lParam));
        // Window pixels are divided by the screen rate to reach the 640 by 480 space of the
        // interface, and the fraction is cut: with a rate of 2.0, pixel 801 becomes 400.
        g_iMouseX = Clamp(static_cast<int>(static_cast<float>(x) / g_fScreenRateX), 0, 640);
        g_iMouseY = Clamp(static_cast<int>(static_cast<float>(y) / g_fScreenRateY), 0, 480);
        break;
    }
    case platform::MSG_LBUTTONDOWN:
        g_bMouseLeftReleased = false;
        // A second button-down without a release between them does not count as a new press.
        if (!g_bMouseLeftHeld) g_bMouseLeftPressed = true;
        g_bMouseLeftHeld = true;
        // Capture brings the button-up here even when the mouse has left the window; otherwise the
        // held flag would stay set.
        platform::SetMouseCapture(true);
        break;
    case platform::MSG_LBUTTONUP:
        g_bMouseLeftPressed = false;
        // Set without asking whether the button was held, unlike the right and middle buttons
        // below.
        g_bMouseLeftReleased = true;
        g_bMouseLeftHeld = false;
        // Remembered so that WndProc can drop the release once the mouse has moved away from this
        // spot.
        g_iLeftReleaseX = g_iMouseX;
        g_iLeftReleaseY = g_iMouseY;
        platform::SetMouseCapture(false);
        break;
    case platform::MSG_LBUTTONDBLCLK: g_bMouseLeftDoubleClick = true; break;
    case platform::MSG_RBUTTONDOWN:
        g_bMouseRightReleased = false;
        if (!g_bMouseRightHeld) g_bMouseRightPressed = true;
        g_bMouseRightHeld = true;
        platform::SetMouseCapture(true);
        break;
    case platform::MSG_RBUTTONUP:
        g_bMouseRightPressed = false;
        // A release counts only if its press was seen. If losing the focus cleared the held flag
        // in between, the late button-up is no click.
        if (g_bMouseRightHeld) g_bMouseRightReleased = true;
        g_bMouseRightHeld = false;
        platform::SetMouseCapture(false);
        break;
    case platform::MSG_MBUTTONDOWN:
        g_bMouseMiddleReleased = false;
        if (!g_bMouseMiddleHeld) g_bMouseMiddlePressed = true;
        g_bMouseMiddleHeld = true;
        platform::SetMouseCapture(true);
        break;
    case platform::MSG_MBUTTONUP:
        g_bMouseMiddlePressed = false;
        if (g_bMouseMiddleHeld) g_bMouseMiddleReleased = true;
        g_bMouseMiddleHeld = false;
        platform::SetMouseCapture(false);
        break;
    case platform::MSG_MOUSEWHEEL:
        // The cast restores the sign: 0xFF88 becomes -120 and so -1 notch, where the unsigned word
        // would give 545. Turns smaller than 120 come out as 0, and each message replaces the
        // earlier value.
        g_iMouseWheel = static_cast<int16_t>(platform::HighWord(wParam)) / 120;
        break;
    default: break;
    }
}

}  // namespace

void ResetQuitCode() { s_iExitCode = 0; }

bool CreateMainWindow(int /*showCommand*/) {
    ResetQuitCode();  // a new window has seen no failure
    // Set before the window is made, so that messages sent during its creation already find
    // WndProc.
    platform::SetWindowProc(WndProc);
    if (!platform::CreateMainWindow(MAIN_WINDOW_TITLE, static_cast<int>(g_iWindowWidth),
                                    static_cast<int>(g_iWindowHeight)))
        return false;
    g_hWnd = platform::NativeMainWindow();
    return true;
}

void OnKeepAliveTimer() { SendKeepAlive(); }


intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    switch (message) {
    case platform::MSG_SYSKEYDOWN: return 0;  // Alt combinations and F10 do nothing
    case platform::MSG_DESTROY:
        // A destroy for a failure keeps the exit code non-zero, whatever destroy follows it.
        if (wParam == platform::DESTROY_AFTER_FAILURE) s_iExitCode = 1;
        // A second destroy runs this whole list again, so every step in it has to bear being
        // repeated.
        g_bExiting = true;
        g_SocketClient.Close();
        DestroySound();
        ReleaseGLContext();
        CloseOwnExecutable();
        g_hWnd = nullptr;
        platform::PostQuitMessage(s_iExitCode);
        break;
    case platform::MSG_ACTIVATE: OnActivate(wParam); break;
    case platform::MSG_PAINT: return 0;
    case platform::MSG_CLOSE:
        // A refusal must return here, because the default handling at the end would go on with the
        // close.
        if (!ConfirmClose()) return 0;
        break;
    case platform::MSG_ERASEBKGND: return 1;
    case platform::MSG_CTLCOLOREDIT: {
        // The text boxes' fields paint white ink on black, the picture the boxes turn into their colours.
        auto* dc = reinterpret_cast<platform::TextDC*>(wParam);
        platform::SetTextDCBkColor(dc, 0x000000);
        platform::SetTextDCTextColor(dc, 0xFFFFFF);
        return platform::EditBrush(0x000000);
    }
    case platform::MSG_SETCURSOR: platform::ShowSystemCursor(g_bShowSystemCursor != 0); break;
    case platform::MSG_SYSCOMMAND:
        // Returning before the default handling is what keeps the Alt menu and the screen saver
        // from starting.
        if (wParam == platform::SYSCOMMAND_KEYMENU || wParam == platform::SYSCOMMAND_SCREENSAVE) return 0;
        break;
    case platform::MSG_TIMER: OnTimer(wParam); break;
    // Has its own case ahead of the default, so this message number never reaches the socket
    // handler.
    case platform::MSG_USER + 1: ReleaseGLContext(); break;
    // The range has no upper end: the tray message 0x0445 also passes through the socket handler
    // before the second switch serves it.
    default:
        // The game connection (0x400) and the chat rooms (0x500 + slot).
        if (message >= platform::MSG_USER) HandleSocketMessage(message, wParam, lParam);
        break;
    }

    // Must come before the second switch, which may set the flag again: a double click thus lasts
    // until the next message that gets this far.
    g_bMouseLeftDoubleClick = false;
    // Compares with the position before this message, as a move is handled further down. After a
    // release at 100,50 a move to 101,50 updates the position, and the message after it drops the
    // release.
    if (g_bMouseLeftReleased && (g_iMouseX != g_iLeftReleaseX || g_iMouseY != g_iLeftReleaseY))
        g_bMouseLeftReleased = false;
    switch (message) {
    case platform::MSG_KEYDOWN:
        if (wParam == platform::VK_F12 && platform::IsMainWindowFocused()) {
            g_TrayNotifier.ToggleWindow();
            // The key ends here; neither the buff system nor the default handling sees it.
            return 0;
        }
        break;
    case platform::MSG_CHAR:
        // 13 is the carriage return that the Enter key produces.
        if (wParam == 13) SetEnterPressed(true);
        break;
    case TRAY_CALLBACK_MESSAGE:
        // For the tray message, lParam holds the mouse message that happened on the icon.
        if (static_cast<uint32_t>(lParam) == platform::MSG_LBUTTONDBLCLK) g_TrayNotifier.ToggleWindow();
        break;
    case platform::MSG_IME_NOTIFY:
        // Applies only while no text field has the focus, so a player typing in one keeps the
        // chosen input mode.
        if ((wParam == platform::IMN_SETCONVERSIONMODE || wParam == platform::IMN_SETSENTENCEMODE) &&
            platform::IsMainWindowFocused() && !platform::GetFocusEditField())
            DisableIMEForInput(wParam == platform::IMN_SETCONVERSIONMODE ? 1 : 2);
        break;
    default: OnMouseMessage(message, wParam, lParam); break;
    }
    // The buff countdown timers (1006 and up) are served here; the answer does not matter.
    if (g_BuffStateSystem) {
        intptr_t result = 0;
        g_BuffStateSystem->HandleWindowMessage(message, wParam, lParam, &result);
    }
    return platform::DefWindowProc(message, wParam, lParam);
}
