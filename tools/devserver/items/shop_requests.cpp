// The dev server's NPC talk and shop requests: which NPC a player talks to, and purchases, sales and
// repairs stored with the zen they cost or bring in one transaction before their answers.
#include "devserver/items/shop_requests.h"

#include <cstring>

#include "devserver/items/bag.h"
#include "devserver/events/castle_senate.h"
#include "devserver/events/castle_siege.h"
#include "devserver/events/cursed_temple.h"
#include "devserver/events/events.h"
#include "devserver/events/tournament.h"
#include "core/packet_reader.h"
#include "devserver/items/ground_items.h"
#include "devserver/social/guilds.h"
#include "devserver/items/jewel_requests.h"
#include "devserver/items/mix_requests.h"
#include "net/packet_builder.h"
#include "devserver/login.h"
#include "devserver/world/npc_dialogues.h"
#include "devserver/world/quests.h"
#include "devserver/request_log.h"
#include "devserver/items/shops.h"
#include "devserver/slots.h"
#include "devserver/world/spawns.h"
#include "devserver/items/storage_requests.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kShopFunction = 0;   // the talk answer's function that opens the NPC shop
constexpr uint8_t kRefused = 0xFF;
constexpr int kRepairEverything = 255;  // the repair request's slot for every worn item
// Wire slots count the worn items first and the bag cells from DEV_FIRST_BAG_SLOT on; Sell takes
// nothing past this one.
constexpr int kLastBagSlot = DEV_FIRST_BAG_SLOT + DEV_BAG_COLUMNS * DEV_BAG_ROWS - 1;

int s_TalkingTo[DEV_MAX_SLOTS];  // the key of the NPC each player talks to; 0: none
bool s_Ready = false;

// Hands out a reference, so callers read and set the partner through the same call. It does not
// check the range: the slot must have passed IsSlot before.
int& TalkingTo(int slot) {
    if (!s_Ready) {
        for (int& key : s_TalkingTo) key = 0;
        s_Ready = true;
    }
    return s_TalkingTo[slot];
}

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }

// The stock of the merchant the player talks to, while it still sees it; null otherwise.
const std::vector<DevStoredItem>* OpenStock(int slot) {
    // Only the key is remembered. The NPC behind it is looked up again for each purchase, sale and
    // repair, so a merchant that has gone out of view no longer trades.
    const int key = TalkingTo(slot);
    return key ? DevShopStock(SeenDevNpcType(slot, static_cast<uint16_t>(key))) : nullptr;
}

// The character's stored item at the wire slot; false when there is none.
bool StoredAt(const std::string& name, int place, DevStoredItem* item) {
    for (const DevStoredItem& i : LoadDevItems(name))
        if (i.place == place) {
            *item = i;
            return true;
        }
    return false;
}

// Lowest byte first: 0x00012345 goes out as 45 23 01 00.
void AddDwordLE(CStreamPacketEngine& e, uint32_t v) {
    for (int i = 0; i < 4; ++i) e.AddByte(static_cast<uint8_t>(v >> (8 * i)), false);
}

// C2 0x31: the merchant's stock, each item at its shop cell.
void SendStock(int slot, const std::vector<DevStoredItem>& stock) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0x31);
    // The count has one byte on the wire, so a stock must not exceed 255 items.
    e.AddByte(0, false).AddByte(static_cast<uint8_t>(stock.size()), false);
    for (const DevStoredItem& item : stock) {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(item, bytes);
        e.AddByte(static_cast<uint8_t>(item.place), false).AddData(bytes, sizeof(bytes), false);
    }
    SendToDevPlayer(slot, e);
}

