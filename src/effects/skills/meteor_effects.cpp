// Meteors, fire balls, ice crystals and shells, poison clouds and the gate model.
#include "data/effect_type_numbers.h"
#include "effects/skills/meteor_effects.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "characters/character_actions.h"
#include "characters/hand_table_actions.h"
#include "core/scene_state.h"
#include "data/model_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "effects/wave_noise.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Builds and steps the falling rocks, fire balls, ice, poison clouds and the gate model.
// RegisterMeteorEffects hands the effect table a set-up and a per-tick step for each type, and the
// sub-type in Skin picks the branch inside them. The set-ups store life, scale, velocity and
// angles in the effect's fields, and the steps read them back, so a field changed in one half must
// be checked in the other. For fire balls, UpdateFireBall first runs the motion step of the
// sub-type, which may land and burst it, and then the glow that they share.
constexpr int kSmokeRibbon = 32101;
constexpr int kFrozenBuff = 57;
constexpr int kPoisonBlastSound = 143;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kPoison[3] = {0.1f, 0.5f, 0.1f};

float Ground(const OBJECT* o) { return GetTerrainHeight(o->Position[0], o->Position[1]); }

// Gives base to base + n - 1 in tenths: Tenths(8, 15) yields 1.5 to 2.2.
float Tenths(int n, int base) { return static_cast<float>(Random() % n + base) * 0.1f; }

void ThrowStones(OBJECT* o, const float light[3]) {
    // RandomStone is asked again for each stone, so the six can differ in type.
    for (int i = 0; i < 6; ++i) SpawnCompanion(RandomStone(), o->Position, o->Angle, light, 0);
}

// A puff of smoke near the effect: x and y within 32, 32 to 159 above.
void SmokeAbove(OBJECT* o) {
    const float at[3] = {o->Position[0] + static_cast<float>(Random() % 64 - 32),
                         o->Position[1] + static_cast<float>(Random() % 64 - 32),
                         o->Position[2] + static_cast<float>(Random() % 128 + 32)};
    SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, o->Light, 0, 1.0f);
}

// Sub-type 0 plays out where it stands and fades, while 1 and 2 follow an owner in UpdateIce.
// Higher sub-types get no set-up here and no step there, so they keep the values they were spawned
// with.
void CreateIce(OBJECT* o) {
    if (o->Skin == 0) {
        EffectLifeTime(o) = 50, o->Scale = 0.8f;
        EffectSpeed(o) = 1.0f;
        o->Angle[0] = 0.0f;
        o->BlendMesh = 0;
        return;
    }
    if (o->Skin > 2) return;
    EffectLifeTime(o) = 20, o->Scale = 0.8f;
    o->Angle[0] = -20.0f;
    o->BlendMesh = 0;
    o->BlendMeshLight = 0.5f;
    EffectGravity(o) = 5.0f;
    // For sub-type 1 this random heading, 0 to 359, is where the circling flame of UpdateIce
    // starts.
    SetVector(EffectSecondAngle(o), 0.0f, 0.0f, static_cast<float>(Random() % 360));
    VectorCopy(o->Position, EffectStartPosition(o));
    for (int i = 0; i < 3; ++i) SmokeAbove(o);
    LightTerrainAt(o, 0.4f, 0.3f, 0.2f, 2);
}

// Tells UpdateIce whether the owner is in an action during which the shell is held back. Player
// models have their own list of action numbers; other models use action 2.
bool FrozenPose(int type, int action) {
    if (type != MODEL_PLAYER) return action == 2;
    return (action >= 15 && action <= 37) || action == 74 || action == 75 || action == 259 || action == 260;
}

