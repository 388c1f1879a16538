// The calls the item code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

struct ITEM;

// --- ui/windows/
// The NPC shop's tax rate in percent, as the server's tax message set it (0 before one came).
int GetNPCShopTaxRate();
// The open NPC shop's NPC repairs items.
bool IsNPCRepairShop();

// --- pets/
// The tooltip of a dark spirit command slot (150 to 153); false for any other slot or hero.
bool BuildPetCommandTooltip(int x, int y, int slot);

// --- hero/
// The weapon hero control moved by itself while it waits for the server's answer, with its new hand
// (0 right, 1 left); null when none counts.
const ITEM* GetHeroWeaponInTransit(int* hand);
