// The dev server's trade requests. An offered item stays in its owner's bag row, its cells held, until
// the exchange: a trade that ends any other way, or a player who leaves, gives back nothing because
// nothing moved; the exchange moves every offered row and both zens in one transaction.
// An offer is the item's own row, by its key: while offered it cannot be moved, dropped, stored or sold,
// and the exchange moves exactly the offered rows as the store holds them, or nothing.
#include "devserver/items/trade_requests.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "devserver/items/ground_items.h"
#include "net/packet_builder.h"
#include "devserver/login.h"
#include "devserver/request_log.h"
#include "devserver/items/shops.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr int kColumns = 8, kRows = 4;  // the trade grid
constexpr uint8_t kBagWindow = 0;
constexpr int kBagEnd = DEV_FIRST_BAG_SLOT + DEV_BAG_COLUMNS * DEV_BAG_ROWS;
constexpr int kNameBytes = 10;

enum class Stage { None, Asking, Asked, Open };

struct Offer {
    int cell;             // in the trade grid
    DevStoredItem item;   // its place the bag slot its row stands in, its id the row's key
};

struct Trade {
    Stage stage = Stage::None;
    int partner = -1;
    std::vector<Offer> offers;
    uint32_t zen = 0;
    bool accepted = false;
};

Trade s_Trades[DEV_MAX_SLOTS];

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

void Send(int slot, uint8_t opcode, const std::vector<uint8_t>& body) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    if (!body.empty()) e.AddData(body.data(), body.size(), false);
    SendToDevPlayer(slot, e);
}

// C1 0x37 [0] and the partner's fields zero: no trade opens.
void SendNotOpened(int slot) { Send(slot, 0x37, std::vector<uint8_t>(1 + kNameBytes + 2 + 4, 0)); }

