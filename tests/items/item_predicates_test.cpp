// What may be done with an item: drop, sell, trade, store, offer, repair, and the type lists behind them.
#include <gtest/gtest.h>

#include "data/items/item_record.h"
#include "data/object_records.h"
#include "items/item_predicates.h"

namespace {

// Checks the rules that say what may be done with an item, each a yes or no function on an ITEM or
// an item type. Make turns a short description into an ITEM, and a table of rows lists the answers
// of seven rules side by side. The trade rule also looks at the hero, so the fixture supplies one
// through g_pHero. Separate tests cover the gift box, whose answer changes with the hero's state,
// and the plain type lists. Item types are packed as group x 512 + index.
constexpr int T(int group, int index) { return group * 512 + index; }

struct Item {
    // Rows fill these by position, so a new field belongs at the end. The default durability of 50
    // keeps ordinary rows away from the 13:70 case, where durability 1 and 2 give different
    // answers.
    int type, level = 0, excellent = 0, set = 0, period = 0, expired = 0, durability = 50;
};

ITEM Make(const Item& d) {
    ITEM i{};
    i.type = static_cast<int16_t>(d.type);
    // The level starts at bit 3: level 7 is stored as 56. The bits below it stay clear, so no row
    // carries any other option from this word.
    i.levelOption = static_cast<uint32_t>(d.level << 3);
    i.excellent = static_cast<uint8_t>(d.excellent);
    i.setOption = static_cast<uint8_t>(d.set);
    i.periodItem = static_cast<uint8_t>(d.period);
    i.expired = static_cast<uint8_t>(d.expired);
    i.durability = static_cast<uint8_t>(d.durability);
    return i;
}

// One row: an item and what each rule answers for it (drop-restricted, undroppable, unsellable,
// untradeable, storage-restricted, shop-restricted, unrepairable).
struct Row {
    const char* what;
    Item item;
    // The order matches the comment above and the columns of the table; swapping two of these
    // would silently change the meaning of the rows.
    bool dropRestricted, undroppable, unsellable, untradeable, storage, shop, unrepairable;
};

class ItemPredicatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
    }
    void TearDown() override { g_pHero = m_pSavedHero; }
    CHARACTER m_Hero;
    CHARACTER* m_pSavedHero = nullptr;
};

