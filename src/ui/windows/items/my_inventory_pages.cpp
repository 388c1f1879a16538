// The inventory's bag pages: which pages are in use, bag slots against pages and cells, putting items in
// and taking them out, and what the rest of the client asks about the items the hero carries.
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/my_inventory.h"

namespace {
constexpr int kFirstPageCells = INVENTORY_COLUMNS * INVENTORY_FIRST_PAGE_ROWS;
constexpr int kExpansionCells = INVENTORY_COLUMNS * INVENTORY_EXPANSION_ROWS;
// Has two meanings: GetPageOfSlot returns it for a slot outside the bag, and LockInventory and
// UnlockInventory take it as all pages in use. Check a page from GetPageOfSlot before locking with
// it.
constexpr int kNoPage = 5;

}  // namespace

// The first page is always counted in, so 2 expansions give pages 0, 1 and 2. A negative number
// leaves no page in use, and anything too large is cut off at INVENTORY_PAGES.
void CNewUIMyInventory::SetExpansionPageCount(int expansions) {
    m_listPage.clear();
    if (expansions < 0) return;
    for (int page = 0; page <= expansions && page < INVENTORY_PAGES; ++page) m_listPage.push_back(page);
}

// The bound of nearly every search below. A list longer than the grid array counts as 0, so the
// loops cannot run past the array.
int CNewUIMyInventory::GetPageCount() const {
    const int n = static_cast<int>(m_listPage.size());
    return n > INVENTORY_PAGES ? 0 : n;
}

// True only for a page that is in use and has its grid, whereas GetInventoryCtrl also hands out
// grids of pages not in use.
bool CNewUIMyInventory::IsValidPage(int page) const {
    return page >= 0 && page < GetPageCount() && m_pNewInventoryCtrl[page];
}

CNewUIInventoryCtrl* CNewUIMyInventory::GetInventoryCtrl(int page) const {
    return page >= 0 && page < INVENTORY_PAGES ? m_pNewInventoryCtrl[page] : nullptr;
}

// Returns -1 for null and for a grid that is not one of the pages in use. The equipment mouse code
// relies on this to tell a bag item from one held by another window.
int CNewUIMyInventory::GetInventoryCtrlIndex(const CNewUIInventoryCtrl* grid) const {
    if (!grid) return -1;
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page] == grid) return page;
    return -1;
}

void CNewUIMyInventory::LockInventory(int page) {
    if (page == kNoPage) {
        for (int p = 0; p < GetPageCount(); ++p)
            if (m_pNewInventoryCtrl[p]) m_pNewInventoryCtrl[p]->LockInventory();
    } else if (IsValidPage(page)) {
        m_pNewInventoryCtrl[page]->LockInventory();
    }
}

void CNewUIMyInventory::UnlockInventory(int page) {
    if (page == kNoPage) {
        for (int p = 0; p < GetPageCount(); ++p)
            if (m_pNewInventoryCtrl[p]) m_pNewInventoryCtrl[p]->UnlockInventory();
    } else if (IsValidPage(page)) {
        m_pNewInventoryCtrl[page]->UnlockInventory();
    }
}

// Bag slots run through the first page and then through the smaller expansions. If the first page
// had 64 cells and an expansion 32, slot 100 would give 1 + 36 / 32 = page 2.
int CNewUIMyInventory::GetPageOfSlot(int bagSlot) {
    if (bagSlot < 0 || bagSlot >= INVENTORY_BAG_SLOTS) return kNoPage;
    if (bagSlot < kFirstPageCells) return 0;
    return 1 + (bagSlot - kFirstPageCells) / kExpansionCells;
}

// The cell that goes with GetPageOfSlot: with the same sizes, slot 100 gives 36 % 32 = cell 4.
// Negative slots come back unchanged, so the range has to be checked elsewhere.
int CNewUIMyInventory::GetSlotInPage(int bagSlot, int firstPageSize) {
    if (bagSlot > 204) return -1;
    if (bagSlot < firstPageSize) return bagSlot;
    return (bagSlot - firstPageSize) % kExpansionCells;
}

// The way back from page and cell to bag slot: cell 4 on page 2 gives 4 + 64 + 32 = 100. The sum
// agrees with GetPageOfSlot only while the first page is exactly two expansions large.
int CNewUIMyInventory::ToBagSlot(int cell, int page) {
    return page <= 0 ? cell : cell + kExpansionCells * page + kExpansionCells;
}

