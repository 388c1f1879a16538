// The point-aimed skills of class codes 1, 3 and 4: a range test, the turn to the target point, the
// request with the cell offset, then the cast action.
#include "hero/class134_skill_cases.h"

#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "core/one_of.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/skills/area_attack.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"

namespace {

bool Outside(const CHARACTER* hero) { return hero->SafeZone == 0; }

int Skill65Action(const CHARACTER* hero) {
    const int m = hero->Helper.Type;
    if (Outside(hero) && m == MODEL_MOUNT_7797) return 85;
    if (Outside(hero) && m == MODEL_MOUNT_7830) return 95;
    return 152;
}

// Out of range the automatic repetition ends.
bool InRangeOrStop(CHARACTER* hero, int x, int y, float range) {
    if (IsWithinRange(hero, x, y, range)) return true;
    g_HeldAttackMode = -1;
    return false;
}

void Send(CHARACTER* hero, int skill, int tileX, int tileY, uint8_t extra1, int key) {
    SendRequestAreaSkill(skill, tileX, tileY, HeadingByte(hero->Object.Angle[2], 256.0f), extra1,
                         TargetPointCellByte(hero), key, nullptr);
}

// Groups 78 and 62: the range test on the target tile comes before the turn.
void StrikeOnTargetTile(CHARACTER* hero, int skill, float range) {
    if (IsOneOf(skill, {62, 512, 516}) && !(hero->Helper.Type == MODEL_MOUNT_7797 && Outside(hero))) return;
    if (!InRangeOrStop(hero, g_TargetX, g_TargetY, range)) return;
    OBJECT& o = hero->Object;
    const int key = QueuedTargetKey(hero);
    FaceHeroTargetPoint(hero, &o);
    const bool charged = IsOneOf(skill, {78, 518, 520});
    if (charged) ProcessEffectHit(&o);
    Send(hero, skill, hero->PositionX, hero->PositionY, TargetPointOffsetByte(hero), key);
    UpdateAttackAnimationSpeeds();
    if (charged) {
        SetAction(&o, RidingCastAction(hero), true);
    } else if (skill == 65) {
        SetAction(&o, Skill65Action(hero), true);
    } else {
        SetAction(&o, 87, true);
        PlaySoundEffect(462);
    }
    hero->Moving = 0;
}

// Groups 42 and 232: the turn first, the range test on the tile of the target point.
void StrikeOnTargetPoint(CHARACTER* hero, int skill, float range) {
    OBJECT& o = hero->Object;
    FaceHeroTargetPoint(hero, &o);
    const int tx = TargetPointTileX(hero), ty = TargetPointTileY(hero);
    if (!InRangeOrStop(hero, tx, ty, range)) return;
    const bool atPoint = skill == 232 || skill == 337;
    const int key = QueuedTargetKey(hero);
    if (atPoint) Send(hero, skill, tx, ty, 0, key);
    else Send(hero, skill, hero->PositionX, hero->PositionY, 0, key);
    SetAction(&o, atPoint ? 176 : 66, true);
    hero->Moving = 0;
}

}  // namespace

void StrikeAtPoint(CHARACTER* hero, int skill, float range) {
    if (IsOneOf(skill, {42, 331, 333, 232, 337})) StrikeOnTargetPoint(hero, skill, range);
    else StrikeOnTargetTile(hero, skill, range);
}
