// The main window, its window procedure with the mouse state it writes, and the window timers.
#pragma once
#include <cstdint>

extern void* g_hWnd;  // the main window (its native handle), null before it exists

// Mouse state in the virtual 640 x 480 space, read once per logic tick.
extern int g_iMouseX;
extern int g_iMouseY;
extern bool g_bMouseLeftHeld;
extern bool g_bMouseLeftPressed;
extern bool g_bMouseLeftReleased;
extern bool g_bMouseLeftDoubleClick;
extern int g_iLeftReleaseX;
extern int g_iLeftReleaseY;
extern bool g_bMouseRightHeld;
extern bool g_bMouseRightPressed;
extern bool g_bMouseRightReleased;
extern bool g_bMouseMiddleHeld;
extern bool g_bMouseMiddlePressed;
extern bool g_bMouseMiddleReleased;
extern int g_iMouseWheel;
extern int g_bShowSystemCursor;

// Window timer ids of the window procedure.
constexpr uint32_t TIMER_KEEP_ALIVE = 1000;
constexpr uint32_t TIMER_FRIEND_MENU = 1002;
constexpr uint32_t TIMER_SLIDE_HELP = 1003;
constexpr uint32_t TIMER_TRAY_ICON = 1005;

// The input method's notices that the restricted text boxes answer.
constexpr uintptr_t IMN_SETCONVERSIONMODE = 6;
constexpr uintptr_t IMN_SETSENTENCEMODE = 7;

// The window title (the operator's address; a setting of the build).
constexpr const char* MAIN_WINDOW_TITLE = "www.orvex-vask.example";

// Opens the window hidden with the client size of g_iWindowWidth x g_iWindowHeight, centred, and
// makes WndProc its window procedure. False when no window can be made.
bool CreateMainWindow(int showCommand);
intptr_t WndProc(uint32_t message, uintptr_t wParam, intptr_t lParam);
void OnKeepAliveTimer();
