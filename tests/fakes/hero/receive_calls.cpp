// Hero code's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"

void AddNoticeLine(const char* text, int colour) {
    fakes::Record("AddNoticeLine", std::string(text ? text : "") + " colour " + std::to_string(colour));
}

void ResetHeroOnWorldEntry() { fakes::Record("ResetHeroOnWorldEntry"); }

void ResetPotionUseDelay() { fakes::Record("ResetPotionUseDelay"); }

int GetSelectedCharacter() {
    fakes::Record("GetSelectedCharacter");
    return -1;
}
