// The windows' definitions of the director's calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

void ReturnPickedInventoryItem() { fakes::Record("ReturnPickedInventoryItem"); }
