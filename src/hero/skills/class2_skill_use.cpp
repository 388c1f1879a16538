// The skill use of class code 2: the self skills, the support and bow skills, the walk up to the
// target, and the skills with effects of their own (234, 235) and their own target rule (76).
#include "hero/skills/class2_skill_use.h"

#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/combat_actions.h"
#include "characters/hand_table_actions.h"
#include "characters/path_finder.h"
#include "core/constants/maker_word.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/skill_manager.h"
#include "data/world_number.h"
#include "effects/effect_pool.h"
#include "effects/magic_serial.h"
#include "hero/skills/ammunition.h"
#include "hero/skills/attack_permission.h"
#include "hero/hero_control.h"
#include "hero/mouse_picking.h"
#include "hero/requests/hero_walk.h"
#include "hero/requests/skill_costs.h"
#include "hero/requests/skill_requests.h"
#include "hero/skills/skill_cast_common.h"
#include "hero/skills/skill_casts.h"
#include "hero/skills/skill_range.h"
#include "hero/skills/skill_target_permission.h"
#include "hero/skills/skill_target_point.h"
#include "hero/upcalls.h"
#include "net/game_session.h"
#include "receive/bow_actions.h"
#include "world_behaviours/direction.h"

namespace {

// These skills can land on another player or on the hero. UseClass2Skill hands them to
// CastClass2Skill when a player is selected, in range and in sight; in range without such a
// player, the second dispatch sends them on the hero's own key.
bool IsSupportSkill(int s) { return IsOneOf(s, {26, 27, 28, 413, 417, 420, 422, 423}); }

// Null when the index lies outside the character array, so callers test the pointer before they
// read the character.
const CHARACTER* Selected() {
    return g_SelectedCharacter >= 0 && g_SelectedCharacter < MAX_CHARACTERS ? &g_Characters[g_SelectedCharacter]
                                                                             : nullptr;
}

bool SelectedIsPlayer() {
    const CHARACTER* c = Selected();
    return c && c->Object.Kind == 1;
}

// Without a direction object the answer is false, and skills 30 to 36 are not held back by it.
bool IsZedivezEarly() { return CDirection::GetInstance() && CDirection::GetInstance()->m_ZedivezDirection.IsEarlyState(); }

void SendOnHero(int skill) { SendRequestMagicUnderRules(skill, g_HeroKey, MAKER_WORD_LOWER); }

// The offset turned by the object's angles, from the object's position.
void OffsetPoint(const OBJECT& o, float x, float y, float z, float out[3]) {
    mat34_t m;
    // Only the offset is rotated; the position is added afterwards. A zero offset therefore gives
    // the object's position whatever its angles, and y 20 moves the point 20 units along the
    // object's own y axis.
    EulerToMatrix(o.Angle, m);
    const vec3_t offset = {x, y, z};
    RotateVector(offset, m, out);
    for (int c = 0; c < 3; ++c) out[c] += o.Position[c];
}

// Finds the slot by comparing addresses, since the hero is held as a pointer into the array. A
// hero outside the array, or a null one, gives 0xFFFF.
int HeroIndex() {
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (&g_Characters[i] == g_pHero) return i;
    return 0xFFFF;
}

void PlayArrowStorm(OBJECT& o) {
    const float light[3] = {0.8f, 0.9f, 1.6f};
    float p[3];
    OffsetPoint(o, 0.0f, 20.0f, 0.0f, p);
    for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_MULTISHOT3, p, o.Angle, light);
    OffsetPoint(o, 0.0f, 0.0f, 0.0f, p);
    for (int i = 0; i < 3; ++i) SpawnEffect(EFFECT_MULTISHOT1, p, o.Angle, light);
    OffsetPoint(o, 0.0f, 20.0f, 0.0f, p);
    for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_MULTISHOT2, p, o.Angle, light);
    OffsetPoint(o, 0.0f, -120.0f, 145.0f, p);
    SpawnEffect(EFFECT_BLADE_TORNADO, p, o.Angle, light, 1, &o, HeroIndex());
    PlaySoundEffect(835);
}

// The key of a bow shot: none when nothing was queued as the call began, else that of the target
// queued now (the queue step may have just named the selected character).
int ShotKey(CHARACTER* hero, int queuedOnEntry) {
    return queuedOnEntry == -1 ? 0xFFFF : GetAttackableTargetKey(hero, g_QueuedSkillTarget);
}

