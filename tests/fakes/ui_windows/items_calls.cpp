// The windows' definitions of the item code's upward calls, for programs that do not link them.
#include "fakes/ui_windows/items_calls.h"

#include "fakes/fake_calls.h"
#include "items/upcalls.h"

namespace fakes {

int g_iNPCShopTaxRate = 0;
bool g_bNPCRepairShop = false;

namespace {
const ResetHook s_Reset([] {
    g_iNPCShopTaxRate = 0;
    g_bNPCRepairShop = false;
});
}  // namespace

}  // namespace fakes

int GetNPCShopTaxRate() {
    fakes::Record("GetNPCShopTaxRate");
    return fakes::g_iNPCShopTaxRate;
}

bool IsNPCRepairShop() {
    fakes::Record("IsNPCRepairShop");
    return fakes::g_bNPCRepairShop;
}
