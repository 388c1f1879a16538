// The program's definitions of the window framework's upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/framework/upcalls.h"

void StopReconnecting() { fakes::Record("StopReconnecting"); }
void SaveResolution(int index) { fakes::Record("SaveResolution", std::to_string(index)); }
