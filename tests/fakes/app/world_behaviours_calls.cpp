// The program's definitions of the world behaviours' upward calls, for test programs that do not link it.
#include "fakes/app/world_behaviours_calls.h"

#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

namespace fakes {

bool g_bDoppelGangerEventRunning = false;

namespace {
const ResetHook s_Reset([] { g_bDoppelGangerEventRunning = false; });
}  // namespace

}  // namespace fakes

bool IsDoppelGangerEventRunning() {
    fakes::Record("IsDoppelGangerEventRunning");
    return fakes::g_bDoppelGangerEventRunning;
}
