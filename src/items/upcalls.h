// The calls the item code makes up into the folders above it, grouped by the folder that defines each.
#pragma once

// --- ui/windows/
// The NPC shop's tax rate in percent, as the server's tax message set it (0 before one came).
int GetNPCShopTaxRate();
// The open NPC shop's NPC repairs items.
bool IsNPCRepairShop();
