// The helper's definitions of the receive handlers' upward calls, for programs that do not link it.
#include <cstdio>
#include <string>

#include "fakes/fake_calls.h"
#include "receive/upcalls.h"

// Turns each upward call of the receive handlers into one entry of the fakes' record, with its
// arguments as text a test can compare. Nothing here answers a value or keeps state, so the file
// needs no reset hook of its own. A hero is noted by its address, so a test builds its expected
// text from the same pointer with %p.
void BindHelperToHero(CHARACTER* hero) {
    char text[32];
    std::snprintf(text, sizeof(text), "%p", static_cast<void*>(hero));
    fakes::Record("BindHelperToHero", text);
}

void HelperAcceptPartyRequest(int key) { fakes::Record("HelperAcceptPartyRequest", std::to_string(key)); }

void HuntingLogResetLevelTimer() { fakes::Record("HuntingLogResetLevelTimer"); }

void HuntingLogAddExperience(int64_t experience) {
    fakes::Record("HuntingLogAddExperience", std::to_string(experience));
}

void HuntingLogAddZen(int zen) { fakes::Record("HuntingLogAddZen", std::to_string(zen)); }

void HuntingLogAddDamage(int64_t damage) { fakes::Record("HuntingLogAddDamage", std::to_string(damage)); }

// Reads packet[3] whatever the length says, so a test must pass at least four bytes.
void ReceiveEventTimes(const uint8_t* packet, int length) {
    fakes::Record("ReceiveEventTimes", std::to_string(packet[3]) + "," + std::to_string(length));
}

void HelperResetSettings() { fakes::Record("HelperResetSettings"); }

void HelperUnpackSettings(const uint8_t* record) { fakes::Record("HelperUnpackSettings", std::to_string(record[0])); }

void HelperStart() { fakes::Record("HelperStart"); }

void HelperStop() { fakes::Record("HelperStop"); }

void ClearMonsterHPBars() { fakes::Record("ClearMonsterHPBars"); }

// Joins the first two bytes low byte first: 0x34, 0x12 is noted as 4660.
void AddMonsterHPBar(const uint8_t* record) {
    fakes::Record("AddMonsterHPBar", std::to_string(record[0] | (record[1] << 8)));
}
