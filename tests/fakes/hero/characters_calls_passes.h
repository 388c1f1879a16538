// Hero control as the character code's model and skill passes meet it in a program that does not link it.
#pragma once
#include <map>
#include <vector>

struct CHARACTER;

namespace fakes {

// FindHeroSkillSlot's slot of each skill; a skill not listed answers g_iOtherHeroSkillSlot (0).
extern std::map<int, int> g_HeroSkillSlots;
extern int g_iOtherHeroSkillSlot;
// The characters IsAttackableCharacter lets the hero attack (none before each test).
extern std::vector<const CHARACTER*> g_AttackableCharacters;
// What IsHeroActionLocked, IsSkillAllowedOnMap, HeroNameHasMakerWord and CheckSkillRequestGap answer
// (false, true, false and true before each test).
extern bool g_bHeroActionLocked;
extern bool g_bSkillAllowedOnMap;
extern bool g_bHeroNameHasMakerWord;
extern bool g_bSkillRequestGapPassed;

}  // namespace fakes
