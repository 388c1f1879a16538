// The dev server's trade between two players: the request and its answer, offers of items and zen, both
// acceptances and the exchange in one transaction; a trade that ends otherwise moves nothing.
#include "devserver_two_heroes.h"

#include <functional>

#include "devserver/items/shop_requests.h"
#include "devserver/items/storage_requests.h"
#include "devserver/items/trade_requests.h"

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
    // The rows of the type both heroes carry.
    static size_t Count(int type) {
        size_t n = 0;
        for (const char* name : {"Fighter", "Trader"})
            for (const DevStoredItem& i : LoadDevItems(name)) n += i.type == type;
        return n;
    }
    // The times the log tells a refusal for the reason.
    size_t Refusals(const std::string& reason) const {
        const std::string log = Log();
        size_t n = 0;
        for (size_t at = log.find(reason); at != std::string::npos; at = log.find(reason, at + 1)) ++n;
        return n;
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

// An offer is the item's own row: while offered it is not moved, dropped, stored, sold or used, and the
// exchange gives the partner that row, never what stands in its cell later (here a draught put where the
// blade stood).
TEST_F(DevServerTrade, AnOfferedItemIsHeldAndTheExchangeMovesExactlyItsRow) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Move(0, 0, 12, 1, 0);
    Move(1, 0, 12, 1, 0);
    struct Attempt {
        const char* what;
        int slot;
        std::function<void()> act;
        std::vector<uint8_t> refused;  // the last answer of its opcode
    };
    const Attempt attempts[] = {
        {"a bag move", 0, [] { Move(0, 0, 12, 0, 20); }, PaddedAnswer(0x24, {0xFF}, 17)},
        {"a drop", 0, [] { Drop(125, 126, 12); }, {0xC1, 5, 0x23, 0, 12}},
        {"a move into the warehouse", 0,
         [] {
             On(0, OnTalk, {kKeeper >> 8, kKeeper & 0xFF});
             Move(0, 0, 12, DEV_STORAGE_WINDOW, 0);
         },
         PaddedAnswer(0x24, {0xFF}, 17)},
        {"a sale", 0,
         [] {
             On(0, OnTalk, {kNpc >> 8, kNpc & 0xFF});
             On(0, OnSell, {12});
         },
         {0xC1, 8, 0x33, 0, 0, 0, 0, 0}},
        {"a drink of the offered draught", 1, [] { On(1, OnUseItem, {12, 0, 0}); }, PaddedAnswer(0x26, {0xFD}, 20)},
    };
    const std::vector<std::vector<int>> carried[2] = {Carried("Fighter"), Carried("Trader")};
    size_t refusals = 0;
    for (const Attempt& a : attempts) {
        a.act();
        ASSERT_FALSE(To(a.slot, a.refused[2]).empty()) << a.what;
        EXPECT_EQ(To(a.slot, a.refused[2]).back(), a.refused) << a.what;
        EXPECT_EQ(Carried("Fighter"), carried[0]) << a.what;
        EXPECT_EQ(Carried("Trader"), carried[1]) << a.what;
        EXPECT_EQ(Refusals("offered in a trade"), ++refusals) << a.what << " not logged";
        On(0, OnCloseTalk, {});
    }
    // A pick-up into the blade's cell, had the blade left it.
    const bool draughtIn = InsertDevItem("Fighter", {12, kDraught, 0, 3});
    const size_t blades = Count(kBlade), draughts = Count(kDraught);
    On(0, OnTradeAccept, {1});
    On(1, OnTradeAccept, {1});
    EXPECT_EQ(To(0, 0x3D).back()[3], 1);
    EXPECT_EQ(Count(kBlade), blades) << "a blade made";
    EXPECT_EQ(Count(kDraught), draughts) << "a draught lost";
    EXPECT_EQ(Carried("Fighter"), (std::vector<std::vector<int>>{{12, kDraught, 3}}));
    EXPECT_EQ(Carried("Trader"), (std::vector<std::vector<int>>{{12, kBlade, 20}}));
    EXPECT_FALSE(draughtIn) << "the blade's cell was free";
}

}  // namespace
