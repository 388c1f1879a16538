// The world modules' definitions of the event window's calls, for programs that do not link them.
#include "fakes/world_modules/ui_windows_calls.h"

#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

namespace fakes {

bool g_bZozAvuzWarState = false;

namespace {
const ResetHook s_Reset([] { g_bZozAvuzWarState = false; });
}  // namespace

}  // namespace fakes

bool IsZozAvuzWorld() {
    fakes::Record("IsZozAvuzWorld");
    return false;
}
void ZozAvuz34::RenderBattleInfo() { fakes::Record("ZozAvuz34::RenderBattleInfo"); }
bool ZozAvuz34::IsWarState() {
    fakes::Record("ZozAvuz34::IsWarState");
    return fakes::g_bZozAvuzWarState;
}
bool IsZedivez3rdWorld() {
    fakes::Record("IsZedivez3rdWorld");
    return false;
}
int Zedivez3rdWorld::GetMonsterCount() { return 0; }
int Zedivez3rdWorld::GetUserCount() { return 0; }
