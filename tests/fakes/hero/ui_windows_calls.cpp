// The hero code's definitions of the windows' upward calls, for programs that do not link it.
#include "fakes/hero/ui_windows_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

namespace fakes {

int32_t g_iSelectedItem = -1;
int32_t g_iPotionUseDelay = 0;

namespace {
const ResetHook s_Reset([] {
    g_iSelectedItem = -1;
    g_iPotionUseDelay = 0;
});
}  // namespace

}  // namespace fakes

int32_t GetSelectedItem() {
    fakes::Record("GetSelectedItem");
    return fakes::g_iSelectedItem;
}

void PickUpGroundItemNow(int itemIndex) { fakes::Record("PickUpGroundItemNow", std::to_string(itemIndex)); }
bool SendRequestUseItem(int bagSlot) {
    if (fakes::g_iPotionUseDelay > 0) return false;
    fakes::g_iPotionUseDelay = 10;
    fakes::Record("SendRequestUseItem", std::to_string(bagSlot));
    return true;
}

void DropHeroAttackTarget() { fakes::Record("DropHeroAttackTarget"); }

void RenderFramedText(int x, int y, const char* text) {
    fakes::Record("RenderFramedText", std::to_string(x) + "," + std::to_string(y) + " " + (text ? text : ""));
}
