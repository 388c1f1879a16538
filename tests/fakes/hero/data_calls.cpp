// Hero control's definitions of the data code's upward calls, for programs that do not link it.
#include "fakes/hero/data_calls.h"

#include "data/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

bool g_bMayAttack = false;

namespace {
const ResetHook s_Reset([] { g_bMayAttack = false; });
}  // namespace

}  // namespace fakes

bool CanAttackCharacter() {
    fakes::Record("CanAttackCharacter");
    return fakes::g_bMayAttack;
}
