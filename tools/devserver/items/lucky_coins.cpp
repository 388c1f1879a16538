// The dev server's coin keeper: the registered count, a coin registered, coins exchanged for a prize.
#include "devserver/items/lucky_coins.h"

#include <string>
#include <vector>

#include "core/packet_reader.h"
#include "devserver/items/bag.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/shops.h"
#include "devserver/request_log.h"
#include "devserver/store/cash_shop_store.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"
#include "net/packet_builder.h"

namespace {

constexpr uint8_t kCountSub = 0x0B, kRegisterSub = 0x0C, kExchangeSub = 0x0D;
// The answers' results the client knows: registering 1 done, 0 no coin, 100 the limit reached;
// exchanging 1 done, 0 too few coins, 2 no room for the prize.
enum : uint8_t { kNoCoin = 0, kDone = 1, kNoRoom = 2, kOverLimit = 100 };

bool AtKeeper(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_COIN_KEEPER; }

void AddDword(CStreamPacketEngine& e, uint32_t v) {
    for (int b = 0; b < 4; ++b) e.AddByte(static_cast<uint8_t>(v >> (8 * b)), false);
}

// The coins of the bag that are free to go, lowest cell first, at most `wanted` of them; the rest kept.
std::vector<int> FreeCoins(int slot, const std::vector<DevStoredItem>& items, size_t wanted,
                           std::vector<DevStoredItem>* kept) {
    std::vector<int> places;
    for (const DevStoredItem& item : items) {
        const bool taken = item.place >= DEV_FIRST_BAG_SLOT && item.type == DEV_LUCKY_COIN &&
                           !DevItemHoldRefusal(slot, item) && places.size() < wanted;
        if (taken) places.push_back(item.place);
        else if (kept) kept->push_back(item);
    }
    return places;
}

}  // namespace

int DevLuckyCoinPrize(uint32_t coins) {
    // A stone of fortune, a jewel of harmony, the feather wings (3 x 2 cells, so a full bag may lack room).
    return coins == 10 ? 7181 : coins == 20 ? 7210 : coins == 30 ? 6144 : -1;
}

// No fields: [count, 32-bit] at 4.
bool OnLuckyCoinCount(int slot, PacketReader&) {
    if (!AtKeeper(slot)) {
        LogEvent("coins: count of slot %d refused: not at the coin keeper", slot);
        return true;
    }
    const int64_t count = LoadDevLuckyCoins(LoadDevAccountOf(DevPlayerName(slot)));
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBF);
    e.AddByte(kCountSub, false);
    AddDword(e, static_cast<uint32_t>(count));
    SendToDevPlayer(slot, e);
    return true;
}

// No fields: one coin of the bag registered. [result] at 4, [count, 32-bit] at 8.
bool OnLuckyCoinRegister(int slot, PacketReader&) {
    DevProgress progress;
    const bool acting = AtKeeper(slot) && DevPlayerProgressNow(slot, &progress);
    const std::string name = DevPlayerName(slot);
    DevItemChange change;
    change.account = acting ? LoadDevAccountOf(name) : std::string();
    const int64_t before = acting ? LoadDevLuckyCoins(change.account) : 0;
    if (acting) change.take = FreeCoins(slot, LoadDevItems(name), 1, nullptr);
    change.luckyCoins = before + 1;
    const char* refusal = !acting                            ? "not at the coin keeper"
                          : before >= DEV_LUCKY_COIN_LIMIT   ? "the account's limit is reached"
                          : change.take.empty()              ? "no coin in the bag"
                          : !CommitDevItemChange(name, change, progress) ? "the store did not take it"
                                                             : nullptr;
    const uint8_t result = !refusal ? kDone : acting && before >= DEV_LUCKY_COIN_LIMIT ? kOverLimit : kNoCoin;
    if (refusal) LogEvent("coins: registering of slot %d refused: %s", slot, refusal);
    else LogEvent("coins: %s registers a coin: %lld registered", name.c_str(), static_cast<long long>(before + 1));
    if (!refusal) ResendDevInventory(slot);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBF);
    e.AddByte(kRegisterSub, false).AddByte(result, false).AddZeros(3, false);
    AddDword(e, static_cast<uint32_t>(refusal ? before : before + 1));
    SendToDevPlayer(slot, e);
    return true;
}

// [coins, 32-bit]: that many coins of the bag become the prize of the count. [result] at 4.
bool OnLuckyCoinExchange(int slot, PacketReader& fields) {
    const uint32_t coins = fields.Dword();
    if (fields.Overrun()) return false;
    DevProgress progress;
    const bool acting = AtKeeper(slot) && DevPlayerProgressNow(slot, &progress);
    const int prize = DevLuckyCoinPrize(coins);
    const std::string name = DevPlayerName(slot);
    std::vector<DevStoredItem> kept;
    DevItemChange change;
    if (acting && prize >= 0) change.take = FreeCoins(slot, LoadDevItems(name), coins, &kept);
    const bool enough = prize >= 0 && change.take.size() == coins;
    if (enough) change.put.push_back({0, prize, 0, DevFullDurability(prize, 0)});
    const std::vector<int> places = enough ? PlaceInDevBag(kept, change.put) : std::vector<int>();
    if (!places.empty()) change.put[0].place = places[0];
    const char* refusal = !acting           ? "not at the coin keeper"
                          : prize < 0       ? "no prize for that many coins"
                          : !enough         ? "too few coins in the bag"
                          : places.empty()  ? "no room for the prize"
                          : !CommitDevItemChange(name, change, progress) ? "the store did not take it"
                                            : nullptr;
    const uint8_t result = !refusal ? kDone : enough && places.empty() ? kNoRoom : kNoCoin;
    if (refusal) LogEvent("coins: exchange of %u coins of slot %d refused: %s", coins, slot, refusal);
    else LogEvent("coins: %s exchanges %u coins for item %d", name.c_str(), coins, prize);
    if (!refusal) ResendDevInventory(slot);
    CStreamPacketEngine e;
    e.Init(0xC1, 0xBF);
    e.AddByte(kExchangeSub, false).AddByte(result, false);
    SendToDevPlayer(slot, e);
    return true;
}
