// The dev server's combining grid. A placed item stays in its bag row with its cells held, as a trade's
// offer does, so a player who leaves loses nothing. A combination is judged by the client's own recipe
// file: the recipe the placed items make, its success rate and its zen; a seeded roll decides it, and
// what it takes and gives is one transaction before the answer.
// A placed item is its own row, by its key: it cannot be moved, dropped, stored or sold elsewhere, and a
// combination takes exactly the placed rows, or nothing.
#include "devserver/items/mix_requests.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "devserver/items/bag.h"
#include "core/packet_reader.h"
#include "data/items/item_record.h"
#include "data/items/mix_recipes.h"
#include "platform/paths.h"
#include "devserver/items/ground_items.h"
#include "devserver/items/jewel_requests.h"
#include "net/packet_builder.h"
#include "devserver/request_log.h"
#include "devserver/items/shop_requests.h"
#include "devserver/items/shops.h"
#include "devserver/slots.h"
#include "devserver/store/store.h"
#include "devserver/world/world.h"

namespace {

constexpr uint8_t kBagWindow = 0;
constexpr int kBagEnd = DEV_FIRST_BAG_SLOT + DEV_BAG_COLUMNS * DEV_BAG_ROWS;
// The combining answer's results the client knows: 1 done, the result in the grid's first cell; 0 failed
// (or refused: nothing taken); 2 too little zen.
enum : uint8_t { kFailed = 0, kDone = 1, kNoZen = 2 };
constexpr uint8_t kMixGridList = 3;  // the item list's kind for the combining grid

struct Placed {
    int cell;
    DevStoredItem item;  // its place the bag slot its row stands in
};

std::vector<Placed> s_Grids[DEV_MAX_SLOTS];
VORN3A::CMixRecipeMgr s_Recipes;  // the client's Data/Local/Mix.bmd
std::mt19937 s_Rolls(1);

bool IsSlot(int slot) { return slot >= 0 && slot < DEV_MAX_SLOTS; }
bool AtMixer(int slot) { return DevAtCombiningNpc(slot); }

// C1 0x86 [result][the result item's bytes].
void SendMixResult(int slot, uint8_t result, const DevStoredItem* made) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x86);
    e.AddByte(result, false);
    uint8_t bytes[DEV_ITEM_BYTES] = {};
    if (made) BuildDevWireItem(*made, bytes);
    e.AddData(bytes, sizeof(bytes), false);
    SendToDevPlayer(slot, e);
}

std::vector<DevStoredItem> GridItems(const std::vector<Placed>& grid, int leftOut) {
    std::vector<DevStoredItem> out;
    for (const Placed& p : grid)
        if (p.cell != leftOut) out.push_back({p.cell, p.item.type, p.item.level, p.item.durability});
    return out;
}

// C2 0x31 of the grid: what lies in it after a failed combination.
void SendGridList(int slot, const std::vector<Placed>& grid) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0x31);
    e.AddByte(kMixGridList, false).AddByte(static_cast<uint8_t>(grid.size()), false);
    for (const Placed& p : grid) {
        uint8_t bytes[DEV_ITEM_BYTES];
        BuildDevWireItem(p.item, bytes);
        e.AddByte(static_cast<uint8_t>(p.cell), false).AddData(bytes, sizeof(bytes), false);
    }
    SendToDevPlayer(slot, e);
}

// What the grid makes by the recipe of the mix id: the client's match over the placed items, so the
// server asks what the combining window shows.
struct Judged {
    const VORN3A::MIX_RECIPE* recipe = nullptr;
    int rate = 0;
    uint32_t zen = 0;
    size_t kept = 0;  // the grid entry the recipe's first source took: the item raised
};

Judged Judge(const std::vector<Placed>& grid, int mixId) {
    Judged out;
    VORN3A::CMixItemInventory inventory;
    WithDevItemRules([&] {
        for (const Placed& p : grid) {
            const ITEM item = DevClientItem(p.item);
            inventory.AddItem(&item);
        }
    });
    for (int type = 0; type < VORN3A::MIX_TYPE_COUNT && !out.recipe && mixId > 0; ++type) {
        VORN3A::CMixRecipes* list = s_Recipes.GetRecipes(type);
        bool listed = false;
        for (int r = 0; r < list->GetCount(); ++r) listed = listed || list->GetRecipe(r)->MixId == mixId;
        if (!listed) continue;
        list->CheckRecipe(inventory);
        const VORN3A::MIX_RECIPE* current = list->GetCurRecipe();
        if (!current || current->MixId != mixId) continue;
        out.recipe = current;
        out.rate = std::max(0, list->GetSuccessRate());
        out.zen = static_cast<uint32_t>(std::max(0, list->GetReqZen()));
        for (size_t i = 0; i < grid.size(); ++i)
            if (grid[i].item.type == list->m_iFirstItemType && grid[i].item.level == list->m_iFirstItemLevel) {
                out.kept = i;
                break;
            }
    }
    return out;
}

