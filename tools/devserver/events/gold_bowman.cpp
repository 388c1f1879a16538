// The dev server's golden archer: the hand-in of gold tokens (each paid and counted) and the coupons
// (twelve digits whose sum is a multiple of ten, each taken once, worth a gold token).
#include "devserver/events/gold_bowman.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kHandInWindow = 0, kCouponWindow = 2;
// A coupon travels as 12 / 4 = 3 groups; the answer's text field has a fixed width of 64 bytes.
constexpr size_t kCouponChars = 12, kCouponGroup = 4, kAnswerBytes = 64;
constexpr int16_t kNoNpcInfo = -1;

// By character name: the tokens each handed in since the server started, and who took a coupon's token.
std::map<std::string, int32_t> s_HandedIn;
// Keyed by the twelve digits, whoever entered them. This set and the next are held in memory only
// and grow only when a coupon has paid out.
std::set<std::string> s_UsedCoupons;
std::set<std::string> s_CouponTakers;

// Worn items and tokens of another level don't count. The place is written only when the result is
// true.
bool CarriesToken(const std::string& name, int* place) {
    for (const DevStoredItem& item : LoadDevItems(name))
        if (item.place >= DEV_FIRST_BAG_SLOT && item.type == DEV_GOLD_TOKEN && item.level == 0) {
            *place = item.place;
            return true;
        }
    return false;
}

void SendCount(int slot, int32_t count) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0x95);
    f.AddByte(0, false).AddDword(static_cast<uint32_t>(count), false);
    SendToDevPlayer(slot, f);
}

void SendCouponAnswer(int slot, uint8_t result, const std::string& line) {
    CStreamPacketEngine f;
    f.Init(0xC1, 0x9D);
    f.AddByte(result, false);
    // At least one zero byte always follows the text: a line of 28 characters is padded with 36,
    // and one of 80 is cut to 63 and padded with 1.
    const size_t n = std::min(line.size(), kAnswerBytes - 1);
    f.AddData(line.data(), n, false);
    f.AddZeros(kAnswerBytes - n, false);
    SendToDevPlayer(slot, f);
}

// 123456789005 sums to 50 and passes; 123456789004 sums to 49 and fails.
bool ValidCoupon(const std::string& coupon) {
    if (coupon.size() != kCouponChars) return false;
    int sum = 0;
    for (char c : coupon) {
        // The cast matters: isdigit is undefined for a negative char, which a byte above 127 can
        // become.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        sum += c - '0';
    }
    return sum % 10 == 0;
}

// A token into the first free bag cell, stored; false when there is no room or the store refused.
bool GiveToken(int slot, const std::string& name) {
    // The cells are taken before the item is stored, so a refused insert must release them again.
    // The cell counts from the start of the bag, the stored place from DEV_FIRST_BAG_SLOT below
    // it.
    const int cell = PutInDevBag(slot, DEV_GOLD_TOKEN);
    if (cell < 0) return false;
    if (!InsertDevItem(name, {DEV_FIRST_BAG_SLOT + cell, DEV_GOLD_TOKEN, 0, 1})) {
        ReleaseDevBagCells(slot, cell, DEV_GOLD_TOKEN);
        return false;
    }
    ResendDevInventory(slot);
    return true;
}

}  // namespace

// After this, coupons already used and characters already paid are accepted again, and counts
// restart at 1.
void ResetDevGoldBowman() {
    s_HandedIn.clear();
    s_UsedCoupons.clear();
    s_CouponTakers.clear();
}

void TalkToDevGoldBowman(int slot) {
    if (!DevPlayerCanAct(slot)) return;
    const std::string name = DevPlayerName(slot);
    int place = 0;
    const bool token = CarriesToken(name, &place);
    CStreamPacketEngine f;
    f.Init(0xC1, 0x94);
    f.AddByte(token ? kHandInWindow : kCouponWindow, false);
    // The count is looked up only for a token carrier, since operator[] would add an entry for
    // everyone else who talks.
    f.AddDword(static_cast<uint32_t>(token ? s_HandedIn[name] : 0), false);
    for (int i = 0; i < 3; ++i) f.AddWord(static_cast<uint16_t>(kNoNpcInfo), false);
    SendToDevPlayer(slot, f);
    LogEvent("gold bowman: %s opens the %s window", name.c_str(), token ? "hand-in" : "coupon");
}

bool OnGoldTokenHandIn(int slot, PacketReader& fields) {
    fields.Byte();
    const uint8_t bagSlot = fields.Byte();
    // False is kept for a packet that is too short; a refused hand-in still returns true.
    if (fields.Overrun()) return false;
    if (!DevPlayerCanAct(slot)) return true;
    const std::string name = DevPlayerName(slot);
    // The client's byte counts from the first bag cell, so 0 means DEV_FIRST_BAG_SLOT and no worn
    // item can be named.
    const int place = DEV_FIRST_BAG_SLOT + bagSlot;
    bool token = false;
    for (const DevStoredItem& item : LoadDevItems(name))
        if (item.place == place && item.type == DEV_GOLD_TOKEN && item.level == 0) token = true;
    // The order matters: the item is used up only once it is known to be a token, and counted and
    // paid only once it is gone.
    if (!token || !UseUpDevPlayerItem(slot, place)) {
        LogEvent("gold bowman: hand-in of %s refused: no gold token in bag cell %d", name.c_str(), bagSlot);
        return true;
    }
    const int32_t count = ++s_HandedIn[name];
    if (!PayDevPlayerZen(slot, DEV_GOLD_TOKEN_ZEN)) LogEvent("gold bowman: %s could not be paid", name.c_str());
    LogEvent("gold bowman: %s hands in a gold token, %d in all", name.c_str(), count);
    SendCount(slot, count);
    return true;
}

bool OnGoldBowmanCoupon(int slot, PacketReader& fields) {
    std::string coupon;
    for (size_t group = 0; group < kCouponChars / kCouponGroup; ++group) {
        for (size_t i = 0; i < kCouponGroup; ++i) {
            const char c = static_cast<char>(fields.Byte());
            // Zero bytes are dropped, so groups of 4, 2 and 4 digits give 10 characters, which
            // ValidCoupon refuses by length.
            if (c) coupon += c;
        }
        // One byte follows each group, the last included: 15 bytes are read in all.
        fields.Byte();
    }
    if (fields.Overrun()) return false;
    if (!DevPlayerCanAct(slot)) return true;
    const std::string name = DevPlayerName(slot);
    uint8_t result = DEV_COUPON_REGISTERED;
    // GiveToken comes last because it changes the bag; the checks before it only look.
    if (!ValidCoupon(coupon)) result = DEV_COUPON_INVALID;
    else if (s_UsedCoupons.count(coupon)) result = DEV_COUPON_USED;
    else if (s_CouponTakers.count(name)) result = DEV_COUPON_TAKEN;
    else if (!GiveToken(slot, name)) result = DEV_COUPON_FAILED;
    // Recorded only once the token is stored, so a full bag leaves both the coupon and the
    // character free to try again.
    if (result == DEV_COUPON_REGISTERED) {
        s_UsedCoupons.insert(coupon);
        s_CouponTakers.insert(name);
    }
    LogEvent("gold bowman: %s registers coupon %s: result %d", name.c_str(), coupon.c_str(), result);
    SendCouponAnswer(slot, result, result == DEV_COUPON_REGISTERED ? "A gold token is in your bag." : "");
    return true;
}

bool OnEventWindowClosed(int slot, PacketReader&) {
    if (DevPlayerInWorld(slot)) LogEvent("gold bowman: %s closes the event window", DevPlayerName(slot).c_str());
    return true;
}
