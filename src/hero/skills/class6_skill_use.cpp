// The skill use of class code 6, the dual-weapon class.
#include "hero/skills/class6_skill_use.h"

#include "characters/path_finder.h"
#include "core/one_of.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/world_number.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/requests/hero_walk.h"
#include "hero/requests/skill_costs.h"
#include "hero/skills/skill_casts.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_point.h"
#include "hero/upcalls.h"

namespace {

// Sorts a class-6 skill into groups by number and decides whether to cast, walk or do nothing. The
// entry function checks the cost, finds the target point and the permission to attack, and fills
// the queue that CastClass6Skill reads, all before a group is chosen. Skills on a selected
// character need reach, sight and a hero outside the safe zone; the at-once group skips those
// tests.
bool IsOnSelected(int s) { return IsOneOf(s, {260, 261, 262, 264, 265, 269, 270, 551, 552, 554, 555, 558, 560, 561}); }
bool IsAtOnce(int s) { return IsOneOf(s, {263, 266, 267, 268, 559, 569, 572, 573}); }

void UseOnSelected(CHARACTER* hero, int skill, bool may) {
    if (g_SelectedCharacter < 0 || g_SelectedCharacter >= MAX_CHARACTERS) return;
    const float range = CSkillManager::GetSkillDistance(skill, hero);
    hero->TargetIndex = static_cast<int16_t>(g_SelectedCharacter);
    if (g_Characters[g_SelectedCharacter].Dying != 0 || !may) return;
    // The permission held, so the queued index equals the selected one; without it the queue holds
    // -1, which must not index the table.
    const CHARACTER& target = g_Characters[g_QueuedSkillTarget];
    g_TargetX = target.PositionX;
    g_TargetY = target.PositionY;
    if (IsWithinRange(hero, g_TargetX, g_TargetY, range) && !hero->SafeZone) {
        // Blocked sight ends the use with no walk, since the hero is already in reach.
        if (HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY)) CastClass6Skill(hero, &hero->Object);
        return;
    }
    // FindPathTo runs first, so a path may be laid even when the second test then keeps the hero
    // from walking.
    if (FindPathTo(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY, &hero->Path, range, 2) &&
        IsHelperAttackBlocked()) {
        hero->Moving = 1;
        hero->PendingAction = 5;
        BeginHeroWalk(hero, &hero->Object);
    }
}

void UseAtPoint(CHARACTER* hero, float range) {
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) return;
    const int px = static_cast<int>(hero->SkillTargetPosition[0] / 100.0f);
    const int py = static_cast<int>(hero->SkillTargetPosition[1] / 100.0f);
    const bool queued = g_QueuedSkillTarget != -1;
    if (IsWithinRange(hero, g_TargetX, g_TargetY, range)) {
        if (queued) CastClass6Skill(hero, &hero->Object);
        else hero->SkillTargetIndex = -1;
        return;
    }
    if (!queued) g_HeldAttackMode = -1;
    else if (FindPathTo(hero->PositionX, hero->PositionY, px, py, &hero->Path, range * 1.2f, 2)) hero->Moving = 1;
}

}  // namespace

void UseClass6Skill(CHARACTER* hero, int skill, float range) {
    if (!hero || !CheckSkillCost(skill)) return;
    const bool ok = GetSkillTargetPoint(hero);
    const bool may = CanAttackCharacter();
    g_QueuedSkillIsSlot = 1;
    g_QueuedSkill = hero->SkillSlot;
    g_QueuedSkillTarget = may ? g_SelectedCharacter : -1;
    // Tested after the queue is written, so a use without a target point still replaces the queued
    // skill and target.
    if (!ok) return;
    if (IsOnSelected(skill)) UseOnSelected(hero, skill, may);
    else if (IsAtOnce(skill)) CastClass6Skill(hero, &hero->Object);
    else if (skill == 76) UseAtPoint(hero, range);
}
