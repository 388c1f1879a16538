// The dev server's personal shops. A laid-out item stays in its owner's bag row, its cells held, until it
// is sold: a shop that closes, or a player who leaves, gives back nothing because nothing moved; a
// purchase moves the row and the zen between both characters in one transaction.
// A laid-out item is its own row, by its key: it cannot be moved, dropped, stored or sold elsewhere, and a
// purchase takes that row as the store holds it, or is refused.
#include "devserver/items/personal_shops.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "devserver/items/ground_items.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/shops.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr int kColumns = 8, kRows = 4;
constexpr uint8_t kBagWindow = 0;
constexpr int kBagEnd = DEV_FIRST_BAG_SLOT + DEV_BAG_COLUMNS * DEV_BAG_ROWS;
constexpr int kNameBytes = 10, kTitleBytes = 36;
constexpr uint8_t kSetPrice = 0x01, kOpen = 0x02, kClose = 0x03, kView = 0x05, kBuy = 0x06, kSold = 0x08, kTitle = 0x10,
                  kViewClosed = 0x12, kRefresh = 0x13;
// The buy answer's refusals as the client reads them: the shop is gone, the zen or the bag falls short.
constexpr uint8_t kBought = 1, kShopGone = 6, kNoZen = 7, kNoRoom = 8;
// The view answer's refusal the client shows as text.
constexpr uint8_t kNotOpen = 3;

struct Offer {
    int cell;            // in the shop grid
    DevStoredItem item;  // its place the bag slot its row stands in
    int price = 0;
};

struct Shop {
    bool open = false;
    std::string title;
    std::vector<Offer> offers;
    std::map<int, int> prices;  // by the wire slot the price was set for before the item moved
};

Shop s_Shops[DEV_MAX_SLOTS];
// The owner whose shop each player last looked into, while it stays open.
struct Viewing {
    int owner = -1;
};
Viewing s_Viewing[DEV_MAX_SLOTS];

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

void Send(int slot, uint8_t head, uint8_t sub, const std::vector<uint8_t>& body) {
    CStreamPacketEngine e;
    e.Init(head, 0x3F);
    e.AddByte(sub, false);
    if (!body.empty()) e.AddData(body.data(), body.size(), false);
    SendToDevPlayer(slot, e);
}

void PutWire(std::vector<uint8_t>& body, const DevStoredItem& item) {
    uint8_t bytes[DEV_ITEM_BYTES];
    BuildDevWireItem(item, bytes);
    body.insert(body.end(), bytes, bytes + DEV_ITEM_BYTES);
}

void PutKey(std::vector<uint8_t>& body, uint16_t key) {
    body.push_back(static_cast<uint8_t>(key >> 8));
    body.push_back(static_cast<uint8_t>(key));
}

void PutText(std::vector<uint8_t>& body, const std::string& text, size_t bytes) {
    const size_t at = body.size();
    body.resize(at + bytes, 0);
    std::memcpy(body.data() + at, text.data(), std::min(text.size(), bytes));
}

// The frame goes to the owner and every player who sees it.
template <class Fn>
void ToOwnerAndViewers(int owner, Fn send) {
    send(owner);
    for (int viewer = 0; viewer < DEV_MAX_SLOTS; ++viewer)
        if (viewer != owner && DevPlayerInWorld(viewer) && DevPlayerSees(viewer, owner)) send(viewer);
}

void Close(int slot, const char* why) {
    Shop& shop = s_Shops[slot];
    if (!shop.open) return;
    shop.open = false;
    LogEvent("personal shop: %s closes (%s)", DevPlayerName(slot).c_str(), why);
    std::vector<uint8_t> body = {1};
    PutKey(body, DevPlayerKey(slot));
    ToOwnerAndViewers(slot, [&](int to) { Send(to, 0xC1, kClose, body); });
    // Those looking into it are told their view closed.
    for (int viewer = 0; viewer < DEV_MAX_SLOTS; ++viewer) {
        if (s_Viewing[viewer].owner != slot) continue;
        s_Viewing[viewer].owner = -1;
        Send(viewer, 0xC1, kViewClosed, {});
    }
}

// The shop's offers within the grid as they stand now; false when its player left.
std::vector<DevStoredItem> Grid(const Shop& shop, int leftOut = -1) {
    std::vector<DevStoredItem> grid;
    for (const Offer& o : shop.offers)
        if (o.cell != leftOut) grid.push_back({o.cell, o.item.type, o.item.level, o.item.durability});
    return grid;
}

