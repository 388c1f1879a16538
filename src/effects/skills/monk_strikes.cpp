// The monk class's punches, shockwave rings, sliding and spinning shockwaves, ground shockwaves, combo
// flashes, impact rains and the giant swing.
#include "effects/skills/monk_strikes.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

namespace {

// Runs the monk's blows as short-lived effects that follow the caster's animation and spawn
// further effects when a blow lands. The left punch hands over to the right one, and the giant
// swing spawns rings, wolf heads, a sliding wave, discs and sparks in two strikes. A strike waits
// for an animation frame and for life above a threshold, then lowers the life so that it isn't
// repeated. The rings and waves use EffectStartPosition not as a place but as their step per tick,
// which SlideBack scales and subtracts.
constexpr int kRightPunch = 588, kLeftPunch = 589, kSlidingWave = 591, kSpinDisc = 592;
constexpr int kComboFlash = 32280, kImpactRain = 32466, kGiantSwing = 32468, kSwingSparks = 32469;
constexpr int kForcePillar = 32467;
constexpr int kPunchAction = 248, kSwingAction = 249, kDashAction = 250, kSpinAction = 253;
constexpr int kChestBone = 27;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Nothing is clamped, so a factor above 1 brightens the light without limit; UpdateShockRing stops
// that growth by changing the sub-type.
void ScaleLight(OBJECT* o, float k) {
    for (float& c : o->Light) c *= k;
}

// The unit vector from the point to the effect's position, both at ground height.
void GroundDirection(const float from[3], const OBJECT* o, float out[3]) {
    out[0] = o->Position[0] - from[0], out[1] = o->Position[1] - from[1];
    // The heights come from the terrain under both points, so the direction follows the slope and
    // ignores how high the effect floats.
    out[2] = GetTerrainHeight(o->Position[0], o->Position[1]) - GetTerrainHeight(from[0], from[1]);
    VectorNormalize(out);
}

void CreatePunch(OBJECT* o) {
    const float speed = OwnerActionSpeed(o, kPunchAction);
    EffectSpeed(o) = 2.0f * speed;
    EffectLifeTime(o) = 100;
    // Both models are set whichever punch is created, because the left punch spawns the right one
    // later in the same action.
    for (int model : {kRightPunch, kLeftPunch}) SetActionPlaySpeed(model, 0, speed);
}

bool UpdatePunch(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner || !owner->Live) {
        o->Live = 0;
        return true;
    }
    // The bones are posed before the fist is read from bone 0 below. The effect's own matrices are
    // used if it has them, otherwise the shared ones.
    if (BmdModel* model = GetModel(o->Type); model && model->BoneCount > 0)
        model->AnimateBones(o->BoneTransform ? o->BoneTransform : g_SharedBoneMatrices, o->AnimationFrame,
                            o->PriorAnimationFrame, o->PriorAction, o->Angle, EffectSecondAngle(o), false, false);
    const bool left = o->Type == kLeftPunch;
    // The left punch ends at frame 6 and starts the right one at the owner; the right one ends at
    // frame 8 and starts nothing.
    if (o->AnimationFrame >= (left ? 6.0f : 8.0f)) {
        o->Live = 0;
        if (left) SpawnCompanion(kRightPunch, owner->Position, owner->Angle, owner->Light, 0, owner, -1, 0.9f);
    }
    // The hit comes at frame 3 for the left and frame 5 for the right. Setting life to 40 puts it
    // under 51, so it lands once. With no target, life stays as it is and the hit is tried again
    // next tick, but the ribbon, the glow and the move to the owner are skipped in this one.
    if (o->AnimationFrame >= (left ? 3.0f : 5.0f) && EffectLifeTime(o) >= 51) {
        OBJECT* target = AttackTargetOf(owner);
        if (!target) return true;
        SpawnFireSparks(target->Position, 3, 0.9f);
        RestartSound(935);
        EffectLifeTime(o) = 40;
    }
    float fist[3];
    BoneOrPosition(o, 0, fist);
    SpawnRibbon(kForcePillar, fist, fist, o->Angle, left ? 1 : 0, o, 50.0f, -1, 0, 0, -1, nullptr, -1);
    // The owner's place and heading are taken over after drawing, so they count from the next
    // tick's pose.
    VectorCopy(owner->Angle, o->Angle);
    VectorCopy(owner->Position, o->Position);
    const float glow[3] = {0.47f, 0.36f, 0.24f};
    CreateBillboardSprite(TEXTURE_FLARE, fist, 5.0f, glow, o, 0.0f, 0);
    return true;
}

