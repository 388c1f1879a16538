// The cast of the class-5 skills 217, 218, 221, 222, 469 and 470: the pose, the turn and the request.
#include "hero/skills/skill_casts.h"

#include "characters/character_actions.h"
#include "core/constants/maker_word.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "hero/hero_control.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "net/game_session.h"

int Class5CastPose(const CHARACTER* hero) {
    switch (hero->Helper.Type) {
        case MODEL_MOUNT_7795: return 157;
        case MODEL_MOUNT_7796: return 158;
        case MODEL_MOUNT_7830: return 159;
        default: return 156;
    }
}

void CastClass035Skill(CHARACTER* hero, OBJECT* o) {
    if (!hero || !o) return;
    const int skill = QueuedSkillNumber();
    if (skill == 217) {
        CHARACTER* target = QueuedSkillTargetCharacter();
        if (!target) return;
        AimHeroAt(hero, o, *target);
        SendRequestMagicUnderRules(skill, target->Key, MAKER_WORD);
    } else if (skill == 218 || skill == 469 || skill == 470) {
        SetAction(o, Class5CastPose(hero), true);
        SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD);
    } else if (skill == 221 || skill == 222) {
        SendRequestAreaMagic(skill, hero->PositionX, hero->PositionY, HeadingByte(o->Angle[2], 256.0f), 0, 0, 0xFFFF,
                             nullptr);
        SetAction(o, Class5CastPose(hero), true);
    }
}
