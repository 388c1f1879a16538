// The hero's side of the pets' calls: the hero object, the pick-up wait, the cast target and queue,
// and the right button of the pet commands.
#include "pets/upcalls.h"

#include "core/mouse_state.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_range.h"

OBJECT* PetHeroObject() { return g_pHero ? &g_pHero->Object : nullptr; }

int32_t GetPickupRequest() { return g_PickupRequest; }

void GetHeroTargetTile(int* x, int* y) {
    if (x) *x = g_TargetX;
    if (y) *y = g_TargetY;
}

void SetHeroTargetTile(int x, int y) {
    g_TargetX = x;
    g_TargetY = y;
}

void QueueHeroSkill(bool isSlot, int skill, int target) {
    g_QueuedSkillIsSlot = isSlot ? 1 : 0;
    g_QueuedSkill = skill;
    g_QueuedSkillTarget = target;
}

bool IsHeroInSkillRange(CHARACTER* hero, int skill) {
    return IsWithinRange(hero, g_TargetX, g_TargetY, CSkillManager::GetSkillDistance(skill, hero));
}

bool IsRightButtonPushed() { return g_bMouseRightPressed || g_bMouseRightHeld; }
