// Test fixture of the ground items: a small item table, the label texts, flat ground and recorded effects.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "data/items/item_table.h"
#include "data/text_table.h"
#include "fakes/effects/assets_calls.h"
#include "world/ground_items.h"
#include "support/saved_terrain.h"
#include "world/terrain_grids.h"

// Each test file that includes this has its own copy.
namespace {

// A wire item of a type with its level word byte, excellent byte and set byte.
std::vector<uint8_t> WireItem(int type, uint8_t level = 0, uint8_t excellent = 0, uint8_t set = 0) {
    std::vector<uint8_t> b(12, 0);
    b[0] = static_cast<uint8_t>(type & 0xFF);
    b[1] = level;
    b[2] = 20;
    b[3] = static_cast<uint8_t>(excellent | ((type & 0x100) ? 0x80 : 0));
    b[4] = set;
    b[5] = static_cast<uint8_t>((type >> 9) << 4);
    return b;
}

// The types of the effects made since the spawn record was last cleared.
[[maybe_unused]] std::vector<int> Effects() {
    std::vector<int> types;
    for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
        if (s.kind == 'E') types.push_back(s.type);
    return types;
}

class GroundItems : public ::testing::Test {
protected:
    void SetUp() override {
        items_.assign(MAX_ITEM_TYPES, ItemInfo{});
        g_ItemInfo = items_.data();
        std::snprintf(items_[ITEM_TYPE_MONEY].name, sizeof(items_[0].name), "Gold");
        std::snprintf(items_[0].name, sizeof(items_[0].name), "Short Blade");
        std::snprintf(items_[19].name, sizeof(items_[0].name), "Relic Blade");
        std::snprintf(items_[6 * 512].name, sizeof(items_[0].name), "Round Shield");
        std::snprintf(items_[14 * 512].name, sizeof(items_[0].name), "Small Apple");
        g_TextTable.Clear();
        g_TextTable.AddText(176, " +Skill");
        g_TextTable.AddText(177, " +Option");
        g_TextTable.AddText(178, " +Luck");
        g_TextTable.AddText(109, "Box of Kundun");
        ClearGroundItems();
        test_support::SavedTerrain::Flatten(0.0f);
    }
    void TearDown() override {
        g_ItemInfo = nullptr;
        g_TextTable.Clear();
        ClearGroundItems();
    }
    GROUND_ITEM& Drop(int index, const std::vector<uint8_t>& item, bool dropped) {
        const float at[3] = {12850.0f, 12550.0f, 0.0f};
        CreateItemDrop(g_GroundItems[index], item.data(), at, dropped);
        return g_GroundItems[index];
    }
    std::vector<ItemInfo> items_;
    test_support::SavedTerrain terrain_;
};

}  // namespace
