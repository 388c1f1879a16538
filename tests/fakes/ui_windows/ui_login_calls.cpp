// The game windows' definitions of the login windows' upward calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "ui/login/upcalls.h"

void ResetItemUiState() { fakes::Record("ResetItemUiState"); }
