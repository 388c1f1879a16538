// Pieces of broken walls, gates and shells, the siege aurora and gate plane, and the crystal rain.
#include "effects/world/siege_debris.h"

#include <cmath>

#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Sets up and steps four groups of effects: thrown debris, falling rocks, two owner-bound planes
// and the crystals. Debris takes its launch values from a table of cases by type, then flies,
// drags and bounces in UpdatePiece; falling rocks share its registration but branch off at once in
// both functions. The aurora and the gate plane renew their own life every tick. A crystal of
// sub-type 1 is an emitter that drops crystals of sub-type 0, and these leave a crater. The
// gravity field holds a vertical speed here, not an acceleration.
constexpr int kCrystal = 361;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

int R(int n) { return Random() % n; }

float Ground(const OBJECT* o) { return GetTerrainHeight(o->Position[0], o->Position[1]); }

bool IsGatePart(int type) { return type >= 356 && type <= 358; }

bool IsFallingRock(const OBJECT* o) { return o->Type == EFFECT_SIEGE_PIECE && o->Skin == 3; }

void CreateFallingRock(OBJECT* o) {
    EffectLifeTime(o) = R(16) + 32;
    o->Scale = static_cast<float>(R(3) + 2) * 0.12f + 1.2f;
    EffectVelocity(o)[2] = -20.0f - static_cast<float>(R(5));
    // Used as the fall's acceleration, not a speed: UpdateFallingRock takes it from the vertical
    // velocity and raises it by 0.3 each tick, so the pull goes 1.8, 2.1, 2.4.
    EffectSpeed(o) = 1.8f;
}

void CreatePiece(OBJECT* o) {
    if (IsFallingRock(o)) {
        CreateFallingRock(o);
        return;
    }
    // Each piece draws its launch speed, its scale, then its vertical speed.
    float s = 0.0f;
    int least = 2;
    switch (o->Type) {
    case 352:
    case 353:
        if (o->Skin == 2) {
            s = static_cast<float>(R(128) + 32) * 0.1f;
            o->Scale = static_cast<float>(R(2) + 4) * 0.12f + 0.6f;
        } else {
            s = static_cast<float>(R(128) + 128) * 0.1f;
            o->Scale = static_cast<float>(R(7) + 10) * 0.1f;
        }
        break;
    case 354:
    case 355:
        s = static_cast<float>(R(256) + 128) * 0.1f;
        o->Scale = static_cast<float>(R(2) + 7) * 0.1f;
        least = 6;
        break;
    case 367:
        s = static_cast<float>(R(128) + 32) * 0.1f;
        o->Scale = static_cast<float>(R(2) + 10) * 0.25f;
        break;
    case 362:
        s = static_cast<float>(R(128) + 32) * 0.1f;
        o->Scale = static_cast<float>(R(3) + 3) * 0.1f;
        break;
    default:  // the gate parts
        s = static_cast<float>(R(128) + 64) * 0.1f;
        o->Scale = static_cast<float>(R(2) + 7) * 0.1f;
        if (o->Skin == 2) o->Scale *= 0.6f;
        break;
    }
    // The starting upward speed: 2 to 6, or 6 to 10 for types 354 and 355. Type 362 and the
    // changed 356 pieces below draw again and can reach 10 as well.
    float gravity = static_cast<float>(R(5) + least);
    if (o->Type == 362) gravity += static_cast<float>(R(5));
    if (o->Type == 356 && o->Skin == 0) {
        // The changed sub-type also matters later, as UpdatePiece gives gate parts of sub-type 1
        // much less drag.
        o->Skin = 1;
        gravity += static_cast<float>(R(5));
    }
    EffectGravity(o) = gravity;
    EffectLifeTime(o) = R(16) + 32;
    o->Angle[2] = static_cast<float>(R(360));
    const float v[3] = {0.0f, s, 0.0f};
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    // The heading must be applied before the next line replaces the angles with a random pose;
    // swapped, the pieces would also be launched up or down.
    AddTurned(o->Angle, v, velocity);
    for (float& a : o->Angle) a = static_cast<float>(R(360));
    o->Position[2] += 50.0f;
    if (o->Type != 362) return;
    o->Alpha = 0.5f;
    if (o->Skin == 0) o->Light[0] = o->Light[1] = o->Light[2] = 0.5f;
    if (o->Skin == 1) o->Light[0] = 0.1f, o->Light[1] = 0.6f, o->Light[2] = 1.0f;
}

