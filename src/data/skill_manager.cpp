// The skill manager's cool-down count-down over the hero's attribute record.
#include "data/skill_manager.h"

#include "data/hero_attributes.h"

void CSkillManager::TickSkillCooldowns(int32_t elapsed) {
    if (!g_HeroAttributes) return;
    int count = g_HeroAttributes->skillCount + 2;
    if (count > MAX_HERO_SKILLS) count = MAX_HERO_SKILLS;
    for (int i = 0; i < count; ++i) {
        int32_t& cd = g_HeroAttributes->coolDowns[i];
        if (cd <= 0) continue;
        cd -= elapsed;
        if (cd < 0) cd = 0;
    }
}
