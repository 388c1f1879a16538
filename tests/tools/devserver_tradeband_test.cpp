// The dev server's personal shops as the players looking into them see them: the seller told of a sale,
// the viewers given the list again, and a viewer's window told when the shop it looks into closes; the
// warehouse window emptied before its list and told its lock state.
#include "devserver_personal_shops.h"

#include <string>

#include "devserver/items/shop_requests.h"

namespace {

class TradeBandShopViewers : public DevServerPersonalShop {};

TEST_F(TradeBandShopViewers, ASaleTellsTheSellerTheBuyerAndGivesTheViewersTheListAgainBeforeTheEmptyShopCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenBladeShop(60));
    On(1, OnShopBuy, Seller(204));
    ASSERT_EQ(Shop(1, 0x06).back()[4], 1) << "bought without a look into the shop";
    EXPECT_TRUE(Shop(0, 0x08).size() == 1 && Shop(1, 0x13).empty() && Shop(1, 0x12).empty())
        << "told once; a buyer who never looked in is given no list and no closing view";

    s_Sent.clear();
    ASSERT_TRUE(InsertDevItem("Fighter", {12, kBlade, 0, 20}));
    ASSERT_NO_FATAL_FAILURE(OpenBladeShop(20));
    On(1, OnShopView, Seller());
    On(1, OnShopBuy, Seller(204));
    ASSERT_EQ(Shop(1, 0x06).back()[4], 1);
    const std::vector<std::vector<uint8_t>> sold = Shop(0, 0x08);
    ASSERT_EQ(sold.size(), 1u);
    ASSERT_EQ(sold[0].size(), 15u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sold[0][5]), 6), "Trader");
    EXPECT_TRUE(Shop(1, 0x08).empty()) << "only the seller hears of it";
    const std::vector<std::vector<uint8_t>> again = Shop(1, 0x13);
    ASSERT_EQ(again.size(), 1u);
    ASSERT_EQ(again[0].size(), 55u);
    EXPECT_EQ(again[0][5], 1);
    EXPECT_EQ(again[0][54], 0) << "the sold blade is no longer listed";
    ASSERT_EQ(Shop(1, 0x12).size(), 1u) << "the sold-out shop closes the view";
    size_t list = 0, closed = 0;
    for (size_t i = 0; i < s_Sent.size(); ++i) {
        const SentFrame& f = s_Sent[i];
        if (f.slot != 1) continue;
        if (f.bytes[0] == 0xC2 && f.bytes[3] == 0x3F && f.bytes[4] == 0x13) list = i;
        if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x3F && f.bytes[3] == 0x12) closed = i;
    }
    EXPECT_LT(list, closed) << "the list comes while the view is still open";
}

TEST_F(TradeBandShopViewers, AClosingShopTellsOnlyThoseStillLookingIntoIt) {
    ASSERT_NO_FATAL_FAILURE(OpenBladeShop(40));
    On(0, OnShopClose, {});
    EXPECT_TRUE(Shop(1, 0x12).empty()) << "Trader never looked in";
    const std::vector<uint8_t> title = Title("Blades");
    On(0, OnShopOpen, title);
    On(1, OnShopView, Seller());
    ASSERT_EQ(Shop(1, 0x05).back()[5], 1);
    On(0, OnShopClose, {});
    const std::vector<std::vector<uint8_t>> closed = Shop(1, 0x12);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].size(), 4u);
    EXPECT_TRUE(Shop(0, 0x12).empty()) << "the owner closed it himself";
    On(0, OnShopOpen, title);
    On(0, OnShopClose, {});
    EXPECT_EQ(Shop(1, 0x12).size(), 1u) << "a view once closed is not told again";
    On(0, OnShopOpen, title);
    On(1, OnShopView, Seller());
    OnWorldConnectionClosed(0);
    EXPECT_EQ(Shop(1, 0x12).size(), 2u) << "an owner who leaves closes the view too";
}

class TradeBandWarehouse : public DevServerHero {};

TEST_F(TradeBandWarehouse, TheGridIsEmptiedBeforeItsListAndToldItHasNoLock) {
    s_Sent.clear();
    std::vector<uint8_t> keeper = {kKeeper >> 8, kKeeper & 0xFF};
    PacketReader talk(keeper.data(), keeper.size());
    ASSERT_TRUE(OnTalk(0, talk));
    std::vector<int> order;  // the opcodes to the hero in turn
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0) order.push_back(f.bytes[0] == 0xC2 ? f.bytes[3] : f.bytes[2]);
    EXPECT_EQ(order, (std::vector<int>{0x30, 0x82, 0x31, 0x81, 0x83}));
    EXPECT_EQ(SentOf(0x82).back(), (std::vector<uint8_t>{0xC1, 3, 0x82}));
    EXPECT_EQ(SentOf(0x83).back(), (std::vector<uint8_t>{0xC1, 6, 0x83, 0, 0, 1})) << "no lock, page 0 of 1";
}

}  // namespace
