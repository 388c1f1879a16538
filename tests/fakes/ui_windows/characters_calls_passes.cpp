// The option window's definitions of the upward calls of the character code's part renderers, for
// programs that do not link it.
#include "fakes/ui_windows/characters_calls_passes.h"

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

int g_iRenderLevel = 4;

namespace {
const ResetHook s_Reset([] { g_iRenderLevel = 4; });
}  // namespace

}  // namespace fakes

int GetRenderLevel() { return fakes::g_iRenderLevel; }
