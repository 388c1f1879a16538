// The mouse state in the virtual 640 x 480 space.
#include "core/mouse_state.h"

// Holds the one shared copy of the mouse values that the header declares and its left-button test
// reads. All start at zero or false except the click delay, which starts at 6.
int g_iMouseX = 0;
int g_iMouseY = 0;
bool g_bMouseLeftHeld = false;
bool g_bMouseLeftPressed = false;
bool g_bMouseLeftReleased = false;
bool g_bMouseLeftDoubleClick = false;
int g_iLeftReleaseX = 0;
int g_iLeftReleaseY = 0;
bool g_bMouseRightHeld = false;
bool g_bMouseRightPressed = false;
bool g_bMouseRightReleased = false;
bool g_bMouseMiddleHeld = false;
bool g_bMouseMiddlePressed = false;
bool g_bMouseMiddleReleased = false;
int g_iMouseWheel = 0;
bool g_bMouseOverInterface = false;
int g_iHeroClickRepeat = 0;
int g_iHeroClickDelay = 6;
