// Hero control as the character code's model and skill passes meet it in a program that does not link it.
#pragma once
#include <vector>

#include "fakes/hero/characters_calls.h"  // FindHeroSkillSlot and its answers

struct CHARACTER;

namespace fakes {

// The characters IsAttackableCharacter lets the hero attack (none before each test).
extern std::vector<const CHARACTER*> g_AttackableCharacters;
// What IsHeroStaffCharacter, IsSkillAllowedOnMap and CheckSkillRequestGap answer
// (false, true, false and true before each test).
extern bool g_bHeroStaff;
extern bool g_bSkillAllowedOnMap;
extern bool g_bSkillRequestGapPassed;

}  // namespace fakes
