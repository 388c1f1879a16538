// The helper's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <cstdio>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"

void BindHelperToHero(CHARACTER* hero) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", static_cast<void*>(hero));
    fakes::Record("BindHelperToHero", text);
}
