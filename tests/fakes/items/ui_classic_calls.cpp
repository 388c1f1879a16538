// The item code's definitions of the classic interface's upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "ui/classic/upcalls.h"

// Weak: a program that links the characters' fake of the same call takes that one.
__attribute__((weak)) void CreateGuildMarkTexture(int guildIndex, bool transparent) {
    fakes::Record("CreateGuildMarkTexture", std::to_string(guildIndex) + " " + std::to_string(transparent));
}
