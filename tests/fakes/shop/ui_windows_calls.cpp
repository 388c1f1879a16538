// The shop's definitions of the windows' upward calls, for programs that do not link it.
#include "fakes/fake_calls.h"
#include "ui/windows/upcalls.h"

bool PressInGameShopButton() {
    fakes::Record("PressInGameShopButton");
    return true;
}
