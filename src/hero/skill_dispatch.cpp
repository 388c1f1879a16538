// The per-tick skill dispatcher of the hero (least form) and the lookup of the hero's skill slots.
#include "hero/skill_dispatch.h"

#include "characters/upcalls.h"
#include "data/hero_attributes.h"

void UseHeroSkill(CHARACTER* /*hero*/) {}

// A miss is -1, never slot 0: an effect of a skill the hero lacks must not act for the skill in slot 0.
int FindHeroSkillSlot(int skill) { return FindSkillInHeroList(skill); }