std::vector<Offer>::iterator OfferAt(Shop& shop, int cell) {
    return std::find_if(shop.offers.begin(), shop.offers.end(), [&](const Offer& o) { return o.cell == cell; });
}

void LayOut(int slot, uint8_t from, int cell) {
    Shop& shop = s_Shops[slot];
    const std::string name = DevPlayerName(slot);
    const std::vector<DevStoredItem> carried = LoadDevItems(name);
    const auto held = std::find_if(carried.begin(), carried.end(), [&](const DevStoredItem& i) { return i.place == from; });
    const char* hold = held != carried.end() ? DevItemHoldRefusal(slot, *held) : nullptr;
    const char* refusal = from < DEV_FIRST_BAG_SLOT || from >= kBagEnd    ? "only bag items are sold"
                          : held == carried.end()                         ? "nothing to lay out there"
                          : hold                                          ? hold
                          : !FitsInDevGrid(Grid(shop), kColumns, kRows, cell, held->type) ? "no room there"
                                                                          : nullptr;
    if (refusal) {
        LogEvent("personal shop: %s lays out bag slot %d at %d refused: %s", name.c_str(), from, cell, refusal);
        SendDevMoveAnswer(slot, kBagWindow, 0, nullptr);
        return;
    }
    // The price set for the bag slot before the move follows the item into the shop.
    const auto price = shop.prices.find(from);
    Offer offer{cell, *held, price != shop.prices.end() ? price->second : 0};
    if (price != shop.prices.end()) shop.prices.erase(price);
    shop.offers.push_back(offer);
    LogEvent("personal shop: %s lays out item %d at %d for %d zen", name.c_str(), held->type, cell, offer.price);
    SendDevMoveAnswer(slot, kBagWindow, DEV_FIRST_SHOP_SLOT + cell, &offer.item);
}

void TakeBack(int slot, int cell, uint8_t to) {
    Shop& shop = s_Shops[slot];
    const std::string name = DevPlayerName(slot);
    auto offer = OfferAt(shop, cell);
    const char* refusal = offer == shop.offers.end()                     ? "nothing laid out there"
                          : to < DEV_FIRST_BAG_SLOT || to >= kBagEnd     ? "not a bag cell"
                                                                         : nullptr;
    DevStoredItem item = refusal ? DevStoredItem() : offer->item;
    if (!refusal) refusal = MoveDevBagRow(slot, name, item.place, to, item.type);
    if (refusal) {
        LogEvent("personal shop: %s takes back cell %d to %d refused: %s", name.c_str(), cell, to, refusal);
        SendDevMoveAnswer(slot, kBagWindow, 0, nullptr);
        return;
    }
    shop.offers.erase(offer);
    item.place = to;
    LogEvent("personal shop: %s takes back item %d to %d", name.c_str(), item.type, to);
    SendDevMoveAnswer(slot, kBagWindow, to, &item);
}

void MoveInside(int slot, int from, int to) {
    Shop& shop = s_Shops[slot];
    auto offer = OfferAt(shop, from);
    if (offer == shop.offers.end() || !FitsInDevGrid(Grid(shop, from), kColumns, kRows, to, offer->item.type)) {
        LogEvent("personal shop: move of slot %d from cell %d to %d refused", slot, from, to);
        SendDevMoveAnswer(slot, kBagWindow, 0, nullptr);
        return;
    }
    offer->cell = to;
    SendDevMoveAnswer(slot, kBagWindow, DEV_FIRST_SHOP_SLOT + to, &offer->item);
}

// C2 3F 05 (or 13, the same list again after a change) [result][key][name 10][title 36][count] and per item
// [slot][item 12][3 unread][price LE].
void SendList(int viewer, int owner, uint8_t sub = kView) {
    const Shop& shop = s_Shops[owner];
    CStreamPacketEngine e;
    e.Init(0xC2, 0x3F);
    std::vector<uint8_t> body = {sub, 1};
    PutKey(body, DevPlayerKey(owner));
    PutText(body, DevPlayerName(owner), kNameBytes);
    PutText(body, shop.title, kTitleBytes);
    body.push_back(static_cast<uint8_t>(shop.offers.size()));
    for (const Offer& o : shop.offers) {
        body.push_back(static_cast<uint8_t>(DEV_FIRST_SHOP_SLOT + o.cell));
        PutWire(body, o.item);
        body.insert(body.end(), 3, 0);
        for (int b = 0; b < 4; ++b) body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(o.price) >> (8 * b)));
    }
    e.AddData(body.data(), body.size(), false);
    SendToDevPlayer(viewer, e);
}

