// The item grid's cells and the cursor item.
#include "ui/windows/inventory_ctrl.h"

#include <algorithm>
#include <cstddef>

#include "data/hero_attributes.h"
#include "data/item_record.h"
#include "data/item_table.h"
#include "ui/framework/upcalls.h"
#include "ui/windows/my_inventory.h"

namespace {
// Keeps items in a grid of cells and manages the one item held on the cursor. A grid records its
// items twice, as pointers in m_vecItem and as keys in the cells they cover, and AddItem and
// RemoveItem change both together. Moving an item goes through CreatePickedItem, which holds a
// clone and remembers the source grid, and ends in DeletePickedItem or, to undo the move,
// ReturnPickedItem. The cursor item is shared by all grids, so a second one cannot be picked up
// meanwhile.
CNewUIPickedItem* s_pPickedItem = nullptr;

// Cells an item covers; an item kind the table does not size takes one cell.
void ItemCells(const ITEM* item, int* width, int* height) {
    *width = *height = 1;
    // The type is checked before it indexes the table; the size of 1 by 1 set above then stands.
    if (!g_ItemInfo || item->type < 0 || item->type >= MAX_ITEM_TYPES) return;
    *width = std::max(1, static_cast<int>(g_ItemInfo[item->type].width));
    *height = std::max(1, static_cast<int>(g_ItemInfo[item->type].height));
}
}  // namespace

CNewUIPickedItem::~CNewUIPickedItem() { CNewUIItemMng::GetInstance()->ReleaseItem(m_pPickedItem); }

// Negative sizes become 0. The cell vector is sized from the two members before it, so they must
// stay declared ahead of it in the class.
CNewUIInventoryCtrl::CNewUIInventoryCtrl(int columns, int rows)
    : m_iColumns(std::max(0, columns)),
      m_iRows(std::max(0, rows)),
      m_pdwItemCheckBox(static_cast<std::size_t>(m_iColumns * m_iRows), 0) {}

CNewUIInventoryCtrl::~CNewUIInventoryCtrl() {
    // The cursor item keeps a raw pointer to its source grid, which ReturnPickedItem would follow
    // after this grid is gone.
    if (s_pPickedItem && s_pPickedItem->GetOwnerInventory() == this) DeletePickedItem();
    for (ITEM* item : m_vecItem) CNewUIItemMng::GetInstance()->DeleteItem(item);
}

bool CNewUIInventoryCtrl::CheckSlot(int start, int width, int height) const {
    const int cells = m_iColumns * m_iRows;
    // The width test keeps a block from wrapping into the next row: with 8 columns, start 14 is
    // column 6, so width 2 fits and width 3 does not. An empty grid fails at start >= cells,
    // before the modulo could divide by zero.
    if (start < 0 || start >= cells || width < 1 || height < 1 || start % m_iColumns + width > m_iColumns)
        return false;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            const int cell = start + j * m_iColumns + i;
            // Blocks reaching below the last row are caught here, before the cell is read.
            if (cell >= cells || m_pdwItemCheckBox[static_cast<std::size_t>(cell)] != 0) return false;
        }
    return true;
}

bool CNewUIInventoryCtrl::CanMove(int column, int row, const ITEM* item) const {
    if (!item || column < 0 || row < 0 || column >= m_iColumns || row >= m_iRows) return false;
    int w, h;
    ItemCells(item, &w, &h);
    // Cells the item itself covers count as taken too, so an item still in the grid cannot be
    // tested against a place overlapping its own.
    return CheckSlot(row * m_iColumns + column, w, h);
}

int CNewUIInventoryCtrl::FindEmptySlot(int width, int height) const {
    for (int cell = 0; cell < m_iColumns * m_iRows; ++cell)
        if (cell % m_iColumns <= m_iColumns - width && CheckSlot(cell, width, height)) return cell;
    return -1;
}

bool CNewUIInventoryCtrl::AddItem(int column, int row, ITEM* item) {
    // A record without a key cannot mark its cells.
    if (!item || item->key == 0 || !CanMove(column, row, item)) return false;
    // All refusals come before this line, so a failed call leaves the item and the grid unchanged.
    CNewUIItemMng::GetInstance()->AddRef(item);
    item->posX = static_cast<uint8_t>(column);
    item->posY = static_cast<uint8_t>(row);
    int w, h;
    ItemCells(item, &w, &h);
    // With 8 columns, a 2 by 2 item at column 3, row 1 marks cells 11, 12, 19 and 20. Keys must
    // differ within a grid, because FindItem and RemoveItem tell items apart in the cells by key
    // alone.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            m_pdwItemCheckBox[static_cast<std::size_t>((row + j) * m_iColumns + column + i)] = item->key;
    m_vecItem.push_back(item);
    return true;
}

