// The dev server's bags: which cells each player's items cover, and where the next item fits.
#include "devserver/items/bag.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/items/item_table.h"
#include "devserver/items/mix_requests.h"
#include "devserver/items/personal_shops.h"
#include "platform/paths.h"
#include "devserver/request_log.h"
#include "devserver/slots.h"
#include "devserver/items/trade_requests.h"

namespace {

// Keeps one occupancy grid per player slot in memory and answers placement questions by first fit
// over item rectangles. Fits tests a rectangle, Cover marks or frees it and TakeFirstFit joins the
// two; the bag functions run them on the shared s_Taken, while the layout and window functions run
// them on scratch grids and leave the bags alone. InitDevBags has to run before sizes and wear
// rules mean anything, and FillDevBag loads a bag from stored items. The grid and the store are
// separate, so a caller whose store write fails must release the cells it took.
constexpr int CELLS = DEV_BAG_COLUMNS * DEV_BAG_ROWS;

struct Size {
    int width = 1, height = 1;
};

// What the equipment asks of the wearer of an item type.
struct WearRule {
    int slot = -1;  // the equipment slot it goes to; -1: none
    int level = 0;  // the least level
    uint8_t grades[7] = {};  // per base class: 0 cannot wear it
};

std::vector<ItemInfo> s_Table;  // the client's item kinds; empty when the item table could not be read
std::vector<Size> s_Sizes;      // per item type, likewise
std::vector<WearRule> s_Rules;  // likewise
// A cell records only that it is covered, not by which item, so a release must name the same cell
// and type as the placement did.
bool s_Taken[DEV_MAX_SLOTS][CELLS];

// A type outside the table, or any type when the table was not read, counts as 1 x 1.
Size SizeOf(int type) {
    return type >= 0 && static_cast<size_t>(type) < s_Sizes.size() ? s_Sizes[static_cast<size_t>(type)] : Size();
}

// A grid of cells, row by row: the bag's, or another window's.
struct Grid {
    bool* taken;
    int columns = DEV_BAG_COLUMNS, rows = DEV_BAG_ROWS;
};

// Whether the item's cells from the start cell lie inside the grid and are all free.
bool Fits(const Grid& g, int start, const Size& size) {
    // The start must be 0 or more. The column check stops an item wrapping into the next row: in 8
    // columns, start 15 is column 7, and a width of 2 gives 9 > 8, so it is refused.
    const int column = start % g.columns, row = start / g.columns;
    if (column + size.width > g.columns || row + size.height > g.rows) return false;
    for (int j = 0; j < size.height; ++j)
        for (int i = 0; i < size.width; ++i)
            if (g.taken[start + j * g.columns + i]) return false;
    return true;
}

// Marks or frees the cells the item covers from the start cell, as far as they lie in the grid.
void Cover(const Grid& g, int start, const Size& size, bool taken) {
    const int column = start % g.columns, row = start / g.columns;
    // Clipped at the right and bottom edges, unlike Fits, since stored places come in unchecked:
    // width 2 from cell 7 marks cell 7 alone and not cell 8, which begins the next row.
    for (int j = 0; j < size.height && row + j < g.rows; ++j)
        for (int i = 0; i < size.width && column + i < g.columns; ++i)
            g.taken[start + j * g.columns + i] = taken;
}

// The first cell, row by row, where an item of the size fits, now taken; -1 when there is none.
int TakeFirstFit(const Grid& g, const Size& size) {
    for (int cell = 0; cell < g.columns * g.rows; ++cell) {
        if (!Fits(g, cell, size)) continue;
        Cover(g, cell, size, true);
        return cell;
    }
    return -1;
}

// The Grid points into s_Taken, so changes made through it are changes to the player's bag. The
// slot must already be range checked.
Grid BagOf(int slot) { return Grid{s_Taken[slot]}; }

}  // namespace