int CNewUIMyInventory::ToBagSlotXY(int column, int row, int page) {
    return ToBagSlot(column + INVENTORY_COLUMNS * row, page);
}

// Besides returning the cell, this remembers its page in m_iTargetPage for ToBagSlotOfTargetPage.
// If no visible page takes the item, the remembered page keeps its earlier value.
int CNewUIMyInventory::GetPickedItemTargetCell(const CNewUIPickedItem* picked) {
    if (!picked) return -1;
    for (int page = 0; page < GetPageCount(); ++page) {
        if (!m_pNewInventoryCtrl[page] || !m_pNewInventoryCtrl[page]->IsVisible()) continue;
        const int cell = picked->GetTargetSlotIndex(m_pNewInventoryCtrl[page]);
        if (cell < 0) continue;
        m_iTargetPage = page;
        return cell;
    }
    return -1;
}

// Call it after GetPickedItemTargetCell: the remembered page decides whether an offset is added,
// and the argument decides how large it is.
int CNewUIMyInventory::ToBagSlotOfTargetPage(int cell, int page) const {
    return m_iTargetPage != 0 ? cell + kExpansionCells * page + kExpansionCells : cell;
}

bool CNewUIMyInventory::InsertItem(int bagSlot, const uint8_t* bytes) {
    const int page = GetPageOfSlot(bagSlot);
    if (!IsValidPage(page)) return false;
    return m_pNewInventoryCtrl[page]->AddItem(GetSlotInPage(bagSlot, kFirstPageCells), bytes);
}

void CNewUIMyInventory::DeleteItem(int bagSlot) {
    // The range test has to come first, since the page number is used directly as an index into
    // the grid array.
    if (bagSlot < 0 || bagSlot >= INVENTORY_BAG_SLOTS) return;
    CNewUIInventoryCtrl* grid = m_pNewInventoryCtrl[GetPageOfSlot(bagSlot)];
    if (!grid) return;
    const int cell = GetSlotInPage(bagSlot, kFirstPageCells);
    if (ITEM* item = grid->FindItem(cell)) {
        grid->RemoveItem(item);
        return;
    }
    // The server's delete of a cell whose item is on the cursor takes the cursor item.
    const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
    // Grid and cell must both match, because cell numbers repeat from page to page.
    if (held && held->GetOwnerInventory() == grid && held->GetSourceSlot() == cell)
        CNewUIInventoryCtrl::DeletePickedItem();
}

void CNewUIMyInventory::RemoveAllItems() {
    // Goes over the whole grid array, so pages not in use are emptied as well.
    for (CNewUIInventoryCtrl* grid : m_pNewInventoryCtrl)
        if (grid) grid->RemoveAllItems();
}

ITEM* CNewUIMyInventory::FindItemBySlot(int bagSlot, int page) const {
    // Page 0 stands for not given: the page is then worked out from the slot, which still yields 0
    // for slots of the first page.
    if (page == 0) page = GetPageOfSlot(bagSlot);
    if (!IsValidPage(page)) return nullptr;
    return m_pNewInventoryCtrl[page]->FindItem(GetSlotInPage(bagSlot, kFirstPageCells));
}

int CNewUIMyInventory::FindItemIndex(int type, int level) const {
    for (int page = 0; page < GetPageCount(); ++page) {
        if (!m_pNewInventoryCtrl[page]) continue;
        const int cell = m_pNewInventoryCtrl[page]->FindItemIndex(type, level);
        if (cell >= 0) return ToBagSlot(cell, page);
    }
    return -1;
}

// Only the search within a page runs backwards. The pages are still taken from the first on, so
// the result is the last match on the first page that has one.
int CNewUIMyInventory::FindItemReverseIndex(int type, int level) const {
    for (int page = 0; page < GetPageCount(); ++page) {
        if (!m_pNewInventoryCtrl[page]) continue;
        const int cell = m_pNewInventoryCtrl[page]->FindItemIndexReverse(type, level);
        if (cell >= 0) return ToBagSlot(cell, page);
    }
    return -1;
}

ITEM* CNewUIMyInventory::FindItemByType(int type) const {
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page])
            if (ITEM* item = m_pNewInventoryCtrl[page]->FindItemByType(type)) return item;
    return nullptr;
}

