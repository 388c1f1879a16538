// The skill use of class codes 0, 3 and 5: the costs of every skill (with those of the charge of skill
// 40), the target point, then the case of the skill.
#include "hero/skills/class035_skill_use.h"

#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "hero/skills/attack_permission.h"
#include "hero/skills/class035_skill_cases.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_costs.h"
#include "hero/skills/skill76_use.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_dispatch.h"
#include "hero/skills/skill_target_point.h"

namespace {

constexpr int kCharge = 40, kChargeStart = 58;

bool IsChargeSkill(int skill) { return skill == kCharge || skill == kChargeStart; }

// Skills that end once their gates have passed (and their cool-down started).
bool EndsAfterGates(int s) { return (s >= 18 && s <= 23) || s == 47 || (s >= 326 && s <= 329) || s == 479; }

bool PassesCosts(int skill) {
    const HeroAttributes& h = *g_HeroAttributes;
    // The start of the charge costs what the charged skill does; the release costs no AG.
    int manaCost = 0, agCost = 0;
    CSkillManager::GetSkillInfo(IsChargeSkill(skill) ? kCharge : skill, nullptr, &manaCost, nullptr, &agCost);
    if (skill == kCharge) agCost = 0;
    int energy = 0;
    CSkillManager::GetSkillRequiredEnergy(skill, &energy);
    if (energy > HeroEnergy()) return false;
    if (manaCost > h.mana) {
        UseManaPotionForSkill();
        return false;
    }
    if (agCost > h.ability) {
        if (IsChargeSkill(skill)) CancelSkillTrigger();
        return false;
    }
    return CSkillManager::TryStartSkillCooldown(g_pHero->SkillSlot);
}

}  // namespace

void UseClass035Skill(CHARACTER* hero, int skill, float range) {
    if (!hero || !g_HeroAttributes || !g_pHero) return;
    if (skill < 0 || skill >= MAX_SKILLS) return;
    if (!PassesCosts(skill)) return;
    const bool targetPointFound = GetSkillTargetPoint(hero);
    if (skill == 76) {
        g_QueuedSkillTarget = CanAttackCharacter() ? g_SelectedCharacter : -1;
        UseSkill76(hero, range);
        return;
    }
    if (EndsAfterGates(skill)) return;
    UseClass035SkillCase(hero, skill, range, targetPointFound);
}
