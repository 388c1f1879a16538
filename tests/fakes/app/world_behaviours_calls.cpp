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

void PlayMp3(const char* name, int force) { fakes::Record("PlayMp3", std::string(name) + " " + std::to_string(force)); }
void StopMp3(const char* name, int force) { fakes::Record("StopMp3", std::string(name) + " " + std::to_string(force)); }
bool IsEndMp3() { return false; }
int GetMp3PlayPosition() { return 0; }
