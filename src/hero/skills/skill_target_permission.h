// Whether the hero may aim a skill at a character: the rule and the key it answers with.
#pragma once

#include "hero/skills/attack_permission.h"

struct CHARACTER;

// The rule on gathered facts: true when the skill may be aimed at the character.
bool DecideSkillTarget(const AttackFacts& facts);

// The server key of g_Characters[index] when the hero (and no one else) may aim a skill at it, else -1.
int GetAttackableTargetKey(CHARACTER* attacker, int index);
