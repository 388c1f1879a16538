// Choosing a character's attack, skill, shot, hit and death actions with their sounds, the fall of a
// body, and the action of a monster's skill.
#include "characters/combat_actions.h"

#include <cstdint>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/action_inputs.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/character_sounds.h"
#include "characters/hand_table_actions.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/class_rules.h"
#include "data/hero_attributes.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/small_tables.h"
#include "data/world_number.h"

namespace {

int World() { return g_MapManager.WorldActive; }

int BaseClass(const CHARACTER* c) { return CCharacterManager::GetBaseClass(c->Class); }

bool IsPlayerBody(const OBJECT& o) { return o.Type == MODEL_PLAYER; }

// Bodies that use the model's own sounds: every non-player body and the player-model figures.
bool UsesModelSounds(const OBJECT& o) { return !IsPlayerBody(o) || IsFigureSkin(o.Skin); }

// Sounds are tied to the exact start of an action: once the frame has moved off 0, repeated calls
// stay silent.
bool FreshAction(const OBJECT& o) { return o.AnimationFrame == 0.0f; }

void SpawnAtBody(int type, OBJECT& o) {
    SpawnEffect(type, o.Position, o.Angle, o.Light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
}

// Entry 2 or 3 at random, when the model has an attack and pain entry.
void PlayAttackOrPainSound(OBJECT& o) {
    // Only entry 2 is looked up; -1 there silences entry 3 as well.
    if (GetModelSoundEntry(&o, 2) != -1) PlayModelSound(&o, 2 + Random() % 2);
}

// The order of the tests decides: mounts come before everything, then empty hands, then the weapon
// groups, and bows last. Some branches draw from Random(), so the same weapons can give different
// actions.
int PlayerAttackAction(CHARACTER* c) {
    const int right = c->Weapon[0].Type, left = c->Weapon[1].Type;
    const int bow = CCharacterManager::GetBowHand(c);
    const HandCase hands = GetHandCase(c);
    if (RidesMount(c, MODEL_MOUNT_7830)) {
        int action;
        if (right >= 2673 && right <= 2677) action = 99;
        else if (bow == 1) action = 101;
        else if (bow == 2) action = 98;
        else if (hands == HANDS_BOTH) action = 96;
        else if (hands == HANDS_RIGHT) action = 100;
        else if (hands == HANDS_LEFT) action = BaseClass(c) == 6 ? 282 : 100;
        else action = 90;
        // Class 4 gets 93 on this mount whatever the weapons chose above.
        return BaseClass(c) == 4 ? 93 : action;
    }
    if (RidesMount(c, MODEL_MOUNT_7797)) return 84;
    if (RidesFlyingMount(c)) {
        if (right >= 2673 && right <= 2677) return 56;
        if (right >= 2678 && right <= 3184) return 57;
        if (bow == 1) return 58;
        if (bow == 2) return 59;
        if (right == -1) return BaseClass(c) == 6 ? 257 : 54;
        // Class 6 has its own pair here, 258 for a two-handed weapon and 257 otherwise, matching
        // 55 and 54 of the other classes.
        if (BaseClass(c) == 6) return IsTwoHandedWeapon(right) ? 258 : 257;
        return IsTwoHandedWeapon(right) ? 55 : 54;
    }
    if (hands == HANDS_NONE) return 38;
    const int counter = c->AttackCounter;
    const WeaponGroup group = GetWeaponGroup(right);
    if (group == WEAPON_SWORD && !IsTwoHandedWeapon(right)) {
        // With a sword in each hand the counter walks through the table: 4, 5, 6 and 7 give 39,
        // 41, 40 and 42. With one sword it only alternates 39 and 40.
        static constexpr int kDualCombo[4] = {39, 41, 40, 42};
        if (GetWeaponGroup(left) == WEAPON_SWORD) return kDualCombo[counter % 4];
        return 39 + counter % 2;
    }
    if (group == WEAPON_SWORD) return IsGreatSword(right) ? 145 : 43 + counter % 3;
    // Reached only when the right hand holds no sword, so this is the sword in the left hand
    // alone.
    if (GetWeaponGroup(left) == WEAPON_SWORD) return 41 + Random() % 2;
    if (group == WEAPON_STAFF) return IsTwoHandedWeapon(right) ? 148 + Random() % 2 : 39 + Random() % 2;
    // Must stay ahead of the spear test, which would otherwise take these two if they belong to
    // that group.
    if (right == 2674 || right == 2675) return 46;
    if (group == WEAPON_SPEAR) return 47 + counter % 3;
    const bool wings = c->Wing.Type != -1;
    if (bow == 1) return wings ? 52 : 50;
    if (bow == 2) return wings ? 53 : 51;
    return 38;
}

// A monster attack without a world's own choice: 3, 4, 4, 3, ... (the counter moves twice a call).
void SetDefaultMonsterAttack(CHARACTER* c) {
    // SetCharacterMagicAction moves the counter once a call, SetCharacterAttackAction twice. Both
    // give the same pattern: 0, 1, 2 and 0, 2, 4 each lead to 3, 4, 4, because 4 % 3 is 1.
    SetAction(&c->Object, c->AttackCounter % 3 == 0 ? 3 : 4, true);
    ++c->AttackCounter;
}

void SetMonsterAttackAction(CHARACTER* c) {
    OBJECT& o = c->Object;
    switch (o.Type) {
        case 39:
            // This model only spawns an effect and plays a sound; its current action keeps
            // running.
            SpawnAtBody(259, o);
            PlaySoundEffect(16, &o);
            return;
        case 40:
            SetAction(&o, 1, true);
            PlaySoundEffect(16, &o);
            return;
        case 51:
            SpawnAtBody(32072, o);
            PlaySoundEffect(121);
            return;
        case 642: {
            // Of the eight values, 3 to 7 give action 3 or 4, 1 and 2 give action 8, and 0 gives
            // action 9.
            const int r = Random() % 8;
            if (r >= 3)
                SetAction(&o, 3 + Random() % 2, true);
            else
                SetAction(&o, r == 0 ? 9 : 8, true);
            return;
        }
        default:
            // A true result means that an action has already been chosen, so the default must not
            // replace it or move the counter.
            if (!PickMonsterAction(c, &o)) SetDefaultMonsterAttack(c);
    }
}

void PlayAttackSounds(CHARACTER* c) {
    OBJECT& o = c->Object;
    if (World() == WD_LOGIN_SCENE || !FreshAction(o)) return;
    PlayCharacterSounds(&o);
    if (UsesModelSounds(o)) {
        // Player-model figures get this sound on top of their model's own.
        if (IsPlayerBody(o)) PlaySoundEffect(60 + Random() % 2, &o);
        PlayAttackOrPainSound(o);
        return;
    }
    const int right = c->Weapon[0].Type;
    const int bow = CCharacterManager::GetBowHand(c);
    // The bow hand is tested before the weapon numbers, so a bow's sound wins. Empty hands fall
    // through the whole chain and add nothing.
    if (bow == 1) PlaySoundEffect(85, &o);
    else if (bow == 2) PlaySoundEffect(86, &o);
    else if (right == 3198 || right == 3199) PlaySoundEffect(118, &o);
    else if (right == 1147 || right == 2673) PlaySoundEffect(62, &o);
    else if (!HasNoWeapons(c)) PlaySoundEffect(60 + Random() % 2, &o);
}

void PlayHitSounds(CHARACTER* c) {
    OBJECT& o = c->Object;
    if (!FreshAction(o)) return;
    PlayCharacterSounds(&o);
    if (UsesModelSounds(o)) {
        // Figures have one fixed hit sound, and model 624 adds nothing to the character sounds
        // played above.
        if (IsFigureSkin(o.Skin))
            PlaySoundEffect(123, &o);
        else if (o.Type != 624)
            PlayAttackOrPainSound(o);
        return;
    }
    if (CCharacterManager::IsClassGroup25(c->Class))
        PlaySoundEffect(109 + Random() % 2, &o);
    else if (BaseClass(c) == 4 && Random() % 5 < 4)
        PlaySoundEffect(454, &o);
    else
        PlaySoundEffect(105 + Random() % 3, &o);
}

// Model 671 sheds sparks when hit, whatever its frame.
void ShedSparks(OBJECT& o) {
    for (int i = 0; i < 5; ++i) {
        // Each of the five tries succeeds half the time, so a hit sheds from none to five
        // particles, at x offsets of -64 to 63 and heights of 200 to 249.
        if (Random() % 2 != 0) continue;
        float at[3] = {o.Position[0], o.Position[1], o.Position[2]};
        at[0] += static_cast<float>(Random() % 128 - 64);
        at[2] += static_cast<float>(200 + Random() % 50);
        SpawnParticle(PARTICLE_SMOKE02, at, o.Angle, o.Light, 0, 1.0f, nullptr);
    }
    PlaySoundEffect(134);
}

// A figure bursts into pieces and is gone.
void BurstFigure(OBJECT& o) {
    o.Live = 0;
    SpawnAtBody(260, o);
    for (int i = 0; i < 10; ++i) SpawnAtBody(261, o);
    PlaySoundEffect(124, &o);
}

void PlayDeathSounds(CHARACTER* c) {
    OBJECT& o = c->Object;
    if (!FreshAction(o)) return;
    PlayCharacterSounds(&o);
    // In this world the sound replaces both the model's and the class's death sound.
    if (CMapManager::IsChaosCastle(World())) {
        PlaySoundEffect(94 + Random() % 2, &o);
    } else if (UsesModelSounds(o)) {
        PlayModelSound(&o, 4);
    } else {
        if (CCharacterManager::IsClassGroup25(c->Class))
            PlaySoundEffect(110, &o);
        else if (BaseClass(c) == 4)
            PlaySoundEffect(455, &o);
        else
            PlaySoundEffect(108, &o);
        if (c->Helper.Type == MODEL_MOUNT_7830) PlaySoundEffect(695, &o);
    }
    // Past frame 0, so that a repeated call stays silent.
    o.AnimationFrame = 0.001f;
}

}  // namespace

void SetCharacterAttackAction(CHARACTER* c) {
    if (!c) return;
    if (IsPlayerBody(c->Object)) {
        UpdateAttackAnimationSpeeds();
        SetAction(&c->Object, PlayerAttackAction(c), true);
    } else {
        SetMonsterAttackAction(c);
    }
    // Comes after the action is set, since the sounds depend on the frame the object has by then.
    // The counter moves last, so the choice above used its old value.
    PlayAttackSounds(c);
    ++c->AttackCounter;
}

void SetCharacterMagicAction(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    if (!IsPlayerBody(o)) {
        // Monsters have no separate casting action here: they take the default attack and advance
        // its counter, while the player branch leaves the counter alone.
        SetDefaultMonsterAttack(c);
        return;
    }
    UpdateAttackAnimationSpeeds();
    int action;
    if (RidesFlyingMount(c))
        action = 155;
    else if (RidesMount(c, MODEL_MOUNT_7830))
        action = 97;
    else if (CCharacterManager::IsClassGroup25(c->Class))
        action = 150;
    else
        action = 146 + Random() % 2;
    SetAction(&o, action, true);
}

void SetCharacterBowAction(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    if (IsPlayerBody(o)) {
        UpdateAttackAnimationSpeeds();
        const int bow = CCharacterManager::GetBowHand(c);
        if (RidesFlyingMount(c)) {
            if (bow != 0) SetAction(&o, bow == 1 ? 134 : 135, true);
        } else if (bow != 0) {
            // Wings shift the action by two: bow hand 2 gives 131 without wings and 133 with them.
            SetAction(&o, (bow == 1 ? 130 : 131) + (c->Wing.Type != -1 ? 2 : 0), true);
        }
    }
    // Counts the call even when no bow is held or the body is not a player's.
    ++c->AttackCounter;
}

void SetCharacterShockAction(CHARACTER* c) {
    if (!c) return;
    SetAction(&c->Object, IsPlayerBody(c->Object) ? 151 : 5, true);
}

void PlayCharacterHitReaction(CHARACTER* c, int damage) {
    if (!c) return;
    OBJECT& o = c->Object;
    const int helper = c->Helper.Type;
    const int a = o.CurrentAction;
    if (c->Dying || damage <= 0) return;
    // On these mounts a hit changes neither action nor sound, and does not stop the movement.
    if (IsMountModelBut7830(helper)) return;
    // These actions are not interrupted by a hit, and the return also skips the sounds and sparks
    // below.
    if (a == 66 || a == 67 || a == 72 || a == 249 || a == 253 || a == 254 || a == 255) return;
    if (IsPlayerBody(o)) {
        if (helper == MODEL_MOUNT_7830) {
            SetActionByWeaponsB(c, &o);
            if (Random() % 3 == 0) PlaySoundEffect(698 + Random() % 2, &o);
        } else {
            SetAction(&o, 230, true);
        }
        // Only a player body is halted by a hit; a monster's Moving is left alone.
        c->Moving = 0;
    } else if (a != 3 && a != 4) {
        // Skipped during 3 and 4, the default attack actions, so that a hit does not cut a
        // monster's blow short.
        SetAction(&o, 5, true);
    }
    PlayHitSounds(c);
    if (o.Type == 671) ShedSparks(o);
}

void SetCharacterDieAction(CHARACTER* c) {
    if (!c) return;
    OBJECT& o = c->Object;
    // Only the hero has attributes held here, so other characters' life is not touched.
    if (c == g_pHero && g_HeroAttributes) g_HeroAttributes->life = 0;
    const bool event39 = World() == 39;
    if (IsPlayerBody(o) && IsFigureSkin(o.Skin)) {
        BurstFigure(o);
    } else if (IsPlayerBody(o)) {
        SetAction(&o, 231, true);
        if (c == g_pHero) ShowKilledNotice();
    } else {
        switch (o.Type) {
            case 635:
                o.Live = 0;
                for (int i = 0; i < 8; ++i) {
                    SpawnAtBody(276, o);
                    SpawnAtBody(277, o);
                }
                PlaySoundEffect(124, &o);
                break;
            case 640:
                BurstFigure(o);
                break;
            case 720:
            case 725:
                if (event39 && GetZedivezEventState() == 2) {
                    // In this event state the body starts to fall at once and takes action 1
                    // instead of the death action 6.
                    ApplyFallStep(c, &o);
                    SetAction(&o, 1, true);
                } else {
                    SetAction(&o, 6, true);
                }
                break;
            case 728:
            case 729:
                SetAction(&o, event39 && GetZedivezDetailState() >= 14 ? 1 : 6, true);
                break;
            case 801:
                // A body already in action 7 is left there rather than sent back to 6.
                if (o.CurrentAction != 7) SetAction(&o, 6, true);
                break;
            default:
                SetAction(&o, 6, true);
        }
    }
    PlayDeathSounds(c);
}

void ApplyFallStep(CHARACTER*, OBJECT* o) {
    if (!o) return;
    // Each call is one step of the fall. From rest the body drops 2.5, then 5, then 7.5, and
    // reaches the limit of 150 on the 60th call; the tilt reaches -90 from level on the 23rd.
    o->FallSpeed += 2.5f;
    o->Angle[0] -= 4.0f;
    o->FallFlag = 1;
    o->Motion[1] += o->Motion[0];
    // Tested after the increase, so it holds only while the speed was below -1.5 before the call,
    // that is for a body still moving upwards.
    if (o->FallSpeed < 1.0f) o->Angle[2] = 0.0f;
    if (o->Angle[0] < -90.0f) o->Angle[0] = -90.0f;
    if (o->FallSpeed > 150.0f) o->FallSpeed = 150.0f;
    o->Position[2] -= o->FallSpeed;
}

// Returns false only for a skill found in places 5 to 9. Null arguments, monster type 364 and a
// skill missing from the table all return true.
bool SetMonsterSkillAction(CHARACTER* c, OBJECT* o) {
    if (!c || !o) return true;
    if (c->MonsterType == 364) {
        // Only the low byte of the skill is passed on; the action and MonsterSkill stay as they
        // were.
        SetZedivez3rdState(static_cast<uint8_t>(c->MonsterSkill & 0xFF));
        return true;
    }
    int place = -1;
    // Narrowed to 16 bits without sign, so the -1 left by an earlier call is looked up as 65535
    // and does not match a table entry of -1.
    const uint16_t skill = static_cast<uint16_t>(c->MonsterSkill);
    if (c->MonsterType >= 0 && c->MonsterType < MAX_MONSTER_SKILL_ROWS) {
        // Stops at the first match, so a skill listed twice counts by its lower place.
        for (int p = 0; p < 10 && place < 0; ++p)
            if (g_MonsterSkillTable[c->MonsterType][p] == static_cast<int32_t>(skill)) place = p;
    }
    static constexpr int kActionOfPlace[10] = {3, 4, 8, 9, 11, 11, 11, 11, 11, 11};
    // A skill that is not found uses action 3, the same as place 0. Places 4 to 9 share action 11
    // and differ only in the result, which is true for 4.
    SetAction(o, place < 0 ? 3 : kActionOfPlace[place], true);
    // The skill is used up by this call.
    c->MonsterSkill = -1;
    return place < 5;
}

int MountCastAction(const CHARACTER* c) {
    const int mount = c->Helper.Type;
    if (IsMountModelBut7830(mount)) return 82;
    return mount == MODEL_MOUNT_7830 ? 92 : 80;
}

// In a safe zone the mount is ignored and the unmounted action 80 is used.
int RidingCastAction(const CHARACTER* c) { return c->SafeZone ? 80 : MountCastAction(c); }

int ActionByMount(const CHARACTER* c, int on7795, int on7796, int on7830, int other) {
    switch (c->Helper.Type) {
        case MODEL_MOUNT_7795: return on7795;
        case MODEL_MOUNT_7796: return on7796;
        case MODEL_MOUNT_7830: return on7830;
        default: return other;
    }
}
