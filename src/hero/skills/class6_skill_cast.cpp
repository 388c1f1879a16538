// The cast of a dual-weapon class skill: the class rules, the skill action, the requests with the
// dash of the striking skills, and the opening effects.
#include "data/model_numbers.h"
#include "hero/skills/skill_casts.h"

#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/hand_table_actions.h"
#include "core/constants/maker_word.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/world_number.h"
#include "effects/magic_serial.h"
#include "hero/hero_control.h"
#include "hero/requests/hero_requests.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_target_permission.h"
#include "net/game_session.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Casts the queued skill of the dual-weapon class. The entry function refuses it by ring, mount
// and weapon rules, stops the hero, sets the pose on a player body, then picks a helper by skill
// number to send the requests. The queue globals must be filled first, since the skill, the target
// and its key are read from them. The area strikes also need g_TargetX and g_TargetY, from which
// their offset byte is made.
constexpr uint16_t kTileClosed = 0x0004 | 0x0008;
// In world units; a tile is 100 wide, so the dash ends one tile's width short of the target.
constexpr float kDashShort = 100.0f;

uint8_t TileByte(float v) { return static_cast<uint8_t>(static_cast<int>(v / 100.0f)); }

bool BlockedByClassRules(const CHARACTER* hero, int skill) {
    if (!g_HeroAttributes) return true;
    const ITEM* e = g_HeroAttributes->equipment;
    if (g_MonkSystem.IsTransformRingWorn(e[11].type, e[10].type, static_cast<int32_t>(e[11].levelOption),
                                         static_cast<int32_t>(e[10].levelOption)))
        return true;
    if (g_MonkSystem.IsSkillBlockedWhileRiding(static_cast<uint32_t>(skill), hero->Helper.Type)) return true;
    return !g_MonkSystem.HasSkillWeapon(skill);
}

void MarkTargetAndPlay(OBJECT* o, int skill) {
    // The index goes on the object before the effect is started; it is -1 when no target is
    // queued.
    o->SkillTarget = static_cast<int16_t>(g_QueuedSkillTarget);
    g_MonkSystem.PlaySkillEffect(o, skill);
}

// The strike on the target, then the tile 100 units short of it is asked for unless the tile beside
// (or under) the target is closed.
void DashStrike(CHARACTER* hero, OBJECT* o, int skill, int key) {
    const CHARACTER* target = QueuedSkillTargetCharacter();
    if (!target) return;
    // Copies the target's position into SkillTargetPosition, which p reads below, and sets the
    // heading that StepTowardHero needs.
    AimHeroAt(hero, o, *target);
    SendRequestMagicUnderRules(skill, key, MAKER_WORD);
    const float* p = hero->SkillTargetPosition;
    uint8_t tx = TileByte(p[0]), ty = TileByte(p[1]);
    // Moves just the tile that is tested; the tile requested further down is worked out from the
    // positions.
    if (CMapManager::IsBloodCastle(g_MapManager.WorldActive) || skill == 269 || IsNeighbourTileTarget(*target))
        StepTowardHero(o->Angle[2], tx, ty);
    float v[3];
    VectorSubtract(p, o->Position, v);
    VectorNormalize(v);
    // With the hero at x 1050 and the target at x 1550, on the same y and height, v becomes 100
    // along x and the request names tile 14, one short of the target's 15. A height difference
    // takes up part of the 100 units, so the flat step is then shorter.
    VectorScale(v, kDashShort, v);
    // A closed tile drops the dash alone: the strike has been sent already and the effect still
    // plays.
    if (!(g_TerrainAttribute[GetTerrainIndex(tx, ty)] & kTileClosed))
        SendRequestTilePosition(TileByte(p[0] - v[0]), TileByte(p[1] - v[1]));
    MarkTargetAndPlay(o, skill);
}