// Sub-types 1 and 2 grow in place, while the others also slide. Most take their speed from the
// caster's action and their life from that speed; 2 and 4 use fixed speeds, and 4 lives 12 ticks.
void CreateShockRing(OBJECT* o) {
    OBJECT* owner = o->Owner;
    if (!owner) {
        o->Live = 0;
        return;
    }
    o->Scale = SpawnScaleArgument();
    float* step = EffectStartPosition(o);
    float d[3];
    switch (o->Skin) {
    case 1:
        EffectSpeed(o) = OwnerActionSpeed(o, kSpinAction);
        EffectLifeTime(o) = TicksForFrames(5.0f, EffectSpeed(o));
        break;
    case 2:
        EffectSpeed(o) = 0.3f;
        EffectLifeTime(o) = TicksForFrames(5.0f, 0.3f);
        break;
    case 3:
    case 4:
        EffectSpeed(o) = o->Skin == 3 ? 2.0f * OwnerActionSpeed(o, kDashAction) : 0.6f;
        EffectLifeTime(o) = o->Skin == 3 ? TicksForFrames(5.0f, EffectSpeed(o)) : 12;
        // Sub-types 3 and 4 measure from the owner's stored start position, not from where it
        // stands now.
        GroundDirection(EffectStartPosition(owner), o, d);
        // The ring is first pushed 150 outwards and then slides back by steps of about 30, so it
        // crosses its starting point after about five ticks.
        for (int c = 0; c < 3; ++c) step[c] = d[c] * 30.0f, o->Position[c] += d[c] * 150.0f;
        break;
    default:
        EffectSpeed(o) = 2.0f * OwnerActionSpeed(o, kSwingAction);
        EffectLifeTime(o) = TicksForFrames(5.0f, EffectSpeed(o));
        GroundDirection(owner->Position, o, d);
        for (int c = 0; c < 3; ++c) step[c] = d[c] * 30.0f;
        break;
    }
}

void SlideBack(OBJECT* o, float stepFactor) {
    float* step = EffectStartPosition(o);
    // The step is scaled before it is used: from 30 with a factor of 0.99 the first move is 29.7.
    // Subtracting it pulls the effect towards the point its direction was measured from.
    for (int c = 0; c < 3; ++c) step[c] *= stepFactor, o->Position[c] -= step[c];
}

