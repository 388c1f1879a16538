// The item rules' definitions of the effect code's upward calls, for programs that do not link them.
#include "fakes/items/effects_calls.h"

#include <string>

#include "effects/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

int g_iTeamBattleWorld = -1;

namespace {
const ResetHook s_Reset([] { g_iTeamBattleWorld = -1; });
}  // namespace

}  // namespace fakes

bool IsTeamBattleWorld(int world) {
    fakes::Record("IsTeamBattleWorld", std::to_string(world));
    return world == fakes::g_iTeamBattleWorld;
}