// The seller named by key and name, in the buyer's view with its shop open; -1 otherwise.
int SellerOf(int buyer, uint16_t key, const char* name) {
    const int seller = DevPlayerSlotOfKey(static_cast<uint16_t>(key & 0x7FFF));
    if (seller < 0 || seller == buyer || !DevPlayerSees(buyer, seller) || !s_Shops[seller].open) return -1;
    return DevPlayerName(seller) == name ? seller : -1;
}

void SendBuyAnswer(int slot, uint8_t result, const DevStoredItem* bought = nullptr) {
    std::vector<uint8_t> body = {result, 0, 0};
    if (bought) {
        PutWire(body, *bought);
        body.push_back(static_cast<uint8_t>(bought->place));
    }
    body.resize(3 + DEV_ITEM_BYTES + 1, 0);  // a refusal carries no item and no slot
    Send(slot, 0xC1, kBuy, body);
}

// The whole purchase: the seller's row goes to a free place of the buyer's bag and the price the other
// way, in one transaction.
void Buy(int buyer, int seller, int cell) {
    Shop& shop = s_Shops[seller];
    auto offer = OfferAt(shop, cell);
    DevTradeSide sides[2];  // [0] the seller, [1] the buyer
    sides[0].name = DevPlayerName(seller);
    sides[1].name = DevPlayerName(buyer);
    const bool both = DevPlayerProgressNow(seller, &sides[0].progress) && DevPlayerProgressNow(buyer, &sides[1].progress);
    uint8_t result = offer == shop.offers.end() || !both ? kShopGone : kBought;
    // The laid-out row as the store holds it now, by its key: gone, the purchase is refused.
    DevStoredItem row;
    if (result == kBought) {
        const std::vector<DevStoredItem> carried = LoadDevItems(sides[0].name);
        const auto stored = std::find_if(carried.begin(), carried.end(),
                                         [&](const DevStoredItem& i) { return i.id == offer->item.id; });
        if (stored == carried.end()) result = kShopGone;
        else row = *stored;
    }
    std::vector<int> places;
    if (result == kBought) {
        const uint32_t price = static_cast<uint32_t>(offer->price);
        places = PlaceInDevBag(LoadDevItems(sides[1].name), {row});
        if (offer->price <= 0 || price > sides[1].progress.zen) result = kNoZen;
        else if (uint64_t(sides[0].progress.zen) + price > DEV_ZEN_LIMIT) result = kShopGone;
        else if (places.size() != 1) result = kNoRoom;
    }
    if (result == kBought) {
        const uint32_t price = static_cast<uint32_t>(offer->price);
        DevStoredItem item = row;
        sides[0].change.takeRows.push_back(item.id);
        sides[0].progress.zen += price;
        item.place = places[0];
        sides[1].change.put.push_back(item);
        sides[1].progress.zen -= price;
        if (!CommitDevTrade(sides[0], sides[1])) result = kShopGone;
    }
    if (result != kBought) {
        LogEvent("personal shop: %s buys cell %d of %s refused: %d", sides[1].name.c_str(), cell, sides[0].name.c_str(),
                 result);
        SendBuyAnswer(buyer, result);
        return;
    }
    const Offer sold = *offer;
    shop.offers.erase(offer);
    ReleaseDevBagCells(seller, row.place - DEV_FIRST_BAG_SLOT, row.type);
    PutInDevBagAt(buyer, places[0] - DEV_FIRST_BAG_SLOT, sold.item.type);
    for (int i = 0; i < 2; ++i) SetDevPlayerZen(i == 0 ? seller : buyer, sides[i].progress.zen);
    LogEvent("personal shop: %s buys item %d of %s for %d zen", sides[1].name.c_str(), sold.item.type,
             sides[0].name.c_str(), sold.price);
    DevStoredItem bought = row;
    bought.place = places[0];
    SendBuyAnswer(buyer, kBought, &bought);
    SendDevZen(buyer, sides[1].progress.zen);
    // The seller's shop cell is empty now.
    CStreamPacketEngine gone;
    gone.Init(0xC1, 0x28);
    gone.AddByte(static_cast<uint8_t>(DEV_FIRST_SHOP_SLOT + sold.cell), false).AddByte(0, false);
    SendToDevPlayer(seller, gone);
    SendDevZen(seller, sides[0].progress.zen);
    // C1 3F 08 [1][buyer's name 10]: the seller is told who bought; those looking in get the list again.
    std::vector<uint8_t> notice = {1};
    PutText(notice, sides[1].name, kNameBytes);
    Send(seller, 0xC1, kSold, notice);
    for (int viewer = 0; viewer < DEV_MAX_SLOTS; ++viewer)
        if (s_Viewing[viewer].owner == seller) SendList(viewer, seller, kRefresh);
    if (shop.offers.empty()) Close(seller, "sold out");
}

