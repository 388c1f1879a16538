// The program's definitions of the core code's upward calls, for programs that do not link it.
#include <cstdio>

#include "core/upcalls.h"
#include "fakes/fake_calls.h"

// The fatal path ends the process after it, so the call is also written to standard error, where a
// death test can see it.
void ShutdownAfterFatalError() {
    fakes::Record("ShutdownAfterFatalError");
    std::fputs("ShutdownAfterFatalError\n", stderr);
}
