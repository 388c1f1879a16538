// Which item window's slot is under the mouse, by the order the pet information request asks them.
#include "data/upcalls.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/items/mix_inventory.h"
#include "ui/windows/items/my_inventory.h"
#include "ui/windows/shops/my_shop_inventory.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/shops/purchase_shop_inventory.h"
#include "ui/windows/items/storage_inventory.h"
#include "ui/windows/shops/trade.h"

namespace {

// Gives -1 for a missing or hidden window, so a slot number left over in a closed window is not
// reported.
template <class Window>
int PointedOf(Window* window) {
    return window && window->IsVisible() ? window->GetPointedSlot() : -1;
}

// The trade window has two grids, so the grid is asked directly while visibility still comes from
// the window.
int PointedCell(CNewUITrade* trade, const CNewUIInventoryCtrl* grid) {
    return trade && trade->IsVisible() && grid ? grid->GetPointedSquareIndex() : -1;
}

}  // namespace

// Every window is asked first, and the first entry with a slot wins, so the order of the table
// settles overlaps. Without a hit the outputs stay untouched. Code 0 serves two windows, and the
// caller cannot tell them apart by it.
bool FindPointedItemPlace(int* windowCode, int* slot) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUITrade* trade = GetNewUITrade();
    const struct {
        int code, slot;
    } places[] = {
        {0, PointedOf(ui->GetNewUIMyInventory())},
        {0, PointedOf(GetNewUIMyShopInventory())},
        {1, PointedOf(GetNewUIStorageInventory())},
        {2, PointedCell(trade, trade ? trade->GetMyInventoryCtrl() : nullptr)},
        {3, PointedCell(trade, trade ? trade->GetPartnerInventoryCtrl() : nullptr)},
        {4, PointedOf(GetNewUIMixInventory())},
        {5, PointedOf(ui->GetNewUIPurchaseShopInventory())},
        {6, PointedOf(GetNewUINPCShop())},
    };
    for (const auto& p : places) {
        // Slot 0 is a valid place, so only negative numbers are passed over.
        if (p.slot < 0) continue;
        *windowCode = p.code;
        *slot = p.slot;
        return true;
    }
    return false;
}