void UpdateFallingRock(OBJECT* o) {
    EffectVelocity(o)[2] -= EffectSpeed(o);
    EffectSpeed(o) += 0.3f;
    const float ground = Ground(o);
    // Once below the ground the rock is put back on it with its velocity cleared, and this repeats
    // whenever it sinks again. It then smokes one tick in ten, in puffs sized to the rock, against
    // small puffs every other tick or so in the air.
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        float* v = EffectVelocity(o);
        v[0] = v[1] = v[2] = 0.0f;
        o->Angle[0] = o->Angle[1] = o->Angle[2] = 0.0f;
        o->HiddenMesh = 0;
        if (R(10) == 0) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 24, o->Scale * 1.25f);
    } else if (R(2) == 0) {
        SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 24, 0.2f);
    }
}

bool UpdatePiece(OBJECT* o, int, const EffectTickLights&) {
    if (IsFallingRock(o)) {
        UpdateFallingRock(o);
        return true;
    }
    float* velocity = EffectVelocity(o);
    for (int c = 0; c < 3; ++c) o->Position[c] += velocity[c];
    for (int c = 0; c < 3; ++c) velocity[c] *= 0.9f;
    float& vs = EffectGravity(o);
    const bool gate = IsGatePart(o->Type);
    // This branch moves first and then slows, while the other slows first. With a vertical speed
    // of 4 a gate part rises 4 on its first tick and a type 352 piece only 1.
    if (gate || o->Type == 362) {
        o->Position[2] += vs;
        if (o->Type == 362 || o->Skin == 1)
            for (int c = 0; c < 3; ++c) velocity[c] *= 1.1f;
        vs -= gate ? 4.0f : 3.0f;
    } else {
        vs -= (o->Type == 354 || o->Type == 355) ? 6.0f : 3.0f;
        o->Position[2] += vs;
    }
    const float ground = Ground(o);
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        // Gate parts keep half of the speed and the others a fifth: a fall at -20 comes back as 10
        // or 4. Each contact also costs 5 ticks of life, so a piece that keeps touching the ground
        // goes sooner.
        vs = -vs * (gate ? 0.5f : 0.2f);
        EffectLifeTime(o) -= 5;
        o->Angle[0] -= o->Scale * 128.0f;
    } else {
        o->Angle[0] -= o->Scale * 16.0f;
    }
    // Below 1 from life 9 down, so the thinning falls at the very end: life 5 gives 0.5. Gate
    // parts keep their alpha.
    if (!gate) o->Alpha = static_cast<float>(EffectLifeTime(o)) / 10.0f;
    if (o->Type == 367) {
        if (R(4) == 0) {
            SpawnParticle(PARTICLE_FANTA_F, o->Position, o->Angle, kWhite, 5, 2.8f);
            SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, kWhite, 21, 1.8f);
        }
        if (R(10) == 0) SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, kWhite, 0, 1.0f);
    } else if (o->Type == 352 && o->Skin == 2) {
        if (R(10) == 0) {
            // The piece itself is set on the ground, so the dust rises from there and not from
            // mid-air.
            o->Position[2] = ground;
            const float dust[3] = {0.2f, 0.5f, 0.35f};
            SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, dust, 11, 2.0f);
        }
    } else if (gate && R(10) == 0) {
        SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, kWhite, 0, 1.0f);
    }
    return true;
}

void CreateAurora(OBJECT* o) {
    EffectLifeTime(o) = 100;
    // The target key carries the size in percent at creation: 150 gives a scale of 1.5.
    o->Scale = static_cast<float>(EffectTargetKey(o)) / 100.0f;
    o->BlendMesh = 0;
    o->BlendMeshLight = 0.0f;
}

bool UpdateAurora(OBJECT* o, int, const EffectTickLights&) {
    if (o->Owner && o->Owner->Live == 1) {
        o->HiddenMesh = IsCastleSiegeInProgress() ? -1 : -2;
        // Renewed every tick while the owner lives, so the life never runs out before the owner
        // goes.
        EffectLifeTime(o) = 2;
        // Swings between 0.1 and 0.3 with the world time.
        o->BlendMeshLight = std::sin(g_fWorldTime * 0.001f) * 0.1f + 0.2f;
    } else {
        o->Live = 0;
    }
    o->BlendMeshScrollU = g_fWorldTime * 0.0005f;
    return true;
}

void CreateGatePlane(OBJECT* o) {
    EffectLifeTime(o) = 100;
    o->BlendMeshLight = 0.3f;
    VectorCopy(o->Position, EffectStartPosition(o));
}

