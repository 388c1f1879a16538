// The dev server's personal shops: an item priced and laid out, the shop opened under a title, viewed and
// bought by another player in one transaction; a player coming into view learns the title; a shop whose
// owner leaves gives nothing away.
#include "devserver_personal_shops.h"

namespace {

// Slot 0 is Fighter, the seller with 500 zen, and slot 1 is Trader, the buyer with 100. The first
// price, 150, is beyond the buyer and the second, 80, is within reach, so one test covers a
// refused and a granted purchase.
TEST_F(DevServerPersonalShop, APricedItemIsViewedAndSoldOnceWithItsZenInOneTransaction) {
    On(0, OnShopOpen, Title("Blades"));
    EXPECT_EQ(Shop(0, 0x02).back()[4], 0) << "an empty shop does not open";
    On(1, OnShopView, Seller());
    EXPECT_EQ(Shop(1, 0x05).back()[5], 3) << "no shop to view";
    ASSERT_NO_FATAL_FAILURE(OpenBladeShop(150));
    ASSERT_EQ(Shop(1, 0x10).size(), 1u) << "the title is told to those in view";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&Shop(1, 0x10)[0][6])), "Blades");

    On(1, OnShopView, Seller());
    const std::vector<uint8_t> list = Shop(1, 0x05).back();
    // A head of 55 bytes, whose last byte is the item count, then 20 bytes for the one item: its
    // wire slot at 55, the item bytes from 56 and the price in the last four, at 71.
    ASSERT_EQ(list.size(), 55u + 20u);
    EXPECT_EQ(list[5], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&list[18])), "Blades");
    EXPECT_EQ(list[54], 1) << "one item";
    EXPECT_EQ(list[55], 204);
    EXPECT_EQ(GetItemTypeFromBytes(&list[56]), kBlade);
    EXPECT_EQ(Dword(list, 71), 150u);

    On(1, OnShopBuy, Seller(204));
    EXPECT_EQ(Shop(1, 0x06).back()[4], 7) << "150 zen asked of a buyer with 100";
    // The stored slot is still 12: laying the blade out at 204 does not rewrite where it stands in
    // the bag.
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{12, kBlade, 20}}));
    On(0, OnShopSetPrice, Price(204, 80));
    EXPECT_EQ(Shop(0, 0x01).back()[4], 0) << "no new price while the shop is open";
    // An open shop takes no new price, so going from 150 to 80 means closing, pricing and opening
    // again. The blade stays laid out at 204 meanwhile.
    On(0, OnShopClose, {});
    ASSERT_EQ(Shop(1, 0x03).size(), 1u) << "the closing is told to those in view";
    On(0, OnShopSetPrice, Price(204, 80));
    EXPECT_EQ(Shop(0, 0x01).back()[4], 1);
    On(0, OnShopOpen, Title("Blades"));

    On(1, OnShopBuy, Seller(204));
    const std::vector<uint8_t> bought = Shop(1, 0x06).back();
    ASSERT_EQ(bought.size(), 20u);
    EXPECT_EQ(bought[4], 1);
    EXPECT_EQ(GetItemTypeFromBytes(&bought[7]), kBlade);
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{}));
    const std::vector<std::vector<int>> trader = Carried("Trader");
    ASSERT_EQ(trader.size(), 2u);
    EXPECT_EQ(trader[1], (std::vector<int>{bought[19], kBlade, 20})) << "in the bag slot the answer names";
    EXPECT_EQ(Zen("Fighter"), 500u + 80u);
    EXPECT_EQ(Zen("Trader"), 100u - 80u);
    EXPECT_EQ(To(0, 0x28).back()[3], 204) << "the seller's shop cell empties";
    // The item rows captured with the answer are checked, so a sale told before it was stored
    // would still show the blade. The test for 1 in byte 4 passes over the earlier refusal, which
    // has 7 there.
    for (const SentFrame& f : s_Sent)
        if (f.slot == 1 && f.bytes[0] == 0xC1 && f.bytes[2] == 0x3F && f.bytes[3] == 0x06 && f.bytes[4] == 1) {
            EXPECT_TRUE(f.items.empty()) << "Fighter's blade left the store before the answer";
        }
    // Trader has 20 zen left against a price of 80, yet the answer is 6 and not the 7 of too
    // little zen: the closed shop decides first.
    On(1, OnShopBuy, Seller(204));
    EXPECT_EQ(Shop(1, 0x06).back()[4], 6) << "sold once; the empty shop closed";
    EXPECT_EQ(Carried("Trader").size(), 2u);
}

