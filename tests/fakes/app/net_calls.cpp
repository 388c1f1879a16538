// The program's definitions of the network code's upward calls, for programs that do not link it.
#include "fakes/fake_calls.h"
#include "net/upcalls.h"

void ResetBeforeNpcClose() { fakes::Record("ResetBeforeNpcClose"); }
void ResetAfterNpcClose() { fakes::Record("ResetAfterNpcClose"); }
