// The program's answers to the windows' own upward calls, for programs that do not link it.
#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

void RenderEventMatchOverlay() { fakes::Record("RenderEventMatchOverlay"); }
