// The NPC shop window's tax rate.
#include "ui/windows/npc_shop.h"

#include "items/upcalls.h"
#include "ui/framework/new_ui_system.h"

namespace {
// One rate for the whole program, so it can be set before any shop window exists.
int s_iTaxRate = 0;
}  // namespace

void CNewUINPCShop::SetTaxRate(int percent) { s_iTaxRate = percent; }
int GetNPCShopTaxRate() { return s_iTaxRate; }

bool IsNPCRepairShop() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    // No system, no window or another class all give null, hence false.
    const auto* shop = ui ? dynamic_cast<const CNewUINPCShop*>(ui->GetNewUIWindow(12)) : nullptr;
    return shop && shop->IsRepairShop();
}