// Finds the one service an NPC offers; the first matching branch wins, so their order decides for
// an NPC that fits several. Each special branch also needs a hero that can act, and otherwise
// falls through to the refusals near the end. The partner is stored before the service is called,
// and a refused talk leaves the earlier partner in place.
void Talk(int slot, uint16_t key) {
    const int npc = SeenDevNpcType(slot, key);
    if (npc == DEV_CASTLE_SENATE && DevPlayerCanAct(slot)) {
        TalkingTo(slot) = key;
        TalkToDevCastleSenate(slot);
        return;
    }
    if (DevPlayerCanAct(slot) && OpensDevNpcWindow(slot, npc)) {
        TalkingTo(slot) = key;
        TalkToDevNpcWindow(slot, npc);
        return;
    }
    if (IsDevSiegeNpc(npc) && DevPlayerCanAct(slot)) {
        TalkingTo(slot) = key;
        TalkToDevSiegeNpc(slot, npc, key);
        return;
    }
    if (IsDevEventNpc(npc) && DevPlayerCanAct(slot)) {
        TalkingTo(slot) = key;
        TalkToDevEventNpc(slot, npc);
        return;
    }
    if (npc == DEV_TOURNAMENT_MASTER && DevPlayerCanAct(slot)) {
        TalkingTo(slot) = key;
        TalkToDevTournamentMaster(slot);
        return;
    }
    if (IsDevCursedTempleNpc(npc) && DevPlayerCanAct(slot)) {
        TalkingTo(slot) = key;
        TalkToDevCursedTempleNpc(slot);
        return;
    }
    // The one branch that stores no partner: whoever the player talked to before stays set.
    if (IsDevCursedTempleStatue(npc) && DevPlayerCanAct(slot)) {
        TalkToDevCursedTempleStatue(slot);
        return;
    }
    const int jewelFunction = DevJewelTalkFunction(npc);
    // 0 is a valid function here; only a negative one means the NPC does no jewel work.
    if (jewelFunction >= 0 && DevPlayerCanAct(slot)) {
        TalkingTo(slot) = key;
        TalkToDevJewelNpc(slot, jewelFunction);
        return;
    }
    // A null stock is not yet a refusal: the keepers and quest NPCs sell nothing and are still
    // served below.
    const std::vector<DevStoredItem>* stock = npc >= 0 ? DevShopStock(npc) : nullptr;
    // The first reason that holds is the one logged. A hero that cannot act is named before the
    // missing NPC.
    const char* refusal = !DevPlayerCanAct(slot) ? "the hero cannot act"
                          : npc < 0              ? "no NPC of that key in view"
                          : !stock && npc != DEV_STORAGE_KEEPER && npc != DEV_GUILD_KEEPER && !IsDevQuestNpc(npc)
                              ? "the NPC sells nothing"
                                                 : nullptr;
    // Tested before the stock, so the guild keeper opens the guild talk even if a stock exists for
    // it.
    if (!refusal && npc == DEV_GUILD_KEEPER) {
        TalkingTo(slot) = key;
        TalkToDevGuildKeeper(slot, key);
        return;
    }
    // The warehouse keeper keeps the warehouse, whatever quests it gives.
    if (!refusal && !stock && npc != DEV_STORAGE_KEEPER && IsDevQuestNpc(npc)) {
        TalkingTo(slot) = key;
        TalkToDevQuestNpc(slot, key);
        return;
    }
    // Only the storage keeper can get here: the refusals removed NPCs without any service, and the
    // guild and quest branches have returned.
    if (!refusal && !stock) {
        TalkingTo(slot) = key;
        OpenDevStorage(slot);
        return;
    }
    if (refusal) {
        LogEvent("shop: talk of slot %d to %04X refused: %s", slot, key, refusal);
        return;
    }
    TalkingTo(slot) = key;
    LogEvent("shop: %s talks to NPC %d (%04X): %zu items", DevPlayerName(slot).c_str(), npc, key, stock->size());
    // The window is opened first and its stock follows in a frame of its own.
    CStreamPacketEngine e;
    e.Init(0xC1, 0x30);
    e.AddByte(kShopFunction, false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, e);
    SendStock(slot, *stock);
}

