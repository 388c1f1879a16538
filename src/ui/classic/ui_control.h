// The classic controls' shared state: the control that holds the mouse and the one that holds the keyboard.
#pragma once
#include <cstdint>

// Ids of the owning controls, 0 for none; the frame loop clears the mouse owner every tick.
extern int32_t g_iClassicMouseOwner;
extern int32_t g_iClassicKeyboardOwner;

void ClearClassicMouseOwner();