std::vector<uint8_t> DwordLE(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

std::vector<uint8_t> NameField(int slot) {
    std::vector<uint8_t> name(kNameBytes, 0);
    const std::string n = DevPlayerName(slot);
    std::memcpy(name.data(), n.data(), std::min(n.size(), name.size()));
    return name;
}

std::vector<uint8_t> WireItem(const DevStoredItem& item) {
    uint8_t bytes[DEV_ITEM_BYTES];
    BuildDevWireItem(item, bytes);
    return std::vector<uint8_t>(bytes, bytes + DEV_ITEM_BYTES);
}

void Clear(int slot) {
    // The cells the offers held are the bag's again.
    for (const Offer& o : s_Trades[slot].offers) PutInDevBagAt(slot, o.item.place - DEV_FIRST_BAG_SLOT, o.item.type);
    s_Trades[slot] = Trade();
}

// Both sides end with the result (0 cancelled, 1 done): told, and each client gets its bag as stored.
void Finish(int slot, uint8_t result) {
    const int partner = s_Trades[slot].partner;
    const bool open = s_Trades[slot].stage == Stage::Open;
    for (int side : {slot, partner}) {
        if (!IsSlot(side)) continue;
        Clear(side);
        if (!open) continue;
        Send(side, 0x3D, {result});
        ResendDevInventory(side);
    }
}

// A change of either offer takes back both acceptances.
void Unaccept(int slot) {
    const int partner = s_Trades[slot].partner;
    for (int side : {slot, partner}) {
        if (!IsSlot(side) || !s_Trades[side].accepted) continue;
        s_Trades[side].accepted = false;
        Send(s_Trades[side].partner, 0x3C, {0});
    }
}

void AddDwordTo(std::vector<uint8_t>& body, uint32_t v) {
    const std::vector<uint8_t> d = DwordLE(v);
    body.insert(body.end(), d.begin(), d.end());
}

void TellZens(int slot) {
    DevProgress p;
    if (!DevPlayerProgressNow(slot, &p)) return;
    std::vector<uint8_t> body = {1};
    AddDwordTo(body, LoadDevStorageZen(DevConnectionAccount(slot)));
    AddDwordTo(body, p.zen);
    Send(slot, 0x81, body);
}

// Both accepted: every offered row goes to the other's bag and the zens change hands, in one transaction.
void Exchange(int a) {
    const int b = s_Trades[a].partner;
    DevTradeSide sides[2];
    const int slots[2] = {a, b};
    const char* refusal = nullptr;
    // Each side's offered rows as the store holds them now, found by their keys.
    std::vector<DevStoredItem> kept[2], given[2];
    for (int i = 0; i < 2; ++i) {
        sides[i].name = DevPlayerName(slots[i]);
        const std::vector<Offer>& offers = s_Trades[slots[i]].offers;
        for (const DevStoredItem& item : LoadDevItems(sides[i].name)) {
            const bool offered =
                std::any_of(offers.begin(), offers.end(), [&](const Offer& o) { return o.item.id == item.id; });
            (offered ? given[i] : kept[i]).push_back(item);
        }
        if (given[i].size() != offers.size()) refusal = "an offered item is no longer there";
    }
    for (int i = 0; i < 2 && !refusal; ++i) {
        const Trade& mine = s_Trades[slots[i]];
        const Trade& theirs = s_Trades[slots[1 - i]];
        DevTradeSide& side = sides[i];
        if (!DevPlayerProgressNow(slots[i], &side.progress)) refusal = "a side left";
        std::vector<DevStoredItem> incoming = given[1 - i];
        const std::vector<int> places = PlaceInDevBag(kept[i], incoming);
        if (places.size() != incoming.size()) refusal = "a bag has no room";
        for (size_t j = 0; j < places.size(); ++j) {
            incoming[j].place = places[j];
            side.change.put.push_back(incoming[j]);
        }
        for (const DevStoredItem& item : given[i]) side.change.takeRows.push_back(item.id);
        const uint64_t zen = static_cast<uint64_t>(side.progress.zen) - mine.zen + theirs.zen;
        if (mine.zen > side.progress.zen || zen > DEV_ZEN_LIMIT) refusal = "the zen does not add up";
        side.progress.zen = static_cast<uint32_t>(zen);
    }
    if (!refusal && !CommitDevTrade(sides[0], sides[1])) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("trade: exchange between slots %d and %d failed: %s", a, b, refusal);
        Finish(a, 0);
        return;
    }
    LogEvent("trade: %s and %s exchange %zu and %zu items, %u and %u zen", sides[0].name.c_str(), sides[1].name.c_str(),
             s_Trades[a].offers.size(), s_Trades[b].offers.size(), s_Trades[a].zen, s_Trades[b].zen);
    for (int i = 0; i < 2; ++i) SetDevPlayerZen(slots[i], sides[i].progress.zen);
    Finish(a, 1);
    for (int slot : slots) TellZens(slot);
}

void Request(int slot, uint16_t key) {
    const int target = DevPlayerSlotOfKey(key);
    const char* refusal = !DevPlayerCanAct(slot)                        ? "the hero cannot act"
                          : target < 0 || target == slot || !DevPlayerSees(slot, target) ? "no player of that key in view"
                          : s_Trades[slot].stage != Stage::None          ? "already trading"
                          : s_Trades[target].stage != Stage::None || !DevPlayerCanAct(target) ? "the other is busy"
                                                                         : nullptr;
    if (refusal) {
        LogEvent("trade: request of slot %d to %04X refused: %s", slot, key, refusal);
        SendNotOpened(slot);
        return;
    }
    s_Trades[slot] = Trade();
    s_Trades[slot].stage = Stage::Asking;
    s_Trades[slot].partner = target;
    s_Trades[target] = Trade();
    s_Trades[target].stage = Stage::Asked;
    s_Trades[target].partner = slot;
    LogEvent("trade: %s asks %s", DevPlayerName(slot).c_str(), DevPlayerName(target).c_str());
    Send(target, 0x36, NameField(slot));
}