bool UpdateShockRing(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 1:
    case 2:
        o->Alpha = 1.0f;
        o->Scale *= 1.24f;
        // The world height itself is multiplied, so the rise depends on where the ring started:
        // from 100 it goes to 119, then to about 142.
        o->Position[2] *= 1.19f;
        ScaleLight(o, 0.45f);
        // Once red is almost gone the whole light is set to black. From 1.0 that happens on the
        // ninth tick.
        if (o->Light[0] < 0.001f) SetVector(o->Light, 0.0f, 0.0f, 0.0f);
        break;
    case 3:
    case 4: {
        const bool dash = o->Skin == 3;
        o->Scale *= 1.15f;
        SlideBack(o, dash ? 0.99f : 1.04f);
        ScaleLight(o, dash ? 0.7f : 1.5f);
        // Sub-type 4 brightens until red passes 0.6 and then turns into sub-type 5, which fades by
        // half each tick. From 0.3 it goes to 0.45 and 0.675, switches, and drops to about 0.34.
        // Sub-type 3 dims from the start but switches too if it is still above 0.6.
        if (o->Light[0] > 0.6f) o->Skin = 5;
        // The height is set from the scale after SlideBack, so the vertical part of the slide is
        // discarded and the ring rises as it grows. This is a world height, not one above the
        // ground.
        o->Position[2] = dash ? o->Scale * 80.0f + 180.0f : o->Scale * 10.0f + 160.0f;
        break;
    }
    case 5:
        o->Scale *= 1.15f;
        SlideBack(o, 1.04f);
        ScaleLight(o, 0.5f);
        o->Position[2] = o->Scale * 10.0f + 160.0f;
        break;
    default:
        o->Alpha = 1.0f;
        o->Scale += 0.2f;
        SlideBack(o, 0.99f);
        ScaleLight(o, 0.65f);
        // A ring that starts at scale 1.0 stands at 1.2 x 80 + 220 = 316 after its first tick.
        o->Position[2] = o->Scale * 80.0f + 220.0f;
        break;
    }
    return true;
}

void CreateSlidingWave(OBJECT* o) {
    EffectSpeed(o) = 2.0f * OwnerActionSpeed(o, kSwingAction);
    EffectLifeTime(o) = TicksForFrames(14.0f, EffectSpeed(o));
    float d[3];
    GroundDirection(o->Owner ? o->Owner->Position : o->Position, o, d);
    // The step starts at 25 and shrinks by 5 percent a tick in UpdateSlidingWave, so the wave
    // could travel at most 475 in all.
    for (int c = 0; c < 3; ++c) EffectStartPosition(o)[c] = d[c] * 25.0f;
}

bool UpdateSlidingWave(OBJECT* o, int, const EffectTickLights&) {
    o->Alpha = 1.0f;
    ScaleLight(o, 0.8f);
    o->Scale += 0.1f;
    SlideBack(o, 0.95f);
    return true;
}

void CreateSpinDisc(OBJECT* o) {
    EffectSpeed(o) = OwnerActionSpeed(o, kSwingAction);
    // The life must be worked out before the speed is multiplied on the next line; otherwise the
    // faster discs would get a different life.
    EffectLifeTime(o) = TicksForFrames(8.0f, EffectSpeed(o));
    EffectSpeed(o) *= o->Skin == 1 ? 3.0f : o->Skin == 0 ? 2.0f : 1.0f;
}

bool UpdateSpinDisc(OBJECT* o, int, const EffectTickLights&) {
    o->Scale *= 1.01f;
    // Sub-type 1 turns against the others, so the two discs of the giant swing rotate in opposite
    // directions.
    o->Angle[1] += o->Skin == 1 ? 10.0f : -10.0f;
    ScaleLight(o, 0.9f);
    o->Alpha = 1.0f;
    return true;
}

// UpdateGroundWave matches its fade to these lives: the 50-tick wave keeps 0.9 of its light per
// tick, the 20-tick one 0.8 and the 10-tick one 0.7.
void CreateGroundWave(OBJECT* o) { EffectLifeTime(o) = o->Skin == 0 ? 20 : o->Skin == 2 ? 10 : 50; }

bool UpdateGroundWave(OBJECT* o, int, const EffectTickLights&) {
    o->Scale *= 1.2f;
    ScaleLight(o, o->Skin == 1 ? 0.9f : o->Skin == 2 ? 0.7f : 0.8f);
    return true;
}

void CreateComboFlash(OBJECT* o) { EffectLifeTime(o) = 15; }

