// The program's definitions of the effect code's upward calls, for programs that do not link it.
#include "effects/upcalls.h"
#include "fakes/fake_calls.h"

void ResetCatapultCamera() { fakes::Record("ResetCatapultCamera"); }
