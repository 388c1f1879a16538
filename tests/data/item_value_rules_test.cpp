// The item value rules: the full durability an item reaches by its level and options, and the colour
// that an amount of money is written in.
#include <gtest/gtest.h>

#include "data/items/item_durability.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/items/money_color.h"

namespace {

// At level 15 a base of 30 gains 47 and reaches 77; an excellent option adds 15 more (92), while a
// set option adds 20 in its place (97, not 112). The cap of 255 starts at level 14, so 250 at
// level 13 gives 282, more than a byte holds.
TEST(ItemMaxDurability, GrowsByLevelStepsAndOptionsUpToItsCap) {
    const struct {
        const char* what;
        int type, base, level;
        uint8_t excellent, setOption;
        int expected;
    } cases[] = {
        {"level 0", 5, 30, 0, 0, 0, 30},
        {"level 4", 5, 30, 4, 0, 0, 34},
        {"level 15", 5, 30, 15, 0, 0, 77},
        {"level 15, excellent", 5, 30, 15, 0x01, 0, 92},
        {"level 15, set: no excellent bonus", 5, 30, 15, 0x01, 2, 97},
        {"bit 6 is no excellent option", 5, 30, 15, 0x40, 0, 77},
        {"steps below 13 uncapped", 5, 250, 13, 0, 0, 282},
        {"capped from level 14", 5, 250, 14, 0, 0, 255},
        {"capped at level 15", 5, 250, 15, 0, 0, 255},
        {"from 6707 the base stays", 6707, 30, 15, 0, 0, 30},
        {"the living pets", 6661, 30, 3, 0, 0, 255},
        {"wings take no excellent bonus", 6180, 30, 0, 0x01, 0, 30},
        {"an exception type", 19, 30, 0, 0x01, 0, 30},
    };
    for (const auto& c : cases) {
        ItemInfo info{};
        // The record keeps its base in one byte, so a row's base must stay within 0 to 255.
        info.durability = static_cast<uint8_t>(c.base);
        ITEM item{};
        item.type = static_cast<int16_t>(c.type);
        item.excellent = c.excellent;
        item.setOption = c.setOption;
        EXPECT_EQ(GetItemMaxDurability(&item, &info, c.level), c.expected) << c.what;
    }
    // A staff wears by its magic durability.
    ItemInfo staff{};
    // Both values are set and differ, so the result tells which one counted: 40 + 4 is 44, the
    // plain durability would give 14.
    staff.durability = 10;
    staff.magicDurability = 40;
    ITEM item{};
    item.type = 2560;
    EXPECT_EQ(GetItemMaxDurability(&item, &staff, 4), 44);
}

// Thresholds are inclusive, so rows sit on both sides of each: 99999 keeps the lowest colour,
// 100000 takes the next.
TEST(MoneyColour, WarmerFromEachThreshold) {
    const struct {
        uint64_t amount;
        uint32_t colour;
    } cases[] = {
        {0, 0xFF96DCFFu},        {99999, 0xFF96DCFFu},     {100000, 0xFF18C900u},
        {999999, 0xFF18C900u},   {1000000, 0xFF0096FFu},   {9999999, 0xFF0096FFu},
        {10000000, 0xFF0000FFu}, {4294967295u, 0xFF0000FFu},
    };
    for (const auto& c : cases) EXPECT_EQ(GetMoneyColor(c.amount), c.colour) << c.amount;
}

}  // namespace
