// The hero code's definitions of the windows' upward calls, for programs that do not link it.
#include "fakes/hero/ui_windows_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

namespace fakes {

int32_t g_iSelectedItem = -1;

namespace {
const ResetHook s_Reset([] { g_iSelectedItem = -1; });
}  // namespace

}  // namespace fakes

int32_t GetSelectedItem() {
    fakes::Record("GetSelectedItem");
    return fakes::g_iSelectedItem;
}

void PickUpGroundItemNow(int itemIndex) { fakes::Record("PickUpGroundItemNow", std::to_string(itemIndex)); }