bool UpdateComboFlash(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // Emits in two ticks out of three. The particle type has the same number as the effect type.
    if (life % 3 != 0) SpawnParticle(kComboFlash, o->Position, o->Angle, o->Light, 0, o->Scale, o);
    // Life passes 14 once, so there is a single shockwave; the sub-type only changes its colour.
    if (life == 14) {
        float light[3] = {0.4f, 0.4f, 1.0f};
        if (o->Skin == 1) SetVector(light, 0.7f, 0.5f, 1.0f);
        if (o->Skin == 2) SetVector(light, 1.0f, 0.12f, 0.0f);
        SpawnCompanion(EFFECT_SHOCKWAVE, o->Position, o->Angle, light, 2, o->Owner, -1, 1.0f);
    }
    return true;
}

// The impact rains stand at the height of the caster's chest.
void CreateImpactRain(OBJECT* o) {
    EffectLifeTime(o) = 20;
    float chest[3];
    // Without an owner or that bone, the height stays as it was spawned.
    if (o->Owner && BoneOf(o->Owner, kChestBone, chest)) o->Position[2] = chest[2];
}

bool UpdateImpactRain(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // The first ticks of the 20 pass without rain. After that, each tick with a target drops one
    // particle at a random spot around it.
    if (life < 17) {
        OBJECT* target = AttackTargetOf(o->Owner);
        if (!target) return true;
        const float p[3] = {target->Position[0] + RandomFloat(80, -40), target->Position[1] + RandomFloat(80, -40),
                            target->Position[2] + RandomFloat(120, 30)};
        SpawnParticle(kImpactRain, p, o->Angle, kWhite, 0, (RandomFloat(10) * 0.02f + 1.5f) * o->Scale, o->Owner);
    }
    // Sounds three times in the rain's life, but not on a tick without a target, since the return
    // above comes first.
    if (life == 15 || life == 9 || life == 6) RestartSound(933);
    return true;
}

bool UpdateSwingSparks(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // The target is looked up only when life is below 17 and divisible by 4, which gives bursts at
    // 16, 12, 8 and 4.
    OBJECT* target = life < 17 && life % 4 == 0 ? AttackTargetOf(o->Owner) : nullptr;
    if (!target) return true;
    const float p[3] = {target->Position[0] + RandomFloat(90, -40), target->Position[1] + RandomFloat(90, -40),
                        target->Position[2] + RandomFloat(100, 50)};
    const float light[3] = {0.6f, 0.94f, 1.0f};
    SpawnParticle(kSwingSparks, p, o->Angle, light, 0, (RandomFloat(5) * 0.01f + 1.5f) * o->Scale, o->Owner);
    return true;
}

// The life of 200 is above both thresholds in UpdateGiantSwing, so both strikes are still to come.
void CreateGiantSwing(OBJECT* o) { EffectLifeTime(o) = 200; }

// The first blow of the giant swing: a ring, a wolf head and the sparks on the target.
bool GiantSwingFirstStrike(OBJECT* o, OBJECT* owner) {
    const float light[3] = {0.4f, 0.5f, 1.0f};
    const float angle[3] = {60.0f, 0.0f, owner->Angle[2] - 180.0f};
    const float offset[3] = {-180.0f, 100.0f, 0.0f};
    float p[3];
    BoneOrPosition(owner, 0, p, offset);
    SpawnCompanion(EFFECT_SHOCKWAVE, p, angle, light, 0, owner, -1, 1.0f);
    SpawnCompanion(EFFECT_WOLF_HEADS, o->Position, o->Angle, o->Light, 3, owner);
    OBJECT* target = AttackTargetOf(owner);
    // The ring and the wolf head are spawned by now, but life is still high, so the strike counts
    // as pending and UpdateGiantSwing calls it again next tick.
    if (!target) return false;
    SpawnCompanion(kSwingSparks, target->Position, angle, light, 0, owner, -1, 1.4f);
    RestartSound(937);
    // 45 is under 51, which closes the first strike, yet over 20, which leaves the second one
    // open.
    EffectLifeTime(o) = 45;
    return true;
}

