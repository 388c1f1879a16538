// Effects the special worlds attach to their monsters: the lightning call with its quaking boss rock, the
// sprouting tree, the blade wave and homing spirit of weapon swings, a flying arrow and pulsing rings.
#include "effects/bosses/special_world_monsters.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "platform/clock.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/effect_update.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Sets up and ticks a group of effects that mostly stand alone, timed by their remaining life. Two
// of them form a chain: the lightning call throws ribbons, then removes itself and leaves a boss
// rock and its light behind. The rock shakes the camera, darkens the ground and burns at its
// bones. An update that removes its own effect returns false at once, so nothing touches the
// object afterwards. Several fields are borrowed for other uses, such as the spirit's light for an
// offset and its gravity for a step count.
constexpr int kBossRock = 368, kBossRockLight = 369, kTree = 372;
constexpr int kFlareRibbon = 32131, kFlare02Ribbon = 32132, kFantaF = 32282, kSmoke01 = 32101, kFire03 = 32073;
constexpr int kSpiritSound = 458;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Dims the colour when the divisor is above 1; it must not be zero.
void DivideLight(OBJECT* o, float by) {
    for (float& c : o->Light) c /= by;
}

void CreateLightningCall(OBJECT* o) { EffectLifeTime(o) = 20; }

bool UpdateLightningCall(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    if (life == 8)
        for (int i = 0; i < 16; ++i) {
            // Scatters the 16 ribbons from -200 to 400 in x and -400 to 200 in y around the call,
            // with headings from 0 to 150 degrees.
            const float p[3] = {o->Position[0] + RandomFloat(600, -200), o->Position[1] + RandomFloat(600, -400),
                                o->Position[2] + 100.0f};
            const float angle[3] = {-10.0f, 0.0f, static_cast<float>(i * 10)};
            SpawnRibbon(kFlareRibbon, p, p, angle, 24, nullptr, 90.0f, -1, 0, 0, -1, nullptr, -1);
        }
    if (life != 2) return true;
    // One random heading is shared by the rock and its light, so the two line up.
    const float angle[3] = {0.0f, 0.0f, RandomHeading()};
    SpawnCompanion(kBossRock, o->Position, angle, o->Light, 0, o);
    SpawnCompanion(kBossRockLight, o->Position, angle, o->Light, 0, o);
    // Comes after both spawns, because they still read this object's position and light.
    RemoveEffect(o);
    return false;
}

void CreateBossRock(OBJECT* o) {
    EffectLifeTime(o) = 120;
    o->Scale = 0.8f;
}

// Flames and smoke at a random twelfth of the rock's real bones.
void RockBoneFlames(OBJECT* o) {
    BmdModel* model = GetModel(o->Type);
    // The bone list is needed below for the dummy test, so a model without one is skipped.
    if (!model || !model->Bones) return;
    VectorCopy(o->Position, model->Origin);
    // Poses the rock into the shared matrices first; without this the flames would sit on the
    // bones of whichever model was posed last.
    model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                        EffectSecondAngle(o), false, false);
    const float none[3] = {0.0f, 0.0f, 0.0f};
    for (int b = 0; b < model->BoneCount && b < MAX_BONES; ++b) {
        if (model->Bones[b].Dummy || Random() % 12 != 0) continue;
        float at[3];
        model->TransformPosition(g_SharedBoneMatrices[b], none, at, true);
        SpawnParticle(kFantaF, at, o->Angle, kWhite, 3, 4.0f, o);
        SpawnParticle(kSmoke01, at, o->Angle, kWhite, 21, 1.0f);
    }
}

bool UpdateBossRock(OBJECT* o, int, const EffectTickLights&) {
    // A half sine over the 120 ticks of life: 0 at life 120, -0.5 at life 60 and back toward 0 at
    // the end. The amounts are negative, so the ground darkens and then recovers, with blue kept
    // 0.1 higher.
    const float s = std::sin(static_cast<float>(EffectLifeTime(o)) * 3.14159265f / 120.0f) * -0.5f;
    LightTerrainAt(o, s, s, s + 0.1f, 10);
    SetCameraShake(RandomFloat(4, -2) * 0.1f);
    if (Random() % 2 == 0) {
        const float turn[3] = {0.0f, 0.0f, RandomHeading()};
        // Stones appear in a ring 300 to 450 units from the rock's centre, on about half of the
        // ticks.
        const float out[3] = {0.0f, RandomFloat(150, 300), 0.0f};
        float p[3];
        VectorCopy(o->Position, p);
        AddTurned(turn, out, p);
        SpawnCompanion(RandomStone(), p, o->Angle, o->Light, 0);
    }
    RockBoneFlames(o);
    return true;
}

// Uses the rock's set-up so that life and scale match; it is registered without an update step.
void CreateBossRockLight(OBJECT* o) { CreateBossRock(o); }

void CreateTree(OBJECT* o) {
    o->Position[2] += 20.0f;
    EffectLifeTime(o) = 20;
    o->TerrainLit = 0;
    o->Scale = 0.05f;
}

