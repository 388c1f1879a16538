// The mix inventory's services to the un-mix list (least form: the jewel names and the chosen bundle).
#include "ui/windows/mix_inventory.h"

#include "ui/classic/upcalls.h"

namespace {

// Text numbers of the jewel names, one per jewel index.
constexpr int kJewelNameTexts = 3650;

int s_iUnmixTargetSlot = -1;
int s_iUnmixTargetLevel = -1;

}  // namespace

// STAND-IN (mix windows): the jewel table answers only the name's text number.
int GetJewelInfo(int jewelIndex, int kind) { return kind == 0 && jewelIndex >= 0 ? kJewelNameTexts + jewelIndex : 0; }

// STAND-IN (mix windows): the chosen bundle is kept until the un-mix box that splits it exists.
void SelectUnmixTarget(int slot, int level) {
    s_iUnmixTargetSlot = slot;
    s_iUnmixTargetLevel = level;
}

int GetUnmixTargetSlot() { return s_iUnmixTargetSlot; }
int GetUnmixTargetLevel() { return s_iUnmixTargetLevel; }
