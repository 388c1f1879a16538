// The one own-shop window of the game scene.
#include "ui/windows/my_shop_inventory.h"

#include "data/item_record.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/upcalls.h"

CNewUIMyShopInventory* GetNewUIMyShopInventory() {
    static CNewUIMyShopInventory s_Window;
    return &s_Window;
}

// STAND-IN (the own personal-shop window): no shop button to lock until the window draws one.
void UpdateShopButtonLock() {}

bool CNewUIMyShopInventory::InsertItem(int slot, const uint8_t* bytes) {
    if (slot < 0 || slot >= MY_SHOP_SLOTS || !bytes) return false;
    DeleteItem(slot);
    m_pItems[slot] = CNewUIItemMng::GetInstance()->CreateItem(bytes);
    return m_pItems[slot] != nullptr;
}

void CNewUIMyShopInventory::DeleteItem(int slot) {
    if (slot < 0 || slot >= MY_SHOP_SLOTS || !m_pItems[slot]) return;
    CNewUIItemMng::GetInstance()->DeleteItem(m_pItems[slot]);
    m_pItems[slot] = nullptr;
}

void CNewUIMyShopInventory::RemoveAllItems() {
    for (int slot = 0; slot < MY_SHOP_SLOTS; ++slot) DeleteItem(slot);
}
