// The NPC shop window's tax rate.
#include "ui/windows/npc_shop.h"

#include "items/upcalls.h"

namespace {
int s_iTaxRate = 0;
}  // namespace

void CNewUINPCShop::SetTaxRate(int percent) { s_iTaxRate = percent; }
int GetNPCShopTaxRate() { return s_iTaxRate; }