TEST_F(ItemPredicatesTest, EachRuleOnItemsOfEveryKind) {
    // Neighbouring rows differ in one input to show where an answer turns. A sword becomes
    // undroppable at level 7, while a ring of group 13 does not. 13:80 as a period item can be
    // dropped but not sold; once expired it is the other way round. 13:70 is kept out of storage
    // at durability 1 and let in at 2. With expired flag 2, 13:110 is undroppable and unsellable,
    // while 13:64 is neither.
    const Row rows[] = {
        {"+6 sword", {T(0, 1), 6}, false, false, false, false, false, false, false},
        {"+7 sword", {T(0, 1), 7}, false, true, false, false, false, false, false},
        {"+7 ring (group 13 has no level rule)", {T(13, 8), 7}, false, false, false, false, false, false, false},
        {"excellent ring", {T(13, 8), 0, 1}, false, true, false, false, false, false, false},
        {"set helm", {T(7, 2), 0, 0, 2}, false, true, false, false, false, false, false},
        {"set option 3 is no set", {T(7, 2), 0, 0, 3}, false, false, false, false, false, false, false},
        {"13:80", {T(13, 80)}, false, false, true, true, false, false, true},
        {"13:80 period", {T(13, 80), 0, 0, 0, 1}, true, false, true, true, true, false, true},
        {"13:80 period expired", {T(13, 80), 0, 0, 0, 1, 1}, true, true, false, true, true, false, true},
        {"14:21 level 3", {T(14, 21), 3}, false, false, false, false, false, false, true},
        {"14:21 level 1", {T(14, 21), 1}, false, false, true, true, true, true, true},
        {"13:70 durability 1", {T(13, 70), 0, 0, 0, 0, 0, 1}, true, false, true, true, true, true, true},
        {"13:70 durability 2", {T(13, 70), 0, 0, 0, 0, 0, 2}, true, false, true, true, false, true, true},
        {"a period sword", {T(0, 1), 0, 0, 0, 1}, false, false, false, false, true, false, false},
        {"wings 12:3", {T(12, 3)}, false, true, false, false, false, false, false},
        {"arrows 4:7", {T(4, 7)}, false, false, false, false, false, false, true},
        {"bolts 4:15", {T(4, 15)}, false, false, false, false, false, false, true},
        {"a potion of group 14", {T(14, 3)}, false, false, false, false, false, false, true},
        {"group 15 scroll", {T(15, 40)}, false, false, false, false, false, false, true},
        {"ring 13:10 (a transformation ring)", {T(13, 10)}, false, false, false, false, false, false, true},
        {"special 14:70", {T(14, 70)}, true, false, true, true, false, true, true},
        {"14:54 without period", {T(14, 54)}, false, false, true, true, false, true, true},
        {"14:54 period", {T(14, 54), 0, 0, 0, 1}, true, false, true, true, true, true, true},
        {"14:11 level 13", {T(14, 11), 13}, false, false, true, true, true, true, true},
        {"14:11 level 2", {T(14, 11), 2}, false, false, true, false, false, false, true},
        {"13:20 level 0", {T(13, 20)}, false, false, false, false, false, false, true},
        {"13:20 level 0 period", {T(13, 20), 0, 0, 0, 1}, false, false, true, false, true, false, true},
        {"13:20 level 1", {T(13, 20), 1}, false, false, true, true, true, true, true},
        {"13:19", {T(13, 19)}, false, true, true, true, true, true, true},
        {"14:20 level 3", {T(14, 20), 3}, false, false, true, false, false, false, true},
        {"14:20 level 6", {T(14, 20), 6}, false, false, false, false, false, false, true},
        {"13:85", {T(13, 85)}, true, false, true, false, false, false, true},
        {"13:97", {T(13, 97)}, true, false, false, true, false, true, false},
        {"13:38", {T(13, 38)}, false, false, false, true, false, true, true},
        {"14:65", {T(14, 65)}, true, false, false, true, true, true, true},
        {"14:64 (trade only)", {T(14, 64)}, false, false, false, true, false, false, true},
        {"13:109 period expired", {T(13, 109), 0, 0, 0, 1, 1}, true, true, false, true, true, true, true},
        {"13:110 period, expired flag 2", {T(13, 110), 0, 0, 0, 1, 2}, true, true, true, true, true, true, true},
        {"13:64 period, expired flag 2", {T(13, 64), 0, 0, 0, 1, 2}, false, false, false, false, true, false, false},
        {"jewel pack 12:30", {T(12, 30)}, false, true, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A fresh item for each row, so nothing carries over from the row before.
        const ITEM item = Make(r.item);
        EXPECT_EQ(IsDropRestrictedItem(&item), r.dropRestricted);
        EXPECT_EQ(IsUndroppableItem(&item), r.undroppable);
        EXPECT_EQ(IsUnsellableItem(&item), r.unsellable);
        EXPECT_EQ(IsUntradeableItem(&item), r.untradeable);
        EXPECT_EQ(IsStorageRestrictedItem(&item), r.storage);
        EXPECT_EQ(IsPersonalShopRestrictedItem(&item), r.shop);
        EXPECT_EQ(IsUnrepairableItem(&item), r.unrepairable);
    }
    // A null item answers false in all eight rules, which reads as not restricted; a caller that
    // needs an item has to test for it first.
    for (auto rule : {IsDropRestrictedItem, IsUndroppableItem, IsUnsellableItem, IsUntradeableItem,
                      IsStorageRestrictedItem, IsPersonalShopRestrictedItem, IsUnrepairableItem, IsWingItem})
        EXPECT_FALSE(rule(nullptr));
}

TEST_F(ItemPredicatesTest, TheGiftBoxMovesOnlyInStaffHands) {
    // No level, period or other option is set, so the hero's state alone decides between the
    // cases.
    const ITEM box = Make({T(14, 52)});
    const struct {
        uint8_t flags;
        bool buff28, untradeable;
    } cases[] = {{0, false, true}, {8, false, false}, {32, false, false}, {40, false, true}, {0, true, false}};
    // Flag 8 or flag 32 alone lets the box be traded, but both together, 40, do not. Buff 28 lets
    // it be traded with no flag set.
    for (const auto& c : cases) {
        m_Hero.ControlFlags = c.flags;
        // The hero is shared by all cases, so buffs are cleared before each one to keep an earlier
        // case from deciding a later answer.
        m_Hero.Object.Buffs.ClearBuffs();
        if (c.buff28) m_Hero.Object.Buffs.RegisterBuff(28);
        EXPECT_EQ(IsUntradeableItem(&box), c.untradeable) << int(c.flags) << " buff " << c.buff28;
    }
    m_Hero.Object.Buffs.ClearBuffs();
}

// Runs without the fixture, so g_pHero is not set up for it.
TEST(ItemTypeLists, SpecialWingJewelryAndClassLines) {
    int special = 0;
    // Covers the whole range of types: 16 groups of 512.
    for (int t = 0; t < 8192; ++t) {
        const ITEM item = Make({t});
        // The bool adds 1 for each type that is on the list.
        special += IsSpecialTradeItem(&item);
    }
    // Pins the size of the list, not its members: adding or losing a type shows here, swapping one
    // for another does not.
    EXPECT_EQ(special, 102);
    // Several rows sit on the edge of a range: 12:6 is a wing and 12:7 is not, 12:217 is one and
    // 12:216 is not. Class lines are hidden for 13:10, 13:29 and 14:133 but shown for 14:132.
    const struct {
        int type;
        bool wing, jewelry, classLines;
    } cases[] = {
        {T(12, 0), true, false, true},     {T(12, 6), true, false, true},    {T(12, 7), false, false, true},
        {T(12, 50), true, false, true},    {T(12, 216), false, false, true}, {T(12, 217), true, false, true},
        {T(13, 30), true, false, true},    {T(13, 8), false, true, true},    {T(13, 10), false, false, false},
        {T(13, 11), false, false, true},   {T(13, 21), false, true, true},   {T(13, 28), false, true, true},
        {T(13, 29), false, false, false},  {T(14, 133), false, false, false}, {T(14, 132), false, false, true},
        {T(0, 1), false, false, true},
    };
    for (const auto& c : cases) {
        // The wing rule takes an item, while the other two take the bare type number.
        const ITEM item = Make({c.type});
        EXPECT_EQ(IsWingItem(&item), c.wing) << c.type;
        EXPECT_EQ(IsJewelryItem(c.type), c.jewelry) << c.type;
        EXPECT_EQ(ShowsClassRequirement(c.type), c.classLines) << c.type;
    }
    // None of the world numbers from 0 to 99 counts as a team battle world.
    for (int world = 0; world < 100; ++world) EXPECT_FALSE(IsTeamBattleWorld(world));
}

}  // namespace