TEST_F(DevServerPersonalShop, AnOpenShopKeepsItsItemsTellsNewcomersItsTitleAndGivesNothingAwayWhenItsOwnerLeaves) {
    On(0, OnShopSetPrice, Price(12, 40));
    Move(0, 0, 12, DEV_SHOP_WINDOW, 204);
    Move(0, DEV_SHOP_WINDOW, 204, 0, 30);
    EXPECT_EQ(To(0, 0x24).back()[4], 30);
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{30, kBlade, 20}}));
    On(0, OnShopOpen, Title("Blades"));
    EXPECT_EQ(Shop(0, 0x02).back()[4], 0) << "nothing laid out any more";
    On(0, OnShopSetPrice, Price(30, 40));
    Move(0, 0, 30, DEV_SHOP_WINDOW, 205);
    On(0, OnShopOpen, Title("Blades"));
    ASSERT_EQ(Shop(0, 0x02).back()[4], 1);
    Move(0, DEV_SHOP_WINDOW, 205, 0, 12);
    EXPECT_EQ(To(0, 0x24).back()[3], 0xFF) << "an open shop keeps its items";
    // A player coming into view learns the open shop's title.
    DevPlayerState at{};
    ASSERT_TRUE(DevPlayerStateOf(1, &at));
    const auto stepTo = [](int x, int y) {
        const uint8_t fields[2] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
        PacketReader r(fields, sizeof(fields));
        // A failed assertion leaves the lambda, not the test, so the loops below rely on their
        // bounds on x to end.
        ASSERT_TRUE(OnPosition(1, r));
    };
    int x = at.x;
    while (DevPlayerSees(1, 0) && x < at.x + 40) stepTo(++x, at.y);
    ASSERT_FALSE(DevPlayerSees(1, 0)) << "Trader walked out of view";
    // Trader was already in view when the shop opened, so the 0x00 list must first come from
    // walking back in.
    EXPECT_TRUE(Shop(1, 0x00).empty());
    while (!DevPlayerSees(1, 0) && x > at.x) stepTo(--x, at.y);
    ASSERT_EQ(Shop(1, 0x00).size(), 1u);
    const std::vector<uint8_t> titles = Shop(1, 0x00)[0];
    ASSERT_EQ(titles.size(), 5u + 1u + 2u + 36u);
    EXPECT_EQ(titles[5], 1);
    EXPECT_EQ(titles[6] << 8 | titles[7], DevPlayerKey(0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&titles[8])), "Blades");
    OnWorldConnectionClosed(0);
    ASSERT_EQ(Shop(1, 0x03).size(), 1u);
    On(1, OnShopBuy, Seller(205));
    EXPECT_EQ(Shop(1, 0x06).back()[4], 6);
    // The blade was laid out from bag slot 30 to 205, and its row still says 30 after the owner
    // has left.
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{30, kBlade, 20}}));
    EXPECT_EQ(Carried("Trader").size(), 1u);
}

// A laid-out item is its own row: it stays where it was laid out from, and a purchase gives the buyer that
// row, never what stands in its cell later (here a draught put where the blade stood).
TEST_F(DevServerPersonalShop, APurchaseTakesTheRowLaidOutAndNoOther) {
    ASSERT_NO_FATAL_FAILURE(OpenBladeShop(80));
    Move(0, 0, 12, 0, 20);
    EXPECT_EQ(To(0, 0x24).back(), PaddedAnswer(0x24, {0xFF}, 17)) << "a laid-out item moved in the bag";
    Drop(125, 126, 12);
    EXPECT_EQ(To(0, 0x23).back(), (std::vector<uint8_t>{0xC1, 5, 0x23, 0, 12})) << "a laid-out item dropped";
    EXPECT_NE(Log().find("laid out in the personal shop"), std::string::npos);
    // A pick-up into the blade's cell, had the blade left it.
    const bool draughtIn = InsertDevItem("Fighter", {12, kDraught, 0, 3});
    EXPECT_FALSE(draughtIn) << "the blade's cell was free";
    On(1, OnShopBuy, Seller(204));
    EXPECT_EQ(Shop(1, 0x06).back()[4], 1);
    // The expected rows follow what the insert did, so the check of which row was sold still holds
    // its meaning if the draught did get into slot 12.
    const std::vector<std::vector<int>> fighter = draughtIn ? std::vector<std::vector<int>>{{12, kDraught, 3}}
                                                            : std::vector<std::vector<int>>{};
    EXPECT_EQ(Carried("Fighter"), fighter);
    EXPECT_EQ(Carried("Trader"), (std::vector<std::vector<int>>{{12, kDraught, 3}, {13, kBlade, 20}}));
}

}  // namespace
