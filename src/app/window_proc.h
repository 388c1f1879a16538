// The main window, its window procedure with the mouse state it writes, and the window timers.
#pragma once
#include <cstdint>

#include "core/mouse_state.h"

extern void* g_hWnd;  // the main window (its native handle), null before it exists

extern int g_bShowSystemCursor;

// Window timer ids of the window procedure.
constexpr uint32_t TIMER_KEEP_ALIVE = 1000;
constexpr uint32_t TIMER_FRIEND_MENU = 1002;
constexpr uint32_t TIMER_SLIDE_HELP = 1003;
constexpr uint32_t TIMER_TRAY_ICON = 1005;

// The window title (the operator's address; a setting of the build).
constexpr const char* MAIN_WINDOW_TITLE = "www.orvex-vask.example";

// Opens the window hidden with the client size of g_iWindowWidth x g_iWindowHeight, centred, and
// makes WndProc its window procedure. False when no window can be made.
bool CreateMainWindow(int showCommand);
// The quit code a destroy posts back to 0, as for a new window.
void ResetQuitCode();
intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
void OnKeepAliveTimer();
