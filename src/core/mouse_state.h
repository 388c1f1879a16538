// The mouse state in the virtual 640 x 480 space: written by the window procedure, read once per
// logic tick by the interface and hero control.
#pragma once

extern int g_iMouseX;
extern int g_iMouseY;
// Left button: pressed (went down, not yet taken by a control), held, released, double-clicked.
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
// Wheel notches of the last wheel message, positive away from the user; the user of it clears it.
extern int g_iMouseWheel;
// Set by interface controls while the cursor is over them in this tick; world picking skips then.
extern bool g_bMouseOverInterface;
// The hero control's click-repeat counter and delay; a click on a text box sets them to 0 and 6 so
// that the click does not walk the hero.
extern int g_iHeroClickRepeat;
extern int g_iHeroClickDelay;

// The left button as a control that keeps its own press sees it: down from a press until the button
// is let go, even when another control took the press flag meanwhile (hero control does so while it
// follows someone, over the interface too). wasDown is the control's answer of its last pass.
inline bool LeftDownSincePress(bool wasDown) { return g_bMouseLeftPressed || (wasDown && g_bMouseLeftHeld); }