// C1 0x37 [1][name][level][guild key]: the trade opens with the partner of the slot.
void SendOpened(int slot, int partner) {
    std::vector<uint8_t> body = {1};
    const std::vector<uint8_t> name = NameField(partner);
    body.insert(body.end(), name.begin(), name.end());
    int level = 0, points = 0;
    uint64_t experience = 0;
    DevPlayerProgress(partner, &level, &experience, &points);
    body.push_back(static_cast<uint8_t>(level));
    body.push_back(static_cast<uint8_t>(level >> 8));
    AddDwordTo(body, 0xFFFFFFFFu);  // no guild
    Send(slot, 0x37, body);
}

void Answer(int slot, bool accept) {
    Trade& t = s_Trades[slot];
    if (t.stage != Stage::Asked) {
        LogEvent("trade: answer of slot %d refused: nothing asked", slot);
        return;
    }
    const int asker = t.partner;
    if (!accept || !DevPlayerCanAct(slot) || !DevPlayerCanAct(asker)) {
        LogEvent("trade: %s refuses", DevPlayerName(slot).c_str());
        SendNotOpened(asker);
        Clear(slot);
        Clear(asker);
        return;
    }
    t.stage = Stage::Open;
    s_Trades[asker].stage = Stage::Open;
    LogEvent("trade: %s and %s trade", DevPlayerName(asker).c_str(), DevPlayerName(slot).c_str());
    SendOpened(asker, slot);
    SendOpened(slot, asker);
}

}  // namespace

void MoveDevTradeItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
    Trade* t = IsSlot(slot) ? &s_Trades[slot] : nullptr;
    const bool open = t && t->stage == Stage::Open && DevPlayerCanAct(slot);
    const bool offering = fromWindow == kBagWindow && toWindow == DEV_TRADE_WINDOW;
    const bool taking = fromWindow == DEV_TRADE_WINDOW && toWindow == kBagWindow;
    const std::string name = DevPlayerName(slot);
    const std::vector<DevStoredItem> carried = open ? LoadDevItems(name) : std::vector<DevStoredItem>();
    const DevStoredItem* held = nullptr;
    auto offered = open ? std::find_if(t->offers.begin(), t->offers.end(), [&](const Offer& o) { return o.cell == from; })
                        : std::vector<Offer>::iterator();
    if (offering)
        for (const DevStoredItem& i : carried)
            if (i.place == from) held = &i;
    std::vector<DevStoredItem> grid;
    if (open)
        for (const Offer& o : t->offers) grid.push_back({o.cell, o.item.type, o.item.level, o.item.durability});
    const char* hold = offering && open && held ? DevItemHoldRefusal(slot, *held) : nullptr;
    const char* refusal = !open                                   ? "no trade open"
                          : !offering && !taking                  ? "not between the bag and the trade"
                          : offering && from < DEV_FIRST_BAG_SLOT ? "a worn item is not traded"
                          : offering && !held                     ? "nothing to offer there"
                          : hold                                  ? hold
                          : offering && !FitsInDevGrid(grid, kColumns, kRows, to, held->type) ? "no room there"
                          : taking && offered == t->offers.end()  ? "nothing offered there"
                          : taking && (to < DEV_FIRST_BAG_SLOT || to >= kBagEnd) ? "not a bag cell"
                                                                  : nullptr;
    if (!refusal && offering) {
        // The row stays in the bag with its cells held until the exchange.
        t->offers.push_back({to, *held});
        Unaccept(slot);
        DevStoredItem shown = *held;
        LogEvent("trade: %s offers item %d at %d", name.c_str(), shown.type, to);
        SendDevMoveAnswer(slot, DEV_TRADE_WINDOW, to, &shown);
        std::vector<uint8_t> body = {to};
        const std::vector<uint8_t> bytes = WireItem(shown);
        body.insert(body.end(), bytes.begin(), bytes.end());
        Send(t->partner, 0x39, body);
        return;
    }
    if (!refusal) {
        // Taken back to the cell asked: its row moves there when that is not where it stands.
        DevStoredItem item = offered->item;
        refusal = MoveDevBagRow(slot, name, item.place, to, item.type);
        if (!refusal) {
            const int cell = offered->cell;
            t->offers.erase(offered);
            item.place = to;
            Unaccept(slot);
            LogEvent("trade: %s takes back item %d to %d", name.c_str(), item.type, to);
            SendDevMoveAnswer(slot, kBagWindow, to, &item);
            Send(t->partner, 0x38, {static_cast<uint8_t>(cell)});
            return;
        }
    }
    LogEvent("trade: move of slot %d from %d:%d to %d:%d refused: %s", slot, fromWindow, from, toWindow, to, refusal);
    SendDevMoveAnswer(slot, 0, 0, nullptr);
}

