// The total repair cost of everything the hero wears and carries, shown by a repairing NPC's shop.
#pragma once
#include <cstdint>

struct ITEM;

// The last total ComputeEquipmentRepairCost made.
extern int32_t g_TotalRepairCost;

// The cost of repairing one item where it is repaired now, 0 when it is whole or has no price.
int ComputeItemRepairCost(const ITEM* item);
// Recomputes g_TotalRepairCost over the twelve equipment slots and the bag's repairable kinds.
void ComputeEquipmentRepairCost();
