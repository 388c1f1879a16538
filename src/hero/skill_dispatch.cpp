// The per-tick skill dispatcher of the hero (least form) and the lookup of the hero's skill slots.
#include "hero/skill_dispatch.h"

#include "characters/upcalls.h"
#include "core/mouse_state.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/skill_table.h"
#include "hero/any_class_skill_use.h"
#include "hero/class134_skill_use.h"
#include "hero/class2_skill_use.h"
#include "hero/class2_weapon_skill.h"
#include "hero/class6_skill_use.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "hero/skill_cast_common.h"
#include "hero/skill_range.h"
#include "hero/skill_target_point.h"

namespace {

constexpr int kPlayerBody = 1129;

// The player body's actions during which a skill may start.
bool MayStartSkill(int action) {
    if (action >= 1 && action <= 14) return true;
    for (int a : {72, 76, 78, 122, 123, 124, 125, 142, 261, 274, 275, 276, 277, 283})
        if (a == action) return true;
    return false;
}

bool TakeRightButton(const CHARACTER* hero) {
    if (g_bMouseOverInterface || hero->Moving) return false;
    if (!(g_bMouseRightPressed || g_bMouseRightHeld) || g_bMouseLeftPressed || g_bMouseLeftHeld) return false;
    g_bMouseRightPressed = false;
    return true;
}

void ClearQueuedSkill() {
    g_QueuedSkillIsSlot = 0;
    g_QueuedSkill = 0;
    g_QueuedSkillTarget = -1;
}

// The per-hand step: false when the class functions are still to run.
bool UseHandSkill(CHARACTER* hero, int code, int skill) {
    if (code != 2 || skill == 270) return false;
    GetSkillTargetPoint(hero);
    if (!HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY)) {
        ClearQueuedSkill();
        return false;
    }
    for (int hand = 0; hand < 2; ++hand)
        if (UseClass2WeaponSkill(hero, &g_HeroAttributes->equipment[hand])) return true;
    return false;
}

}  // namespace

// STAND-IN (skill dispatcher): the right button alone triggers the skill of the moment; the charge of
// skill 40, the automatic repetition, its hour limit, the blocking buffs, the pet commands, the event
// worlds' rules, the safe-zone exceptions and the per-hand step of class codes 1, 3, 4 and 6 come with
// the dispatcher.
void UseHeroSkill(CHARACTER* hero) {
    if (!hero || !g_HeroAttributes || !TakeRightButton(hero)) return;
    const int skill = HeroCurrentSkill(hero);
    if (skill <= 0 || skill >= MAX_SKILLS) return;
    const float range = CSkillManager::GetSkillDistance(skill, hero);
    g_FollowTarget = -1;
    if (!IsSkillUsable(&hero->Object, skill) || !CSkillManager::IsSkillRequirementMet(skill)) return;
    if (hero->Dying != 0 || hero->SafeZone) return;
    if (hero->Object.Type == kPlayerBody && !MayStartSkill(hero->Object.CurrentAction)) return;
    const int code = hero->Class & 7;
    if (UseHandSkill(hero, code, skill)) return;
    if (code == 2) UseClass2Skill(hero, skill, range);
    if (code == 1 || code == 3 || code == 4) UseClass134Skill(hero, skill, range);
    if (code == 6) UseClass6Skill(hero, skill, range);
    if (skill >= 67 && skill <= 72) UseAnyClassSkill(hero, skill, range);
}

// A miss is -1, never slot 0: an effect of a skill the hero lacks must not act for the skill in slot 0.
int FindHeroSkillSlot(int skill) { return FindSkillInHeroList(skill); }
