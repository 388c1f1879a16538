// The dev server's items as the client reads them off the wire.
#include <gtest/gtest.h>

#include "data/items/item_record.h"
#include "devserver/items/ground_items.h"
#include "devserver/store/store.h"

namespace {

// An item the dev server sends has no sockets: a zero in a socket byte would read as a socket of the
// first option at level 1, listed in every tooltip.
TEST(DevServerWireItems, AnItemFromTheDevServerCarriesNoSockets) {
    for (int type : {12, 26, 7 * 512 + 44, 14 * 512 + 1}) {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(type, 3, bytes);
        ITEM* item = CNewUIItemMng::GetInstance()->CreateItem(bytes);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->type, type);
        EXPECT_EQ(item->socketCount, 0) << type;
        CNewUIItemMng::GetInstance()->DeleteItem(item);
    }
}

// A stored weapon with the skill option reaches the client with the skill bit of its level byte, which
// lends the hero the skill of the weapon's kind; the level beside it stays as stored.
TEST(DevServerWireItems, TheSkillOptionTravelsInTheLevelByte) {
    for (bool skill : {false, true}) {
        DevStoredItem stored;
        stored.type = 4 * 512;
        stored.level = 7;
        stored.durability = 30;
        stored.skill = skill;
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(stored, bytes);
        ITEM* item = CNewUIItemMng::GetInstance()->CreateItem(bytes);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((item->levelOption & 0x80) != 0, skill);
        EXPECT_EQ(ItemLevelOf(item), 7) << skill;
        CNewUIItemMng::GetInstance()->DeleteItem(item);
    }
}

}  // namespace
