// Hero control's definitions of the upward calls of the character code's model and skill passes, for
// programs that do not link it.
#include "fakes/hero/characters_calls_passes.h"

#include <algorithm>
#include <string>

#include "characters/upcalls.h"
#include "fakes/fake_calls.h"

namespace fakes {

// Answers the skill passes' questions from variables a test sets beforehand, and notes the
// requests they would send. The two questions about a character or the hero leave no entry in the
// record, while the two about a skill do, so a test can also count those.
std::vector<const CHARACTER*> g_AttackableCharacters;
bool g_bHeroStaff = false;
bool g_bSkillAllowedOnMap = true;
bool g_bSkillRequestGapPassed = true;

namespace {
// A new answer variable needs its default here too, or one test's value carries over into the
// next.
const ResetHook s_Reset([] {
    g_AttackableCharacters.clear();
    g_bHeroStaff = false;
    g_bSkillAllowedOnMap = true;
    g_bSkillRequestGapPassed = true;
});
}  // namespace

}  // namespace fakes

// Compares addresses, so an equal copy of a listed character is not attackable.
bool IsAttackableCharacter(CHARACTER* character) {
    const auto& all = fakes::g_AttackableCharacters;
    return std::find(all.begin(), all.end(), character) != all.end();
}

bool IsHeroStaffCharacter() { return fakes::g_bHeroStaff; }

bool IsSkillAllowedOnMap(int skill) {
    fakes::Record("IsSkillAllowedOnMap", std::to_string(skill));
    return fakes::g_bSkillAllowedOnMap;
}


// Keeps no time: repeated requests all pass until a test sets the answer to false.
bool CheckSkillRequestGap(int skill) {
    fakes::Record("CheckSkillRequestGap", std::to_string(skill));
    return fakes::g_bSkillRequestGapPassed;
}

void SendRequestMagic(int skill, int targetKey) {
    fakes::Record("SendRequestMagic", std::to_string(skill) + " target " + std::to_string(targetKey));
}

void SendRequestTilePosition(int tileX, int tileY) {
    fakes::Record("SendRequestTilePosition", std::to_string(tileX) + "," + std::to_string(tileY));
}
