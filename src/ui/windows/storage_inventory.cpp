// The storage inventory's lock: the server's lock answers and the two lock values.
#include "ui/windows/storage_inventory.h"

#include "data/text_table.h"
#include "ui/framework/common_msgbox.h"
#include "ui/windows/inventory_ctrl.h"

void CNewUIStorageInventory::ProcessLockResult(int result) {
    switch (result) {
    case 0:
    case 1:
        m_iLockState = result;
        m_bLockOpened = false;
        break;
    case 10:
        VORN3B::CreateOkMessageBox(g_TextTable.GetText(440));
        CNewUIInventoryCtrl::ReturnPickedItem();
        break;
    case 11: VORN3B::CreateOkMessageBox(g_TextTable.GetText(441)); break;
    case 12:
        // No zen request or move waits for the lock yet: the warehouse only opens.
        m_iLockState = 1;
        m_bLockOpened = true;
        break;
    case 13: VORN3B::CreateOkMessageBox(g_TextTable.GetText(401)); break;
    default: break;
    }
}

void CNewUIStorageInventory::SetLockState(uint8_t first, uint8_t second) {
    m_byLockValues[0] = first;
    m_byLockValues[1] = second;
}
