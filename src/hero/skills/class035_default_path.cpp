// The default path of the class 0/3/5 skill use: the queue, the walk with the cast on arrival, the
// magic cast on a target in reach and sight, the turn to the target point and the request it routes to.
#include "hero/skills/class035_skill_cases.h"

#include "core/one_of.h"
#include "data/object_records.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_casts.h"
#include "hero/skills/skill_range.h"

namespace {

// These go on to the sight test and their request even when the target is out of reach.
bool GoesOnOutOfRange(int skill) { return IsOneOf(skill, {67, 68, 69, 70, 71, 218, 221, 222, 469, 470}); }

bool IsPointRequestSkill(int skill) {
    return IsOneOf(skill, {12, 5, 378, 483, 38, 39, 387}) || (skill >= 5445 && skill <= 5449);
}

}  // namespace

void UseClass035DefaultPath(CHARACTER* hero, int skill, float range, bool targetPointFound) {
    OBJECT& o = hero->Object;
    const bool selected = g_SelectedCharacter != -1;
    if (selected) {
        g_QueuedSkillIsSlot = 1;
        g_QueuedSkill = g_pHero->SkillSlot;
        g_QueuedSkillTarget = CanAttackCharacter() ? g_SelectedCharacter : -1;
    }
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) {
        if (selected && CanAttackCharacter()) WalkToCastQueuedSkill(hero, &o, range);
        if (!GoesOnOutOfRange(skill)) return;
    }
    if (HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY)) {
        if (selected && CanAttackCharacter()) CastMagicSkill(hero, &o);
        if (targetPointFound) {
            FaceHeroTargetPoint(hero, &o);
            if (IsOneOf(skill, {8, 9, 385, 487})) {
                RequestAtHeroTileAfterTurn(hero, skill);
                return;
            }
            if (IsPointRequestSkill(skill)) {
                RequestAtTargetPoint(hero, skill);
                return;
            }
        }
    }
    UseClass035SkillChain(hero, skill, range, targetPointFound);
}
