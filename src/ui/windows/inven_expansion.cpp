// The inventory expansion's part in the window rules: the windows it places beside the inventory.
#include "ui/windows/inven_expansion.h"

#include "ui/framework/upcalls.h"

// STAND-IN (the inventory expansion): it places no window beside the inventory until it is built.
bool ArrangeBesideInventory(int) { return false; }
bool IsBesideWindowOpen() { return false; }
