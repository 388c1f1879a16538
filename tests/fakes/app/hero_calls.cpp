// The program's definitions of the hero code's upward calls, for programs that do not link it.
#include "fakes/app/hero_calls.h"

#include "fakes/fake_calls.h"
#include "hero/upcalls.h"

namespace fakes {

bool g_bHealthBarShown = true;

namespace {
const ResetHook s_Reset([] { g_bHealthBarShown = true; });
}  // namespace

}  // namespace fakes

bool IsHealthBarShown() {
    fakes::Record("IsHealthBarShown");
    return fakes::g_bHealthBarShown;
}
