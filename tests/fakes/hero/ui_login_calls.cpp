// The hero code's definitions of the login windows' upward calls, for programs that do not link it.
#include "fakes/fake_calls.h"
#include "ui/login/upcalls.h"

void ClearChatInput(bool alsoLineOne) { fakes::Record("ClearChatInput", alsoLineOne ? "1" : "0"); }
