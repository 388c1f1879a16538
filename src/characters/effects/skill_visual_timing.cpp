// When an attack or skill in progress is released, the visuals of its wind-up, and the death sparks
// of action 6.
#include "characters/effects/skill_visual_timing.h"

#include <cmath>
#include <initializer_list>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/monster_models.h"
#include "assets/upcalls.h"
#include "assets/sound_effects.h"
#include "characters/animation_speed.h"
#include "characters/character_actions.h"
#include "characters/character_update.h"
#include "characters/effects/skill_release_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/class_rules.h"
#include "data/effect_type_numbers.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"

namespace {

// Decides when an attack in progress is released and shows its wind-up.
// UpdateCharacterSkillEffects first resets the shared g_AttackReleaseFrame from the hero's class,
// then picks a rule by the character's Skill. The rules watch the body's action, its animation
// frame or the AttackTime counter, and signal the release by raising AttackTime to RELEASE_NOW.
// Skills without a rule of their own go through DefaultTiming, which waits for the strike to land.
// The bone and random position helpers serve these wind-ups, and some are also exported.
constexpr int RELEASE_NOW = 15;
const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool IsPlayerBody(const OBJECT* body) { return body->Type == MODEL_PLAYER; }
bool IsMonsterBody(const OBJECT* body) { return InRange(body->Type, MODEL_MONSTER_FIRST, MODEL_MONSTER_LAST); }
// A player body in an attack action or a monster body in its two strikes, past frame 5.
bool StrikeLanded(const OBJECT* body) {
    // Frame 5 itself counts. Other bodies, and monsters in any action but 3 and 4, do not count as
    // landed however far the animation runs.
    const int a = body->CurrentAction;
    if (body->AnimationFrame < 5.0f) return false;
    return (IsPlayerBody(body) && InRange(a, 38, 155)) || (IsMonsterBody(body) && (a == 3 || a == 4));
}

bool PlayerInAction(const OBJECT* body, std::initializer_list<int> actions) {
    return IsPlayerBody(body) && IsOneOf(body->CurrentAction, actions);
}

// Turns the yaw from degrees into a unit vector on the ground. Yaw 0 gives (0, -1) and yaw 90
// gives (1, 0), so a body without rotation faces down the Y axis.
void Forward(const OBJECT* body, float out[2]) {
    const float a = body->Angle[2] * 3.1415927f / 180.0f;
    out[0] = std::sin(a);
    out[1] = -std::cos(a);
}

// The body moved along its facing and raised.
void AheadOf(const OBJECT* body, float ahead, float up, float out[3]) {
    // At yaw 90, ahead 50 and up 110 add 50 to X and 110 to Z and leave Y as it was.
    float f[2];
    Forward(body, f);
    out[0] = body->Position[0] + f[0] * ahead;
    out[1] = body->Position[1] + f[1] * ahead;
    out[2] = body->Position[2] + up;
}

// Stricter than the test in GetBoneWorldPosition, which accepts dummy bones. Passing here also
// means that the bone lookup on the same body cannot fall back to the body position.
bool IsRealBone(const BmdModel* model, int bone) {
    return model && model->Bones && bone >= 0 && bone < model->BoneCount && bone < MAX_BONES &&
           !model->Bones[bone].Dummy;
}

int ReleaseFrameOfHeroClass() {
    // Without hero attributes the class code counts as 0 instead of failing.
    const uint8_t heroClass = g_HeroAttributes ? g_HeroAttributes->classCode : 0;
    const int base = CCharacterManager::GetBaseClass(heroClass);
    return base == 1 || base == 6 ? 15 : 2;
}

// Skills 43, 336, 342: lightning gathers behind the caster and runs from the weapon to the target.
void LightningWindUp(CHARACTER* c, OBJECT* body) {
    // The left hand test returns 0 or 1 so that it can index the two weapon slots directly.
    const int bone = c->Weapon[IsLeftHandAttackAction(body)].LinkBone;
    // Without a usable weapon bone the whole wind-up is skipped, including the step at its end
    // that changes AttackTime.
    if (!IsRealBone(GetModel(body->Type), bone)) return;
    const int t = c->AttackTime;
    float f[2];
    Forward(body, f);
    if (t == 8 && g_iSceneState != 2) PlaySoundEffect(113);
    if (t >= 2 && t <= 8) {
        for (int i = 0; i < 3; ++i) {
            const float raised[3] = {body->Position[0], body->Position[1], body->Position[2] + 120.0f};
            float p[3];
            RandomOffsetPosition(raised, 300, p);
            // Each start point is scattered by up to 300 around a spot 120 above the caster, then
            // moved 1400 against the facing. At yaw 0 that adds 1400 to Y.
            p[0] -= 1400.0f * f[0];
            p[1] -= 1400.0f * f[1];
            SpawnRibbon(322, p, body->Position, body->Angle, 2, body, 40.0f, -1, 0, 0, -1, nullptr, -1);
        }
    }
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    float hand[3];
    GetBoneWorldPosition(body, bone, zero, hand);
    // Follows the hand up to tick 8 and then stays frozen, so later movement of the hand no longer
    // shifts this point 300 in front of it.
    if (t <= 8) {
        body->UserVector2[0] = hand[0] + f[0] * 300.0f;
        body->UserVector2[1] = hand[1] + f[1] * 300.0f;
        body->UserVector2[2] = hand[2];
    }
    if (t >= 6 && t <= 12) {
        // The spear moves outward with the ticks: 80 ahead of the hand at tick 6, 100 at tick 8
        // and 140 at tick 12.
        const float ahead = static_cast<float>(t - 8) * 10.0f + 100.0f;
        const float p[3] = {hand[0] + f[0] * ahead, hand[1] + f[1] * ahead, hand[2]};
        for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_SPEAR, p, body->Angle, kWhite, 1, body, -1, 0, 0, 0, 0.0f, -1);
        // The index range is tested before the character array is read, so a negative index for no
        // target is skipped. The sound and the mark on the target belong to ticks 10 to 12.
        if (c->TargetIndex >= 0 && c->TargetIndex < MAX_CHARACTERS && t >= 10 &&
            g_Characters[c->TargetIndex].Object.Live) {
            PlaySoundEffect(80);
            g_Characters[c->TargetIndex].Object.UserByte4 = 35;
        }
    }
    if (t >= 12) c->AttackTime = static_cast<uint8_t>(g_AttackReleaseFrame);
}

