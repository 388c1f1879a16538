// Fire effects: lasting fires, burning ground and rings of fire, flame streams and falling fire balls.
#include "effects/skills/fire_effects.h"

#include <cmath>

#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/skills/area_attack.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

namespace {

// Gives the fire types a set-up that fixes life, place, light and scale and, except for flame
// streams, a step that emits flames, smoke, stones and light on each tick. RegisterFireEffects
// ties them to type numbers, and Skin picks the variant inside. All state sits in the effect
// object, so a start position or attack serial stored at set-up is what later steps read. Attacks
// are requested only for effects the hero owns; a flame stream sends its own during set-up.
constexpr int kLastingFire = 32071;
constexpr int kShortFire = 32072;
constexpr int kFallSound = 66;
constexpr float kAttackRange = 150.0f;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

void SetLight(OBJECT* o, float r, float g, float b) { o->Light[0] = r, o->Light[1] = g, o->Light[2] = b; }

void RequestAttackAt(OBJECT* o, const float point[3]) {
    uint8_t serial = static_cast<uint8_t>(EffectMagicSerial(o));
    RequestAreaAttack(EffectSkill(o), point, kAttackRange, &serial, EffectTargetKey(o), 0);
}

// A stone of 235 or 236 thrown out of the fire.
void ThrowStone(OBJECT* o, int subType) {
    SpawnCompanion(RandomStone(), o->Position, o->Angle, o->Light, subType);
}

void FlameAt(OBJECT* o, int half, int type, int subType, float scale, const float light[3]) {
    float at[3];
    JitteredPoint(o, half, half, 0, at);
    SpawnParticle(type, at, o->Angle, light, subType, scale);
}

// Flames on a ring about the effect, one every 20 degrees.
void FlameRing(OBJECT* o, float radius, int type, int subType, float scale) {
    // Eighteen steps of 20 degrees make 360, so the last flame sits at 340 and the first is not
    // doubled.
    for (int k = 0; k < 18; ++k) {
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(k * 20)};
        // The arm turns about the vertical axis alone, so the ring lies flat whatever the effect's
        // own angle; that angle goes only to the particles.
        const float arm[3] = {0.0f, radius, 0.0f};
        float at[3];
        VectorCopy(o->Position, at);
        AddTurned(turn, arm, at);
        at[0] += static_cast<float>(Random() % 64 - 32);
        at[1] += static_cast<float>(Random() % 64 - 32);
        SpawnParticle(type, at, o->Angle, kWhite, subType, scale);
    }
}

void CreateLastingFire(OBJECT* o) { EffectLifeTime(o) = 1000; }

bool UpdateLastingFire(OBJECT* o, int, const EffectTickLights&) {
    SpawnParticle(PARTICLE_FIRE01, o->Position, o->Angle, kWhite, 9, 1.0f, o->Owner);
    return true;
}

void CreateShortFire(OBJECT* o) {
    EffectLifeTime(o) = 10;
    const float ahead[3] = {0.0f, -60.0f, 0.0f};
    AddTurned(o->Angle, ahead, o->Position);
    o->Position[2] += 130.0f;
}

bool UpdateShortFire(OBJECT* o, int, const EffectTickLights& l) {
    SpawnParticle(PARTICLE_FIRE02, o->Position, o->Angle, kWhite, 1, 1.0f);
    LightTerrainAt(o, l.Flicker, 0.6f * l.Flicker, 0.3f * l.Flicker, 2);
    return true;
}

void CreateBurningGround(OBJECT* o) {
    switch (o->Skin) {
    case 0:
        EffectLifeTime(o) = 40;
        // Taken once here, so the repeated attacks of one fire carry the same serial.
        EffectMagicSerial(o) = HeroAttackSerial();
        return;
    case 1:
    case 2:
    case 4:
        EffectLifeTime(o) = 10;
        o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
        // Scale is not a drawing size here but the distance the ring has closed in, which the step
        // raises and takes off the radius.
        if (o->Skin == 4) o->Scale = 0.01f;
        return;
    case 3: EffectLifeTime(o) = 15; return;
    case 5: EffectLifeTime(o) = 20; return;
    case 6: EffectLifeTime(o) = 40; return;
    default: return;
    }
}