bool UpdateTree(OBJECT* o, int, const EffectTickLights&) {
    o->Scale += 0.1f;
    // From 0.05 the scale reaches full size on the tenth tick. The clamp keeps it there, and from
    // then on the tree loses 0.07 alpha a tick.
    if (o->Scale >= 1.0f) {
        o->Scale = 1.0f;
        o->Alpha -= 0.07f;
    }
    return true;
}

void CreateBladeWave(OBJECT* o) {
    o->BlendMesh = -2;
    EffectLifeTime(o) = 30;
    o->Scale = 0.0f;
    SetVector(EffectVelocity(o), 0.0f, -40.0f, 0.0f);
}

bool UpdateBladeWave(OBJECT* o, int, const EffectTickLights& lights) {
    // Makes the blade pulse: the scale climbs through 0.2, 0.4, 0.6 and 0.8, drops to 0.4 and
    // climbs again.
    o->Scale += o->Scale < 0.8f ? 0.2f : -0.4f;
    const float life = static_cast<float>(EffectLifeTime(o));
    // Brightness follows the remaining life, from about 3 at the start down toward 0.
    o->BlendMeshLight = life * 0.1f;
    o->BlendMeshScrollU = -life * 0.2f;
    // Smoke and light go to a spot 500 units ahead, turned 7 degrees from the heading, not to the
    // wave's own position.
    const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + 7.0f};
    const float ahead[3] = {0.0f, -500.0f, 0.0f};
    float p[3];
    VectorCopy(o->Position, p);
    AddTurned(angle, ahead, p);
    for (int i = 0; i < 6; ++i) SpawnParticle(kSmoke01, p, angle, o->Light, 25, 1.0f);
    const float b = lights.Flicker, glow[3] = {b * 0.3f, b * 0.6f, b};
    AddTerrainLight(p[0], p[1], glow, 3, g_TerrainFrameLight);
    return true;
}

void CreateSpirit(OBJECT* o) {
    o->HiddenMesh = 1;
    o->BlendMesh = -1;
    if (o->Skin == 0) {
        EffectLifeTime(o) = 30;
        EffectGravity(o) = 1.0f;
        EffectSpeed(o) = 10.0f;
        o->Scale = 0.3f;
        o->Alpha = 0.8f;
        // For sub-type 0 the spawner passes an offset from the owner in Light. It is saved here
        // before white replaces it, and UpdateSpirit adds it to the owner's position.
        VectorCopy(o->Light, EffectStartPosition(o));
        VectorCopy(kWhite, o->Light);
        SetVector(EffectVelocity(o), 0.0f, -26.0f, 0.0f);
        VectorCopy(o->Angle, EffectSecondAngle(o));
        // Levels the flight by dropping pitch and roll; the full angle has just been kept in the
        // second angle.
        SetVector(o->Angle, 0.0f, 0.0f, o->Angle[2]);
        return;
    }
    if (o->Skin != 1) return;
    // Takes over the owner's remaining life so that both end together; without an owner one tick
    // is left.
    EffectLifeTime(o) = o->Owner ? EffectLifeTime(o->Owner) : 1;
    o->Scale = 0.2f;
    // The less life is left, the more solid it starts: life 19 gives 0.2 and life 15 gives 1.0,
    // while 20 or more gives zero or less.
    o->Alpha = static_cast<float>(20 - EffectLifeTime(o)) / 5.0f;
    SetVector(o->Light, 0.3f, 0.4f, 1.0f);
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    SpawnParticle(kFire03, o->Position, o->Angle, o->Light, 0, 1.0f);
}

// One homing step: a dip toward the ground now and then, a turn toward the target, a step forward and a
// ground piece left behind.
void SpiritStep(OBJECT* o, const float target[3]) {
    // On about half of the steps the pitch drops by 20 until it is below -90, then comes back: -80
    // becomes -100, then -80 again.
    if (Random() % 2 == 0) o->Angle[0] += o->Angle[0] < -90.0f ? 20.0f : -20.0f;
    // The speed value goes into the turn and grows with each step, so the spirit steers harder the
    // longer it flies.
    FaceTarget(o->Position, o->Angle, target, EffectSpeed(o));
    EffectSpeed(o) += 0.4f;
    if (EffectLifeTime(o) < 10) {
        EffectSpeed(o) += 0.1f;
        SpawnCompanion(EFFECT_MAGIC_GROUND2, o->Position, o->Angle, o->Light, 1, o);
    }
    MoveObjectAlongAngle(o, o->Angle);
    SpawnCompanion(EFFECT_TAIL, o->Position, o->Angle, o->Light, 0, o);
}