// Skills 44 and 269: sparks and streaks swirl around the caster every tick.
void SwirlSparks(CHARACTER* c, OBJECT* body) {
    // One jittered point serves all four rounds; only the pitch is drawn again for each, from 150
    // up to 209 degrees.
    const float p[3] = {body->Position[0] + static_cast<float>(Random() % 30 - 15),
                        body->Position[1] + static_cast<float>(Random() % 30 - 15), body->Position[2] + 20.0f};
    for (int i = 0; i < 4; ++i) {
        const float angle[3] = {static_cast<float>(Random() % 60 + 150), 0.0f, body->Angle[2]};
        SpawnRibbon(RIBBON_SPARK01, p, p, angle, 0, nullptr, 10.0f, -1, 0, 0, -1, nullptr, -1);
        SpawnParticle(PARTICLE_FIRE01, p, angle, body->Light, c->Skill == 269 ? 18 : 2, 1.5f, nullptr);
    }
}

// Skill 47: the charge builds at the attack hand and bursts in front of the caster.
void ChargeWindUp(CHARACTER* c, OBJECT* body) {
    const CharacterPart& weapon = c->Weapon[IsLeftHandAttackAction(body)];
    // Each stage is tied to an exact tick: 4, 8, 10, then 13 and 14. Nothing here writes
    // AttackTime, so the charge relies on the counter being advanced elsewhere.
    const int t = c->AttackTime;
    if (t == 10) PlaySoundEffect(125);
    if (t == 4) {
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        const float light[3] = {1.0f, 1.0f, 0.5f};
        float p[3];
        // A failed lookup still fills the point with the body's position, so the result is tested
        // to keep the sparks from appearing there.
        if (GetBoneWorldPosition(body, weapon.LinkBone, zero, p))
            SpawnEffect(EFFECT_SPEAR_SPARKS, p, body->Angle, light, weapon.Type, body, -1, 0, 0, 0, 0.0f, -1);
    }
    if (t == 8) {
        float p[3];
        AheadOf(body, 50.0f, 110.0f, p);
        for (int i = 0; i < 2; ++i) SpawnEffect(EFFECT_SPEAR, p, body->Angle, kWhite, 0, body, -1, 0, 0, 0, 0.0f, -1);
    }
    if (t == 13 || t == 14) {
        const float light[3] = {0.3f, 0.3f, 0.3f};
        float centre[3];
        // The burst centre lies 145 ahead and 110 up, and each of the three pieces is shifted by
        // up to 30 on every axis.
        AheadOf(body, 145.0f, 110.0f, centre);
        for (int i = 0; i < 3; ++i) {
            float p[3];
            for (int k = 0; k < 3; ++k) p[k] = centre[k] + static_cast<float>(Random() % 60 - 30);
            SpawnEffect(EFFECT_RIDING_SPEAR, p, body->Angle, light, weapon.Type, body, -1, 0, 0, 0, 0.0f, -1);
        }
    }
}