// C1 0x32: the bag slot of the bought item with its bytes, or [255] and zeros.
void SendBuyAnswer(int slot, const DevStoredItem* bought) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x32);
    // A refusal fills the item's bytes with zeros, so the frame has the same length either way.
    if (!bought) {
        e.AddByte(kRefused, false).AddZeros(DEV_ITEM_BYTES, false);
    } else {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(*bought, bytes);
        e.AddByte(static_cast<uint8_t>(bought->place), false).AddData(bytes, sizeof(bytes), false);
    }
    SendToDevPlayer(slot, e);
}

// Buys in a fixed order: check, reserve bag cells, commit the item and the new zen together, and
// only then change the live zen and answer. Until the commit succeeds, just a local copy of the
// progress and the reserved cells have changed.
void Buy(int slot, int cell) {
    const std::vector<DevStoredItem>* stock = DevPlayerCanAct(slot) ? OpenStock(slot) : nullptr;
    const DevStoredItem* wanted = nullptr;
    if (stock)
        for (const DevStoredItem& i : *stock)
            if (i.place == cell) wanted = &i;
    DevProgress progress;
    const bool acting = DevPlayerProgressNow(slot, &progress) && DevPlayerCanAct(slot);
    const uint32_t price = wanted ? DevBuyPrice(*wanted) : 0;
    // The price is compared before it is subtracted, because zen is unsigned: 100 minus 150 would
    // wrap to a huge amount.
    const char* refusal = !acting                 ? "the hero cannot act"
                          : !stock                ? "no shop open"
                          : !wanted               ? "nothing at that cell"
                          : price > progress.zen  ? "too little zen"
                                                  : nullptr;
    int bagCell = -1;
    // Reserves the cells as well as finding them, and runs only if nothing was refused before, so
    // a failed purchase holds no space.
    if (!refusal && (bagCell = PutInDevBag(slot, wanted->type)) < 0) refusal = "the bag is full";
    DevStoredItem bought = wanted ? *wanted : DevStoredItem();
    // The copy keeps the merchant's item but takes a place in the bag: cell 5 becomes
    // DEV_FIRST_BAG_SLOT + 5. After a refusal the value means nothing and is not used.
    bought.place = DEV_FIRST_BAG_SLOT + bagCell;
    progress.zen -= refusal ? 0 : price;
    DevItemChange change;
    change.put.push_back(bought);
    if (!refusal && !CommitDevItemChange(DevPlayerName(slot), change, progress)) {
        // The store refused after the cells were reserved, so they must be given back or they
        // would stay blocked with no item in them.
        ReleaseDevBagCells(slot, bagCell, bought.type);
        refusal = "the store did not take it";
    }
    if (refusal) {
        LogEvent("shop: purchase of cell %d by slot %d refused: %s", cell, slot, refusal);
        SendBuyAnswer(slot, nullptr);
        return;
    }
    // The live zen follows the store, never the other way round; set earlier, a failed commit
    // would leave the player with an amount that was not saved.
    SetDevPlayerZen(slot, progress.zen);
    LogEvent("shop: %s buys item %d for %u zen into bag cell %d", DevPlayerName(slot).c_str(), bought.type, price, bagCell);
    SendBuyAnswer(slot, &bought);
    SendDevZen(slot, progress.zen);
}

// C1 0x33 [result][zen]: 1 with the hero's zen after the sale; 0 refuses it, the item back on the cursor.
void SendSellAnswer(int slot, bool sold, uint32_t zen) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x33);
    e.AddByte(sold ? 1 : 0, false);
    AddDwordLE(e, zen);
    SendToDevPlayer(slot, e);
}