void BurstOfFire(OBJECT* o) {
    float at[3];
    for (int i = 0; i < 3; ++i) {
        SpawnParticle(PARTICLE_FLAME01, o->Position, o->Angle, kWhite, 6, 1.0f);
        JitteredPoint(o, 5, 5, 0, at);
        at[2] += 40.0f;
        SpawnParticle(PARTICLE_FANTA_F, at, o->Angle, kWhite, 0, 2.8f);
    }
    JitteredPoint(o, 5, 5, 0, at);
    at[2] -= 40.0f;
    SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, kWhite, 21, 0.8f);
    ThrowStone(o, 12);
}

bool UpdateBurningGround(OBJECT* o, int, const EffectTickLights& l) {
    const float f = l.Flicker;
    switch (o->Skin) {
    case 0:
        for (int i = 0; i < 6; ++i) FlameAt(o, 25, PARTICLE_FLAME01, 0, 1.0f, kWhite);
        if (Random() % 8 == 0) ThrowStone(o, 0);
        LightTerrainAt(o, f, 0.4f * f, 0.0f, 3);
        // Life must be a multiple of 20, so a fire that starts at 40 strikes 20 ticks apart rather
        // than on every tick. Fires of other owners show the flames but send no request.
        if (OwnedByHero(o) && EffectLifeTime(o) % 20 == 0) RequestAttackAt(o, o->Position);
        break;
    case 1: FlameRing(o, 250.0f, PARTICLE_FLAME01, 0, 1.2f); break;
    case 2: FlameRing(o, 250.0f, PARTICLE_FIRE05, 13, 2.5f); break;
    case 3:
        BurstOfFire(o);
        LightTerrainAt(o, f, 0.4f * f, 0.0f, 3);
        break;
    case 4:
        o->Scale += 20.0f;
        // The first tick gives 150 - 20.01 = 129.99 and the second 109.99, so the ring closes by
        // 20 a tick.
        FlameRing(o, 150.0f - o->Scale, PARTICLE_FLAME01, 0, 1.2f);
        ThrowStone(o, 12);
        break;
    case 5: FlameAt(o, 16, PARTICLE_FLAME01, 0, o->Scale, kWhite); break;
    case 6: FlameAt(o, 16, PARTICLE_FLAME01, 12, o->Scale, o->Light); break;
    default: break;
    }
    return true;
}

void CreateFlameStream(OBJECT* o) {
    float step = -50.0f;
    EffectLifeTime(o) = 20;
    if (o->Type == EFFECT_FLAME_STREAM) {
        SetLight(o, 0.5f, 0.7f, 1.0f);
        o->Scale = 16.0f;
        if (o->Skin == 1) o->Scale = 3.0f, SetLight(o, 1.0f, 1.0f, 1.0f);
        if (o->Skin == 2) EffectLifeTime(o) = 35, o->Scale = 2.5f, SetLight(o, 1.0f, 1.0f, 1.0f);
    } else {
        SetLight(o, 1.0f, 0.4f, 0.2f);
        o->Scale = o->Type == 32090 ? 16.0f : 5.0f;
        if (o->Type == 32091) step = -15.0f;
    }
    float* velocity = EffectVelocity(o);
    // AddTurned adds to its output, so the velocity has to be zero first.
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    const float v[3] = {0.0f, step, 0.0f};
    AddTurned(o->Angle, v, velocity);
    if (!OwnedByHero(o)) return;
    // The hero's stream strikes four points along its length at once.
    float point[3];
    VectorCopy(o->Position, point);
    const float reach[3] = {0.0f, -150.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        // The point is carried over from pass to pass, so the strikes land 150, 300, 450 and 600
        // ahead. The spacing equals kAttackRange.
        AddTurned(o->Angle, reach, point);
        RequestAttackAt(o, point);
    }
}