bool UpdateSpirit(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 1) {
        if (EffectLifeTime(o) < 5) o->Alpha /= 1.3f;
        return true;
    }
    if (o->Skin != 0 || !o->Owner) return true;
    float target[3];
    // Worked out again at each tick, so the spirit follows an owner that moves.
    for (int c = 0; c < 3; ++c) target[c] = o->Owner->Position[c] + EffectStartPosition(o)[c];
    // Gravity is used as a step count that grows by 0.1 a tick: 1.0 gives no step, 1.5 gives one
    // and 2.5 gives two. The spirit hangs for its first tick and then speeds up.
    for (int i = 1; static_cast<float>(i) < EffectGravity(o); ++i) SpiritStep(o, target);
    EffectGravity(o) += 0.1f;
    PlaySoundEffect(kSpiritSound);
    return true;
}

void CreateFlyingArrow(OBJECT* o) {
    EffectLifeTime(o) = 34;
    o->Scale = 0.7f;
    EffectSpeed(o) = 70.0f;
    o->Alpha = 0.0f;
    VectorCopy(kWhite, o->Light);
}

bool UpdateFlyingArrow(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    float* velocity = EffectVelocity(o);
    // For its first ten ticks the arrow waits in place. The flight direction is taken from its
    // angle once, here, and the ribbon starts at the same moment.
    if (life == 24) {
        SetVector(velocity, 0.0f, 0.0f, 0.0f);
        const float forward[3] = {0.0f, -1.0f, 0.0f};
        AddTurned(o->Angle, forward, velocity);
        SpawnRibbon(kFlare02Ribbon, o->Position, o->Position, o->Angle, 17, o, 15.0f, 40, 0, 0, -1, nullptr, -1);
    }
    // Includes life 24, so the arrow moves on the tick that sets its direction. It covers 70 units
    // a tick, and 24 growths of 5 percent take the scale from 0.7 to about 2.26.
    if (life <= 24) {
        o->Scale *= 1.05f;
        for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c] * EffectSpeed(o);
        const float blue[3] = {0.3f, 0.5f, 1.0f};
        for (int i = 0; i < 2; ++i) SpawnParticle(kSmoke01, o->Position, o->Angle, blue, 26, 0.2f);
    }
    o->Alpha += 0.001f;
    return true;
}

void CreateGlowRing(OBJECT* o) {
    o->Alpha = 1.0f;
    o->Position[2] = 0.0f;
    // Sub-type 0 pulses by the clock; the others start large, spin and shrink.
    if (o->Skin == 0) {
        EffectLifeTime(o) = 200;
        EffectTimeStamp(o) = static_cast<int32_t>(platform::GetTickCount());
        EffectStateCounter(o) = 0;
        return;
    }
    EffectLifeTime(o) = 50;
    o->Scale = 3.5f;
    o->Angle[0] = 0.0f;
}

bool UpdateGlowRing(OBJECT* o, int, const EffectTickLights&) {
    // Sub-type 0 runs out of alpha after about 100 ticks, before its life of 200 ends; the others
    // live 50 ticks and end near half alpha.
    o->Alpha -= 0.01f;
    if (o->Alpha <= 0.0f) {
        RemoveEffect(o);
        return false;
    }
    if (o->Skin == 0) {
        DivideLight(o, 1.02f);
        const int32_t now = static_cast<int32_t>(platform::GetTickCount());
        // Flips between shrinking and growing about once a second of real time, whatever the tick
        // rate.
        if (now - EffectTimeStamp(o) > 1000) {
            EffectStateCounter(o) ^= 1;
            EffectTimeStamp(o) = now;
        }
        // State 0 comes first and shrinks the ring, never below 0; state 1 grows it, never above
        // 1.2.
        o->Scale = EffectStateCounter(o) == 0 ? std::fmax(o->Scale - 0.015f, 0.0f) : std::fmin(o->Scale + 0.02f, 1.2f);
        return true;
    }
    DivideLight(o, 1.04f);
    // Taken straight from the world time instead of being added up, so rings of the same sub-type
    // turn in step; sub-type 1 turns three times as fast as the rest.
    o->Angle[0] = -(g_fWorldTime * (o->Skin == 1 ? 0.3f : 0.1f));
    // Shrinks from 3.5 to about 2.5 over the 50 ticks.
    o->Scale -= 0.02f;
    return true;
}

}  // namespace

void RegisterSpecialWorldMonsters() {
    RegisterEffectTypeBody(EFFECT_LIGHTNING_CALL, CreateLightningCall, UpdateLightningCall);
    RegisterEffectTypeBody(kBossRock, CreateBossRock, UpdateBossRock);
    RegisterEffectTypeBody(kBossRockLight, CreateBossRockLight, nullptr);
    RegisterEffectTypeBody(kTree, CreateTree, UpdateTree);
    RegisterEffectTypeBody(EFFECT_BLADE_WAVE, CreateBladeWave, UpdateBladeWave);
    RegisterEffectTypeBody(EFFECT_SPIRIT, CreateSpirit, UpdateSpirit);
    RegisterEffectTypeBody(EFFECT_FLYING_ARROW, CreateFlyingArrow, UpdateFlyingArrow);
    RegisterEffectTypeBody(EFFECT_GLOW_RING, CreateGlowRing, UpdateGlowRing);
}
