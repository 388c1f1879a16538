// The tooltip of the pet items 6660 and 6661 (least form: the pet's name; its values come with the
// pet information).
#pragma once

struct ITEM;

void BuildPetInfoTooltip(int x, int y, const ITEM* item, int slotKind);