// Mirrors Buy: the item's removal and the raised zen go into one commit, and the bag or the worn
// items are updated only after it succeeded.
void Sell(int slot, int place) {
    DevProgress progress;
    const bool acting = DevPlayerProgressNow(slot, &progress) && DevPlayerCanAct(slot);
    const std::string name = DevPlayerName(slot);
    DevStoredItem item;
    // Nothing is looked up for a hero that cannot act or for a slot past the bag; such a slot
    // counts as empty.
    const bool held = acting && place <= kLastBagSlot && StoredAt(name, place, &item);
    const uint32_t price = held ? DevSellPrice(item) : 0;
    const char* hold = held ? DevItemHoldRefusal(slot, item) : nullptr;  // an item offered or laid out is not sold
    // The zen test compares the price with the room left under the limit instead of adding first,
    // which could overflow. With room for 30, a price of 30 passes and 31 is refused. The min
    // makes the room 0, not a wrapped number, for a hero already at or over the limit.
    const char* refusal = !acting                                     ? "the hero cannot act"
                          : !OpenStock(slot)                          ? "no shop open"
                          : !held                                     ? "nothing stored there"
                          : hold                                      ? hold
                          : price > DEV_ZEN_LIMIT - std::min(progress.zen, DEV_ZEN_LIMIT) ? "more zen than a hero carries"
                                                                      : nullptr;
    progress.zen += refusal ? 0 : price;
    DevItemChange change;
    change.take.push_back(place);
    if (!refusal && !CommitDevItemChange(name, change, progress)) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("shop: sale of slot %d's item %d refused: %s", slot, place, refusal);
        SendSellAnswer(slot, false, 0);
        return;
    }
    SetDevPlayerZen(slot, progress.zen);
    // A bag item gives its cells back, while a worn one occupies none and is reported as taken off
    // instead.
    if (place >= DEV_FIRST_BAG_SLOT) ReleaseDevBagCells(slot, place - DEV_FIRST_BAG_SLOT, item.type);
    else DevPlayerTookOff(slot, place);
    LogEvent("shop: %s sells item %d for %u zen", name.c_str(), item.type, price);
    SendSellAnswer(slot, true, progress.zen);
}

// C1 0x34: the hero's zen after the repair; 0 when nothing was repaired.
void SendRepairAnswer(int slot, uint32_t zen) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x34);
    e.AddByte(0, false);
    AddDwordLE(e, zen);
    SendToDevPlayer(slot, e);
}

// Adds up the cost of the chosen items first and then mends them in one commit, so a repair of
// everything succeeds as a whole or not at all; with too little zen for the sum, not even one item
// is mended.
void Repair(int slot, int place, int kind) {
    DevProgress progress;
    const bool acting = DevPlayerProgressNow(slot, &progress) && DevPlayerCanAct(slot);
    const std::string name = DevPlayerName(slot);
    DevItemChange change;
    uint32_t cost = 0;
    if (acting)
        for (const DevStoredItem& item : LoadDevItems(name)) {
            // 255 picks the worn items and leaves the bag alone; any other number picks the single
            // item at that slot, worn or in the bag.
            const bool chosen = place == kRepairEverything ? item.place < DEV_EQUIPMENT_SLOTS : item.place == place;
            const uint32_t price = chosen ? DevRepairCost(item) : 0;
            // Items not chosen and items whose repair costs nothing are both skipped, so an empty
            // list later means there is nothing to repair.
            if (!price) continue;
            cost += price;
            change.mend.push_back(item);
            // Only the copy in the change gets full durability; it counts once the commit has
            // succeeded.
            change.mend.back().durability = DevFullDurability(item.type, item.level);
        }
    // The repair from the inventory costs more than a shop's; the dev server repairs only at a shop.
    const char* refusal = !acting                 ? "the hero cannot act"
                          : kind != 0             ? "only a shop repairs here"
                          : !OpenStock(slot)      ? "no shop open"
                          : change.mend.empty()   ? "nothing to repair"
                          : cost > progress.zen   ? "too little zen"
                                                  : nullptr;
    // Works on the local copy, and only when the cost was found to be no more than the zen, so it
    // cannot go below zero.
    progress.zen -= refusal ? 0 : cost;
    if (!refusal && !CommitDevItemChange(name, change, progress)) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("shop: repair of slot %d's item %d refused: %s", slot, place, refusal);
        SendRepairAnswer(slot, 0);
        return;
    }
    SetDevPlayerZen(slot, progress.zen);
    LogEvent("shop: %s repairs %zu items for %u zen", name.c_str(), change.mend.size(), cost);
    // Each mended item gets its own durability frame, before the closing answer with the zen.
    for (const DevStoredItem& item : change.mend) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x2A);
        e.AddByte(static_cast<uint8_t>(item.place), false).AddByte(static_cast<uint8_t>(item.durability), false);
        e.AddByte(0, false);
        SendToDevPlayer(slot, e);
    }
    SendRepairAnswer(slot, progress.zen);
}

}  // namespace

