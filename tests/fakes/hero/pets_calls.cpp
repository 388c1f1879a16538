// Hero control's definitions of the pets' upward calls, for programs that do not link it.
#include "fakes/hero/pets_calls.h"

#include <string>

#include "fakes/character_text.h"
#include "effects/magic_serial.h"
#include "fakes/fake_calls.h"
#include "pets/upcalls.h"

namespace fakes {

// Plays the hero for the pets' code: questions are answered from these variables, and requests are
// noted in the record. Two pairs share state, so what the code under test writes it can read back:
// a sent pick-up becomes the waiting one, and a set target tile is the one next answered.
OBJECT* g_pPetHeroObject = nullptr;
int32_t g_iPickupRequest = -1;
int g_iHeroTargetX = 0;
int g_iHeroTargetY = 0;
bool g_bHeroInSkillRange = true;
bool g_bRightButtonPushed = false;

namespace {
// Range starts as true, unlike the other flag, so skill code gets past the range check unless a
// test forbids it.
const ResetHook s_Reset([] {
    g_pPetHeroObject = nullptr;
    g_iPickupRequest = -1;
    g_iHeroTargetX = g_iHeroTargetY = 0;
    g_bHeroInSkillRange = true;
    g_bRightButtonPushed = false;
});
}  // namespace

}  // namespace fakes

OBJECT* PetHeroObject() { return fakes::g_pPetHeroObject; }

int32_t GetPickupRequest() { return fakes::g_iPickupRequest; }

// The hero's own request sets the wait, as the real one does.
void SendPickupRequest(int index) {
    fakes::Record("SendPickupRequest", std::to_string(index));
    fakes::g_iPickupRequest = index;
}

// Succeeds without touching the target tile; a test that needs a certain point sets it beforehand.
bool GetSkillTargetPoint(CHARACTER* hero) {
    fakes::Record("GetSkillTargetPoint", fakes::CharacterText(hero));
    return true;
}

void GetHeroTargetTile(int* x, int* y) {
    *x = fakes::g_iHeroTargetX;
    *y = fakes::g_iHeroTargetY;
}

// Leaves no entry in the record; a test checks the tile through the two variables.
void SetHeroTargetTile(int x, int y) {
    fakes::g_iHeroTargetX = x;
    fakes::g_iHeroTargetY = y;
}

// The flag is noted as 1 or 0, so a slot request for skill 5 on target 12 reads "1 5 12".
void QueueHeroSkill(bool isSlot, int skill, int target) {
    fakes::Record("QueueHeroSkill", std::to_string(isSlot) + " " + std::to_string(skill) + " " + std::to_string(target));
}

bool IsHeroInSkillRange(CHARACTER*, int) { return fakes::g_bHeroInSkillRange; }

bool SendRequestAreaMagic(int skill, int tileX, int tileY, uint8_t heading, uint8_t byte6, uint8_t byte7,
                          int targetKey, uint8_t* serialSlot, const char* hiddenName) {
    // The hero's sender draws the serial into the slot as the request goes.
    const uint8_t serial = GetNextMagicSerial(serialSlot);
    // The serial is drawn before this entry is built, so the text shows the one this call used.
    // Skill 30 at tile 10,20 with heading 64, bytes 0 and 1, key 7, serial 3 and name "x" reads
    // "30 10,20 64 0 1 key 7 serial 3 x". The name must not be null.
    fakes::Record("SendRequestAreaMagic", std::to_string(skill) + " " + std::to_string(tileX) + "," +
                                              std::to_string(tileY) + " " + std::to_string(heading) + " " +
                                              std::to_string(byte6) + " " + std::to_string(byte7) + " key " +
                                              std::to_string(targetKey) + " serial " + std::to_string(serial) +
                                              " " + hiddenName);
    return true;
}

bool IsRightButtonPushed() { return fakes::g_bRightButtonPushed; }

void CancelSkillTrigger() { fakes::Record("CancelSkillTrigger"); }
