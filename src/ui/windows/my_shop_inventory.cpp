// The one own-shop window of the game scene.
#include "ui/windows/my_shop_inventory.h"

#include "ui/framework/upcalls.h"

CNewUIMyShopInventory* GetNewUIMyShopInventory() {
    static CNewUIMyShopInventory s_Window;
    return &s_Window;
}

// STAND-IN (the own personal-shop window): no shop button to lock until the window draws one.
void UpdateShopButtonLock() {}
