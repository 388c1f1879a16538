// The dev server's trade between two players: the request and its answer, offers of items and zen, both
// acceptances and the exchange in one transaction; a trade that ends otherwise moves nothing.
#include "devserver_two_heroes.h"

#include "devserver/trade_requests.h"

namespace {

class DevServerTrade : public DevServerTwoHeroes {
protected:
    void Open() {
        On(0, OnTradeRequest, {static_cast<uint8_t>(m_OtherKey >> 8), static_cast<uint8_t>(m_OtherKey)});
        ASSERT_EQ(To(1, 0x36).size(), 1u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&To(1, 0x36)[0][3])), "Fighter");
        On(1, OnTradeAnswer, {1});
        ASSERT_EQ(To(0, 0x37).size(), 1u);
        EXPECT_EQ(To(0, 0x37)[0][3], 1);
        EXPECT_EQ(To(0, 0x37)[0][14], 7) << "the partner's level";
        ASSERT_EQ(To(1, 0x37).size(), 1u);
    }
};

// Each side offers, a change of an offer takes back both acceptances, and only both together exchange:
// the store then holds each item with its new owner and both zens, when the end is told.
TEST_F(DevServerTrade, BothAcceptancesExchangeItemsAndZenInOneStep) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Move(0, 0, 12, 1, 0);
    EXPECT_EQ(To(0, 0x24).back()[3], 1);
    ASSERT_EQ(To(1, 0x39).size(), 1u);
    EXPECT_EQ(GetItemTypeFromBytes(&To(1, 0x39)[0][4]), kBlade);
    Move(1, 0, 12, 1, 0);
    On(0, OnTradeZen, {0, 200, 0, 0, 0});
    EXPECT_EQ(To(0, 0x3A).back(), (std::vector<uint8_t>{0xC1, 4, 0x3A, 1}));
    EXPECT_EQ(Dword(To(1, 0x3B).back(), 4), 200u);
    On(1, OnTradeZen, {0, 101, 0, 0, 0});
    EXPECT_EQ(To(1, 0x3A).back(), (std::vector<uint8_t>{0xC1, 4, 0x3A, 0})) << "more zen than it carries";
    On(0, OnTradeAccept, {1});
    EXPECT_EQ(To(1, 0x3C).back(), (std::vector<uint8_t>{0xC1, 4, 0x3C, 1}));
    On(1, OnTradeZen, {0, 50, 0, 0, 0});
    EXPECT_EQ(To(1, 0x3C).back(), (std::vector<uint8_t>{0xC1, 4, 0x3C, 0})) << "the changed offer kept the acceptance";
    On(1, OnTradeAccept, {1});
    EXPECT_TRUE(To(0, 0x3D).empty()) << "exchanged on one acceptance";
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{12, kBlade, 20}}));
    On(0, OnTradeAccept, {1});
    for (int slot : {0, 1}) {
        ASSERT_EQ(To(slot, 0x3D).size(), 1u) << slot;
        EXPECT_EQ(To(slot, 0x3D)[0][3], 1) << slot;
    }
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{12, kDraught, 3}}));
    EXPECT_EQ(Carried("Trader"), (std::vector<std::vector<int>>{{12, kBlade, 20}}));
    EXPECT_EQ(Zen("Fighter"), 500u - 200u + 50u);
    EXPECT_EQ(Zen("Trader"), 100u - 50u + 200u);
    for (const SentFrame& f : s_Sent)
        if (f.bytes[0] == 0xC1 && f.bytes[2] == 0x3D) {
            EXPECT_EQ(f.items.front().type, kDraught) << "told before the store";
        }
}

// A partner who leaves, a cancel or a refusal ends the trade with every item where it was; an offer taken
// back returns to the cell asked.
TEST_F(DevServerTrade, ATradeThatEndsOtherwiseMovesNothing) {
    On(0, OnTradeRequest, {static_cast<uint8_t>(m_OtherKey >> 8), static_cast<uint8_t>(m_OtherKey)});
    On(1, OnTradeAnswer, {0});
    EXPECT_EQ(To(0, 0x37).back(), PaddedAnswer(0x37, {0}, 20));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Open());
    Move(0, 0, 12, 1, 0);
    Move(0, 1, 0, 0, 20);
    EXPECT_EQ(To(0, 0x24).back()[3], 0);
    EXPECT_EQ(To(0, 0x24).back()[4], 20);
    EXPECT_EQ(To(1, 0x38).back(), (std::vector<uint8_t>{0xC1, 4, 0x38, 0}));
    Move(0, 0, 20, 1, 3);
    Move(1, 0, 12, 1, 0);
    On(1, OnTradeCancel, {});
    for (int slot : {0, 1}) EXPECT_EQ(To(slot, 0x3D).back()[3], 0) << slot;
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{20, kBlade, 20}}));
    EXPECT_EQ(Carried("Trader"), (std::vector<std::vector<int>>{{12, kDraught, 3}}));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Open());
    Move(0, 0, 20, 1, 0);
    On(0, OnTradeAccept, {1});
    OnWorldConnectionClosed(1);
    EXPECT_EQ(To(0, 0x3D).back()[3], 0);
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{20, kBlade, 20}}));
    EXPECT_EQ(Zen("Fighter"), 500u);
    // The blade's cells are the bag's again: a move there goes.
    Move(0, 0, 20, 0, 12);
    EXPECT_EQ(To(0, 0x24).back()[3], 0);
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{12, kBlade, 20}}));
}

}  // namespace