// Skills 55, 490, 493: the caster spins in action 65 and lets go at frame 3.
void SpinRelease(CHARACTER* c, OBJECT* body) {
    if (!IsPlayerBody(body)) return;
    // Requested on each call until the release, so the frame test below refers to the spin and not
    // to another action.
    SetAction(body, 65, true);
    if (c->AttackTime == 1 || c->AttackTime == 2)
        SpawnEffect(EFFECT_SPARK_BALL, body->Position, body->Angle, body->Light, 1, body, -1, 0, 0, 0, 0.0f, -1);
    if (body->AnimationFrame < 3.0f) return;
    // The target is looked up at the moment of release, not when the spin starts, so a selection
    // changed during the wind-up counts.
    const int key = GetAttackableTargetKey(c, GetSelectedCharacter());
    PlaySoundEffect(114);
    SpawnEffect(EFFECT_LAUNCHER, body->Position, body->Angle, body->Light, 0, body, key, FindHeroSkillSlot(c->Skill), 0,
                0,
                   0.0f, -1);
    // Attack speed 100 gives 0.54 + 0.4 = 0.94. Without hero attributes the speed counts as 0 and
    // the action runs at 0.54.
    const float speed = g_HeroAttributes ? static_cast<float>(g_HeroAttributes->attackSpeed) : 0.0f;
    SetPlayerActionSpeed(65, 0.54f + 0.004f * speed);
    c->AttackTime = RELEASE_NOW;
}

// Skills 56 and 482: a fan of five blades in action 145.
void BladeFan(CHARACTER* c, OBJECT* body) {
    if (!PlayerInAction(body, {145})) return;
    // Steps through -40, -20, 0, 20 and 40, so a yaw of 90 sends blades at 50, 70, 90, 110 and
    // 130. There is no frame test: the first call in action 145 releases.
    for (int turn = -40; turn <= 40; turn += 20) {
        const float angle[3] = {body->Angle[0], body->Angle[1], body->Angle[2] + static_cast<float>(turn)};
        SpawnEffect(EFFECT_SHORT_DISC, body->Position, angle, body->Light, 2, body, -1, 0, 0, 0, 0.0f, -1);
    }
    PlaySoundEffect(114);
    c->AttackTime = RELEASE_NOW;
}

