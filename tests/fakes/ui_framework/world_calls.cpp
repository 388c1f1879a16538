// The window system's definitions of the world code's upward calls, for programs that do not link it.
#include "fakes/ui_framework/world_calls.h"

#include "fakes/fake_calls.h"
#include "world/upcalls.h"

namespace fakes {

int g_iFreeScreenWidth = 640;

namespace {
const ResetHook s_Reset([] { g_iFreeScreenWidth = 640; });
}  // namespace

}  // namespace fakes

int GetFreeScreenWidth() {
    fakes::Record("GetFreeScreenWidth");
    return fakes::g_iFreeScreenWidth;
}
