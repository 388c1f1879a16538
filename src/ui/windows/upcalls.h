// The calls the game scene's windows make up into the folders above them, grouped by the folder that defines each.
#pragma once
#include <cstdint>

// --- hero/
// The ground item under the cursor (an index into g_GroundItems), or -1.
int32_t GetSelectedItem();
// The pick-up key: the hero picks up the ground item at once, wherever it lies.
void PickUpGroundItemNow(int itemIndex);

// --- ui/login/
// A window type of the classic interface's switchboard is open.
bool IsClassicUiWindowOpen(int type);
