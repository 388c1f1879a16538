// The world modules' definitions of the window framework's upward calls, for programs that do not link them.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/framework/upcalls.h"

void ZozAvuz34::HideResult() { fakes::Record("ZozAvuz34::HideResult"); }
void ZozAvuz34::ClearState() { fakes::Record("ZozAvuz34::ClearState"); }
void MarkCursedTempleTime() { fakes::Record("MarkCursedTempleTime"); }
void SetCursedTemplePendingState(int state) {
    fakes::Record("SetCursedTemplePendingState", std::to_string(state));
}
