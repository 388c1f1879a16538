// The item grid's cells and the cursor item.
#include "ui/windows/inventory_ctrl.h"

#include <cstddef>

#include "data/hero_attributes.h"
#include "data/item_record.h"
#include "ui/framework/upcalls.h"

namespace {
CNewUIPickedItem* s_pPickedItem = nullptr;
}  // namespace

CNewUIPickedItem::~CNewUIPickedItem() { CNewUIItemMng::GetInstance()->DeleteItem(m_pPickedItem); }

CNewUIInventoryCtrl::CNewUIInventoryCtrl(int columns, int rows)
    : m_iColumns(columns), m_iRows(rows), m_Cells(static_cast<std::size_t>(columns * rows), nullptr) {}

CNewUIInventoryCtrl::~CNewUIInventoryCtrl() {
    if (s_pPickedItem && s_pPickedItem->GetOwnerInventory() == this) DeletePickedItem();
    for (ITEM*& item : m_Cells) {
        if (item) CNewUIItemMng::GetInstance()->DeleteItem(item);
        item = nullptr;
    }
}

bool CNewUIInventoryCtrl::AddItem(int column, int row, ITEM* item) {
    if (!item || column < 0 || row < 0 || column >= m_iColumns || row >= m_iRows) return false;
    ITEM*& cell = m_Cells[static_cast<std::size_t>(row * m_iColumns + column)];
    if (cell) return false;
    cell = item;
    ++item->refCount;
    item->posX = static_cast<uint8_t>(column);
    item->posY = static_cast<uint8_t>(row);
    return true;
}

void CNewUIInventoryCtrl::RemoveItem(ITEM* item) {
    for (ITEM*& cell : m_Cells)
        if (cell && cell == item) {
            CNewUIItemMng::GetInstance()->DeleteItem(cell);
            cell = nullptr;
        }
}

ITEM* CNewUIInventoryCtrl::FindItem(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_iColumns || row >= m_iRows) return nullptr;
    return m_Cells[static_cast<std::size_t>(row * m_iColumns + column)];
}

CNewUIPickedItem* CNewUIInventoryCtrl::GetPickedItem() { return s_pPickedItem; }

bool CNewUIInventoryCtrl::CreatePickedItem(CNewUIInventoryCtrl* source, ITEM* item) {
    if (s_pPickedItem || !item) return false;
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
    if (!s_pPickedItem) return;
    ITEM* copy = s_pPickedItem->GetItem();
    if (CNewUIInventoryCtrl* grid = s_pPickedItem->GetOwnerInventory()) {
        // A grid whose cell was filled meanwhile cannot take it back: the copy is let go.
        grid->AddItem(copy->posX, copy->posY, copy);
        DeletePickedItem();
        return;
    }
    // From the equipment: only a copy that says so goes back into its slot.
    if (copy->posY != 1 || copy->posX >= MAX_EQUIPMENT || !g_HeroAttributes) return;
    ITEM& slot = g_HeroAttributes->equipment[copy->posX];
    slot = *copy;
    slot.refCount = 0;  // the equipment holds records by value
    DeletePickedItem();
}