// An item held on the cursor can be counted too, by asking for it with includeCursor.
bool CNewUIMyInventory::HasItemOfType(int type, bool includeCursor) const {
    if (includeCursor) {
        const CNewUIPickedItem* held = CNewUIInventoryCtrl::GetPickedItem();
        if (held && held->GetItem() && held->GetItem()->type == type) return true;
    }
    return FindItemByType(type) != nullptr;
}

int CNewUIMyInventory::GetItemAmount(int type, int level) const {
    int n = 0;
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) n += m_pNewInventoryCtrl[page]->GetItemCount(type, level);
    return n;
}

int CNewUIMyInventory::GetItemCountOfType(int type) const {
    int n = 0;
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) n += m_pNewInventoryCtrl[page]->GetItemCellCount(type);
    return n;
}

int CNewUIMyInventory::GetTotalItemCount() const {
    int n = 0;
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page]) n += m_pNewInventoryCtrl[page]->GetNumberOfItems();
    return n;
}

// Numbers the items through all pages. With 3 items on the first page and 5 on the second, index 4
// becomes 4 - 3 = 1 on the second. Adding or removing items shifts the numbers, so do not keep an
// index across changes.
ITEM* CNewUIMyInventory::GetItemByIndex(int n) const {
    if (n < 0) return nullptr;
    for (int page = 0; page < GetPageCount(); ++page) {
        if (!m_pNewInventoryCtrl[page]) continue;
        const int count = m_pNewInventoryCtrl[page]->GetNumberOfItems();
        if (n < count) return m_pNewInventoryCtrl[page]->GetItem(n);
        n -= count;
    }
    return nullptr;
}

ITEM* CNewUIMyInventory::FindItemAtPt(int x, int y, int* page) const {
    for (int p = 0; p < GetPageCount(); ++p) {
        if (!m_pNewInventoryCtrl[p]) continue;
        if (ITEM* item = m_pNewInventoryCtrl[p]->FindItemAtPt(x, y)) {
            if (page) *page = p;
            return item;
        }
    }
    // A miss reports the number of pages, one past the last valid page. The page argument may be
    // null.
    if (page) *page = GetPageCount();
    return nullptr;
}

// The whole area must be free within one page, as an item cannot stretch over two. The result is a
// bag slot without the 12 that requests add.
int CNewUIMyInventory::FindEmptySlot(int width, int height) const {
    for (int page = 0; page < GetPageCount(); ++page) {
        if (!m_pNewInventoryCtrl[page]) continue;
        const int cell = m_pNewInventoryCtrl[page]->FindEmptySlot(width, height);
        if (cell >= 0) return ToBagSlot(cell, page);
    }
    return -1;
}

int CNewUIMyInventory::FindEmptySlotForItem(const ITEM* item) const {
    if (!item) return -1;
    int w, h;
    ItemCells(item, &w, &h);
    return FindEmptySlot(w, h);
}

// Equipment slots come first as 0 to 11, and bag slots follow from 12, the numbering the move
// requests use as well. -1 means the mouse is over neither.
int CNewUIMyInventory::GetPointedSlot() const {
    if (m_iPointedSlot != -1) return m_iPointedSlot;
    for (int page = 0; page < GetPageCount(); ++page) {
        if (!m_pNewInventoryCtrl[page]) continue;
        const int cell = m_pNewInventoryCtrl[page]->GetPointedSquareIndex();
        if (cell != -1) return ToBagSlot(cell, page) + 12;
    }
    return -1;
}

int CNewUIMyInventory::FindManaPotion() const {
    // The order is the preference: with types 7172 and 7174 both in the bag, the slot of 7174 is
    // returned.
    for (int type : {7174, 7173, 7172}) {
        const int slot = FindItemReverseIndex(type, -1);
        if (slot != -1) return slot;
    }
    return -1;
}

// The item is looked up by its key on each call instead of through a kept pointer, so an item that
// has left the bag gives null.
ITEM* CNewUIMyInventory::GetStandbyItem() const {
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page])
            if (ITEM* item = m_pNewInventoryCtrl[page]->FindItemByKey(m_dwStandbyItemKey)) return item;
    return nullptr;
}

int CNewUIMyInventory::GetStandbyItemSlot() const {
    for (int page = 0; page < GetPageCount(); ++page)
        if (m_pNewInventoryCtrl[page])
            if (const ITEM* item = m_pNewInventoryCtrl[page]->FindItemByKey(m_dwStandbyItemKey))
                return ToBagSlotXY(item->posX, item->posY, page);
    return -1;
}
