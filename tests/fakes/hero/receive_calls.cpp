// Hero code's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <string>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"

void AddNoticeLine(const char* text, int colour) {
    fakes::Record("AddNoticeLine", std::string(text ? text : "") + " colour " + std::to_string(colour));
}

void ResetHeroOnWorldEntry() { fakes::Record("ResetHeroOnWorldEntry"); }

void ResetPotionUseDelay() { fakes::Record("ResetPotionUseDelay"); }

void SetSpeechBalloonByName(const char* name, const char* text, int mode) {
    fakes::Record("SetSpeechBalloonByName", std::string(name) + " " + text + " mode " + std::to_string(mode));
}

void SetSpeechBalloon(const char* name, const char* text, CHARACTER*, int mode, int colourType) {
    fakes::Record("SetSpeechBalloon", std::string(name) + " " + text + " mode " + std::to_string(mode) + " colour " +
                                          std::to_string(colourType));
}

void RememberWhisperSender(const char* name) { fakes::Record("RememberWhisperSender", name); }
