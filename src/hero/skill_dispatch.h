// The per-tick skill dispatcher of the hero (least form: the right button uses the skill of the moment).
#pragma once

struct CHARACTER;

void UseHeroSkill(CHARACTER* hero);
// The first slot of the skill in the hero's skill list, -1 when the hero has no such skill.
int FindHeroSkillSlot(int skill);