// Returns false only when an ice shell has lost its owner and was removed; the fade of sub-type 0
// still returns true.
bool UpdateIce(OBJECT* o, int, const EffectTickLights& l) {
    if (o->Skin == 0) {
        // From frame 5 the animation speed is set to zero and alpha drops by 0.05 a tick, so from
        // full alpha the ice is gone after about twenty ticks. About every second tick also gives
        // a puff of smoke.
        if (o->AnimationFrame >= 5.0f) {
            EffectSpeed(o) = 0.0f;
            if (Random() % 2 == 0) SmokeAbove(o);
            o->Alpha -= 0.05f;
            if (o->Alpha < 0.0f) RemoveEffect(o);
        }
        LightTerrainAt(o, -0.4f * l.Flicker, -0.3f * l.Flicker, -0.2f * l.Flicker, 2);
        return true;
    }
    if (o->Skin > 2) return true;
    OBJECT* owner = o->Owner;
    if (!owner) {
        RemoveEffect(o);
        return false;
    }
    // While the owner lives and keeps the buff, the shell follows it and its life is refilled to
    // 10 each tick, so it lasts as long as the buff. Once the buff or the owner's life ends, the
    // refill stops, the shell stays put and alpha falls by 0.05 a tick.
    if (owner->Live && owner->Buffs.IsBuffed(kFrozenBuff)) {
        if (FrozenPose(owner->Type, owner->CurrentAction)) {
            // Holding both frames at 0 makes the shell's animation start from the beginning when
            // the owner leaves the pose.
            o->AnimationFrame = o->PriorAnimationFrame = 0.0f;
            o->HiddenMesh = -2;
        } else {
            o->HiddenMesh = -1;
        }
        VectorCopy(owner->Position, o->Position);
        // The frame is capped at 4, so the shell stays fully played instead of running on or
        // looping.
        if (o->AnimationFrame >= 4.0f) o->AnimationFrame = 4.0f;
        EffectLifeTime(o) = 10;
    } else {
        o->Alpha -= 0.05f;
    }
    // Sub-type 1 also has a flame circling the owner at a radius of 60. It turns 20 degrees a
    // tick, a full round in 18 ticks.
    if (o->Skin == 1) {
        float* turn = EffectSecondAngle(o);
        turn[2] += 20.0f;
        // EffectGravity serves as the flame's height here, not as a pull: the sine swings it
        // between 10 and 50 above the owner.
        EffectGravity(o) = std::sin(g_fWorldTime * 0.01f) * 20.0f + 30.0f;
        float p[3];
        VectorCopy(owner->Position, p);
        const float arm[3] = {60.0f, 0.0f, 0.0f};
        AddTurned(turn, arm, p);
        p[2] += EffectGravity(o);
        SpawnParticle(PARTICLE_FIRE03, p, o->Angle, kWhite, 10, 2.0f);
    }
    return true;
}

// Sub-types 6 to 8: the poison-green meteors, which carry a key and a ribbon of smoke.
bool IsPoisonMeteor(int sub) { return sub >= 6 && sub <= 8; }

// Sub-types 6 and 7 start 200 to 299 off in x and come in at a slant, while 8 starts straight
// above its spot. All three begin 500 to 799 higher than the given position.
void CreatePoisonMeteor(OBJECT* o) {
    const int sub = o->Skin;
    EffectLifeTime(o) = 40;
    o->Scale = Tenths(8, 15);
    if (sub != 8) {
        o->Position[0] += static_cast<float>(Random() % 100 + 200);
        o->Position[1] += static_cast<float>(Random() % 100 - 50);
    }
    o->Position[2] += static_cast<float>(Random() % 300 + 500);
    // Gives a downward speed of 50 to 99.
    SetVector(EffectVelocity(o), 0.0f, 0.0f, static_cast<float>(-(Random() % 50) - 50));
    o->HiddenMesh = -2;
    // The key is moved into the speed field as a float, and then the key field is set to -1. The
    // copy must come first, or -1 would be stored as the key.
    EffectSpeed(o) = static_cast<float>(EffectTargetKey(o));
    SetEffectTargetKey(o, -1);
    // The tilt is kept in the second angle because FallingRock copies it over the drawn angle
    // every tick: 5 to 9 for sub-type 8, 20 for the others.
    SetVector(EffectSecondAngle(o), 0.0f, sub == 8 ? static_cast<float>(Random() % 5 + 5) : 20.0f, 0.0f);
    // Sub-type 7 falls without a ribbon. For 6 and 8 the ribbon comes last, since it needs the
    // shifted position and the tilt set above.
    if (sub == 7) return;
    SpawnRibbon(kSmokeRibbon, o->Position, o->Position, EffectSecondAngle(o), 0, o, sub == 8 ? 60.0f : 100.0f, -1, 0,
                0, -1, nullptr, -1);
}