void CNewUIInventoryCtrl::RemoveItem(ITEM* item) {
    const auto found = std::find(m_vecItem.begin(), m_vecItem.end(), item);
    if (found == m_vecItem.end()) return;
    m_vecItem.erase(found);
    // The key is read before DeleteItem, after which the record may no longer exist.
    std::replace(m_pdwItemCheckBox.begin(), m_pdwItemCheckBox.end(), static_cast<uint32_t>(item->key), 0u);
    CNewUIItemMng::GetInstance()->DeleteItem(item);
}

ITEM* CNewUIInventoryCtrl::FindItem(int cellIndex) const {
    if (cellIndex < 0 || cellIndex >= m_iColumns * m_iRows) return nullptr;
    const uint32_t key = m_pdwItemCheckBox[static_cast<std::size_t>(cellIndex)];
    if (key == 0) return nullptr;
    for (ITEM* item : m_vecItem)
        if (item->key == key) return item;
    return nullptr;
}

ITEM* CNewUIInventoryCtrl::FindItem(int column, int row) const {
    // Column and row are checked separately, since a column past the edge would otherwise yield a
    // valid index in the next row.
    if (column < 0 || row < 0 || column >= m_iColumns || row >= m_iRows) return nullptr;
    return FindItem(row * m_iColumns + column);
}

int CNewUIInventoryCtrl::GetIndexByItem(const ITEM* item) const {
    // The pointer is looked up before it is followed, so null or an item from elsewhere gives -1.
    if (std::find(m_vecItem.begin(), m_vecItem.end(), item) == m_vecItem.end()) return -1;
    return item->posY * m_iColumns + item->posX;
}

bool CNewUIInventoryCtrl::IsStackable(const ITEM* held, const ITEM* target) {
    if (!held || !target || held->type != target->type) return false;
    const int t = held->type;
    // Both stacks must be under the limit: with a limit of 3, two stacks of 2 pass, while 3 and 1
    // do not. The sum is not looked at.
    const auto below = [&](int limit) { return held->durability < limit && target->durability < limit; };
    if (t == 7175) return below(250);
    if ((t >= 7168 && t <= 7174) || t == 7176 || (t >= 7206 && t <= 7208) || (t >= 7214 && t <= 7218) ||
        (t >= 7246 && t <= 7250) || (t >= 7253 && t <= 7255))
        return below(3);
    if (t == 7238 || t == 7239 || t == 7258 || t == 7262 || t == 7301) return below(50);
    if (t == 7256) return below(10);
    if (t == 7257) return below(30);
    if (t == 7268) return below(255);
    if (t == 7269) return below(5);
    // For these two types the level decides instead of the count.
    if (t == 2055 || t == 2063) return held->levelOption == target->levelOption;
    return (t >= 6688 && t <= 6690) || t == 7197 || t == 7278;
}

CNewUIPickedItem* CNewUIInventoryCtrl::GetPickedItem() { return s_pPickedItem; }

bool CNewUIInventoryCtrl::CreatePickedItem(CNewUIInventoryCtrl* source, ITEM* item) {
    if (s_pPickedItem || !item) return false;
    // The cursor gets its own clone; the original stays in the source grid until RemoveItem is
    // called for it.
    ITEM* copy = CNewUIItemMng::GetInstance()->CloneItem(item);
    if (!copy) return false;
    s_pPickedItem = new CNewUIPickedItem(source, copy);
    return true;
}

void CNewUIInventoryCtrl::DeletePickedItem() {
    delete s_pPickedItem;
    s_pPickedItem = nullptr;
}

void CNewUIInventoryCtrl::ReturnPickedItem() {
    // While a move is unanswered the item may be on its way to its new place.
    if (!s_pPickedItem || g_bItemMovePending) return;
    ITEM* copy = s_pPickedItem->GetItem();
    if (CNewUIInventoryCtrl* grid = s_pPickedItem->GetOwnerInventory()) {
        // Cells filled meanwhile: the item goes to the first free place rather than vanish.
        if (!grid->AddItem(copy->posX, copy->posY, copy)) {
            int w, h;
            ItemCells(copy, &w, &h);
            const int cell = grid->FindEmptySlot(w, h);
            if (cell >= 0) grid->AddItem(cell % grid->m_iColumns, cell / grid->m_iColumns, copy);
        }
        // A grid that accepted the item took its own reference in AddItem, so the record outlives
        // the cursor item.
        DeletePickedItem();
        return;
    }
    // From the equipment: only a copy that says so goes back into its slot.
    if (copy->posY != 1 || copy->posX >= MAX_EQUIPMENT || !g_HeroAttributes) return;
    ITEM& slot = g_HeroAttributes->equipment[copy->posX];
    // The record is copied out before DeletePickedItem gives up the clone.
    slot = *copy;
    slot.refCount = 0;  // the equipment holds records by value
    DeletePickedItem();
}
