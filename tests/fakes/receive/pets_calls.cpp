// The receive handlers' definitions of the pets' upward calls, for programs that do not link them.
#include "fakes/fake_calls.h"
#include "pets/upcalls.h"

namespace {
bool s_PetResetSent = false;
const fakes::ResetHook s_Reset([] { s_PetResetSent = false; });
}  // namespace

bool IsPetResetCommandSent() { return s_PetResetSent; }
void MarkPetResetCommandSent() {
    fakes::Record("MarkPetResetCommandSent");
    s_PetResetSent = true;
}
