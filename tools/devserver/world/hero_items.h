// The dev server's items that change the hero or another item: a stone of fortune that raises an item's
// level, a fruit that raises or lowers a statistic.
#pragma once
#include <cstdint>

constexpr int DEV_FORTUNE_STONE = 14 * 512 + 13;
constexpr int DEV_FORTUNE_LEVEL_CAP = 6;  // the client offers the stone only to items below it
constexpr int DEV_FRUIT = 13 * 512 + 15;  // its level is the statistic it works on
constexpr int DEV_FRUIT_POINTS = 3;

// The use of the item at the wire place `where` (C1 0x26 [where][target][option]) when it is a stone
// held onto a bag item or a fruit: stored, then answered. False for any other item, which the caller
// uses as before.
bool UseDevHeroItem(int slot, uint8_t where, uint8_t target, uint8_t option);
