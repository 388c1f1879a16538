// The hero's inventory window (least form: the bag items that quests count).
#include "ui/windows/my_inventory.h"

#include "ui/framework/new_ui_system.h"
#include "data/item_record.h"

int32_t g_iRepairMode = 0;

CNewUIMyInventory::~CNewUIMyInventory() { ClearItems(); }

bool CNewUIMyInventory::InsertItem(int slot, const uint8_t* bytes) {
    if (slot < 0 || slot >= INVENTORY_BAG_SLOTS || !bytes) return false;
    CNewUIItemMng* mng = CNewUISystem::GetInstance()->GetNewUIItemMng();
    if (m_pBag[slot]) mng->DeleteItem(m_pBag[slot]);
    m_pBag[slot] = mng->CreateItem(bytes);
    return m_pBag[slot] != nullptr;
}

void CNewUIMyInventory::ClearItems() {
    CNewUIItemMng* mng = CNewUISystem::GetInstance()->GetNewUIItemMng();
    for (ITEM*& item : m_pBag) {
        if (item) mng->DeleteItem(item);
        item = nullptr;
    }
}

int CNewUIMyInventory::GetTotalItemCount() const {
    int n = 0;
    for (ITEM* item : m_pBag) n += item != nullptr;
    return n;
}

ITEM* CNewUIMyInventory::GetItemByIndex(int n) const {
    if (n < 0) return nullptr;
    for (ITEM* item : m_pBag)
        if (item && n-- == 0) return item;
    return nullptr;
}
