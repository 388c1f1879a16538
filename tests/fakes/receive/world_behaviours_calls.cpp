// The receive handlers' definition of the world behaviours' call, for programs that do not link them.
#include <string>

#include "fakes/fake_calls.h"
#include "world_behaviours/upcalls.h"

void ShowHolyItemCarrier(int oldKey, int newKey) {
    fakes::Record("ShowHolyItemCarrier", std::to_string(oldKey) + " " + std::to_string(newKey));
}
