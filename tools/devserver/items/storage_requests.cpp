// The dev server's storage requests: the warehouse list at the keeper's talk, item moves between the bag
// and the warehouse, and zen deposits and withdrawals, each one transaction before its answer.
#include "devserver/items/storage_requests.h"

#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "devserver/items/ground_items.h"
#include "devserver/items/storage_lock.h"
#include "devserver/login.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/shops.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kStorageFunction = 2;  // the talk answer's function that opens the warehouse
constexpr uint8_t kBagWindow = 0;
// One past the last bag slot. Places count worn slots first, so a bag cell is its place less
// DEV_FIRST_BAG_SLOT.
constexpr int kBagEnd = DEV_FIRST_BAG_SLOT + DEV_BAG_COLUMNS * DEV_BAG_ROWS;
constexpr int kStorageCells = DEV_STORAGE_COLUMNS * DEV_STORAGE_ROWS;

void AddDwordLE(CStreamPacketEngine& e, uint32_t v) {
    // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) e.AddByte(static_cast<uint8_t>(v >> (8 * i)), false);
}

// C1 0x81 [result][storage zen][hero zen]: 1 with both amounts, 0 refuses.
void SendZens(int slot, bool done, uint32_t storageZen, uint32_t zen) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x81);
    e.AddByte(done ? 1 : 0, false);
    AddDwordLE(e, storageZen);
    AddDwordLE(e, zen);
    SendToDevPlayer(slot, e);
}

// Returns a pointer into the caller's list, so that list must outlive its use; null when no item
// has the place.
const DevStoredItem* Find(const std::vector<DevStoredItem>& items, int place) {
    for (const DevStoredItem& i : items)
        if (i.place == place) return &i;
    return nullptr;
}

// Works out both new amounts first, then lets the refusal decide whether they are stored. The
// store commits before the player's live zen changes, so a failed commit leaves both as they were.
void Deposit(int slot, int direction, uint32_t amount) {
    DevProgress progress;
    const std::string account = DevConnectionAccount(slot);
    const bool acting = DevPlayerProgressNow(slot, &progress) && DevStorageOpenFor(slot);
    const uint32_t kept = acting ? LoadDevStorageZen(account) : 0;
    const bool in = direction == 0;
    // Both directions share the checks below: from is the side that pays, to the side that
    // receives.
    const uint32_t from = in ? progress.zen : kept, to = in ? kept : progress.zen;
    // The first reason that applies wins. The room left is taken by subtraction so that no sum can
    // overflow: with 1,900,000,000 on the receiving side, at most 100,000,000 more fits. The min
    // makes the room 0 when that side is already past the limit.
    const char* refusal = !acting                                   ? "no warehouse open"
                          : direction > 1                           ? "no such direction"
                          : !in && DevStorageShut(slot)             ? "the warehouse is locked"
                          : amount == 0 || amount > from            ? "more zen than there is"
                          : amount > DEV_ZEN_LIMIT - std::min(to, DEV_ZEN_LIMIT) ? "more zen than it holds"
                                                                    : nullptr;
    DevItemChange change;
    change.account = account;
    // For an amount that was refused above, these differences may wrap around; they are then
    // dropped, as only an accepted request reaches the commit.
    change.storageZen = in ? kept + amount : kept - amount;
    progress.zen = in ? progress.zen - amount : progress.zen + amount;
    if (!refusal && !CommitDevItemChange(DevPlayerName(slot), change, progress)) refusal = "the store did not take it";
    if (refusal) {
        LogEvent("storage: zen %s of %u by slot %d refused: %s", in ? "deposit" : "withdrawal", amount, slot, refusal);
        SendZens(slot, false, 0, 0);
        return;
    }
    // The live zen follows the store only after the commit.
    SetDevPlayerZen(slot, progress.zen);
    LogEvent("storage: %s %s %u zen (%lld kept)", DevPlayerName(slot).c_str(), in ? "deposits" : "withdraws", amount,
             static_cast<long long>(change.storageZen));
    SendZens(slot, true, static_cast<uint32_t>(change.storageZen), progress.zen);
}

}  // namespace

