// The two halves of a teleport on a body, weapon sparks, and the shots and volleys of bows and crossbows.
#include "characters/effects/teleport_ranged_attacks.h"

#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "platform/clock.h"

// Starts the two halves of a teleport and turns the release of a bow or crossbow attack into
// projectile effects. For shots, control runs from FireReleaseArrows, which checks action, model
// type and target, to FireArrowVolley, which decides how many arrows leave and in which
// directions, and on to FireArrow, which spawns the projectile matching each hand's weapon. The
// direction travels in body->Angle, which the volley turns for each arrow and then puts back.
// Weapon sparks share one helper that finds the link bone's world point and reports failure, in
// which case the sparks are left out.
uint32_t g_HeroTeleportInTick = 0;
int g_LastAreaSkill = 0;

namespace {

constexpr int TELEPORT_ACTION = 151;
constexpr int TELEPORT_SOUND = 118;
constexpr int PASSIVE_FAN_SKILL = 418;

void StartTeleportHalf(OBJECT* body) {
    UpdateAttackAnimationSpeeds();
    SetAction(body, TELEPORT_ACTION, true);
}

// The column is spawned at the body's present position, so an arriving body must already stand at
// its destination when StartTeleportIn is called.
void TeleportFlash(OBJECT* body) {
    SpawnEffect(EFFECT_SPARK_COLUMN, body->Position, body->Angle, body->Light, 0, nullptr, -1, 0, 0, 0,
                                    0.0f, -1);
    PlaySoundEffect(TELEPORT_SOUND, body);
}

// The world point of a weapon's link bone, false when the bone is not one of the body's model.
bool WeaponBonePoint(const CHARACTER* c, const OBJECT* body, int hand, const float offset[3], float out[3]) {
    BmdModel* model = GetModel(body->Type);
    const int bone = c->Weapon[hand].LinkBone;
    // The body may have no model or no computed pose yet. out is then left unset, so callers must
    // test the result before using the point.
    if (!model || !body->BoneTransform || bone >= model->BoneCount) return false;
    model->TransformPosition(body->BoneTransform[bone], offset, out, true);
    return true;
}

// An empty slot stays -1. Adding MODEL_ITEM to it would give the number of some other model.
int HeroSlotModel(int slot) {
    const int type = g_HeroAttributes->equipment[slot].type;
    return type < 0 ? -1 : type + MODEL_ITEM;
}

// The crossbow (right) and bow (left) models: the hero's equipped items, else the held parts.
void ShooterModels(const CHARACTER* c, int& right, int& left) {
    // Without loaded attributes even the hero falls back to the parts held in the hands.
    if (c == g_pHero && g_HeroAttributes) {
        right = HeroSlotModel(0);
        left = HeroSlotModel(1);
        return;
    }
    right = c->Weapon[0].Type;
    left = c->Weapon[1].Type;
}

// Gives the projectile effect for a right-hand model, several of which may share one. -1 means the
// model fires nothing, and FireArrow skips it.
int CrossbowShot(int model) {
    switch (model) {
        case 3193:
        case 3194: return 267;
        case 3195: return 271;
        case 3196: return 269;
        case 3197: return 268;
        case 3198: return 274;
        case 3199: return 273;
        case 3201: return 294;
        case 3203: return 321;
        case 3204: return 324;
        default: return -1;
    }
}

int BowShot(int model) {
    switch (model) {
        case 3185:
        case 3186:
        case 3188:
        case 3189:
        case 3190: return 266;
        case 3187: return 270;
        case 3191: return 272;
        case 3202: return 295;
        case 3205: return 335;
        case 3206: return 296;
        case 3207: return 297;
        case 3208: return 298;
        case 3209: return 509;
        default: return -1;
    }
}

// Crossbows are looked for only in the right hand and bows only in the left. A match adds one
// arrow to the fan.
bool IsSpecialBow(int right, int left) {
    return right == 3203 || right == 3204 || left == 3207 || left == 3208 || left == 3209;
}

void CountHeroRelease() {
    if (g_HeroAttributes) ++g_HeroAttributes->releaseCounter;
}

// The fan of one multi-arrow volley, in degrees of the body's turn, in firing order.
struct Fan {
    // Only the first count offsets are fired; the zeros after them are filler.
    int count;
    float offsets[5];
};

// Either condition alone gives four arrows with none straight ahead: a body facing 90 fires at 95,
// 105, 85 and 75. Both give five and neither gives three, each with a centre arrow.
Fan VolleyFan(bool special, bool learned) {
    if (special && learned) return {5, {0.0f, 8.0f, 16.0f, -8.0f, -16.0f}};
    if (special || learned) return {4, {5.0f, 15.0f, -5.0f, -15.0f, 0.0f}};
    return {3, {0.0f, 15.0f, -15.0f, 0.0f, 0.0f}};
}

// Sparks and streaks at the muzzle of the crossbow that has them.
void MuzzleSparks(const CHARACTER* c, const OBJECT* body) {
    const float offset[3] = {0.0f, 10.0f, -130.0f};
    float p[3];
    if (!WeaponBonePoint(c, body, 0, offset, p)) return;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    // Fifteen sparks, each with its own random turn, and a ribbon along with about half of them.
    for (int i = 0; i < 15; ++i) {
        const float angle[3] = {static_cast<float>(Random() % 360), 0.0f, 0.0f};
        if (Random() % 2 == 0) SpawnRibbon(RIBBON_SPARK01, p, p, angle, 3, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
        SpawnParticle(PARTICLE_SPARK02, p, angle, white, 0, 1.0f, nullptr);
    }
}

}  // namespace

void StartTeleportOut(OBJECT* body) {
    if (!body) return;
    StartTeleportHalf(body);
    body->AlphaTarget = 0.0f;
    body->TeleportState = 1;
    TeleportFlash(body);
}

void StartTeleportIn(OBJECT* body) {
    if (!body) return;
    // Comparing addresses tells whether the body is the hero's, so other characters' arrivals
    // leave the tick alone.
    if (g_pHero && body == &g_pHero->Object) g_HeroTeleportInTick = platform::GetTickCount();
    StartTeleportHalf(body);
    // Set after the action is started, so the arrival plays from frame 5 and not from the
    // beginning.
    body->AnimationFrame = 5.0f;
    body->TeleportState = 3;
    body->AlphaTarget = 1.0f;
    TeleportFlash(body);
}

void SpawnWeaponBoneSparks(CHARACTER* c, int hand) {
    if (!c || hand < 0 || hand > 1) return;
    OBJECT* body = &c->Object;
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    float p[3];
    if (!WeaponBonePoint(c, body, hand, zero, p)) return;
    const float light[3] = {1.0f, 0.5f, 0.2f};
    // The subtypes keep the hands apart: 0 and 2 for the right weapon, 1 and 3 for the left.
    SpawnParticle(32114, p, body->Angle, light, hand, 0.0f, body);
    SpawnParticle(32114, p, body->Angle, light, hand + 2, 0.0f, body);
}

void FireArrow(CHARACTER* c, OBJECT* body, OBJECT* target, int skillSlot, int flag, uint16_t skill) {
    if (!c || !body) return;
    int right = -1, left = -1;
    ShooterModels(c, right, left);
    int sub = 0;
    if (skill == 52) {
        sub = 2;
        PlaySoundEffect(85, body);
    }
    g_LastAreaSkill = skill;
    if (skill == 51 || skill == 424) PlaySoundEffect(130, body);
    // Comes last so that flag 2 wins: skill 52 with flag 2 still plays its sound but fires with
    // subtype 99, not 2.
    if (flag == 2) sub = 99;

    const int key = body->UserWord2;
    // Skill 46 spawns one effect whatever weapon is held, and returns before the hands are looked
    // at.
    if (skill == 46) {
        SpawnEffect(EFFECT_ARROW_IMPACT, body->Position, body->Angle, body->Light, 0, target, key, skillSlot, flag, 0, 0.0f, -1);
        return;
    }
    // Both hands are tried. A hand whose model is not in its table gives -1 and is passed over, so
    // an unarmed character fires nothing here.
    for (int shot : {CrossbowShot(right), BowShot(left)}) {
        if (shot < 0) continue;
        SpawnEffect(shot, body->Position, body->Angle, body->Light, sub, body, key, skillSlot, flag, 0, 0.0f, -1);
    }
}

void FireArrowVolley(CHARACTER* c, OBJECT* body, OBJECT* target, int skillSlot, int flag, int skill) {
    if (!c || !body) return;
    const uint16_t shotSkill = static_cast<uint16_t>(skill);
    // These four skills send a single shot even when flag is 1, and they leave before the muzzle
    // sparks.
    if (skill == 46 || skill == 51 || skill == 52 || skill == 424) {
        FireArrow(c, body, target, skillSlot, flag, shotSkill);
        CountHeroRelease();
        return;
    }
    int right = -1, left = -1;
    ShooterModels(c, right, left);
    if (flag == 1) {
        // With bow 3207 and the passive learned, a body facing 90 fires at 90, 98, 106, 82 and 74.
        const Fan fan = VolleyFan(IsSpecialBow(right, left), HasMasterSkill(PASSIVE_FAN_SKILL));
        const float facing = body->Angle[2];
        for (int i = 0; i < fan.count; ++i) {
            body->Angle[2] = facing + fan.offsets[i];
            FireArrow(c, body, target, skillSlot, flag, shotSkill);
        }
        // FireArrow reads the direction from the body, so the loop turns the body itself. Without
        // this line it would stay turned by the last offset.
        body->Angle[2] = facing;
        CountHeroRelease();
    } else {
        FireArrow(c, body, target, skillSlot, flag, shotSkill);
    }
    if (right == 3204) MuzzleSparks(c, body);
}

void FireReleaseArrows(CHARACTER* c, OBJECT* o) {
    if (!c || !o) return;
    const int skill = c->Skill;
    const int a = o->CurrentAction;
    const bool shooting = o->Type == MODEL_PLAYER && skill != 235 &&
                          (a == 50 || a == 51 || a == 52 || a == 53 || a == 58 || a == 59 || a == 98 || a == 101);
    const int type = o->Type;
    const bool archer = type == 632 || type == 645 || type == 650;
    const int slot = FindHeroSkillSlot(skill);
    // An index outside the character table counts as no target. Only this branch can pass flag 1,
    // so the release of an attack on a target does not fan out.
    if (c->TargetIndex < 0 || c->TargetIndex >= MAX_CHARACTERS) {
        const bool shownPlayer = type != MODEL_PLAYER && o->Kind == 1 && skill != 235;
        const int flag = skill == 24 || skill == 414 || skill == 418 ? 1 : 0;
        if (shooting || shownPlayer) FireArrowVolley(c, o, nullptr, slot, flag, skill);
        // The archer models fire with slot 0 and skill 0, whatever c->Skill holds. Type 656 shoots
        // only when there is no target.
        if (archer || type == 656) FireArrowVolley(c, o, nullptr, 0, 0, 0);
        return;
    }
    OBJECT* to = &g_Characters[c->TargetIndex].Object;
    if (shooting) FireArrowVolley(c, o, to, slot, 0, skill);
    if (archer) FireArrowVolley(c, o, to, 0, 0, 0);
}
