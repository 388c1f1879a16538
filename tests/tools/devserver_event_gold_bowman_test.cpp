// The dev server's golden archer: which window the talk opens, the gold tokens handed in (used up, paid
// and counted, each stored before the count is told) and the coupons (each worth a token, once).
#include "devserver_hero.h"

#include <cstring>

#include "devserver/items/bag.h"
#include "devserver/events/gold_bowman.h"

namespace {

class EntriesGoldBowman : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        ResetDevGoldBowman();
    }
    void TearDown() override {
        ResetDevGoldBowman();
        DevServerHero::TearDown();
    }
    static int TokensCarried() {
        int n = 0;
        for (const DevStoredItem& item : LoadDevItems("Fighter")) n += item.type == DEV_GOLD_TOKEN;
        return n;
    }
    // The window byte and the count of the talk's answer; -1 for none.
    static std::pair<int, int> Talk() {
        s_Sent.clear();
        TalkToDevGoldBowman(0);
        const auto answers = SentOf(0x94);
        if (answers.empty()) return {-1, -1};
        return {answers.back()[3], static_cast<int>(Dword(answers.back(), 4))};
    }
    // The count the hand-in's answer tells; -1 for none.
    static int HandIn(uint8_t bagSlot) {
        s_Sent.clear();
        const uint8_t fields[2] = {0, bagSlot};
        PacketReader r(fields, sizeof fields);
        EXPECT_TRUE(OnGoldTokenHandIn(0, r));
        const auto answers = SentOf(0x95);
        return answers.empty() ? -1 : static_cast<int>(Dword(answers.back(), 4));
    }
    static int Coupon(const char* text) {
        s_Sent.clear();
        uint8_t fields[15] = {};
        for (size_t i = 0; i < 12 && text[i]; ++i) fields[i + i / 4] = static_cast<uint8_t>(text[i]);
        PacketReader r(fields, sizeof fields);
        EXPECT_TRUE(OnGoldBowmanCoupon(0, r));
        const auto answers = SentOf(0x9D);
        return answers.empty() ? -1 : answers.back()[3];
    }
};

// Without a token the coupon window; with one the hand-in window and the hero's count; a token is
// taken from the bag slot it lies in only, and each one pays, stored before the count is told.
TEST_F(EntriesGoldBowman, HandedInTokensArePaidAndCounted) {
    EXPECT_EQ(Talk(), std::make_pair(2, 0));
    ASSERT_TRUE(InsertDevItem("Fighter", {DEV_FIRST_BAG_SLOT + 3, DEV_GOLD_TOKEN, 0, 1}));
    ASSERT_TRUE(InsertDevItem("Fighter", {DEV_FIRST_BAG_SLOT + 5, DEV_GOLD_TOKEN, 0, 1}));
    ASSERT_TRUE(InsertDevItem("Fighter", {DEV_FIRST_BAG_SLOT + 6, DEV_GOLD_TOKEN, 1, 1}));
    EXPECT_EQ(Talk(), std::make_pair(0, 0));
    EXPECT_EQ(HandIn(4), -1);  // nothing there
    EXPECT_EQ(HandIn(6), -1);  // a token of another level
    EXPECT_EQ(HandIn(3), 1);
    EXPECT_EQ(StoredAtFirst(0x95).zen, DEV_GOLD_TOKEN_ZEN);
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0x95)
            for (const DevStoredItem& item : f.items) EXPECT_NE(item.place, DEV_FIRST_BAG_SLOT + 3);
    EXPECT_EQ(Talk(), std::make_pair(0, 1));
    EXPECT_EQ(HandIn(3), -1);
    EXPECT_EQ(HandIn(5), 2);
    EXPECT_EQ(StoredAtFirst(0x95).zen, 2 * DEV_GOLD_TOKEN_ZEN);
    EXPECT_EQ(TokensCarried(), 1);
    EXPECT_EQ(Talk(), std::make_pair(2, 0));  // a token of another level is none to hand in
}

// A coupon is twelve digits whose sum is a multiple of ten; it is taken once, a hero takes one, and its
// token is in the store when the answer goes.
TEST_F(EntriesGoldBowman, ACouponIsWorthOneTokenOnce) {
    const struct {
        const char* coupon;
        int result;
        int tokens;
    } cases[] = {
        {"12345678901", DEV_COUPON_INVALID, 0},   // eleven
        {"12345678901A", DEV_COUPON_INVALID, 0},
        {"123456789012", DEV_COUPON_INVALID, 0},  // sum 48
        {"123456789014", DEV_COUPON_REGISTERED, 1},
        {"123456789014", DEV_COUPON_USED, 1},
        {"000000000055", DEV_COUPON_TAKEN, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coupon);
        EXPECT_EQ(Coupon(c.coupon), c.result);
        EXPECT_EQ(TokensCarried(), c.tokens);
    }
    Coupon("123456789014");
    ResetDevGoldBowman();
    ASSERT_EQ(Coupon("000000000055"), DEV_COUPON_REGISTERED);
    bool stored = false;
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0x9D)
            for (const DevStoredItem& item : f.items) stored = stored || item.type == DEV_GOLD_TOKEN;
    EXPECT_TRUE(stored);
}

}  // namespace