// Sends, in this order, the talk answer that opens the window, the clearing of its grid, the
// items, both zens and the lock state. The list is sent even for a locked warehouse; the lock
// stops withdrawals, not the view.
void OpenDevStorage(int slot) {
    const std::string account = DevConnectionAccount(slot);
    const std::vector<DevStoredItem> items = LoadDevStorage(account);
    LogEvent("storage: %s opens the warehouse: %zu items", DevPlayerName(slot).c_str(), items.size());
    CStreamPacketEngine talk;
    talk.Init(0xC1, 0x30);
    talk.AddByte(kStorageFunction, false).AddByte(0, false).AddByte(0, false);
    SendToDevPlayer(slot, talk);
    // C1 0x82: the open window's grid is emptied before the list fills it.
    CStreamPacketEngine clear;
    clear.Init(0xC1, 0x82);
    SendToDevPlayer(slot, clear);
    CStreamPacketEngine list;
    list.Init(0xC2, 0x31);
    // The count is one byte, which is enough for a grid of 8 * 15 = 120 cells where each item
    // takes at least one.
    list.AddByte(0, false).AddByte(static_cast<uint8_t>(items.size()), false);
    for (const DevStoredItem& item : items) {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(item, bytes);
        list.AddByte(static_cast<uint8_t>(item.place), false).AddData(bytes, sizeof(bytes), false);
    }
    SendToDevPlayer(slot, list);
    DevProgress progress;
    DevPlayerProgressNow(slot, &progress);
    SendZens(slot, true, LoadDevStorageZen(account), progress.zen);
    // C1 0x83 [lock state][page][page count]: the warehouse has one page; its lock is shut at each visit.
    BeginDevStorageVisit(slot);
    CStreamPacketEngine lock;
    lock.Init(0xC1, 0x83);
    // This says whether a lock is stored for the account, not whether its PIN was typed, which the
    // new visit has just forgotten.
    lock.AddByte(DevStorageLockState(account), false).AddByte(0, false).AddByte(1, false);
    SendToDevPlayer(slot, lock);
}

// Asked anew at each request rather than remembered, so the warehouse counts as closed as soon as
// the talk with the keeper ends.
bool DevStorageOpenFor(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_STORAGE_KEEPER; }