// Sets the start offset, velocity, life and scale for each sub-type. The motion step in
// UpdateFireBall relies on these values: 0, 2, 4 and 6 to 8 drop until they strike, 5 bounces, 9
// sinks with a smoke trail, and the rest get no motion step.
void CreateFireBall(OBJECT* o) {
    o->BlendMesh = 1;
    float* v = EffectVelocity(o);
    switch (o->Skin) {
    case 0:
    case 4: {
        // Both start 130 to 161 off in x and 400 up. Sub-type 4 is larger, 1.5 to 2.4 against 1.0
        // to 1.7, and drifts in y while it falls more slowly, at 20 to 29 instead of 50.
        const bool big = o->Skin == 4;
        EffectLifeTime(o) = 40;
        o->Scale = big ? Tenths(10, 15) : Tenths(8, 10);
        o->Position[0] += static_cast<float>(Random() % 32 + 130);
        o->Position[2] += 400.0f;
        if (big) {
            const float vy = static_cast<float>(-(Random() % 20 + 10));
            SetVector(v, 0.0f, vy, static_cast<float>(-(Random() % 10 + 20)));
        } else {
            SetVector(v, 0.0f, 0.0f, -50.0f);
        }
        SetVector(o->Angle, 0.0f, 20.0f, 0.0f);
        return;
    }
    case 2:
        EffectLifeTime(o) = 40, o->Scale = Tenths(8, 10);
        SetVector(v, 0.0f, 0.0f, -50.0f);
        return;
    case 3:
        EffectLifeTime(o) = 80, o->Scale = 0.3f;
        SetVector(v, 0.0f, -12.0f, 0.0f);
        return;
    case 5:
        EffectLifeTime(o) = 40;
        SetVector(v, 0.0f, -30.0f, 0.0f);
        // For the bouncing ball this is the first upward step; BouncingFireBall adds it to the
        // height and then lowers it. The scale is left as spawned.
        EffectGravity(o) = 5.0f;
        return;
    case 6:
    case 7:
    case 8: CreatePoisonMeteor(o); return;
    case 9: {
        // The long life leaves the slow meteor time to reach the ground, where GiantMeteor removes
        // it. Its scale is 2.6 to about 3.8, and it falls at 10 to 19.
        EffectLifeTime(o) = 600;
        o->Scale = static_cast<float>(Random() % 10 + 20) * 0.13f;
        o->Position[0] += static_cast<float>(Random() % 32 + 130);
        o->Position[2] += static_cast<float>(Random() % 32 + 400);
        const float vy = static_cast<float>(-(Random() % 5) - 8);
        SetVector(v, 0.0f, vy, static_cast<float>(-(Random() % 10) - 10));
        o->BlendMeshLight = 0.0f;
        SetVector(o->Angle, 0.0f, 0.0f, 0.0f);
        return;
    }
    default:  // 1 and 10 up
        EffectLifeTime(o) = 60, o->Scale = Tenths(4, 8);
        o->Position[2] += 120.0f;
        SetVector(v, 0.0f, -50.0f, 0.0f);
        return;
    }
}

// Every live, visible character near the rock but the hero falls down.
void KnockDownAround(const OBJECT* o) {
    for (int i = 0; i < MAX_CHARACTERS; ++i) {
        CHARACTER& c = g_Characters[i];
        OBJECT& body = c.Object;
        if (!body.Live || !body.Visible || &c == g_pHero || c.Dying) continue;
        // Only x and y count, so a character within 200 falls however far above or below the rock
        // it stands.
        const float dx = body.Position[0] - o->Position[0], dy = body.Position[1] - o->Position[1];
        if (std::sqrt(dx * dx + dy * dy) > 200.0f) continue;
        // Models other than the player use action 5. A player falls with action 230, unless it
        // rides the one mount that needs an action chosen by its weapons.
        if (body.Type != MODEL_PLAYER) SetAction(&body, 5, true);
        else if (c.Helper.Type == MODEL_MOUNT_7830) SetActionByWeaponsB(&c, &body);
        else SetAction(&body, 230, true);
    }
}

// Whether the falling rock struck this tick, and the height it struck at.
bool RockStrikes(OBJECT* o, float* height) {
    // Sub-type 4 is the heavy rock: it alone shakes the camera and knocks characters down, and it
    // alone tests for void tiles.
    if (o->Skin == 4) {
        // Over a void tile there is no ground to hit, so the rock falls on until it is below -200
        // and then strikes at its own height, with no shake and no knock-down.
        if (OverVoidTile(o)) {
            *height = o->Position[2];
            return o->Position[2] < -200.0f;
        }
        *height = Ground(o);
        // The height is written even when nothing was struck, so the caller may use it only after
        // a true result.
        if (!(*height > o->Position[2])) return false;
        // Gives a shake of -0.4 to -0.1, never zero.
        SetCameraShake(static_cast<float>(Random() % 4 - 4) * 0.1f);
        KnockDownAround(o);
        return true;
    }
    *height = Ground(o) + (CMapManager::IsWorld25Group(g_MapManager.WorldActive) ? 50.0f : 0.0f);
    return *height > o->Position[2];
}

