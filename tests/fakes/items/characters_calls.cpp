// The item code's definitions of the character code's upward calls, for programs that do not link it.
#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

void CreateGuildMarkTexture(int guildIndex, bool transparent) {
    fakes::Record("CreateGuildMarkTexture", std::to_string(guildIndex) + " " + std::to_string(transparent));
}
