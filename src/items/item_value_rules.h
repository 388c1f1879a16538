// Item value rules of the item texts (least form: the maximum durability the price rule needs).
#pragma once
#include <cstdint>

struct ITEM;
struct ItemInfo;

// The full durability of the item at its level.
uint16_t GetItemMaxDurability(const ITEM* item, const ItemInfo* itemInfo, int level);
