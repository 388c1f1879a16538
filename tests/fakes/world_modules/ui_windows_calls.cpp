// The world modules' definitions of the event window's calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

bool IsZozAvuzWorld() {
    fakes::Record("IsZozAvuzWorld");
    return false;
}
void ZozAvuz34::RenderBattleInfo() { fakes::Record("ZozAvuz34::RenderBattleInfo"); }