bool UpdateGatePlane(OBJECT* o, int, const EffectTickLights&) {
    EffectLifeTime(o) = 100;
    // The sine is raised by its own amplitude, so the plane moves from 0 to 400 above its stored
    // start and never below it. Once the owner is gone it stays at its last height, and the life
    // is still renewed.
    if (o->Owner && o->Owner->Live == 1)
        o->Position[2] = std::sin(g_fWorldTime * 0.001f) * 200.0f + EffectStartPosition(o)[2] + 200.0f;
    return true;
}

void CreateCrystal(OBJECT* o) {
    float* velocity = EffectVelocity(o);
    if (o->Skin == 1) {
        EffectLifeTime(o) = 22;
        o->HiddenMesh = -2;
        velocity[0] = 0.0f, velocity[1] = -25.0f, velocity[2] = 0.0f;
        // Negative light, which the step adds to the terrain to darken the ground along the
        // emitter's way.
        o->Light[0] = o->Light[1] = o->Light[2] = -1.0f;
        return;
    }
    if (o->Skin != 0) return;
    const float drift[3] = {static_cast<float>(R(256)) / 64.0f - 2.0f, -static_cast<float>(R(200) + 64) * 0.1f, 0.0f};
    EffectLifeTime(o) = 40;
    o->Scale = static_cast<float>(R(100)) / 100.0f + 1.1f;
    EffectGravity(o) = -static_cast<float>(R(16) + 10);
    EffectStepCounter(o) = 0;
    o->Position[2] += 600.0f;
    float* start = EffectStartPosition(o);
    start[0] = start[1] = start[2] = 0.0f;
    // The start position is reused as the drift velocity. It has to be turned by the spawn angle
    // before that angle is replaced below.
    AddTurned(o->Angle, drift, start);
    // The emitter passes on its own light of -1, so the crystal must set its own.
    o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
    float* second = EffectSecondAngle(o);
    second[0] = second[1] = 0.0f, second[2] = o->Angle[2];
    o->Angle[0] = -20.0f, o->Angle[1] = 0.0f, o->Angle[2] = static_cast<float>(R(360));
}

bool UpdateCrystal(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 1) {
        // From a life of 22 this drops a crystal at 21, 18, 15 and so on down to 3.
        if (EffectLifeTime(o) % 3 == 0) SpawnCompanion(kCrystal, o->Position, o->Angle, o->Light, 0);
        AddTerrainLight(o->Position[0], o->Position[1], o->Light, 1, g_TerrainFrameLight);
        return true;
    }
    if (o->Skin != 0) return true;
    o->Position[2] += EffectGravity(o);
    // The fall gains 15 a tick. Over level ground a crystal spawned at ground height has 550 to
    // fall before the stop at 50, and gets there on its eighth or ninth tick, well inside its 40
    // ticks of life.
    EffectGravity(o) -= 15.0f;
    const float ground = Ground(o);
    if (ground + 50.0f >= o->Position[2]) {
        o->Position[2] = ground + 50.0f;
        // The speed keeps growing after landing, so the crystal is pinned again every tick; the
        // counter limits it to one crater.
        if (EffectStepCounter(o) == 0) {
            SpawnCompanion(EFFECT_CRATER, o->Position, o->Angle, o->Light, 1);
            EffectStepCounter(o) = 1;
        }
    } else {
        float* drift = EffectStartPosition(o);
        for (int c = 0; c < 3; ++c) {
            o->Position[c] += drift[c];
            drift[c] *= 0.9f;
        }
        EffectSecondAngle(o)[0] -= o->Scale * 32.0f;
        if (EffectLifeTime(o) % 3 == 0) SpawnParticle(PARTICLE_FI02, o->Position, o->Angle, o->Light, 1, 1.0f);
    }
    // Starts near 4 and drops below 1 from life 9, so light and alpha fade together at the end.
    const float fade = static_cast<float>(EffectLifeTime(o)) / 10.0f;
    o->Light[0] = o->Light[1] = o->Light[2] = o->Alpha = fade;
    return true;
}

}  // namespace

void RegisterSiegeDebris() {
    for (int type : {352, EFFECT_SIEGE_PIECE, 354, 355, 356, 357, 358, 362, 367}) RegisterEffectTypeBody(type, CreatePiece, UpdatePiece);
    RegisterEffectTypeBody(EFFECT_AURORA, CreateAurora, UpdateAurora);
    RegisterEffectTypeBody(EFFECT_GATE_PLANE, CreateGatePlane, UpdateGatePlane);
    RegisterEffectTypeBody(kCrystal, CreateCrystal, UpdateCrystal);
}