void InitDevBags(const std::string& dataDir) {
    // The tables are emptied along with the bags, so a failed read leaves none from an earlier
    // call.
    for (int slot = 0; slot < DEV_MAX_SLOTS; ++slot) ClearDevBag(slot);
    s_Sizes.clear();
    s_Rules.clear();
    s_Table.clear();
    // The client's loader fills its own table: read into ours, and put the client's pointer back.
    std::vector<ItemInfo> table(MAX_ITEM_TYPES);
    ItemInfo* const kept = g_ItemInfo;
    g_ItemInfo = table.data();
    const std::string path = platform::ResolvePath((dataDir + "\\Data\\Local\\Item.bmd").c_str());
    const bool read = LoadItemTable(path.c_str());
    // Restored before the result is looked at, so the client's pointer comes back on failure too
    // and never keeps pointing at the local vector.
    g_ItemInfo = kept;
    if (!read) {
        LogEvent("bag: no item sizes (%s): every item takes one cell", path.c_str());
        return;
    }
    s_Table = table;
    s_Sizes.resize(MAX_ITEM_TYPES);
    s_Rules.resize(MAX_ITEM_TYPES);
    for (int t = 0; t < MAX_ITEM_TYPES; ++t) {
        const ItemInfo& info = table[static_cast<size_t>(t)];
        WearRule& rule = s_Rules[static_cast<size_t>(t)];
        // A slot number of 12 or more is stored as -1, which DevWearRefusal turns down for every
        // equipment slot.
        rule.slot = info.equipSlot < DEV_EQUIPMENT_SLOTS ? info.equipSlot : -1;
        rule.level = info.requiredLevel;
        std::copy(info.classGrade, info.classGrade + 7, rule.grades);
        // A width or height of 0 becomes 1; otherwise the item would cover no cells and others
        // could be put on top of it.
        s_Sizes[static_cast<size_t>(t)].width = std::max(1, static_cast<int>(table[static_cast<size_t>(t)].width));
        s_Sizes[static_cast<size_t>(t)].height = std::max(1, static_cast<int>(table[static_cast<size_t>(t)].height));
    }
}

void ClearDevBag(int slot) {
    if (slot >= 0 && slot < DEV_MAX_SLOTS) std::fill(s_Taken[slot], s_Taken[slot] + CELLS, false);
}

int PutInDevBag(int slot, int type) {
    if (slot < 0 || slot >= DEV_MAX_SLOTS) return -1;
    return TakeFirstFit(BagOf(slot), SizeOf(type));
}

void FillDevBag(int slot, const std::vector<DevStoredItem>& items) {
    ClearDevBag(slot);
    if (slot < 0 || slot >= DEV_MAX_SLOTS) return;
    for (const DevStoredItem& item : items) {
        // Places 0 to 11 are equipment and give a negative cell, so they are skipped; place 12 is
        // cell 0.
        const int cell = item.place - DEV_FIRST_BAG_SLOT;
        if (cell >= 0 && cell < CELLS) Cover(BagOf(slot), cell, SizeOf(item.type), true);
    }
}

void ReleaseDevBagCells(int slot, int cell, int type) {
    if (slot >= 0 && slot < DEV_MAX_SLOTS && cell >= 0 && cell < CELLS) Cover(BagOf(slot), cell, SizeOf(type), false);
}

std::vector<DevStoredItem> LayOutDevBag(const std::vector<DevStoredItem>& items) {
    bool grid[CELLS] = {};
    std::vector<DevStoredItem> out;
    for (DevStoredItem item : items) {
        // Each item is marked before the next is placed, so order decides the layout: a 2 x 1 item
        // then a 1 x 1 item take cells 0 and 2, places 12 and 14.
        const int cell = TakeFirstFit(Grid{grid}, SizeOf(item.type));
        if (cell < 0) {
            LogEvent("bag: item %d has no room in an empty bag", item.type);
            continue;
        }
        item.place = DEV_FIRST_BAG_SLOT + cell;
        out.push_back(item);
    }
    return out;
}

bool PutInDevBagAt(int slot, int cell, int type) {
    if (slot < 0 || slot >= DEV_MAX_SLOTS || cell < 0 || cell >= CELLS || !Fits(BagOf(slot), cell, SizeOf(type)))
        return false;
    Cover(BagOf(slot), cell, SizeOf(type), true);
    return true;
}

const char* DevItemHoldRefusal(int slot, const DevStoredItem& item) {
    // An id of 0 names no row to look up, so such an item is never reported as held.
    if (item.id == 0) return nullptr;
    return IsDevItemOffered(slot, item.id)   ? "offered in a trade"
           : IsDevItemLaidOut(slot, item.id) ? "laid out in the personal shop"
           : IsDevItemPlaced(slot, item.id)  ? "placed in the combining grid"
                                             : nullptr;
}

