// The one own-shop window of the game scene.
#include "ui/windows/my_shop_inventory.h"

CNewUIMyShopInventory* GetNewUIMyShopInventory() {
    static CNewUIMyShopInventory s_Window;
    return &s_Window;
}
