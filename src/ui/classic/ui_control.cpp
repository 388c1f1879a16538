// The classic controls' mouse and keyboard owners.
#include "ui/classic/ui_control.h"

int32_t g_iClassicMouseOwner = 0;
int32_t g_iClassicKeyboardOwner = 0;

void ClearClassicMouseOwner() { g_iClassicMouseOwner = 0; }