// C1 0x81: with the storage's zen beside it as that frame carries both.
void SendDevZen(int slot, uint32_t zen) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x81);
    e.AddByte(1, false);
    // The storage's zen is looked up by account, the hero's is passed in, so callers must hand
    // over the amount after their change.
    AddDwordLE(e, LoadDevStorageZen(DevConnectionAccount(slot)));
    AddDwordLE(e, zen);
    SendToDevPlayer(slot, e);
}

// Gives -1 for a slot out of range or without a partner. Otherwise the type is looked up anew, so
// the answer follows what the player sees now.
int DevTalkPartnerType(int slot) {
    return IsSlot(slot) && TalkingTo(slot) ? SeenDevNpcType(slot, static_cast<uint16_t>(TalkingTo(slot))) : -1;
}

// The mix grid is dropped along with the partner, so nothing laid out for one talk carries over
// once it is forgotten.
void ForgetDevTalk(int slot) {
    if (IsSlot(slot)) TalkingTo(slot) = 0;
    ForgetDevMixGrid(slot);
}

// [key hi][key lo]: the NPC the hero talks to.
bool OnTalk(int slot, PacketReader& fields) {
    const uint16_t key = fields.WordBE();
    // Overrun is asked after the reads and before the value is used. False means only that the
    // request was too short; a talk refused for other reasons still returns true, as in the other
    // handlers here.
    if (fields.Overrun()) return false;
    // The top bit is not part of the key: 0x8123 and 0x0123 name the same NPC.
    if (IsSlot(slot)) Talk(slot, static_cast<uint16_t>(key & 0x7FFF));
    return true;
}

// No fields: the shop window closed.
bool OnCloseTalk(int slot, PacketReader&) {
    // Both endings run whether or not a shop was open, since this request also closes the other
    // talks.
    ForgetDevTalk(slot);
    EndDevAwayQuestTalk(slot);
    return true;
}

// [shop cell]: the stock item the hero buys.
bool OnBuy(int slot, PacketReader& fields) {
    const uint8_t cell = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsSlot(slot)) Buy(slot, cell);
    return true;
}

// [wire slot]: the hero's item it sells to the shop.
bool OnSell(int slot, PacketReader& fields) {
    const uint8_t place = fields.Byte();
    if (fields.Overrun()) return false;
    // The byte can be as high as 255; Sell itself turns down slots past the bag.
    if (IsSlot(slot)) Sell(slot, place);
    return true;
}

// [wire slot or 255][kind]: the item (or every worn item) the hero has repaired; kind 0 at a shop.
bool OnRepair(int slot, PacketReader& fields) {
    // Declarators of one declaration are evaluated from left to right, so the slot byte is read
    // before the kind. As two arguments of a single call, the order of the reads would not be
    // fixed.
    const uint8_t place = fields.Byte(), kind = fields.Byte();
    if (fields.Overrun()) return false;
    if (IsSlot(slot)) Repair(slot, place, kind);
    return true;
}
