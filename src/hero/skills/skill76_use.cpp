// Skill 76 of the class 1/3/4 and 0/3/5 skill use: the targeted cast in reach and the approach beyond.
#include "hero/skills/skill76_use.h"

#include "characters/hand_table_actions.h"
#include "characters/path_finder.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "effects/magic_serial.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_range.h"

namespace {

constexpr int kSkill = 76;
// The approach lays its path a little beyond the reach, so the next use finds the target within it.
constexpr float kApproachReach = 1.2f;

}  // namespace

void UseSkill76(CHARACTER* hero, float range) {
    const int tx = TargetPointTileX(hero), ty = TargetPointTileY(hero);
    if (!IsWithinRange(hero, tx, ty, range)) {
        if (g_QueuedSkillTarget == -1) {
            g_HeldAttackMode = -1;
            return;
        }
        if (FindPathTo(hero->PositionX, hero->PositionY, tx, ty, &hero->Path, range * kApproachReach, 2))
            hero->Moving = 1;
        return;
    }
    OBJECT& o = hero->Object;
    const uint8_t cell = TargetPointCellByte(hero);
    if (g_QueuedSkillTarget == -1) {
        hero->SkillTargetIndex = -1;
        return;
    }
    FaceHeroTargetPoint(hero, &o);
    const int key = QueuedTargetKey(hero);
    // The skill target, not the attack target the server's echo clears: the release's chain aims by it.
    hero->SkillTargetIndex = g_QueuedSkillTarget;
    SendRequestAreaSkill(kSkill, hero->PositionX, hero->PositionY, HeadingByte(o.Angle[2], 256.0f), 0, cell, key,
                         &g_HeroAreaSerial);
    hero->Moving = 0;
    if (o.Type == MODEL_PLAYER) SetActionByWeaponsA(hero, &o);
}