void Combine(int slot, int mixId) {
    std::vector<Placed>* grid = IsSlot(slot) ? &s_Grids[slot] : nullptr;
    const std::string name = DevPlayerName(slot);
    DevProgress progress;
    const bool acting = grid && DevPlayerProgressNow(slot, &progress) && AtMixer(slot);
    const Judged judged = acting && !grid->empty() ? Judge(*grid, mixId) : Judged();
    const char* refusal = !acting                                        ? "not at the combining NPC"
                          : grid->empty()                                ? "nothing placed"
                          : !judged.recipe                               ? "the placed items make no such recipe"
                          : progress.level < judged.recipe->MinLevel     ? "the hero's level is too low"
                                                                         : nullptr;
    if (!refusal && progress.zen < judged.zen) {
        LogEvent("mix: %s lacks the %u zen of recipe %d", name.c_str(), judged.zen, mixId);
        SendMixResult(slot, kNoZen, nullptr);
        return;
    }
    if (refusal) {
        LogEvent("mix: combination %d of slot %d refused: %s", mixId, slot, refusal);
        SendMixResult(slot, kFailed, nullptr);
        return;
    }
    // The roll: the generator's next number modulo 100, a success when it is below the rate.
    const uint32_t roll = static_cast<uint32_t>(s_Rolls() % 100);
    const bool success = roll < static_cast<uint32_t>(judged.rate);
    // Either way the zen is paid and every placed item but the raised one is used up; the raised one
    // goes one level up on a success and stays as it was on a failure.
    Placed kept = (*grid)[judged.kept];
    DevItemChange change;
    for (const Placed& p : *grid)
        if (p.item.id != kept.item.id) change.takeRows.push_back(p.item.id);
    if (success) {
        change.takeRows.push_back(kept.item.id);
        kept.item.level = std::min(kept.item.level + 1, DEV_MIX_MAX_LEVEL);
        change.put.push_back(kept.item);
    }
    progress.zen -= judged.zen;
    if (!CommitDevItemChange(name, change, progress)) {
        LogEvent("mix: combination %d of slot %d refused: the store did not take it", mixId, slot);
        SendMixResult(slot, kFailed, nullptr);
        return;
    }
    SetDevPlayerZen(slot, progress.zen);
    if (judged.zen) SendDevZen(slot, progress.zen);
    for (const Placed& p : *grid)
        if (p.item.id != kept.item.id) ReleaseDevBagCells(slot, p.item.place - DEV_FIRST_BAG_SLOT, p.item.type);
    LogEvent("mix: %s combines %zu items by recipe %d at %d%% for %u zen: roll %u, %s", name.c_str(), grid->size(),
             mixId, judged.rate, judged.zen, roll, success ? "done" : "failed");
    // The result stands in the grid's first cell; a failure leaves the raised item where it lay.
    grid->assign(1, Placed{success ? 0 : kept.cell, kept.item});
    if (success) {
        SendMixResult(slot, kDone, &kept.item);
        return;
    }
    SendMixResult(slot, kFailed, nullptr);
    SendGridList(slot, *grid);
}

}  // namespace

void InitDevMix(const std::string& dataDir) {
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Local\\Mix.bmd").c_str());
    std::vector<uint8_t> bytes;
    const bool read = platform::ReadFileBytes(path.c_str(), bytes);
    if (!read || s_Recipes.LoadFromBytes(bytes.data(), bytes.size()) != VORN3A::MixFileResult::Loaded) {
        s_Recipes.LoadFromBytes(nullptr, 0);
        LogEvent("mix: no recipes (%s): nothing can be combined", path.c_str());
    }
    for (std::vector<Placed>& grid : s_Grids) grid.clear();
    s_Rolls.seed(1);  // the start's seed until one is given
}

void SeedDevMixRolls(uint32_t seed) { s_Rolls.seed(seed); }

bool IsDevMixWindow(uint8_t window) { return window == 3 || (window >= 5 && window <= 14); }

bool IsDevItemPlaced(int slot, int64_t id) {
    if (!IsSlot(slot)) return false;
    const std::vector<Placed>& grid = s_Grids[slot];
    return std::any_of(grid.begin(), grid.end(), [&](const Placed& p) { return p.item.id == id; });
}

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
    const char* hold = placing && open && held ? DevItemHoldRefusal(slot, *held) : nullptr;
    const int cells = DEV_MIX_COLUMNS * DEV_MIX_ROWS;
    const char* refusal =
        !open                                                  ? "no combining window open"
        : !placing && !moving && !taking                       ? "not between the bag and the combining grid"
        : placing && (from < DEV_FIRST_BAG_SLOT || !held) ? "nothing in the bag there"
        : hold                                                 ? hold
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

// [0][mix id, 32 bits]: the rate and zen of the recipe the grid makes, as a combination would take them.
bool OnMixRate(int slot, PacketReader& fields) {
    fields.Byte();
    const int mixId = static_cast<int>(fields.Int());
    if (fields.Overrun()) return false;
    const std::vector<Placed>* grid = IsSlot(slot) ? &s_Grids[slot] : nullptr;
    const Judged judged = grid && AtMixer(slot) && !grid->empty() ? Judge(*grid, mixId) : Judged();
    CStreamPacketEngine e;
    e.Init(0xC1, 0x88);
    e.AddByte(0, false);
    for (uint32_t v : {static_cast<uint32_t>(judged.rate), judged.zen, 0u})  // no tax on the dev server
        for (int b = 0; b < 4; ++b) e.AddByte(static_cast<uint8_t>(v >> (8 * b)), false);
    SendToDevPlayer(slot, e);
    return true;
}