void CreateFallingFire(OBJECT* o) {
    // Life is 15 to 29 and the step waits until it is down to 15, so balls made together start
    // falling up to 14 ticks apart.
    EffectLifeTime(o) = 15 + Random() % 15;
    EffectGravity(o) = -20.0f;
    EffectSpeed(o) = static_cast<float>(Random() % 360);
    SetLight(o, 0.0f, 0.0f, 0.0f);
    if (o->Skin == 1) {
        o->Scale = 0.5f;
        EffectGravity(o) -= static_cast<float>(10 + Random() % 20);
        o->Position[0] += static_cast<float>(Random() % 300 - 150);
        o->Position[1] += static_cast<float>(Random() % 300 - 150);
        o->Position[2] += 700.0f;
    } else {
        o->Scale = 0.0f;
        o->Position[0] += static_cast<float>(Random() % 200 - 100);
        o->Position[1] += static_cast<float>(Random() % 200 - 100);
        o->Position[2] += 500.0f;
    }
    // The step moves the start x back by 10 a tick, so this offset makes the ball slant in and
    // reach its scattered spot after ten falling ticks.
    o->Position[0] += 100.0f;
    // Must come after the shifts above, because the step rebuilds x and y from this copy.
    VectorCopy(o->Position, EffectStartPosition(o));
    PlaySoundEffect(kFallSound, nullptr, 0);
}

bool UpdateFallingFire(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) >= 16 || o->Skin > 1) return true;
    const bool big = o->Skin == 1;
    float* start = EffectStartPosition(o);
    // Restarting from the stored point keeps the random shake below from adding up; height alone
    // is carried on from tick to tick.
    o->Position[0] = start[0], o->Position[1] = start[1];
    if (!big) {
        o->Position[0] += std::sin(static_cast<float>(Random() % 1000) * 0.01f) * 10.0f;
        o->Position[1] += std::sin(static_cast<float>(Random() % 1000) * 0.01f) * 10.0f;
    }
    o->Position[2] += EffectGravity(o);
    // Falls of 20, 22, 24 and so on add up to 510 over 15 ticks, just past the 500 at which the
    // small ball starts.
    EffectGravity(o) -= 2.0f;
    start[0] -= 10.0f;
    SpawnParticle(PARTICLE_FIRE03, o->Position, o->Angle, kWhite, big ? 11 : 7, o->Scale);
    o->Light[0] += 0.1f;
    o->Light[1] = o->Light[2] = o->Light[0];
    const float scale = static_cast<float>(4 + Random() % 4) * 0.2f;
    // Drawn into a local because C++ leaves the order of argument evaluation open, which would
    // leave the order of the random draws open too.
    const float turn = RandomHeading();
    CreateBillboardSprite(TEXTURE_SHINY02, o->Position, scale, o->Light, o, turn, 0);
    CreateBillboardSprite(TEXTURE_FLARE01, o->Position, 1.0f, o->Light, o, RandomHeading(), 0);
    // Reaching the ground does not end the ball: it sinks on, and smoke rises on each tick it is
    // below the terrain until its life is over.
    if (big && GetTerrainHeight(o->Position[0], o->Position[1]) > o->Position[2]) {
        const float smoke[3] = {0.24f, 0.28f, 0.8f};
        float at[3];
        VectorCopy(o->Position, at);
        at[2] += 50.0f;
        SpawnParticle(PARTICLE_SMOKE01, at, o->Angle, smoke, 11, static_cast<float>(80 + Random() % 32) * 0.025f);
        if (Random() % 5 == 0) SpawnCompanion(EFFECT_ICE02, at, o->Angle, o->Light, 0);
    }
    return true;
}

}  // namespace

void RegisterFireEffects() {
    RegisterEffectTypeBody(kLastingFire, CreateLastingFire, UpdateLastingFire);
    RegisterEffectTypeBody(kShortFire, CreateShortFire, UpdateShortFire);
    RegisterEffectTypeBody(EFFECT_BURNING_GROUND, CreateBurningGround, UpdateBurningGround);
    // The three types share one set-up, which tells them apart by Type; the null step means
    // nothing here runs for them after creation.
    for (int type : {EFFECT_FLAME_STREAM, 32090, 32091}) RegisterEffectTypeBody(type, CreateFlameStream, nullptr);
    RegisterEffectTypeBody(32149, CreateFallingFire, UpdateFallingFire);
}
