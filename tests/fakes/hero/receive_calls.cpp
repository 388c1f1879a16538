// Hero code's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"
#include "fakes/hero/receive_calls.h"

// Notes the receive handlers' calls to the hero code by name and arguments. Two functions answer
// instead of noting: the pick-up index comes from a variable a test sets through
// SetPickupItemIndex, and the direction code is really computed.
void ResetHeroOnWorldEntry() { fakes::Record("ResetHeroOnWorldEntry"); }

void ResetPotionUseDelay() { fakes::Record("ResetPotionUseDelay"); }

namespace {
int s_PickupItemIndex = -1;
const fakes::ResetHook s_Reset([] { s_PickupItemIndex = -1; });
}  // namespace

void fakes::SetPickupItemIndex(int index) { s_PickupItemIndex = index; }

int GetPickupItemIndex() { return s_PickupItemIndex; }

void EndPickupRequest() { fakes::Record("EndPickupRequest"); }

// Splits the circle into eight sectors of 45 degrees centred on the multiples of 45, numbered from
// 1 and wrapped by the mask: 0 gives 1.5, so 1; 45 gives 2.5, so 2; 315 gives 8.5, so 8, which
// wraps to 0.
uint8_t GetDirectionCode(float headingDegrees) {
    return static_cast<uint8_t>(static_cast<int>((headingDegrees + 22.5f) / 360.0f * 8.0f + 1.0f) & 7);
}

// The character and object are not noted, so a test sees only which action was sent.
void SendHeroAction(CHARACTER*, OBJECT*, int action, int actionCode) {
    fakes::Record("SendHeroAction", std::to_string(action) + " " + std::to_string(actionCode));
}

void StopFollowing() { fakes::Record("StopFollowing"); }

void StopHeldAttackOn(int index) { fakes::Record("StopHeldAttackOn", std::to_string(index)); }

void ClearGuildNameInputLine() { fakes::Record("ClearGuildNameInputLine"); }

void SetSpeechBalloonByName(const char* name, const char* text, int mode) {
    fakes::Record("SetSpeechBalloonByName", std::string(name) + " " + text + " mode " + std::to_string(mode));
}

void RememberWhisperSender(const char* name) { fakes::Record("RememberWhisperSender", name); }

void RequestGuildWarRings(int mark) { fakes::Record("RequestGuildWarRings", std::to_string(mark)); }
