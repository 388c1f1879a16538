// Hero code's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"
#include "fakes/hero/receive_calls.h"

void AddNoticeLine(const char* text, int colour) {
    fakes::Record("AddNoticeLine", std::string(text ? text : "") + " colour " + std::to_string(colour));
}

void ResetHeroOnWorldEntry() { fakes::Record("ResetHeroOnWorldEntry"); }

void ResetPotionUseDelay() { fakes::Record("ResetPotionUseDelay"); }

namespace {
int s_PickupItemIndex = -1;
const fakes::ResetHook s_Reset([] { s_PickupItemIndex = -1; });
}  // namespace

void fakes::SetPickupItemIndex(int index) { s_PickupItemIndex = index; }

int GetPickupItemIndex() { return s_PickupItemIndex; }

void EndPickupRequest() { fakes::Record("EndPickupRequest"); }

void SendHeroAction(CHARACTER*, OBJECT*, int action, int actionCode) {
    fakes::Record("SendHeroAction", std::to_string(action) + " " + std::to_string(actionCode));
}

void SetGuildWarAttackRules(bool guildWar, bool battleSoccer) {
    fakes::Record("SetGuildWarAttackRules", std::to_string(guildWar) + " " + std::to_string(battleSoccer));
}

void SetSpeechBalloonByName(const char* name, const char* text, int mode) {
    fakes::Record("SetSpeechBalloonByName", std::string(name) + " " + text + " mode " + std::to_string(mode));
}

void SetSpeechBalloon(const char* name, const char* text, CHARACTER*, int mode, int colourType) {
    fakes::Record("SetSpeechBalloon", std::string(name) + " " + text + " mode " + std::to_string(mode) + " colour " +
                                          std::to_string(colourType));
}

void RememberWhisperSender(const char* name) { fakes::Record("RememberWhisperSender", name); }