// The poison burst: a green inferno, a cloud of smoke and the blast sound. Sub-type 6 makes the
// largest one, with 15 puffs against 7 and 5, and is the only one to throw stones.
void PoisonSplash(OBJECT* o) {
    const float none[3] = {0.0f, 0.0f, 0.0f};
    const float green[3] = {0.0f, 0.5f, 0.0f};
    SpawnEffect(EFFECT_INFERNO, o->Position, none, green, 2, o, 30, 0, 0, 0, 0.0f, -1);
    const int n = o->Skin == 6 ? 15 : o->Skin == 7 ? 7 : 5;
    for (int i = 0; i < n; ++i) {
        const float at[3] = {o->Position[0] + static_cast<float>(Random() % 160 - 80),
                             o->Position[1] + static_cast<float>(Random() % 160 - 100), o->Position[2] + 50.0f};
        // The puff scale is 2.0 to about 2.8.
        SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, kPoison, 11, static_cast<float>(Random() % 32 + 80) * 0.025f);
    }
    if (o->Skin == 6) ThrowStones(o, kPoison);
    PlaySoundEffect(kPoisonBlastSound, nullptr, 0);
}

// The flares are drawn before the strike test, so a poison meteor still shows them in the tick in
// which it lands.
void FallingRock(OBJECT* o) {
    const bool poison = IsPoisonMeteor(o->Skin);
    if (poison) {
        const float blue[3] = {0.5f, 0.5f, 1.0f};
        CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 3.0f, blue, o, 0.0f, 0);
        CreateBillboardSprite(TEXTURE_SHINY02, o->Position, 3.0f, kWhite, o, RandomHeading(), 1);
        CreateBillboardSprite(TEXTURE_SHINY02, o->Position, 4.0f, o->Light, o, RandomHeading(), 0);
        VectorCopy(EffectSecondAngle(o), o->Angle);
    }
    float height = 0.0f;
    if (!RockStrikes(o, &height)) return;
    // The rock is set to the strike height before anything is spawned, because by then it has sunk
    // below the ground and the burst, smoke and stones take their place from it.
    o->Position[2] = height;
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 80.0f};
    if (poison) PoisonSplash(o);
    else ThrowStones(o, o->Light);
    SpawnParticle(PARTICLE_EXPLOTION01, p, o->Angle, poison ? kPoison : kWhite, 0, 1.0f);
    // Removal comes after the spawns, since they read the rock's position, angle and light.
    RemoveEffect(o);
}

// The height first changes by the stored step and the step then shrinks by 2, so the ball moves 5,
// 3, 1, -1 and so on. It bursts on its last tick of life or as soon as it is over a void tile.
void BouncingFireBall(OBJECT* o) {
    o->Position[2] += EffectGravity(o);
    EffectGravity(o) -= 2.0f;
    if (Ground(o) > o->Position[2]) {
        // Each bounce restarts the upward step at 10, halves the forward speed and grows the ball
        // by a tenth: from -30 the speed goes to -15, then -7.5.
        EffectGravity(o) = 10.0f;
        o->Position[2] += 10.0f;
        EffectVelocity(o)[1] *= 0.5f;
        o->Scale *= 1.1f;
    }
    if (EffectLifeTime(o) != 1 && !OverVoidTile(o)) return;
    o->Position[2] = Ground(o);
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    const float p[3] = {o->Position[0], o->Position[1], o->Position[2] + 80.0f};
    SpawnParticle(PARTICLE_EXPLOTION01, p, o->Angle, kWhite, 0, 1.0f);
    ThrowStones(o, o->Light);
    RemoveEffect(o);
}

void GiantMeteor(OBJECT* o) {
    float* v = EffectVelocity(o);
    // The argument that carries a light in other calls carries the meteor's velocity for smoke
    // sub-types 36 and 37.
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, v, 36, o->Scale + 1.0f, o);
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, v, 37, o->Scale + 2.0f, o);
    SetVector(o->Light, 1.0f, 0.2f, 0.2f);
    LightTerrainAt(o, o->Light[0], o->Light[1], o->Light[2], 4);
    // This meteor goes out without a burst or stones once it is under the ground.
    if (Ground(o) > o->Position[2]) RemoveEffect(o);
}