// Skill 57: the streaks of the slash, two early and three at the blow.
void SlashStreaks(CHARACTER* c, OBJECT* body) {
    auto streaks = [&](std::initializer_list<int> values) {
        for (int v : values)
            SpawnRibbon(RIBBON_FLARE, body->Position, body->Position, body->Angle, 23, nullptr, 40.0f,
                           static_cast<int16_t>(v), 0, 0, -1, nullptr, -1);
        PlaySoundEffect(687);
    };
    const float frame = body->AnimationFrame;
    // The late frames are tested first and end the attack. Frame 2.45 draws streaks 2 and 3, frame
    // 5.1 draws 0, 1 and 4, and frames between 2.6 and 5 draw nothing.
    if (frame > 5.0f) {
        streaks({0, 1, 4});
        c->AttackTime = RELEASE_NOW;
    } else if (frame > 2.3f && frame < 2.6f) {
        streaks({2, 3});
    }
}

void DefaultTiming(CHARACTER* c, OBJECT* body) {
    // Action 66 lies inside the player's attack range, so without this branch it would wait for
    // frame 5 instead of frame 1.
    if (body->AnimationFrame >= 1.0f && PlayerInAction(body, {66})) {
        c->AttackTime = RELEASE_NOW;
        return;
    }
    if (!StrikeLanded(body)) return;
    // The extra sparks need a player body and item type 2069 in the hero's equipment slot 1. The
    // slot is read from the hero's attributes, not from the character passed in.
    if (c->AttackTime >= 1 && IsPlayerBody(body) && g_HeroAttributes && g_HeroAttributes->equipment[1].type == 2069) {
        for (int i = 0; i < 20; ++i)
            SpawnParticle(PARTICLE_SPARK03, body->Position, body->Angle, body->Light, 12, 2.0f, nullptr);
    }
    c->AttackTime = RELEASE_NOW;
}

}  // namespace

// The remainder spans 2 * range + 1 values: range 300 gives 0 to 600, shifted to -300 to 300, and
// range 0 leaves the point as it was. Each axis is drawn separately, and in and out may be the
// same array.
void RandomOffsetPosition(const float in[3], int range, float out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = in[k] + static_cast<float>(Random() % (2 * range + 1) - range);
}

// On an unknown model or a bone out of range, out receives the body's position and the result is
// false. Callers that ignore the result therefore still get a valid point.
bool GetBoneWorldPosition(OBJECT* o, int bone, const float offset[3], float out[3]) {
    BmdModel* model = GetModel(o->Type);
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) {
        VectorCopy(o->Position, out);
        return false;
    }
    // A body without bones of its own is posed on the shared matrices.
    float(*bones)[3][4] = o->BoneTransform ? o->BoneTransform : g_SharedBoneMatrices;
    model->TransformPosition(bones[bone], offset, out, true);
    return true;
}

int IsLeftHandAttackAction(const OBJECT* body) {
    return IsPlayerBody(body) && (body->CurrentAction == 41 || body->CurrentAction == 42) ? 1 : 0;
}

