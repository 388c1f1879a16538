// The world modules' definitions of the window framework's upward calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "ui/framework/upcalls.h"

void ZozAvuz34::ClearState() { fakes::Record("ZozAvuz34::ClearState"); }
