// The dev server's golden archer: an NPC of the town who takes gold tokens in, one at a time, paying for
// each and counting them, and who registers coupons, each worth a gold token.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_GOLD_BOWMAN_NPC = 235;
constexpr int DEV_GOLD_TOKEN = 14 * 512 + 21;
constexpr uint32_t DEV_GOLD_TOKEN_ZEN = 20000;  // paid for each token handed in

// The coupon answer's results, as the client words them.
enum DevCouponResult : uint8_t {
    DEV_COUPON_REGISTERED = 0,
    DEV_COUPON_INVALID = 1,
    DEV_COUPON_USED = 2,
    DEV_COUPON_FAILED = 4,
    DEV_COUPON_TAKEN = 5,
};

// The counts and the coupons used are forgotten.
void ResetDevGoldBowman();
// The talk's answer (C1 94): the hand-in window with the hero's count when it carries a gold token, else
// the coupon window.
void TalkToDevGoldBowman(int slot);
// The request handlers of the table (see requests.h): the hand-in (C1 95, [0][bag slot of the token]),
// the coupon (C1 9D, three groups of four characters each closed by a 0) and the closed event window
// (C1 97, no fields).
bool OnGoldTokenHandIn(int slot, PacketReader& fields);
bool OnGoldBowmanCoupon(int slot, PacketReader& fields);
bool OnEventWindowClosed(int slot, PacketReader& fields);
