// The program's definitions of the character code's upward calls, for programs that do not link it.
#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

void ShowKilledNotice() { fakes::Record("ShowKilledNotice"); }