// Draws the flame and ground light for the fire balls. Sub-type 5 returns early with its own
// particle, which it emits in about four ticks out of five.
void FireBallGlow(OBJECT* o, int slot, float f) {
    const int sub = o->Skin;
    if (sub == 5) {
        o->HiddenMesh = 0;
        o->BlendMeshLight = 0.0f;
        LightTerrainAt(o, f, 0.1f * f, 0.0f, 2);
        const float k[3] = {f, 0.1f * f, 0.0f};
        if (Random() % 5 != 0) SpawnParticle(PARTICLE_POUNDING_BALL, o->Position, o->Angle, k, 0, 1.0f);
        return;
    }
    if (sub == 3) o->HiddenMesh = 0;
    o->BlendMeshLight = (sub == 0 || sub == 6 || sub == 7) ? Tenths(4, 4) : 0.0f;
    float k[3] = {f, 0.1f * f, 0.0f};
    // Swapping the red and green shares turns the same flicker from fire into poison green.
    if (IsPoisonMeteor(sub)) SetVector(k, 0.1f * f, f, 0.0f);
    LightTerrainAt(o, k[0], k[1], k[2], 2);
    if (sub == 6 || sub == 7) {
        for (int i = 0; i < 2; ++i) {
            const float at[3] = {o->Position[0] + static_cast<float>(Random() % 50 - 25), o->Position[1],
                                 o->Position[2]};
            SpawnParticle(PARTICLE_FIRE01, at, o->Angle, k, 5, 1.0f);
        }
    } else if (sub == 3) {
        float w[3];
        // The slot seeds the noise, so balls in different slots wander on different paths. The
        // flame and shine are drawn at the wandering point, while the ball itself keeps its
        // course.
        GetWaveNoiseVector(slot * 5371, w, 1.0f);
        float at[3];
        for (int c = 0; c < 3; ++c) at[c] = o->Position[c] + w[c] * 50.0f;
        const float none[3] = {0.0f, 0.0f, 0.0f};
        SpawnParticle(PARTICLE_FIRE01, at, none, kWhite, 8, o->Scale * 2.5f);
        CreateBillboardSprite(TEXTURE_SHINY02, at, o->Scale * 3.0f, kWhite, nullptr, RandomHeading(), 0);
    } else {
        SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, k, 5, 1.0f);
    }
    // Sub-type 1 is the only one tested for bursting near its owner.
    if (sub == 1) ExplodeEffectNearOwner(o);
}

bool UpdateFireBall(OBJECT* o, int slot, const EffectTickLights& l) {
    switch (o->Skin) {
    case 5: BouncingFireBall(o); break;
    case 9: GiantMeteor(o); break;
    case 0:
    case 2:
    case 4:
    case 6:
    case 7:
    case 8: FallingRock(o); break;
    // Sub-types 1, 3 and 10 have no motion step and get just the glow.
    default: break;
    }
    FireBallGlow(o, slot, l.Flicker);
    return true;
}

void CreatePoisonCloud(OBJECT* o) {
    o->BlendMesh = 1;
    EffectLifeTime(o) = 40;
    o->Scale = 1.0f;
}

bool UpdatePoisonCloud(OBJECT* o, int, const EffectTickLights& l) {
    // Brightness follows the remaining life: 4.0 at 40 ticks, 1.0 at 10, then a fade over the last
    // ticks.
    o->BlendMeshLight = o->Alpha = static_cast<float>(EffectLifeTime(o)) * 0.1f;
    LightTerrainAt(o, 0.3f * l.Flicker, l.Flicker, 0.6f * l.Flicker, 2);
    return true;
}

void CreateGate(OBJECT* o) {
    EffectLifeTime(o) = 50;
    o->Scale = 0.7f;
    // Sub-type 0 differs from the others in this blend value alone.
    o->BlendMesh = o->Skin == 0 ? -3 : -4;
    SetVector(o->Angle, 0.0f, 0.0f, 45.0f);
}

// Without an owner the gate keeps where it was made.
bool UpdateGate(OBJECT* o, int, const EffectTickLights&) {
    if (o->Owner) VectorCopy(o->Owner->Position, o->Position);
    return true;
}

void CreateQuietEffect(OBJECT* o) {
    EffectLifeTime(o) = 10;
    o->BlendMesh = 0;
}

}  // namespace

void RegisterMeteorEffects() {
    RegisterEffectTypeBody(EFFECT_ICE, CreateIce, UpdateIce);
    RegisterEffectTypeBody(EFFECT_FIRE_BALL, CreateFireBall, UpdateFireBall);
    RegisterEffectTypeBody(230, CreatePoisonCloud, UpdatePoisonCloud);
    RegisterEffectTypeBody(232, CreateGate, UpdateGate);
    // This type has no per-tick step: it stands for its 10 ticks as set up.
    RegisterEffectTypeBody(234, CreateQuietEffect, nullptr);
}