bool CanAct(int slot) { return IsSlot(slot) && DevPlayerCanAct(slot); }

}  // namespace

void MoveDevShopItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
    const bool toShop = to >= DEV_FIRST_SHOP_SLOT && to < DEV_FIRST_SHOP_SLOT + kColumns * kRows;
    const bool fromShop = from >= DEV_FIRST_SHOP_SLOT && from < DEV_FIRST_SHOP_SLOT + kColumns * kRows;
    const char* refusal = !CanAct(slot)                          ? "the hero cannot act"
                          : s_Shops[slot].open                   ? "the shop is open"
                          : fromWindow == kBagWindow && toWindow == DEV_SHOP_WINDOW && toShop ? nullptr
                          : fromWindow == DEV_SHOP_WINDOW && fromShop && toWindow == kBagWindow ? nullptr
                          : fromWindow == DEV_SHOP_WINDOW && fromShop && toWindow == DEV_SHOP_WINDOW && toShop
                              ? nullptr
                              : "not between the bag and the shop";
    if (refusal) {
        LogEvent("personal shop: move of slot %d from %d:%d to %d:%d refused: %s", slot, fromWindow, from, toWindow, to,
                 refusal);
        SendDevMoveAnswer(slot, kBagWindow, 0, nullptr);
        return;
    }
    if (fromWindow == kBagWindow) LayOut(slot, from, to - DEV_FIRST_SHOP_SLOT);
    else if (toWindow == kBagWindow) TakeBack(slot, from - DEV_FIRST_SHOP_SLOT, to);
    else MoveInside(slot, from - DEV_FIRST_SHOP_SLOT, to - DEV_FIRST_SHOP_SLOT);
}

void TellDevShopTitle(int viewer, int owner) {
    if (!IsSlot(owner) || !s_Shops[owner].open) return;
    CStreamPacketEngine e;
    e.Init(0xC2, 0x3F);
    std::vector<uint8_t> body = {0x00, 1};
    PutKey(body, DevPlayerKey(owner));
    PutText(body, s_Shops[owner].title, kTitleBytes);
    e.AddData(body.data(), body.size(), false);
    SendToDevPlayer(viewer, e);
}

bool IsDevItemLaidOut(int slot, int64_t id) {
    if (!IsSlot(slot)) return false;
    const std::vector<Offer>& offers = s_Shops[slot].offers;
    return std::any_of(offers.begin(), offers.end(), [&](const Offer& o) { return o.item.id == id; });
}

void ResetDevShops() {
    std::fill(std::begin(s_Shops), std::end(s_Shops), Shop());
    std::fill(std::begin(s_Viewing), std::end(s_Viewing), Viewing());
}

void EndDevShop(int slot) {
    if (!IsSlot(slot)) return;
    Close(slot, "left");
    s_Shops[slot] = Shop();
    s_Viewing[slot] = Viewing();
}

