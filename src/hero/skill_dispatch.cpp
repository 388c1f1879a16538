// The per-tick skill dispatcher of the hero (least form) and the lookup of the hero's skill slots.
#include "hero/skill_dispatch.h"

#include "data/hero_attributes.h"

void UseHeroSkill(CHARACTER* /*hero*/) {}

int FindHeroSkillSlot(int skill) {
    if (!g_HeroAttributes) return 0;
    for (int slot = 0; slot < MAX_HERO_SKILLS; ++slot)
        if (g_HeroAttributes->skills[slot] == skill) return slot;
    return 0;
}
