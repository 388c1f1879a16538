// The world code's definitions of the asset loaders' upward calls, for programs that do not link it.
#include "assets/upcalls.h"
#include "fakes/fake_calls.h"

void UnloadWorld() { fakes::Record("UnloadWorld"); }
