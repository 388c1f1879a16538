// The dev server's jewel and combining NPCs: their talk answers, jewels bundled and bundles split with the
// zen they cost in one transaction before the answer, and the combining window's open and close.
#include "devserver/items/jewel_requests.h"

#include <string>
#include <vector>

#include "devserver/items/bag.h"
#include "devserver/events/zozavuz.h"
#include "devserver/items/lucky_coins.h"
#include "devserver/world/market_crossing.h"
#include "core/packet_reader.h"
#include "data/items/item_record.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kMixFunction = 3, kJewelFunction = 9, kSeedFunction = 24, kCoinFunction = 32, kMarketFunction = 37;
// Kinds run from 0 to 9. Each kind owns two neighbouring entries of GetJewelInfo: 2 * kind is the
// single jewel and 2 * kind + 1 its bundle, so kind 3 uses entries 6 and 7.
constexpr int kJewelKinds = 10;
constexpr int kBundleSizes = 3;  // of 10, 20 and 30 jewels
// The sub code goes back as the first byte of the 0xBC answer, and it also picks the wording of
// the log lines in Commit.
enum : uint8_t { kCombineSub = 0, kUnmixSub = 1 };
// The answers' results the client knows: 1 done; 0 failed; 4 too few jewels; 7 no room in the bag.
enum : uint8_t { kFailed = 0, kDone = 1, kTooFew = 4, kNoRoom = 7 };

void SendResult(int slot, uint8_t subCode, uint8_t result) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBC);
    e.AddByte(subCode, false).AddByte(result, false);
    SendToDevPlayer(slot, e);
}

// Combine and Unmix both ask this on each request, so an earlier talk answer alone does not let a
// change through.
bool AtCutter(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_JEWEL_CUTTER; }

// The change stored with the zen it costs, then answered; the bag and zen follow what the store holds.
void Commit(int slot, uint8_t subCode, const char* refusal, uint8_t refusedWith, const DevItemChange& change,
            DevProgress progress, uint32_t price) {
    const std::string name = DevPlayerName(slot);
    // Both callers refuse a price above the zen held, so this subtraction never takes more than
    // there is. On a refusal nothing is deducted.
    progress.zen -= refusal ? 0 : price;
    // The store is asked last, and only for a change without a refusal. If it fails, refusedWith
    // is kFailed, because the callers choose another code only along with a refusal of their own.
    if (!refusal && !CommitDevItemChange(name, change, progress)) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("jewels: %s of slot %d refused: %s", subCode == kCombineSub ? "bundling" : "splitting", slot, refusal);
        SendResult(slot, subCode, refusedWith);
        return;
    }
    // The running zen changes only after the commit, so a failed store leaves it as it was.
    SetDevPlayerZen(slot, progress.zen);
    LogEvent("jewels: %s %s %zu jewels for %u zen", name.c_str(), subCode == kCombineSub ? "bundles" : "splits",
             subCode == kCombineSub ? change.take.size() : change.put.size(), price);
    SendResult(slot, subCode, kDone);
    ResendDevInventory(slot);
    SendDevZen(slot, progress.zen);
}

// size is an index, not a count: 0, 1 and 2 stand for 10, 20 and 30 jewels. The bundle later
// carries the same number as its level, which Unmix reads back.
void Combine(int slot, int kind, int size) {
    DevProgress progress;
    const bool acting = DevPlayerProgressNow(slot, &progress) && AtCutter(slot);
    const bool known = kind < kJewelKinds && size < kBundleSizes;
    const int count = (size + 1) * 10;
    const int single = known ? GetJewelInfo(2 * kind, 1) : -1;
    DevItemChange change;
    std::vector<DevStoredItem> kept;
    int durability = 1;
    // A player who may not act gets an empty list, so nothing is taken and the refusal below
    // answers.
    for (const DevStoredItem& item : acting ? LoadDevItems(DevPlayerName(slot)) : std::vector<DevStoredItem>()) {
        // A jewel offered, laid out or placed elsewhere stays where it is held.
        const bool taken = item.place >= DEV_FIRST_BAG_SLOT && item.type == single && !DevItemHoldRefusal(slot, item) &&
                           static_cast<int>(change.take.size()) < count;
        // Takes matching jewels in the order of the list until count is reached; the surplus goes
        // to kept. With 23 free jewels and size 0, 10 are taken and 13 stay.
        if (taken) {
            change.take.push_back(item.place);
            // The bundle ends up with the durability of the last jewel taken.
            durability = item.durability;
        } else {
            kept.push_back(item);
        }
    }
    // Worked out before the size is judged, yet it cannot overflow: a request byte of 255 gives
    // 2560 jewels and 128,000,000 zen. For size 1 it is 20 * 50000 = 1,000,000.
    const uint32_t price = static_cast<uint32_t>(count) * DEV_JEWEL_PRICE_PER_JEWEL;
    if (known) change.put.push_back({0, GetJewelInfo(2 * kind + 1, 1), size, durability});
    // Only the kept items block cells, so the bundle may lie where the consumed jewels lay. The
    // place 0 given above is provisional until this finds the real one.
    const std::vector<int> places = known ? PlaceInDevBag(kept, change.put) : std::vector<int>();
    if (!places.empty()) change.put[0].place = places[0];
    const bool tooFew = static_cast<int>(change.take.size()) < count;
    const char* refusal = !acting               ? "not at the jewel NPC"
                          : !known              ? "no such jewel or bundle"
                          : tooFew              ? "too few jewels"
                          : price > progress.zen ? "too little zen"
                          : places.empty()      ? "no room for the bundle"
                                                : nullptr;
    // Follows the same precedence as the refusal text. Too little zen has no code of its own here
    // and is told as kFailed, even when the bag is full as well.
    const uint8_t refusedWith = !acting || !known                      ? kFailed
                                : tooFew                               ? kTooFew
                                : price <= progress.zen && places.empty() ? kNoRoom
                                                                       : kFailed;
    Commit(slot, kCombineSub, refusal, refusedWith, change, progress, price);
}