// The second blow: a sliding wave, a wolf head, two spinning discs and the ring on the target.
bool GiantSwingSecondStrike(OBJECT* o, OBJECT* owner) {
    const float light[3] = {0.5f, 0.5f, 1.0f};
    const float angle[3] = {90.0f, 0.0f, owner->Angle[2] - 180.0f};
    const float offset[3] = {-80.0f, 120.0f, 0.0f}, handOffset[3] = {-80.0f, 20.0f, 0.0f};
    float p[3];
    BoneOrPosition(owner, 0, p, offset);
    SpawnCompanion(kSlidingWave, p, angle, light, 0, owner, -1, 0.5f);
    SpawnCompanion(EFFECT_WOLF_HEADS, o->Position, o->Angle, o->Light, 5, owner);
    BoneOrPosition(owner, 4, p, handOffset);
    // One spot and two discs: sub-type 1 is larger, 0.9 against 0.5, and turns the other way.
    SpawnCompanion(kSpinDisc, p, angle, kWhite, 0, owner, -1, 0.5f);
    SpawnCompanion(kSpinDisc, p, angle, kWhite, 1, owner, -1, 0.9f);
    OBJECT* target = AttackTargetOf(owner);
    if (!target) return false;
    SpawnCompanion(EFFECT_RING, target->Position, o->Angle, kWhite, 0, owner, -1, 1.9f);
    RestartSound(937);
    // 20 is below the threshold of 21, so the second strike is closed and the effect has just its
    // last ticks left.
    EffectLifeTime(o) = 20;
    return true;
}

bool UpdateGiantSwing(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner) return true;
    // The frame count falls back to 0 when the model or the action is missing, and the swing then
    // ends once the owner's frame is above 0.
    const BmdModel* model = GetModel(owner->Type);
    const int frames = model && model->Actions && kSwingAction < model->ActionCount
                           ? model->Actions[kSwingAction].KeyCount
                           : 0;
    if (owner->AnimationFrame > static_cast<float>(frames)) o->Live = 0;
    float from[3], to[3];
    // The two bones are read anew each tick, so the ribbon trails between them for the whole
    // swing.
    BoneOrPosition(owner, 5, from);
    BoneOrPosition(owner, 4, to);
    SpawnRibbon(kGiantSwing, from, to, owner->Angle, 0, owner, 100.0f, -1, 0, 0, -1, nullptr, -1);
    // A first strike without a target ends the tick here, so the second can't run ahead of it. The
    // second then waits for frame 11, and is skipped if life has fallen below 21 by that time.
    if (owner->AnimationFrame > 6.0f && EffectLifeTime(o) >= 51 && !GiantSwingFirstStrike(o, owner)) return true;
    if (owner->AnimationFrame > 11.0f && EffectLifeTime(o) >= 21) GiantSwingSecondStrike(o, owner);
    return true;
}

}  // namespace

void RegisterMonkStrikes() {
    RegisterEffectTypeBody(kRightPunch, CreatePunch, UpdatePunch);
    RegisterEffectTypeBody(kLeftPunch, CreatePunch, UpdatePunch);
    RegisterEffectTypeBody(EFFECT_SHOCKWAVE, CreateShockRing, UpdateShockRing);
    RegisterEffectTypeBody(kSlidingWave, CreateSlidingWave, UpdateSlidingWave);
    RegisterEffectTypeBody(kSpinDisc, CreateSpinDisc, UpdateSpinDisc);
    RegisterEffectTypeBody(EFFECT_GROUND_WAVE, CreateGroundWave, UpdateGroundWave);
    RegisterEffectTypeBody(kComboFlash, CreateComboFlash, UpdateComboFlash);
    RegisterEffectTypeBody(kImpactRain, CreateImpactRain, UpdateImpactRain);
    // The sparks share the set-up of the impact rain, which gives them 20 ticks and the chest
    // height, and differ just in their step.
    RegisterEffectTypeBody(kSwingSparks, CreateImpactRain, UpdateSwingSparks);
    RegisterEffectTypeBody(kGiantSwing, CreateGiantSwing, UpdateGiantSwing);
}
