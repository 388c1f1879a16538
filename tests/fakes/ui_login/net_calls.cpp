// The login interface's definitions of the network code's upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "net/upcalls.h"

void PopUpLoginMessage(int kind) { fakes::Record("PopUpLoginMessage", std::to_string(kind)); }
