// The helper's definitions of the windows' upward calls, for programs that do not link it.
#include "fakes/helper/ui_windows_calls.h"

#include <string>

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

namespace fakes {

bool g_bHelperRunning = false;

namespace {
const ResetHook s_Reset([] { g_bHelperRunning = false; });
}  // namespace

}  // namespace fakes

bool IsHelperRunning() { return fakes::g_bHelperRunning; }

void HelperStartOrStopRequest() { fakes::Record("HelperStartOrStopRequest"); }

void MoveHuntingLogAsideOfPanel(int x, int y) {
    fakes::Record("MoveHuntingLogAsideOfPanel", std::to_string(x) + "," + std::to_string(y));
}
