// Hero control's definitions of the item code's upward calls, for programs that do not link it.
#include "fakes/hero/items_calls.h"

#include "fakes/fake_calls.h"
#include "items/upcalls.h"

namespace fakes {

const ITEM* g_pWeaponInTransit = nullptr;
int g_iWeaponInTransitHand = 0;

namespace {
const ResetHook s_Reset([] {
    g_pWeaponInTransit = nullptr;
    g_iWeaponInTransitHand = 0;
});
}  // namespace

}  // namespace fakes

const ITEM* GetHeroWeaponInTransit(int* hand) {
    if (hand) *hand = fakes::g_iWeaponInTransitHand;
    return fakes::g_pWeaponInTransit;
}