void Unmix(int slot, int kind, int level, int place) {
    DevProgress progress;
    const bool acting = DevPlayerProgressNow(slot, &progress) && AtCutter(slot);
    const int bundle = kind < kJewelKinds ? GetJewelInfo(2 * kind + 1, 1) : -1;
    const DevStoredItem* held = nullptr;
    std::vector<DevStoredItem> kept;
    // held points into this vector, so it must stay alive and unchanged until the function ends.
    const std::vector<DevStoredItem> items = acting ? LoadDevItems(DevPlayerName(slot)) : std::vector<DevStoredItem>();
    for (const DevStoredItem& item : items) {
        if (item.place == place && place >= DEV_FIRST_BAG_SLOT) held = &item;
        else kept.push_back(item);
    }
    // The level the client names must be the stored one, and the bound of three sizes keeps the
    // split at 30 jewels or fewer.
    const bool bundled = held && held->type == bundle && held->level == level && level < kBundleSizes &&
                         !DevItemHoldRefusal(slot, *held);
    DevItemChange change;
    if (bundled) {
        change.take.push_back(place);
        const DevStoredItem jewel{0, GetJewelInfo(2 * kind, 1), 0, held->durability};
        // A level 2 bundle gives (2 + 1) * 10 = 30 single jewels, each with the bundle's
        // durability.
        change.put.assign(static_cast<size_t>(level + 1) * 10, jewel);
    }
    // The bundle itself is not in kept, so its own cells count as free for the jewels.
    const std::vector<int> places = bundled ? PlaceInDevBag(kept, change.put) : std::vector<int>();
    for (size_t i = 0; i < places.size(); ++i) change.put[i].place = places[i];
    const char* refusal = !acting                       ? "not at the jewel NPC"
                          : !bundled                    ? "no such bundle there, or it is held"
                          : DEV_UNMIX_PRICE > progress.zen ? "too little zen"
                          : places.empty()              ? "no room for the jewels"
                                                        : nullptr;
    // No room is told only when the bundle is valid and the zen suffices; other refusals are
    // kFailed.
    const uint8_t refusedWith = refusal && bundled && places.empty() && DEV_UNMIX_PRICE <= progress.zen ? kNoRoom : kFailed;
    Commit(slot, kUnmixSub, refusal, refusedWith, change, progress, DEV_UNMIX_PRICE);
}

}  // namespace

int DevJewelTalkFunction(int npcType) {
    return npcType == DEV_MIX_MASTER     ? kMixFunction
           : npcType == DEV_JEWEL_CUTTER ? kJewelFunction
           : npcType == DEV_SEED_INVESTIGATOR ? kSeedFunction
           : npcType == DEV_COIN_KEEPER  ? kCoinFunction
           : npcType == DEV_MARKET_GUIDE ? kMarketFunction
                                         : -1;
}

// The seed investigator's grid is the combining grid too, for the socket combinations.
bool DevAtCombiningNpc(int slot) {
    // The combining grid asks this too, before it moves items, combines them or tells a rate.
    const int partner = DevTalkPartnerType(slot);
    return DevPlayerCanAct(slot) && (partner == DEV_MIX_MASTER || partner == DEV_SEED_INVESTIGATOR);
}

void TalkToDevJewelNpc(int slot, int function) {
    LogEvent("jewels: %s talks to the NPC of function %d", DevPlayerName(slot).c_str(), function);
    CStreamPacketEngine e;
    e.Init(0xC1, 0x30);
    e.AddByte(static_cast<uint8_t>(function), false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, e);
}

// [jewel kind][bundle size 0-2]: that many single jewels of the kind become one bundle.
bool OnJewelCombine(int slot, PacketReader& fields) {
    // The two declarators are evaluated in order, so the bytes are read as they lie in the
    // request.
    const uint8_t kind = fields.Byte(), size = fields.Byte();
    if (fields.Overrun()) return false;
    Combine(slot, kind, size);
    return true;
}

// [jewel kind][bundle level][wire slot]: the bundle there becomes its single jewels.
bool OnJewelUnmix(int slot, PacketReader& fields) {
    const uint8_t kind = fields.Byte(), level = fields.Byte(), place = fields.Byte();
    // False is only for a request that is too short; a refused split has been answered and returns
    // true.
    if (fields.Overrun()) return false;
    Unmix(slot, kind, level, place);
    return true;
}

// No fields: the combining window opened; the answer carries the bonus rate a held ZozAvuz defence earned.
bool OnMixWindowOpen(int slot, PacketReader&) {
    if (!DevAtCombiningNpc(slot)) {
        LogEvent("jewels: combining window of slot %d opened away from the NPC", slot);
        // Nothing is sent back here, but the request counts as handled.
        return true;
    }
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBD);
    e.AddByte(0x09, false).AddByte(DevZozavuzMixBonus(), false);
    SendToDevPlayer(slot, e);
    return true;
}

// No fields: the combining window closed, the talk ends.
bool OnMixExit(int slot, PacketReader&) {
    // Needs no NPC check and sends no answer.
    ForgetDevTalk(slot);
    return true;
}
