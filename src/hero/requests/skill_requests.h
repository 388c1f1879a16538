// The hero's magic request and the rules every skill request passes: the world rule, the maker's
// word, the 300 ms spacing with its exempt skills and the time of the last request.
#pragma once
#include <cstdint>

#include "core/constants/maker_word.h"

struct OBJECT;

// GetTickCount of the last magic request, shared by every skill sender.
extern uint32_t g_SkillRequestTick;

// The siege skills go only in the siege-warfare world while the siege runs; every other skill anywhere.
bool IsSkillAllowedOnMap(int skill);
// The world rule, and for a skill of use kind 2 buff 19 on the object.
bool IsSkillUsable(OBJECT* object, int skill);
bool HeroNameHasMakerWord();
// The same with the capital spelling, which the casts on arrival test.
bool HeroNameHasCapitalMakerWord();
// The skills whose magic request skips the spacing.
bool IsSkillWithoutRequestDelay(int skill);
// True when a magic request may go now (then g_SkillRequestTick is now): more than 300 ms after
// the last one either way, or any time for an exempt skill.
bool CheckSkillRequestGap(int skill);
// C3 0x19 [skill hi][skill lo][key hi][key lo], with no rule applied.
void SendRequestMagic(int skill, int targetKey);
// The magic request under its rules in their order: the world rule, the maker's word in the given
// spelling, then the spacing (which renews the time when it lets the request go). True when it went.
bool SendRequestMagicUnderRules(int skill, int targetKey, const char* makerWord);

// C3 0x1E [skill BE][x][y][heading][b6][b7][target key BE][serial]; nothing while the hero's name holds
// the maker's word in the given spelling, else g_LastSkill takes the skill, the serial is drawn into
// the slot (0 without one, and the rolling serial stays) and the request goes. It neither waits for nor
// renews the magic request's time. The heading scale, the two bytes and the no-target key are the
// caller's. True when it went.
bool SendRequestAreaMagic(int skill, int tileX, int tileY, uint8_t heading, uint8_t byte6, uint8_t byte7,
                          int targetKey, uint8_t* serialSlot, const char* makerWord = MAKER_WORD);
// The same with the maker's word in small letters.
bool SendRequestAreaSkill(int skill, int tileX, int tileY, uint8_t angle, uint8_t byte6, uint8_t byte7, int targetKey,
                          uint8_t* serialSlot);
// C3 0x4A [skill BE][0][target key BE]; nothing while the hero's name holds the maker's word.
void SendRequestStraightAttack(int skill, int targetKey);
// C1 0x4B [skill BE][target key BE], no rule applied.
void SendRequestMonkSkillTargets(int skill, int targetKey);