// Needs no selected character: the shot goes toward g_TargetX/Y, and with an empty queue on entry
// it carries the key 0xFFFF. It runs before UseClass2Skill queues the selection, so the key comes
// from the earlier queue.
void ShootAtSelection(CHARACTER* hero, float range, int queuedOnEntry) {
    OBJECT& o = hero->Object;
    if (o.Type != MODEL_PLAYER || CCharacterManager::GetBowHand(hero) == 0 || !CheckHeroAmmunition() ||
        !IsWithinRange(hero, g_TargetX, g_TargetY, range))
        return;
    FaceHeroTargetPoint(hero, &o);
    SendRequestAreaSkill(52, hero->PositionX, hero->PositionY, HeadingByte(o.Angle[2], 256.0f), 0, 0,
                         ShotKey(hero, queuedOnEntry), nullptr);
    SetCharacterAttackAction(hero);
}

// Runs after the queue step, so a target that was already queued on entry may have been replaced
// by the selected character, whose key is then the one asked for.
void ArrowStorm(CHARACTER* hero, float range, int queuedOnEntry) {
    if (!CheckHeroAmmunition() || CCharacterManager::GetHeroAmmoHand() == 0) return;
    OBJECT& o = hero->Object;
    FaceHeroTargetPoint(hero, &o);
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) return;
    // Read after the turn to the target point, because both the heading byte and the reverse
    // heading byte are built from this angle.
    const float h = o.Angle[2];
    SendRequestAreaSkill(235, hero->PositionX, hero->PositionY, HeadingByte(h, 255.0f), TargetOffsetByte(hero),
                         BackHeadingByte(h), ShotKey(hero, queuedOnEntry), nullptr);
    UpdateAttackAnimationSpeeds();
    hero->Moving = 0;
    SetBowAttackAction(hero);
    PlayArrowStorm(o);
}

void AimedPointShot(CHARACTER* hero, float range) {
    OBJECT& o = hero->Object;
    // Replaces what the queue step of UseClass2Skill stored: a selected character the hero may not
    // attack becomes -1 here, and the tests below rely on that.
    g_QueuedSkillTarget = CanAttackCharacter() ? g_SelectedCharacter : -1;
    // The tile comes from the world position at 100 units a tile, cut to a whole number: 12345.0
    // gives tile 123. This skill measures its range to that tile, not to g_TargetX/Y.
    const int tx = static_cast<int>(hero->SkillTargetPosition[0] / 100.0f);
    const int ty = static_cast<int>(hero->SkillTargetPosition[1] / 100.0f);
    if (!IsWithinRange(hero, tx, ty, range)) {
        // Out of range without a target the held attack ends. With one, a path is sought with 1.2
        // times the range, for example 6.0 for a range of 5.0, and the shot is left to a later
        // use.
        if (g_QueuedSkillTarget == -1) g_HeldAttackMode = -1;
        else if (FindPathTo(hero->PositionX, hero->PositionY, tx, ty, &hero->Path, range * 1.2f, 2)) hero->Moving = 1;
        return;
    }
    const uint8_t b7 = CalcDirectionByte(o.Position[0], o.Position[1], static_cast<int>(hero->SkillTargetPosition[0]),
                                         static_cast<int>(hero->SkillTargetPosition[1]));
    // In range but without an attackable target nothing is sent, and the hero's target index is
    // cleared so that it doesn't keep the previous one.
    if (g_QueuedSkillTarget == -1) {
        hero->SkillTargetIndex = -1;
        return;
    }
    FaceHeroTargetPoint(hero, &o);
    const int key = GetAttackableTargetKey(hero, g_QueuedSkillTarget);
    hero->SkillTargetIndex = g_QueuedSkillTarget;
    // Unlike the requests of skills 52 and 235, this one hands over the hero's area serial.
    SendRequestAreaSkill(76, hero->PositionX, hero->PositionY, HeadingByte(o.Angle[2], 256.0f), 0, b7, key,
                         &g_HeroAreaSerial);
    hero->Moving = 0;
    if (o.Type == MODEL_PLAYER) SetActionByWeaponsA(hero, &o);
}