void StraightStrike(OBJECT* o, int skill, int key) {
    SendRequestStraightAttack(skill, key);
    // These three set their window and leave without marking a target or starting the effect.
    if (IsOneOf(skill, {261, 552, 555})) {
        g_MonkSystem.SetEffectWindow(3.0f, 7.0f, 0);
        return;
    }
    g_MonkSystem.SetEffectWindow(3.0f, skill == 265 ? 0.0f : 12.0f, 0);
    MarkTargetAndPlay(o, skill);
}

void AreaStrike(CHARACTER* hero, OBJECT* o, int skill, int key) {
    const float h = o->Angle[2];
    // This helper does not turn the hero, so the heading bytes describe the angle it had on entry.
    SendRequestAreaMagic(skill, hero->PositionX, hero->PositionY, HeadingByte(h, 255.0f), TargetOffsetByte(hero),
                         BackHeadingByte(h), key, nullptr, MAKER_WORD);
}

void SelfBuff(OBJECT* o, int skill) {
    SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD);
    // One draw picks both, so pose 254 goes with sound 944 and pose 255 with sound 945.
    const bool first = Random() % 2 == 0;
    SetAction(o, first ? 254 : 255, true);
    PlaySoundEffect(first ? 944 : 945);
    g_MonkSystem.PlaySkillEffect(o, skill);
}

void PointStrike(CHARACTER* hero, OBJECT* o, int skill) {
    FaceHeroTargetPoint(hero, o);
    CSkillManager::TryStartSkillCooldown(hero->SkillSlot);
    const uint8_t b7 = CalcDirectionByte(o->Position[0], o->Position[1], static_cast<int>(hero->SkillTargetPosition[0]),
                                         static_cast<int>(hero->SkillTargetPosition[1]));
    // Looked up without a test for -1: the use of skill 76 at a point casts it only with a target
    // queued.
    const int key = GetAttackableTargetKey(hero, g_QueuedSkillTarget);
    hero->TargetIndex = static_cast<int16_t>(g_QueuedSkillTarget);
    SendRequestAreaMagic(skill, hero->PositionX, hero->PositionY, HeadingByte(o->Angle[2], 256.0f), 0, b7, key,
                         &g_HeroAreaSerial, MAKER_WORD);
    hero->Moving = 0;
    if (o->Type == MODEL_PLAYER) SetActionByWeaponsA(hero, o);
}

}  // namespace

void CastClass6Skill(CHARACTER* hero, OBJECT* o) {
    if (!hero || !o) return;
    const int skill = QueuedSkillNumber();
    if (BlockedByClassRules(hero, skill)) return;
    hero->Moving = 0;
    if (o->Type == MODEL_PLAYER) {
        g_MonkSystem.SetSkillAction(static_cast<uint32_t>(skill), o);
        UpdateAttackAnimationSpeeds();
    }
    const CHARACTER* target = QueuedSkillTargetCharacter();
    const int key = target ? target->Key : 0;
    if (IsOneOf(skill, {260, 269, 551, 554})) {
        DashStrike(hero, o, skill, key);
    } else if (IsOneOf(skill, {261, 262, 265, 552, 555, 558})) {
        StraightStrike(o, skill, key);
    } else if (skill == 263 || skill == 559) {
        SendRequestMonkSkillTargets(skill, key);
        SendRequestStraightAttack(skill, key);
        MarkTargetAndPlay(o, skill);
    } else if (IsOneOf(skill, {264, 560, 561})) {
        // Without a target this group sends 0xFFFF as its key, not the 0 that key holds.
        AreaStrike(hero, o, skill, target ? target->Key : 0xFFFF);
        MarkTargetAndPlay(o, skill);
    } else if (IsOneOf(skill, {266, 267, 268, 569, 572, 573})) {
        SelfBuff(o, skill);
    } else if (skill == 76) {
        PointStrike(hero, o, skill);
    } else if (skill == 270) {
        AreaStrike(hero, o, skill, key);
        o->SkillTarget = static_cast<int16_t>(g_QueuedSkillTarget);
        FaceHeroTargetPoint(hero, o);
        g_MonkSystem.PlaySkillEffect(o, skill);
    }
}
