// Hero control as the character code's upward calls meet it in a program that does not link it.
#pragma once
#include <map>

namespace fakes {

// What GetTalkNpc, GetAttackableTargetKey and IsCharacterHighlighted answer (-1, -1 and the record
// -1, that is none, before each test).
extern int g_iTalkNpc;
extern int g_iAttackableTargetKey;
extern int g_iHighlightedCharacter;
// What GetSelectedCharacter answers (-1, nothing under the cursor, before each test).
extern int g_iSelectedCharacter;
// FindHeroSkillSlot's slot of each skill; a skill not listed answers g_iOtherHeroSkillSlot (0).
extern std::map<int, int> g_HeroSkillSlots;
extern int g_iOtherHeroSkillSlot;

}  // namespace fakes
