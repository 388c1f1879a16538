// Fixture of the item-rule and hero tests: an item table, a hero record and the add-option table.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/object_records.h"
#include "data/buffs/buff.h"
#include "data/hero_attributes.h"
#include "data/items/item_add_options.h"
#include "data/items/item_rules.h"
#include "data/items/item_table.h"

// Gives each test its own zeroed item table and hero record by pointing the program's globals at
// them, then puts the earlier pointers back. Tests describe item kinds and make items from them,
// while code that reads the globals sees the same data. The object behind g_pHero is shared, not
// replaced, so its buffs and class are reset both before and after.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_items.assign(MAX_ITEM_TYPES, ItemInfo{});
        std::memset(m_items.data(), 0, m_items.size() * sizeof(ItemInfo));
        m_savedItems = g_ItemInfo;
        g_ItemInfo = m_items.data();
        m_hero.reset(new HeroAttributes{});
        std::memset(m_hero.get(), 0, sizeof(HeroAttributes));
        // Runs after the memset, which would otherwise wipe what it sets up.
        InitHeroAttributes(m_hero.get());
        m_savedHero = g_HeroAttributes;
        g_HeroAttributes = m_hero.get();
        m_savedAdd = g_pItemAddOptioninfo;
        g_pItemAddOptioninfo = nullptr;
        g_pHero->Object.Buffs.ClearBuffs();
        SetHeroClass(0);
    }
    void TearDown() override {
        // The globals go back before the fixture's members are destroyed, so they don't outlive
        // the memory they point to.
        g_ItemInfo = m_savedItems;
        g_HeroAttributes = m_savedHero;
        g_pItemAddOptioninfo = m_savedAdd;
        g_pHero->Object.Buffs.ClearBuffs();
        g_pHero->Class = 0;
    }

    void SetHeroClass(uint8_t classByte) {
        // The class is held in two places; setting only one would leave the record and g_pHero
        // disagreeing.
        m_hero->classCode = classByte;
        g_pHero->Class = classByte;
    }
    // A kind every class may use, with durability and level.
    ItemInfo& Kind(int type, int itemLevel = 0, int durability = 50) {
        ItemInfo& k = g_ItemInfo[type];
        k.itemLevel = static_cast<uint16_t>(itemLevel);
        k.durability = static_cast<uint8_t>(durability);
        for (uint8_t& g : k.classGrade) g = 1;
        // Returns the table entry itself, so a test can go on to set further fields in place.
        return k;
    }
    static ITEM Make(int type, int level = 0, int excellent = 0, int setOption = 0, int extra = 0, int durability = 50) {
        ITEM i{};
        i.type = static_cast<int16_t>(type);
        i.durability = static_cast<uint8_t>(durability);
        i.excellent = static_cast<uint8_t>(excellent);
        i.setOption = static_cast<uint8_t>(setOption);
        // Level sits above the three low bits: level 9 with extra 4 passes 76. An extra above 7
        // would run into the level.
        DeriveItemAttributes(&i, (level << 3) | extra, excellent, setOption);
        return i;
    }

    HeroAttributes& Hero() { return *m_hero; }

private:
    std::vector<ItemInfo> m_items;
    std::unique_ptr<HeroAttributes> m_hero;
    ItemInfo* m_savedItems = nullptr;
    HeroAttributes* m_savedHero = nullptr;
    ItemAddOptioninfo* m_savedAdd = nullptr;
};
