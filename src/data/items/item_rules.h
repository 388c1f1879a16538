// Item attribute, durability and price rules: what an item instance derives from its kind.
#pragma once
#include <cstdint>

struct ITEM;

enum ItemPriceMode { PRICE_BUY = 0, PRICE_SELL = 1, PRICE_REPAIR = 2 };

void DeriveItemAttributes(ITEM* item, int levelOption, int excellent, int setOption);
float GetDurabilityPenalty(int durability, int fullDurability, int levelOption, int excellent, int setOption);
uint32_t ComputeItemPrice(const ITEM* item, int mode);
bool CanHeroUseItem(const ITEM* item);