bool IsDevItemOffered(int slot, int64_t id) {
    if (!IsSlot(slot) || s_Trades[slot].stage != Stage::Open) return false;
    const std::vector<Offer>& offers = s_Trades[slot].offers;
    return std::any_of(offers.begin(), offers.end(), [&](const Offer& o) { return o.item.id == id; });
}

void ResetDevTrades() { std::fill(std::begin(s_Trades), std::end(s_Trades), Trade()); }

void EndDevTrade(int slot) {
    if (!IsSlot(slot) || s_Trades[slot].stage == Stage::None) return;
    const int partner = s_Trades[slot].partner;
    LogEvent("trade: slot %d's trade ends without an exchange", slot);
    if (s_Trades[slot].stage == Stage::Asking && IsSlot(partner)) {
        Clear(partner);
        Clear(slot);
        return;
    }
    Finish(slot, 0);
}

// [key hi][key lo]: the player the hero asks to trade.
bool OnTradeRequest(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    if (fields.Overrun()) return false;
    if (IsSlot(slot)) Request(slot, static_cast<uint16_t>(key & 0x7FFF));
    return true;
}

// [1 accept, 0 refuse]: the answer to a trade request.
bool OnTradeAnswer(int slot, PacketReader& fields) {
    const uint8_t accept = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsSlot(slot)) Answer(slot, accept == 1);
    return true;
}

// [0][amount, 32-bit little-endian]: the zen the hero offers.
bool OnTradeZen(int slot, PacketReader& fields) {
    fields.Skip(1);
    const uint32_t amount = fields.Dword();
    if (fields.Overrun()) return false;
    if (!IsSlot(slot)) return true;
    Trade& t = s_Trades[slot];
    DevProgress p;
    const bool ok = t.stage == Stage::Open && DevPlayerProgressNow(slot, &p) && amount <= p.zen;
    if (!ok) {
        LogEvent("trade: zen offer of %u by slot %d refused", amount, slot);
        Send(slot, 0x3A, {0});
        return true;
    }
    t.zen = amount;
    Unaccept(slot);
    LogEvent("trade: %s offers %u zen", DevPlayerName(slot).c_str(), amount);
    Send(slot, 0x3A, {1});
    std::vector<uint8_t> body = {0};
    AddDwordTo(body, amount);
    Send(t.partner, 0x3B, body);
    return true;
}

// [0 or 1]: the hero's acceptance; when both accept, the exchange.
bool OnTradeAccept(int slot, PacketReader& fields) {
    const uint8_t state = fields.Byte();
    if (fields.Overrun()) return false;
    if (!IsSlot(slot) || s_Trades[slot].stage != Stage::Open) return true;
    Trade& t = s_Trades[slot];
    t.accepted = state == 1;
    Send(t.partner, 0x3C, {static_cast<uint8_t>(t.accepted ? 1 : 0)});
    if (t.accepted && s_Trades[t.partner].accepted) Exchange(slot);
    return true;
}

// No fields: the hero ends the trade.
bool OnTradeCancel(int slot, PacketReader&) {
    EndDevTrade(slot);
    return true;
}
