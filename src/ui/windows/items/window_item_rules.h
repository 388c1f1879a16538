// Rules windows ask before they act: open windows, shop names and prices, how two items compare, item resets.
#pragma once
#include <cstdint>

struct ITEM;

// Neither the storage nor the trade window is open.
bool IsTradeAndStorageClosed();
// A name with no forbidden word (blanks inside it do not hide one) and without two blanks at its start
// or end.
bool IsNameAllowed(const char* name);
// Neither personal-shop window of the classic interface (its types 12 and 18) is open.
bool IsOldUiWindow12Or18Closed();
// The own shop has no item, or an item without a price of 1 or more in the open shop's price map.
bool HasUnpricedShopItems();
// 2 for different types; else 1 when the first ranks higher (level, skill bit, excellent options, option
// count, additional option, durability), -1 when lower, 0 when they rank the same.
int8_t CompareItems(ITEM a, ITEM b);
// The own shop's title is emptied and every cached shop title dropped.
void ResetItemUiState();
