// The maximum durability of an item at its level, which the price rule and the item texts read.
#pragma once
#include <cstdint>

struct ITEM;
struct ItemInfo;

// The full durability of the item at its level.
uint16_t GetItemMaxDurability(const ITEM* item, const ItemInfo* itemInfo, int level);
// The wings and capes, which take no excellent bonus on their durability and name their level alone.
// A narrower list than IsWingItem's: without 6144-6146, 6185, 6274-6279 and 6686.
bool IsWingLikeKind(int type);
