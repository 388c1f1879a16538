// The dev server's items as the client reads them off the wire.
#include <gtest/gtest.h>

#include "data/items/item_record.h"
#include "devserver/items/ground_items.h"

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

}  // namespace
