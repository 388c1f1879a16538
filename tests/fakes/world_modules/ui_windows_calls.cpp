// The world modules' definitions of the event window's calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

bool IsZozAvuzWorld() {
    fakes::Record("IsZozAvuzWorld");
    return false;
}
void ZozAvuz34::RenderBattleInfo() { fakes::Record("ZozAvuz34::RenderBattleInfo"); }
bool IsZedivez3rdWorld() {
    fakes::Record("IsZedivez3rdWorld");
    return false;
}
int Zedivez3rdWorld::GetMonsterCount() { return 0; }
int Zedivez3rdWorld::GetUserCount() { return 0; }