// Expects to run repeatedly while an attack is in progress, since the rules compare the current
// frame and tick on each call. A null character or body is ignored before the shared release frame
// is touched.
void UpdateCharacterSkillEffects(CHARACTER* c, OBJECT* body) {
    if (!c || !body) return;
    // The hero's class decides the release frame of every character's attack.
    g_AttackReleaseFrame = ReleaseFrameOfHeroClass();
    const float frame = body->AnimationFrame;
    // Only ever raises the signal: while the condition is false AttackTime keeps its value.
    // RELEASE_NOW is at least as high as each release frame set here, which are 2, 5 and 15.
    auto releaseWhen = [c](bool landed) {
        if (landed) c->AttackTime = RELEASE_NOW;
    };
    switch (c->Skill) {
        case 40: releaseWhen(frame >= 14.0f && PlayerInAction(body, {73})); break;
        case 43:
        case 336:
        case 342: LightningWindUp(c, body); break;
        case 44:
        case 269:
            // This test ignores the action and the body type, and the sparks below are drawn
            // whether or not it releases.
            releaseWhen(frame > 5.0f);
            SwirlSparks(c, body);
            break;
        case 47: ChargeWindUp(c, body); break;
        case 48:
        case 356:
        case 360:
        case 363: releaseWhen(c->AttackTime > 9 && PlayerInAction(body, {67})); break;
        case 49: releaseWhen(frame >= 5.0f && PlayerInAction(body, {68, 69})); break;
        case 52:
            // The bow stays drawn at frame 5 until the release.
            if (IsPlayerBody(body) && InRange(body->CurrentAction, 38, 155) && frame >= 5.0f) {
                body->AnimationFrame = 5.0f;
                body->PriorAnimationFrame = 4.0f;
            }
            if (c->AttackTime == 3) {
                SpawnEffect(EFFECT_SPARK_BALL, body->Position, body->Angle, body->Light, 0, body, -1, 0, 0, 0,
                                                0.0f, -1);
                PlaySoundEffect(129, body);
            }
            // Has to follow the class value set at the top, which replaces it again on the next
            // call.
            g_AttackReleaseFrame = 5;
            break;
        case 53: releaseWhen(StrikeLanded(body)); break;
        case 55:
        case 490:
        case 493:
            SpinRelease(c, body);
            g_AttackReleaseFrame = 15;
            break;
        case 56:
        case 482:
            BladeFan(c, body);
            g_AttackReleaseFrame = 15;
            break;
        case 57:
            SlashStreaks(c, body);
            g_AttackReleaseFrame = 15;
            break;
        case 60:
        case 61:
        case 74:
        case 508:
        case 509:
        case 514: releaseWhen(frame >= 3.0f && PlayerInAction(body, {80, 82, 92})); break;
        case 62:
        case 512:
        case 516: releaseWhen(frame >= 5.0f && PlayerInAction(body, {87})); break;
        case 63: releaseWhen(c->AttackTime >= 6 && PlayerInAction(body, {81, 83, 94})); break;
        case 65:
            // Holds the counter at 10 until action 152, 85 or 95 reaches frame 5.5, so the count
            // alone cannot carry it to 15.
            c->AttackTime = frame >= 5.5f && PlayerInAction(body, {152, 85, 95}) ? RELEASE_NOW : 10;
            break;
        case 67:
        // These two leave AttackTime alone and also bypass the default strike test.
        case 69: break;
        case 68:
        case 70:
        case 71:
        case 230:
        case 232:
        case 236:
        case 266:
        case 267:
        case 268:
        case 270:
        case 337:
        case 456:
        case 569:
        case 572:
        case 573: c->AttackTime = RELEASE_NOW; break;
        case 72: releaseWhen(frame >= 3.5f); break;
        case 73: releaseWhen(frame >= 3.0f && PlayerInAction(body, {138})); break;
        case 237: releaseWhen(frame > 7.0f); break;
        case 261:
        case 262:
        case 552:
        case 555:
        // Copies the target index onto the body and leaves the timing untouched.
        case 558: body->SkillTarget = c->TargetIndex; break;
        // Pins the counter at 1 on every call.
        case 265: c->AttackTime = 1; break;
        default: DefaultTiming(c, body); break;
    }
}

// Acts only from frame 8 up to but not including 9 of action 6, and each call in that window adds
// another twenty particles.
void SpawnActionBoneSparks(OBJECT* body) {
    if (!body || body->CurrentAction != 6 || body->AnimationFrame < 8.0f || body->AnimationFrame >= 9.0f) return;
    for (int i = 0; i < 20; ++i) {
        // The body's own light is overwritten because the particles take their colour from it; it
        // remains white afterwards.
        VectorCopy(kWhite, body->Light);
        const float p[3] = {body->Position[0] + static_cast<float>(Random() % 64 - 32),
                            body->Position[1] + static_cast<float>(Random() % 64 - 32),
                            body->Position[2] + static_cast<float>(Random() % 32 - 16)};
        SpawnParticle(PARTICLE_SMOKE02, p, body->Angle, body->Light, 1, 1.0f, nullptr);
    }
}
