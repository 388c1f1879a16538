// The world modules' definitions of the world code's upward calls, for programs that do not link them.
#include "fakes/world_modules/world_calls.h"

#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

bool g_bCastleSiegeInProgress = false;

namespace {
const ResetHook s_Reset([] { g_bCastleSiegeInProgress = false; });
}  // namespace

}  // namespace fakes

bool IsCastleSiegeInProgress() {
    fakes::Record("IsCastleSiegeInProgress");
    return fakes::g_bCastleSiegeInProgress;
}
