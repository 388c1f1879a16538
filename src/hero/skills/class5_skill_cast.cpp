// The cast of the class-5 skills: 217 at a player or 218, 469 and 470 on the hero, 221 and 222 around
// its tile, and the targeted skills at the queued character, each with its pose, turn and request.
#include "hero/skills/skill_casts.h"

#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/constants/maker_word.h"
#include "core/one_of.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "net/game_session.h"

namespace {

// The tether (214 and its kin) and the spark orb (216) go at the target's tile with its key (the
// chain has chosen the target): the server answers with the area cast, which shows the pose to the
// others but not to the hero, so the hero's pose is set here, by the mount as the others see it.
void CastAtTargetTile(CHARACTER* hero, OBJECT* o, const CHARACTER& target, int skill) {
    AimHeroAt(hero, o, target);
    SendRequestAreaMagic(skill, TargetPointTileX(hero), TargetPointTileY(hero), HeadingByte(o->Angle[2], 256.0f),
                         0, 0, target.Key, nullptr);
    SetAction(o, skill == 216 ? ActionByMount(hero, 165, 166, 167, 164) : ActionByMount(hero, 169, 170, 171, 168), true);
}

}  // namespace

int Class5CastPose(const CHARACTER* hero) { return ActionByMount(hero, 157, 158, 159, 156); }

void CastClass035Skill(CHARACTER* hero, OBJECT* o) {
    if (!hero || !o) return;
    const int skill = QueuedSkillNumber();
    if (IsOneOf(skill, {217, 215, 455, 219, 220, 454})) {
        // Cast at the target by its key; the server's answer sets the pose of those that have one.
        CHARACTER* target = QueuedSkillTargetCharacter();
        if (!target) return;
        AimHeroAt(hero, o, *target);
        SendRequestMagicUnderRules(skill, target->Key, MAKER_WORD);
    } else if (IsOneOf(skill, {214, 458, 462, 216})) {
        CHARACTER* target = QueuedSkillTargetCharacter();
        if (target) CastAtTargetTile(hero, o, *target, skill);
    } else if (skill == 218 || skill == 469 || skill == 470) {
        SetAction(o, Class5CastPose(hero), true);
        SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD);
    } else if (skill == 221 || skill == 222) {
        SendRequestAreaMagic(skill, hero->PositionX, hero->PositionY, HeadingByte(o->Angle[2], 256.0f), 0, 0, 0xFFFF,
                             nullptr);
        SetAction(o, Class5CastPose(hero), true);
    }
}
