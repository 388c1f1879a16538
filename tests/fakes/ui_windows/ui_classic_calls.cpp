// The windows' definitions of the classic interface's upward calls, for programs that do not link them.
#include "fakes/ui_windows/ui_classic_calls.h"

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

namespace fakes {

bool g_bSlideHelpOptionOn = true;

namespace {
const ResetHook s_Reset([] { g_bSlideHelpOptionOn = true; });
}  // namespace

}  // namespace fakes

bool IsSlideHelpOptionOn() {
    fakes::Record("IsSlideHelpOptionOn");
    return fakes::g_bSlideHelpOptionOn;
}
