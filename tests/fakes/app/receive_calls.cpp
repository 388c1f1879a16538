// The program's definitions of the receive handlers' upward calls, for programs that do not link it.
#include "fakes/fake_calls.h"
#include "receive/upcalls.h"

void StopAllMusic() { fakes::Record("StopAllMusic"); }