// Checks the request against freshly loaded rows, then claims the bag cells, then commits to the
// store. The bag's cells are live state outside the store's transaction, so each refusal after
// they change must put them back.
void MoveDevStorageItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
    DevProgress progress;
    const std::string account = DevConnectionAccount(slot), name = DevPlayerName(slot);
    const bool acting = DevPlayerProgressNow(slot, &progress) && DevStorageOpenFor(slot);
    const bool fromStorage = fromWindow == DEV_STORAGE_WINDOW, toStorage = toWindow == DEV_STORAGE_WINDOW;
    const std::vector<DevStoredItem> kept = acting ? LoadDevStorage(account) : std::vector<DevStoredItem>();
    const std::vector<DevStoredItem> carried = acting ? LoadDevItems(name) : std::vector<DevStoredItem>();
    // Points into kept or carried, so neither list may change while held is in use. Both are empty
    // when the player cannot act, which leaves it null.
    const DevStoredItem* held = fromStorage ? Find(kept, from) : Find(carried, from);
    // A bag item offered in a trade, laid out or placed in the combining grid stays in the bag.
    const char* hold = held && !fromStorage ? DevItemHoldRefusal(slot, *held) : nullptr;
    // The order matters: the windows are checked before the item because a source other than the
    // warehouse is looked up in the bag, whatever its code.
    const char* refusal = !acting                                            ? "no warehouse open"
                          : (!fromStorage && fromWindow != kBagWindow) ||
                                    (!toStorage && toWindow != kBagWindow)   ? "a window the dev server does not keep"
                          : !held                                            ? "nothing stored there"
                          : fromStorage && DevStorageShut(slot)              ? "the warehouse is locked"
                          : hold                                             ? hold
                          : toStorage && to >= kStorageCells                 ? "past the warehouse"
                          : !toStorage && (to < DEV_FIRST_BAG_SLOT || to >= kBagEnd) ? "not a bag cell"
                          : fromStorage == toStorage && from == to           ? "the same place"
                                                                             : nullptr;
    // A copy with the new place; the default item is used only when a refusal is already set.
    DevStoredItem moved = held ? *held : DevStoredItem();
    moved.place = to;
    // The item's own cells are free for its new place when it moves within one grid.
    const bool bagRelease = !refusal && !fromStorage && from >= DEV_FIRST_BAG_SLOT;
    // Released before the new place is tried, so an item may shift onto cells it covers itself. A
    // worn item holds no bag cells and is left out. For a move within the warehouse, FitsInDevGrid
    // is given the old place instead.
    if (bagRelease) ReleaseDevBagCells(slot, from - DEV_FIRST_BAG_SLOT, moved.type);
    if (!refusal && toStorage &&
        !FitsInDevGrid(kept, DEV_STORAGE_COLUMNS, DEV_STORAGE_ROWS, to, moved.type, fromStorage ? from : -1))
        refusal = "no room there";
    // This claims the cells as well as testing them, so bagTaken records that there is something
    // to undo.
    const bool bagTaken = !refusal && !toStorage && PutInDevBagAt(slot, to - DEV_FIRST_BAG_SLOT, moved.type);
    if (!refusal && !toStorage && !bagTaken) refusal = "no room there";
    // The take and the put go into one change, so the store never has the item on both sides or on
    // neither.
    DevItemChange change;
    change.account = account;
    (fromStorage ? change.storageTake : change.take).push_back(from);
    (toStorage ? change.storagePut : change.put).push_back(moved);
    if (!refusal && !CommitDevItemChange(name, change, progress)) refusal = "the store did not take it";
    if (refusal) {
        // The new cells are released before the old ones are claimed again, because they can
        // overlap: an item two cells wide moved from cell 0 to 1 has cell 1 in both places, and
        // the other order would leave that cell free under it.
        if (bagTaken) ReleaseDevBagCells(slot, to - DEV_FIRST_BAG_SLOT, moved.type);
        if (bagRelease) PutInDevBagAt(slot, from - DEV_FIRST_BAG_SLOT, moved.type);
        LogEvent("storage: move of slot %d from %d:%d to %d:%d refused: %s", slot, fromWindow, from, toWindow, to, refusal);
        SendDevMoveAnswer(slot, 0, 0, nullptr);
        return;
    }
    LogEvent("storage: %s moves item %d from %d:%d to %d:%d", name.c_str(), moved.type, fromWindow, from, toWindow, to);
    SendDevMoveAnswer(slot, toStorage ? DEV_STORAGE_WINDOW : kBagWindow, moved.place, &moved);
    // Only a worn slot that was really emptied is reported, hence after the commit.
    if (!fromStorage && from < DEV_EQUIPMENT_SLOTS) DevPlayerTookOff(slot, from);
}

// [direction: 0 deposit, 1 withdrawal][amount, 32-bit little-endian]: zen into or out of the warehouse.
bool OnStorageZen(int slot, PacketReader& fields) {
    const uint8_t direction = fields.Byte();
    const uint32_t amount = fields.Dword();
    // One check after all reads covers both fields; a request that is too short returns false
    // before anything is done.
    if (fields.Overrun()) return false;
    // A player who is not in the world gets no answer, yet the request still counts as handled.
    if (DevPlayerInWorld(slot)) Deposit(slot, direction, amount);
    return true;
}

// No fields: the warehouse closed.
bool OnStorageClose(int slot, PacketReader&) {
    // Only a talk with the keeper is ended, so a late close does not cut off a talk with another
    // NPC. From here DevStorageOpenFor refuses further moves and zen until the keeper is talked to
    // again.
    if (DevPlayerInWorld(slot) && DevTalkPartnerType(slot) == DEV_STORAGE_KEEPER) ForgetDevTalk(slot);
    return true;
}