// The skills that end on the hero, after the shared part.
void UseSecondDispatch(CHARACTER* hero, int skill, float range, int queuedOnEntry) {
    OBJECT& o = hero->Object;
    // Unlike most branches below, this one leaves hero->Moving as it is.
    if (IsSupportSkill(skill)) {
        SendOnHero(skill);
        SetCharacterMagicAction(hero);
    } else if (skill == 53) {
        SendOnHero(skill);
        SetCharacterMagicAction(hero);
        hero->Moving = 0;
    } else if (skill == 77 || skill == 441) {
        // Refused while buff 6 or 143 is active, before any request or action. The cost check has
        // already run by then.
        if (o.Buffs.IsBuffed(6) || o.Buffs.IsBuffed(143)) return;
        SendOnHero(skill);
        if (IsMountModel(hero->Helper.Type)) SetCharacterMagicAction(hero);
        else SetAction(&o, 228, true);
        hero->Moving = 0;
    } else if (skill >= 205 && skill <= 209) {
        SendOnHero(skill);
        hero->Moving = 0;
    } else if (skill == 234) {
        const float light[3] = {0.7f, 0.6f, 0.0f};
        float p[3];
        OffsetPoint(o, 0.0f, -220.0f, 130.0f, p);
        SpawnEffect(EFFECT_HALO, p, o.Angle, light, 0, &o);
        SetAction(&o, 246, true);
        // The one request here that can name another character: a selected player's key, else the
        // hero's own. SelectedIsPlayer is false for a null selection, so the pointer is read only
        // when it is valid.
        SendRequestMagicUnderRules(skill, SelectedIsPlayer() ? Selected()->Key : g_HeroKey, MAKER_WORD_LOWER);
    } else if (skill == 235) {
        ArrowStorm(hero, range, queuedOnEntry);
    } else if (skill == 76) {
        AimedPointShot(hero, range);
    }
}

}  // namespace

// Costs and energy come first, then the target point. Skills 30 to 36 end early; the rest queue
// the selection, then walk, cast on the target or fall through to UseSecondDispatch. A skill that
// matches no branch there, such as 46 without a bow, ends without a request from this function.
void UseClass2Skill(CHARACTER* hero, int skill, float range) {
    if (!hero || !g_HeroAttributes) return;
    OBJECT& o = hero->Object;
    // Taken before the queue step below overwrites the global; ShotKey needs the old value to tell
    // whether a target was queued when the call began.
    const int queuedOnEntry = g_QueuedSkillTarget;
    const int surcharge = o.Buffs.IsBuffed(6) ? g_HeroAttributes->extraSkillCost : 0;
    if (!CheckSkillCost(skill, surcharge)) return;
    int energy = 0;
    CSkillManager::GetSkillRequiredEnergy(skill, &energy);
    if (energy > HeroEnergy()) return;
    GetSkillTargetPoint(hero);
    if (skill >= 30 && skill <= 36) {
        const int world = g_MapManager.WorldActive;
        if (world == 10 || CMapManager::IsChaosCastle(world) || IsZedivezEarly()) return;
        SendOnHero(skill);
        SetCharacterMagicAction(hero);
        return;
    }
    // No return follows: after the shot the selection is still queued, and out of range the walk
    // below can still start. The second dispatch has no branch for 52, so it isn't sent twice.
    if (skill == 52) ShootAtSelection(hero, range, queuedOnEntry);
    const CHARACTER* selected = Selected();
    if (selected) {
        // The queue holds the skill slot, not the skill number, and this flag says so; the two
        // must be set together.
        g_QueuedSkillIsSlot = 1;
        g_QueuedSkill = hero->SkillSlot;
        g_QueuedSkillTarget = g_SelectedCharacter;
    }
    if (!IsWithinRange(hero, g_TargetX, g_TargetY, range)) {
        // The listed skills may walk up to a player the hero may not attack; any other skill needs
        // an attackable selection.
        const bool mayWalk = skill == 26 || skill == 27 || skill == 28 || CanAttackCharacter() ||
                             IsOneOf(skill, {78, 413, 417, 420, 422, 423, 518, 520});
        if (selected && mayWalk && selected->Object.Kind == 1 &&
            FindPathTo(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY, &hero->Path, range, 2) &&
            IsHelperAttackBlocked()) {
            hero->Moving = 1;
            hero->PendingAction = 5;
            BeginHeroWalk(hero, &o);
        }
        // Only 76 goes on, since it tests the range to its own tile. Every other skill ends here,
        // even those sent on the hero's own key, such as 53 or 205.
        if (skill != 76) return;
    } else if (selected && HasLineOfSight(hero->PositionX, hero->PositionY, g_TargetX, g_TargetY)) {
        if (selected->Object.Kind == 1 && IsSupportSkill(skill)) {
            CastClass2Skill(hero, &o);
            return;
        }
        if (CanAttackCharacter() && IsOneOf(skill, {46, 51, 424}) && o.Type == MODEL_PLAYER &&
            CCharacterManager::GetBowHand(hero) != 0) {
            CastClass2Skill(hero, &o);
            return;
        }
    }
    UseSecondDispatch(hero, skill, range, queuedOnEntry);
}
