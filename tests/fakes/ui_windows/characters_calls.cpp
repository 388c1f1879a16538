// The windows' definitions of the character code's upward calls, for programs that do not link them.
#include "fakes/ui_windows/characters_calls.h"

#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

int g_iLearnedMasterSkill = 0;

namespace {
const ResetHook s_Reset([] { g_iLearnedMasterSkill = 0; });
}  // namespace

}  // namespace fakes

bool HasMasterSkill(int skill) {
    fakes::Record("HasMasterSkill", std::to_string(skill));
    return skill != 0 && skill == fakes::g_iLearnedMasterSkill;
}
