// The skill use of class codes 1, 3 and 4: the gates every skill of these classes passes, then its case.
#pragma once

struct CHARACTER;

// Uses the skill within the range when the gates let it (weapon, party, duel and world rules, mana with
// the automatic potion, AG, cool-down, energy, command); silent on every refusal.
void UseClass134Skill(CHARACTER* hero, int skill, float range);
