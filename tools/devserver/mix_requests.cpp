// The dev server's combining grid. A placed item stays in its bag row with its cells held, as a trade's
// offer does, so a player who leaves loses nothing; the combination takes every placed row and gives the
// first placed item back one level higher, in one transaction before the answer.
#include "mix_requests.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bag.h"
#include "core/packet_reader.h"
#include "ground_items.h"
#include "jewel_requests.h"
#include "net/packet_builder.h"
#include "request_log.h"
#include "shop_requests.h"
#include "slots.h"
#include "store.h"
#include "world.h"

namespace {

constexpr uint8_t kBagWindow = 0;
constexpr int kBagEnd = DEV_FIRST_BAG_SLOT + DEV_BAG_COLUMNS * DEV_BAG_ROWS;
// The combining answer's results the client knows: 1 done, the result in the grid's first cell; 0 failed.
enum : uint8_t { kFailed = 0, kDone = 1 };

struct Placed {
    int cell;
    DevStoredItem item;  // its place the bag slot its row stands in
};

std::vector<Placed> s_Grids[DEV_MAX_SLOTS];

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }
bool AtMixer(int slot) { return DevPlayerCanAct(slot) && DevTalkPartnerType(slot) == DEV_MIX_MASTER; }

// C1 0x86 [result][the result item's bytes].
void SendMixResult(int slot, uint8_t result, const DevStoredItem* made) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x86);
    e.AddByte(result, false);
    uint8_t bytes[DEV_ITEM_BYTES] = {};
    if (made) BuildDevWireItem(made->type, made->level, bytes, made->durability);
    e.AddData(bytes, sizeof(bytes), false);
    SendToDevPlayer(slot, e);
}

std::vector<DevStoredItem> GridItems(const std::vector<Placed>& grid, int leftOut) {
    std::vector<DevStoredItem> out;
    for (const Placed& p : grid)
        if (p.cell != leftOut) out.push_back({p.cell, p.item.type, p.item.level, p.item.durability});
    return out;
}

void Combine(int slot, int mixId) {
    std::vector<Placed>* grid = IsSlot(slot) ? &s_Grids[slot] : nullptr;
    const std::string name = DevPlayerName(slot);
    DevProgress progress;
    const bool acting = grid && DevPlayerProgressNow(slot, &progress) && AtMixer(slot);
    const char* refusal = !acting ? "not at the combining NPC" : grid->empty() ? "nothing placed" : nullptr;
    DevItemChange change;
    DevStoredItem made;
    if (!refusal) {
        for (const Placed& p : *grid) change.take.push_back(p.item.place);
        made = grid->front().item;
        made.level = std::min(made.level + 1, DEV_MIX_MAX_LEVEL);
        change.put.push_back(made);
        if (!CommitDevItemChange(name, change, progress)) refusal = "the store did not take it";
    }
    if (refusal) {
        LogEvent("mix: combination %d of slot %d refused: %s", mixId, slot, refusal);
        SendMixResult(slot, kFailed, nullptr);
        return;
    }
    // The used rows' cells are free; the result's row keeps the first item's cells while in the grid.
    for (size_t i = 1; i < grid->size(); ++i)
        ReleaseDevBagCells(slot, (*grid)[i].item.place - DEV_FIRST_BAG_SLOT, (*grid)[i].item.type);
    grid->assign(1, Placed{0, made});
    LogEvent("mix: %s combines %zu items by recipe %d into item %d +%d", name.c_str(), change.take.size(), mixId,
             made.type, made.level);
    SendMixResult(slot, kDone, &made);
}

}  // namespace

bool IsDevMixWindow(uint8_t window) { return window == 3 || (window >= 5 && window <= 14); }

void ForgetDevMixGrid(int slot) {
    if (IsSlot(slot)) s_Grids[slot].clear();
}

void MoveDevMixItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to) {
    std::vector<Placed>* grid = IsSlot(slot) ? &s_Grids[slot] : nullptr;
    const bool open = grid && AtMixer(slot);
    const bool placing = fromWindow == kBagWindow && IsDevMixWindow(toWindow);
    const bool moving = IsDevMixWindow(fromWindow) && IsDevMixWindow(toWindow);
    const bool taking = IsDevMixWindow(fromWindow) && toWindow == kBagWindow;
    const std::string name = DevPlayerName(slot);
    const DevStoredItem* held = nullptr;
    const std::vector<DevStoredItem> carried = open && placing ? LoadDevItems(name) : std::vector<DevStoredItem>();
    for (const DevStoredItem& i : carried)
        if (i.place == from) held = &i;
    auto placed = open ? std::find_if(grid->begin(), grid->end(), [&](const Placed& p) { return p.cell == from; })
                       : std::vector<Placed>::iterator();
    const bool already = placing && open && std::any_of(grid->begin(), grid->end(), [&](const Placed& p) {
                             return p.item.place == from;
                         });
    const int cells = DEV_MIX_COLUMNS * DEV_MIX_ROWS;
    const char* refusal =
        !open                                                  ? "no combining window open"
        : !placing && !moving && !taking                       ? "not between the bag and the combining grid"
        : placing && (from < DEV_FIRST_BAG_SLOT || !held || already) ? "nothing in the bag there"
        : placing && !FitsInDevGrid(GridItems(*grid, -1), DEV_MIX_COLUMNS, DEV_MIX_ROWS, to, held->type)
            ? "no room there"
        : !placing && placed == grid->end()                    ? "nothing placed there"
        : moving && (to >= cells || !FitsInDevGrid(GridItems(*grid, from), DEV_MIX_COLUMNS, DEV_MIX_ROWS, to,
                                                   placed->item.type))
            ? "no room there"
        : taking && (to < DEV_FIRST_BAG_SLOT || to >= kBagEnd) ? "not a bag cell"
                                                               : nullptr;
    if (!refusal && placing) {
        grid->push_back({to, *held});
        LogEvent("mix: %s places item %d at %d", name.c_str(), held->type, to);
        SendDevMoveAnswer(slot, toWindow, to, held);
        return;
    }
    if (!refusal && moving) {
        placed->cell = to;
        SendDevMoveAnswer(slot, toWindow, to, &placed->item);
        return;
    }
    if (!refusal) {
        // Taken back to the cell asked: its row moves there when that is not where it stands.
        DevStoredItem item = placed->item;
        refusal = MoveDevBagRow(slot, name, item.place, to, item.type);
        if (!refusal) {
            grid->erase(placed);
            item.place = to;
            LogEvent("mix: %s takes item %d back to %d", name.c_str(), item.type, to);
            SendDevMoveAnswer(slot, kBagWindow, to, &item);
            return;
        }
    }
    LogEvent("mix: move of slot %d from %d:%d to %d:%d refused: %s", slot, fromWindow, from, toWindow, to, refusal);
    SendDevMoveAnswer(slot, 0, 0, nullptr);
}

// [mix id][socket index]: the combination of what lies in the grid.
bool OnMix(int slot, PacketReader& fields) {
    const uint8_t mixId = fields.Byte();
    fields.Byte();
    if (fields.Overrun()) return false;
    Combine(slot, mixId);
    return true;
}
