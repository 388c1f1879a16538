// The tooltip of the living pet items 6660 and 6661: price, name, experience, level, combat values,
// life, requirement and options.
#pragma once

struct ITEM;

// Nothing when the item's record has no pet (type -1).
void BuildPetInfoTooltip(int x, int y, const ITEM* item, int slotKind);
