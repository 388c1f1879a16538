// The item move and purchase requests: the move frame's bytes, and one outstanding request of each kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/items/item_record.h"
#include "net/request_wire.h"
#include "ui/windows/items/my_inventory.h"

namespace {

// An encrypted frame's size on the wire for a plain frame of the given size.
using nettest::EncryptedSize;

// Requests are sent through the real functions and read back from a test wire, which returns the
// plain bytes when told the encrypted size to wait for. Two globals decide whether a request may
// go: a flag for a pending move and the price of a pending purchase. Both are shared with the rest
// of the program, so the fixture clears them before a test and puts the old values back.
class ItemRequests : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedMove = g_bItemMovePending;
        m_SavedBuy = g_iBuyPendingPrice;
        g_bItemMovePending = false;
        g_iBuyPendingPrice = 0;
        ASSERT_TRUE(wire.Open(212));
    }
    void TearDown() override {
        g_bItemMovePending = m_SavedMove;
        g_iBuyPendingPrice = m_SavedBuy;
    }
    // Socket bytes must be 0xFF here: a zeroed record would send five zeros where the expected
    // frames have 0xFF.
    static ITEM Item(int type, uint32_t levelOption, uint8_t durability) {
        ITEM item{};
        item.type = static_cast<int16_t>(type);
        item.levelOption = levelOption;
        item.durability = durability;
        item.socketBonus = 255;
        std::fill(std::begin(item.socketBytes), std::end(item.socketBytes), 0xFF);  // no socket, as sent
        return item;
    }
    nettest::RequestWire wire;
    bool m_SavedMove = false;
    int32_t m_SavedBuy = 0;
};

TEST_F(ItemRequests, AMoveSendsTheItemRebuiltBetweenTheTwoPlaces) {
    struct Case {
        const char* what;
        ITEM item;
        std::vector<uint8_t> expected;
    };
    // Type 1797 is 3 * 512 + 261. The low byte of 261 (0x105) goes out as 0x05, its ninth bit as
    // 0x80 and the group as 0x30; 0x1C is level 3 << 3 plus 4.
    ITEM sword = Item(1797, 0x1C, 32);  // group 3, index 261, level 3 with luck
    ITEM harmony = Item(3, 0, 20);
    // Kind and level share one byte: 3 << 4 | 4 = 0x34.
    harmony.harmonyKind = 3;
    harmony.harmonyLevel = 4;
    ITEM period = Item(13 * 512 + 7, 0, 1);
    // The mark joins the group's byte: 13 << 4 is 0xD0, and with 0x02 it becomes 0xD2.
    period.periodItem = 1;
    // A socket kind (type 26): its bonus goes in the harmony byte, its socket bytes as they came.
    const uint8_t socketWire[12] = {0x1A, 0x00, 0x50, 0x00, 0x00, 0x00, 0x21, 0x00, 0xFE, 0x66, 0xFF, 0x10};
    CNewUIItemMng made;
    ITEM socket = *made.CreateItem(socketWire);
    socket.harmonyKind = 3;  // never sent for a socket kind
    socket.harmonyLevel = 4;
    // A frame is 19 bytes: three of header, source place 0 and slot 12, twelve for the item, then
    // target place 0 and slot 40 (0x28).
    const std::vector<Case> cases = {
        {"ninth index bit", sword,
         {0xC1, 0x13, 0x24, 0x00, 0x0C, 0x05, 0x1C, 0x20, 0x80, 0x00, 0x30, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
          0x28}},
        {"harmony", harmony,
         {0xC1, 0x13, 0x24, 0x00, 0x0C, 0x03, 0x00, 0x14, 0x00, 0x00, 0x00, 0x34, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
          0x28}},
        {"period item", period,
         {0xC1, 0x13, 0x24, 0x00, 0x0C, 0x07, 0x00, 0x01, 0x00, 0x00, 0xD2, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00,
          0x28}},
        {"socket item", socket,
         {0xC1, 0x13, 0x24, 0x00, 0x0C, 0x1A, 0x00, 0x50, 0x00, 0x00, 0x00, 0x21, 0x00, 0xFE, 0x66, 0xFF, 0x10, 0x00,
          0x28}},
    };
    for (const Case& c : cases) {
        // The move before left the flag set, which would refuse this one.
        g_bItemMovePending = false;
        EXPECT_TRUE(SendRequestEquipmentItem(0, 12, &c.item, 0, 40)) << c.what;
        EXPECT_TRUE(g_bItemMovePending) << c.what;
        EXPECT_EQ(wire.Next(EncryptedSize(19)), c.expected) << c.what;
    }
}

TEST_F(ItemRequests, ASecondMoveWaitsForTheAnswerToTheFirst) {
    const ITEM sword = Item(1797, 0x1C, 32);
    EXPECT_FALSE(SendRequestEquipmentItem(0, 12, nullptr, 0, 40));
    // A refused null item must not set the flag, or the next move would be blocked with no answer
    // to free it.
    EXPECT_FALSE(g_bItemMovePending);
    ASSERT_TRUE(SendRequestEquipmentItem(0, 12, &sword, 0, 40));
    EXPECT_FALSE(SendRequestEquipmentItem(0, 13, &sword, 0, 41));
    EXPECT_EQ(wire.Next(EncryptedSize(19)).size(), 19u);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(ItemRequests, APurchaseWaitsForItsAnswerUnlessItCostNothing) {
    SendRequestBuy(5, 1000);
    SendRequestBuy(6, 1000);
    // The price doubles as the lock, so a price of 0 leaves it open and both 7 and 8 go out below.
    EXPECT_EQ(g_iBuyPendingPrice, 1000);
    EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x32, 5}));
    EXPECT_TRUE(wire.Quiet());
    g_iBuyPendingPrice = 0;  // the answer came
    SendRequestBuy(7, 0);
    SendRequestBuy(8, 0);
    EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x32, 7}));
    EXPECT_EQ(wire.Next(EncryptedSize(4)), (std::vector<uint8_t>{0xC1, 0x04, 0x32, 8}));
}

}  // namespace
