// The use of the skills every class has (67 to 72).
#include "hero/skills/any_class_skill_use.h"

#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "core/constants/maker_word.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/magic_serial.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_costs.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"
#include "net/game_session.h"

namespace {

// The mount's casting action outside a safe zone, else the skill's own.
int CastingAction(const CHARACTER* hero, int skill) {
    // In a safe zone the mount is ignored, so the skill's own action plays even with a mount in
    // Helper.
    if (!hero->SafeZone) {
        switch (hero->Helper.Type) {
            case MODEL_MOUNT_7797: return 86;
            case MODEL_MOUNT_7795: return 68;
            case MODEL_MOUNT_7796: return 69;
            case MODEL_MOUNT_7830: return 97;
            default: break;
        }
    }
    // These are animation action numbers, not skill numbers, although the ranges overlap: skill 70
    // on foot gives action 67, and on MODEL_MOUNT_7795 outside a safe zone it gives 68.
    return skill == 68 || skill == 71 ? 139 : 67;
}

void EndInCast(CHARACTER* hero, int skill) {
    SetAction(&hero->Object, CastingAction(hero, skill), true);
    hero->Moving = 0;
}

void UseAtPoint(CHARACTER* hero, int skill, float range) {
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) return;
    OBJECT& o = hero->Object;
    // The turn comes before the request because the heading byte is read from the hero's Angle[2].
    FaceHeroTargetPoint(hero, &o);
    // The tile sent is the hero's own; the target point travels only in the two offset and cell
    // bytes. The null slot means no serial is drawn.
    SendRequestAreaSkill(skill, hero->PositionX, hero->PositionY, HeadingByte(o.Angle[2], 256.0f),
                         TargetPointOffsetByte(hero), TargetPointCellByte(hero), QueuedTargetKey(hero), nullptr);
    UpdateAttackAnimationSpeeds();
    EndInCast(hero, skill);
}

void UseOnCharacter(CHARACTER* hero, int skill) {
    // An index outside the table, such as -1 for nothing selected, leaves target null, and the
    // request then names the hero.
    const bool selected = g_SelectedCharacter >= 0 && g_SelectedCharacter < MAX_CHARACTERS;
    const CHARACTER* target = selected ? &g_Characters[g_SelectedCharacter] : nullptr;
    // Skill 70 is for players only.
    const bool sends = !(skill == 70 && target && target->Object.Kind != 1);
    // The result is ignored: the casting action plays even when the spacing holds the request
    // back, or when skill 70 points at a monster and nothing is sent.
    if (sends) SendRequestMagicUnderRules(skill, target ? target->Key : g_HeroKey, MAKER_WORD_LOWER);
    EndInCast(hero, skill);
}

}  // namespace

void UseAnyClassSkill(CHARACTER* hero, int skill, float range) {
    if (!hero || hero->Object.Type != MODEL_PLAYER) return;
    // For its potion and cool-down alone: a refusal does not stop these skills.
    CheckSkillCost(skill);
    if (skill == 67) UseAtPoint(hero, skill, range);
    else if (skill >= 68 && skill <= 72) UseOnCharacter(hero, skill);
}