const char* DevWearRefusal(int type, int equipmentSlot, int level, int baseClass) {
    // Without the item table there are no rules, so every type is refused here, although it still
    // has a size of 1 x 1 in the bag.
    if (type < 0 || static_cast<size_t>(type) >= s_Rules.size()) return "no such item";
    const WearRule& rule = s_Rules[static_cast<size_t>(type)];
    // Either ring slot takes a ring.
    const bool ring = rule.slot == 10 || rule.slot == 11;
    // With a rule slot of 10, equipment slots 10 and 11 both pass and slot 5 is refused.
    if (rule.slot < 0 || (rule.slot != equipmentSlot && !(ring && (equipmentSlot == 10 || equipmentSlot == 11))))
        return "not worn there";
    if (level < rule.level) return "the level is too low";
    if (baseClass < 0 || baseClass >= 7 || rule.grades[baseClass] == 0) return "not for the class";
    return nullptr;
}

int PutInDevGrid(std::vector<bool>& taken, int columns, int rows, int type) {
    if (columns <= 0 || rows <= 0) return -1;
    std::unique_ptr<bool[]> cells(new bool[static_cast<size_t>(columns * rows)]());
    taken.resize(static_cast<size_t>(columns * rows), false);
    // A vector of bool packs its bits and has no bool pointer to give a Grid, so the cells go
    // through a plain array and are copied back with the new item marked.
    std::copy(taken.begin(), taken.end(), cells.get());
    const int cell = TakeFirstFit(Grid{cells.get(), columns, rows}, SizeOf(type));
    std::copy(cells.get(), cells.get() + columns * rows, taken.begin());
    return cell;
}

// The pointer leads into s_Table and must not be kept across another InitDevBags, which refills
// it.
ItemInfo* DevItemTable() { return s_Table.empty() ? nullptr : s_Table.data(); }

bool FitsInDevGrid(const std::vector<DevStoredItem>& items, int columns, int rows, int cell, int type, int moving) {
    if (columns <= 0 || rows <= 0 || cell < 0 || cell >= columns * rows) return false;
    std::unique_ptr<bool[]> cells(new bool[static_cast<size_t>(columns * rows)]());
    const Grid grid{cells.get(), columns, rows};
    // The moving item's own cells stay free, so it can shift to a cell that overlaps where it lies
    // now.
    for (const DevStoredItem& item : items)
        if (item.place != moving && item.place >= 0 && item.place < columns * rows) Cover(grid, item.place, SizeOf(item.type), true);
    return Fits(grid, cell, SizeOf(type));
}

std::vector<int> PlaceInDevBag(const std::vector<DevStoredItem>& kept, const std::vector<DevStoredItem>& incoming) {
    bool cells[CELLS] = {};
    const Grid grid{cells};
    for (const DevStoredItem& item : kept)
        if (item.place >= DEV_FIRST_BAG_SLOT && item.place < DEV_FIRST_BAG_SLOT + CELLS)
            Cover(grid, item.place - DEV_FIRST_BAG_SLOT, SizeOf(item.type), true);
    std::vector<int> places;
    for (const DevStoredItem& item : incoming) {
        const int cell = TakeFirstFit(grid, SizeOf(item.type));
        // All or nothing: one item without room discards the places already found. An empty
        // incoming list also returns an empty result, so callers must tell the two apart
        // themselves.
        if (cell < 0) return {};
        places.push_back(DEV_FIRST_BAG_SLOT + cell);
    }
    return places;
}

const char* MoveDevBagRow(int slot, const std::string& name, int from, int to, int type) {
    // The item's own cells are freed first, so it may move onto part of itself: a 2 x 2 item going
    // from cell 0 to cell 1 covers cells 1 and 9 both before and after.
    ReleaseDevBagCells(slot, from - DEV_FIRST_BAG_SLOT, type);
    const char* refusal = nullptr;
    if (!PutInDevBagAt(slot, to - DEV_FIRST_BAG_SLOT, type)) {
        refusal = "no room there";
    } else if (to != from && !MoveDevItem(name, from, to)) {
        // The new cells must be freed before the old ones are retaken below, or an overlap between
        // them would make that placement fail.
        ReleaseDevBagCells(slot, to - DEV_FIRST_BAG_SLOT, type);
        refusal = "the store did not take it";
    }
    if (refusal) PutInDevBagAt(slot, from - DEV_FIRST_BAG_SLOT, type);
    return refusal;
}