// [wire slot][price, 32-bit LE]: the price of an item in the bag (before it moves in) or in the shop.
bool OnShopSetPrice(int slot, PacketReader& fields) {
    const uint8_t wire = fields.Byte();
    const int32_t price = static_cast<int32_t>(fields.Dword());
    if (fields.Overrun()) return false;
    if (!IsSlot(slot)) return true;
    Shop& shop = s_Shops[slot];
    const bool inShop = wire >= DEV_FIRST_SHOP_SLOT && wire < DEV_FIRST_SHOP_SLOT + kColumns * kRows;
    const bool inBag = wire >= DEV_FIRST_BAG_SLOT && wire < kBagEnd;
    auto offer = inShop ? OfferAt(shop, wire - DEV_FIRST_SHOP_SLOT) : shop.offers.end();
    const bool ok = CanAct(slot) && !shop.open && price > 0 && (inBag || offer != shop.offers.end());
    if (ok && inBag) shop.prices[wire] = price;
    if (ok && inShop) offer->price = price;
    LogEvent("personal shop: %s prices slot %d at %d: %s", DevPlayerName(slot).c_str(), wire, price, ok ? "set" : "refused");
    Send(slot, 0xC1, kSetPrice, {static_cast<uint8_t>(ok ? 1 : 0)});
    return true;
}

// [title 36]: the shop opens (or takes the new title) when every laid-out item has a price.
bool OnShopOpen(int slot, PacketReader& fields) {
    char title[kTitleBytes + 1] = {};
    fields.Bytes(title, kTitleBytes);
    if (fields.Overrun()) return false;
    if (!IsSlot(slot)) return true;
    Shop& shop = s_Shops[slot];
    const bool priced = std::all_of(shop.offers.begin(), shop.offers.end(), [](const Offer& o) { return o.price > 0; });
    const char* refusal = !CanAct(slot)          ? "the hero cannot act"
                          : shop.offers.empty()  ? "nothing laid out"
                          : !priced              ? "an item has no price"
                          : title[0] == 0        ? "no title"
                                                 : nullptr;
    if (refusal) {
        LogEvent("personal shop: %s opens refused: %s", DevPlayerName(slot).c_str(), refusal);
        Send(slot, 0xC1, kOpen, {0});
        return true;
    }
    shop.open = true;
    shop.title = title;
    LogEvent("personal shop: %s opens \"%s\" with %zu items", DevPlayerName(slot).c_str(), title, shop.offers.size());
    Send(slot, 0xC1, kOpen, {1});
    std::vector<uint8_t> body;
    PutKey(body, DevPlayerKey(slot));
    PutText(body, shop.title, kTitleBytes);
    PutText(body, DevPlayerName(slot), kNameBytes);
    ToOwnerAndViewers(slot, [&](int to) {
        if (to != slot) Send(to, 0xC1, kTitle, body);
    });
    return true;
}

// No fields: the shop closes; its items stay laid out.
bool OnShopClose(int slot, PacketReader&) {
    if (!IsSlot(slot)) return true;
    if (!s_Shops[slot].open) {
        Send(slot, 0xC1, kClose, {0});
        return true;
    }
    Close(slot, "asked");
    return true;
}

// [key hi][key lo][name 10]: the list of that player's open shop.
bool OnShopView(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    char name[kNameBytes + 1] = {};
    fields.Bytes(name, kNameBytes);
    if (fields.Overrun()) return false;
    if (!CanAct(slot)) return true;
    const int seller = SellerOf(slot, key, name);
    if (seller < 0) {
        LogEvent("personal shop: %s views %04X refused: no open shop of that player in view", DevPlayerName(slot).c_str(),
                 key);
        CStreamPacketEngine e;
        e.Init(0xC2, 0x3F);
        e.AddByte(kView, false).AddByte(kNotOpen, false);
        e.AddZeros(2 + kNameBytes + kTitleBytes + 1, false);  // no seller, title or items
        SendToDevPlayer(slot, e);
        return true;
    }
    LogEvent("personal shop: %s views the shop of %s", DevPlayerName(slot).c_str(), DevPlayerName(seller).c_str());
    s_Viewing[slot].owner = seller;
    SendList(slot, seller);
    return true;
}

// [key hi][key lo][name 10][wire slot]: the buyer takes that item of the seller's shop.
bool OnShopBuy(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    char name[kNameBytes + 1] = {};
    fields.Bytes(name, kNameBytes);
    const uint8_t wire = fields.Byte();
    if (fields.Overrun()) return false;
    if (!CanAct(slot)) return true;
    const int seller = SellerOf(slot, key, name);
    if (seller < 0 || wire < DEV_FIRST_SHOP_SLOT) {
        SendBuyAnswer(slot, kShopGone);
        return true;
    }
    Buy(slot, seller, wire - DEV_FIRST_SHOP_SLOT);
    return true;
}
