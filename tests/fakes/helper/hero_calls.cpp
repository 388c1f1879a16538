// The helper's definitions of the hero code's upward calls, for programs that do not link it.
#include "fakes/helper/hero_calls.h"

#include "fakes/fake_calls.h"
#include "hero/upcalls.h"
#include "support/gl_recorder.h"

// Also noted in the GL record, so a test of a drawing pass sees where in the pass the bars come.
void RenderMonsterHPBars() {
    fakes::Record("RenderMonsterHPBars");
    glrec::Log("MonsterBars");
}

namespace fakes {
bool g_bHelperAttackBlocked = true;
namespace {
const ResetHook s_Reset([] { g_bHelperAttackBlocked = true; });
}  // namespace
}  // namespace fakes

bool IsHelperAttackBlocked() {
    fakes::Record("IsHelperAttackBlocked");
    return fakes::g_bHelperAttackBlocked;
}
