// The per-tick skill dispatcher of the hero (least form) and the lookup of the hero's skill slots.
#include "hero/skill_dispatch.h"

#include "characters/upcalls.h"
#include "data/hero_attributes.h"

void UseHeroSkill(CHARACTER* /*hero*/) {}

int FindHeroSkillSlot(int skill) {
    const int slot = FindSkillInHeroList(skill);
    return slot < 0 ? 0 : slot;
}
