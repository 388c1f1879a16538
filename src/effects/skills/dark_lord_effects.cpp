// The dark lord's skill effects: riding spears, force waves, homing spears, bursting ground stones.
#include "data/effect_type_numbers.h"
#include "effects/skills/dark_lord_effects.h"

#include <cmath>

#include "assets/skill_models.h"
#include "assets/sound_effects.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/terrain_queries.h"

namespace {

// Each effect has a set-up that fills in its life, size and speeds, and most have a step that
// changes them per tick; RegisterDarkLordEffects binds them to type numbers. Skin selects the
// variant, and a Skin without a branch keeps most values it was spawned with. Effects feed one
// another: the thrust leaves shrinking force waves behind, and the homing spear leaves copies of
// its own type. The combo burst and the waves share CreateExpanding, which resets the angle, so a
// caller that needs the heading must save it first.
constexpr int kFlare01Ribbon = 32002;
constexpr int kPiercingRibbon = 32275;
constexpr int kFirebustSound = 458;
constexpr int kPierPart = 329;
// Tiles a ground stone never bursts from.
constexpr uint16_t kNoStoneTile = 0x04 | 0x08 | 0x10;

void SetVelocity(OBJECT* o, float x, float y, float z) {
    float* v = EffectVelocity(o);
    v[0] = x, v[1] = y, v[2] = z;
}

void SetAngle(OBJECT* o, float x, float y, float z) { o->Angle[0] = x, o->Angle[1] = y, o->Angle[2] = z; }

float RandomWidth() { return static_cast<float>(70 + Random() % 40); }

// Sixty ribbons start and end at the same point without an owner, differing here just in their
// width of 70 to 109.
void FlareBurst(OBJECT* o) {
    const float level[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 60; ++i)
        SpawnRibbon(kFlare01Ribbon, o->Position, o->Position, level, 0, nullptr, RandomWidth());
}

void CreateRidingSpear(OBJECT* o) {
    EffectLifeTime(o) = 20;
    o->Scale = 1.5f;
    // The heading is turned into a movement along x and y: 0 degrees gives (0, -5) and 90 degrees
    // gives (5, 0). The type has no step function, so nothing here changes it later.
    const float a = o->Angle[2] * 3.1415927f / 180.0f;
    SetVelocity(o, std::sin(a) * 5.0f, -std::cos(a) * 5.0f, 0.0f);
}

// The common start of the combo burst and the wave rings.
void CreateExpanding(OBJECT* o) {
    EffectLifeTime(o) = 20;
    EffectGravity(o) = 0.1f;
    o->BlendMesh = -2;
    o->BlendMeshLight = 1.0f;
    SetAngle(o, 0.0f, 0.0f, 0.0f);
    // The start position is stored before the lift, so it keeps the original height.
    VectorCopy(o->Position, EffectStartPosition(o));
    o->Position[2] += 50.0f;
}

void CreateCombo(OBJECT* o) {
    CreateExpanding(o);
    if (o->Skin == 0) FlareBurst(o);
}

// The growth itself grows, 0.1, 0.2, 0.3 and so on, and stops below life 5. The light is divided
// by 1.4 each tick and is down to about 0.19 after five.
bool UpdateCombo(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0) return true;
    if (EffectLifeTime(o) >= 5) {
        o->Scale += EffectGravity(o);
        EffectGravity(o) += 0.1f;
    }
    o->BlendMeshLight /= 1.4f;
    return true;
}

void CreateAirForce(OBJECT* o) {
    if (o->Skin != 0 && o->Skin != 1) return;
    EffectLifeTime(o) = o->Skin == 0 ? 15 : 20;
    o->BlendMeshLight = 1.0f;
    o->Scale = o->Skin == 0 ? 0.6f : 1.2f;
}

// Sub-type 0 swells and fades where it stands; sub-type 1 rides with the owner. Both end at once
// when there is no owner.
bool UpdateAirForce(OBJECT* o, int, const EffectTickLights&) {
    if (!o->Owner) {
        o->Live = 0;
        return false;
    }
    if (o->Skin == 0) {
        o->BlendMeshLight /= 1.5f;
        o->Scale += 0.2f;
    } else if (o->Skin == 1) {
        o->BlendMeshLight = static_cast<float>(EffectLifeTime(o)) / 10.0f;
        VectorCopy(o->Owner->Angle, o->Angle);
        // The place is rebuilt from the owner on each tick before the offsets are added, so the 70
        // units ahead and 100 up don't pile up.
        VectorCopy(o->Owner->Position, o->Position);
        const float ahead[3] = {0.0f, -70.0f, 0.0f};
        AddTurned(o->Angle, ahead, o->Position);
        o->Position[2] += 100.0f;
    }
    return true;
}

void CreateWaves(OBJECT* o) {
    // CreateExpanding zeroes the angle, so the heading is read before the call.
    const float heading = o->Angle[2];
    const int sizeArgument = EffectTargetKey(o);
    CreateExpanding(o);
    switch (o->Skin) {
    case 0: FlareBurst(o); break;
    case 1:
        EffectLifeTime(o) = 15;
        EffectRenderFlags(o) = 8192;
        o->Position[2] += 80.0f;
        o->Scale = static_cast<float>(Random() % 50) / 100.0f + 0.1f;
        EffectGravity(o) = 0.01f;
        SetAngle(o, 90.0f, 0.0f, heading);
        // The ribbons are spawned before the position is jittered, so they mark the centre while
        // the waves scatter around it.
        for (int i = 0; i < 2; ++i)
            SpawnRibbon(kPiercingRibbon, o->Position, o->Position, o->Angle, 0, nullptr, RandomWidth());
        o->Position[0] += static_cast<float>(Random() % 100 - 50);
        o->Position[1] += static_cast<float>(Random() % 100 - 50);
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        const bool late = o->Skin >= 5;
        EffectLifeTime(o) = late ? 10 : 15;
        // The target key arrived as a size and has been read above, so it is cleared to -1 to keep
        // it from standing for a target. A size of 10 gives a scale of 0.5.
        SetEffectTargetKey(o, -1);
        o->Scale = static_cast<float>(sizeArgument) * 0.05f;
        EffectGravity(o) = late ? 0.08f : 0.01f;
        // Takes back the 50 units that CreateExpanding added.
        o->Position[2] -= 50.0f;
        SetAngle(o, late ? -90.0f : 90.0f, 0.0f, heading);
        break;
    }
    default: break;
    }
}

// How one wave sub-type develops: step is added to the growth per tick, cap limits the scale, fade
// divides the light, and spins turns it by 45 degrees per tick.
struct WaveGrowth {
    float step;
    float cap;  // 0: none
    float fade;
    bool spins;
};

WaveGrowth GrowthOf(int sub) {
    switch (sub) {
    case 0: return {0.1f, 0.0f, 1.4f, false};
    case 1: return {0.07f, 2.0f, 1.5f, false};
    case 2: return {0.01f, 1.5f, 1.5f, false};
    case 3: return {0.005f, 1.5f, 1.3f, true};
    case 4: return {0.002f, 2.5f, 1.2f, true};
    // Serves sub-types 5 and 6, since UpdateWaves turns away anything outside 0 to 6.
    default: return {0.015f, 2.5f, 1.3f, true};
    }
}

bool UpdateWaves(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin < 0 || o->Skin > 6) return true;
    const WaveGrowth g = GrowthOf(o->Skin);
    if (o->Skin != 0 || EffectLifeTime(o) >= 5) {
        // Scale takes the current growth before the step is added: sub-type 2 starting at 0.5 goes
        // 0.51, 0.53, 0.56. Sub-type 0 stops growing below life 5, the others go on.
        o->Scale += EffectGravity(o);
        EffectGravity(o) += g.step;
    }
    if (g.cap > 0.0f && o->Scale > g.cap) o->Scale = g.cap;
    o->BlendMeshLight /= g.fade;
    if (g.spins) o->Angle[1] += 45.0f;
    return true;
}

void CreateThrust(OBJECT* o) {
    o->Scale = 2.0f;
    EffectLifeTime(o) = o->Skin == 1 ? 6 : 10;
    if (o->Skin == 2) o->Scale = 3.0f;
    o->BlendMesh = -2;
    SetVelocity(o, 0.0f, -60.0f, 0.0f);
    VectorCopy(o->Position, EffectStartPosition(o));
    o->Position[2] += 130.0f;
}

// The speed runs from -60 up to 0 in five ticks and is held there, so the thrust never moves
// backwards.
bool UpdateThrust(OBJECT* o, int, const EffectTickLights&) {
    float& vy = EffectVelocity(o)[1];
    vy += 12.0f;
    if (vy >= 0.0f) vy = 0.0f;
    const int life = EffectLifeTime(o);
    const bool brief = o->Skin == 1 || o->Skin == 2;
    if (life >= (brief ? 2 : 6)) {
        o->BlendMeshLight /= 1.6f;
        // The remaining life is passed as the wave's size: life 10 gives a scale of 0.5 and life 6
        // gives 0.3, so the trail narrows as the thrust dies.
        SpawnEffect(EFFECT_WAVES, o->Position, o->Angle, o->Light, 2, nullptr, life, 0, 0, 0, 0.0f, -1);
    }
    return true;
}

void CreatePierPart(OBJECT* o) {
    switch (o->Skin) {
    case 0:
        EffectLifeTime(o) = 20;
        EffectGravity(o) = 2.0f;
        EffectSpeed(o) = 10.0f;
        o->HiddenMesh = 1;
        o->Scale = 1.2f;
        // The light argument carries the target offset.
        VectorCopy(o->Light, EffectStartPosition(o));
        // With the offset saved, the light is set to white; otherwise the offset would be used as
        // a colour.
        o->Light[0] = o->Light[1] = o->Light[2] = 1.0f;
        SetVelocity(o, 0.0f, -26.0f, 0.0f);
        VectorCopy(o->Angle, EffectSecondAngle(o));
        SetAngle(o, 0.0f, 0.0f, o->Angle[2]);
        break;
    case 1:
        // Sub-type 1 is a copy left by the homing spear, which is its owner, and takes over the
        // spear's remaining life. Its alpha follows from that: 0 at life 20 and 1 at life 15, so
        // the trail is faint near the launch.
        EffectLifeTime(o) = o->Owner ? EffectLifeTime(o->Owner) : 1;
        o->HiddenMesh = 0;
        o->Scale = 0.5f;
        o->Alpha = static_cast<float>(20 - EffectLifeTime(o)) / 5.0f;
        SetVelocity(o, 0.0f, 0.0f, 0.0f);
        SpawnParticle(PARTICLE_FIRE02, o->Position, o->Angle, o->Light, 0, 1.0f, o);
        break;
    case 2:
        EffectLifeTime(o) = 20;
        EffectSpeed(o) = 50.0f;
        o->HiddenMesh = -2;
        o->Position[2] -= 20.0f;
        SetVelocity(o, 0.0f, -40.0f, 0.0f);
        VectorCopy(o->Angle, EffectSecondAngle(o));
        SetAngle(o, 0.0f, 0.0f, o->Angle[2]);
        break;
    default: break;
    }
}

// Needs an owner, which UpdatePierPart checks. The target is the owner's present position plus the
// offset saved at set-up, so the spear follows a moving owner.
void HomingSpear(OBJECT* o) {
    float target[3];
    for (int c = 0; c < 3; ++c) target[c] = o->Owner->Position[c] + EffectStartPosition(o)[c];
    // EffectGravity sets the number of moves per tick: 2.0 gives one, 2.1 gives two, and above 3
    // gives three. The spear thus speeds up in whole steps of 26 units and leaves a copy at each.
    for (int i = 1; static_cast<float>(i) < EffectGravity(o); ++i) {
        // About half the time the pitch is knocked 20 degrees towards or past -90 before steering,
        // which makes the path waver.
        if (Random() % 2 == 0) o->Angle[0] += o->Angle[0] < -90.0f ? 20.0f : -20.0f;
        FaceTarget(o->Position, o->Angle, target, EffectSpeed(o));
        EffectSpeed(o) += EffectLifeTime(o) < 10 ? 0.5f : 0.4f;
        AddTurned(o->Angle, EffectVelocity(o), o->Position);
        SpawnEffect(kPierPart, o->Position, o->Angle, o->Light, 1, o, -1, 0, 0, 0, 0.0f, -1);
    }
    EffectGravity(o) += 0.1f;
    PlaySoundEffect(kFirebustSound);
}

bool UpdatePierPart(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0:
        if (o->Owner) HomingSpear(o);
        break;
    case 1:
        if (EffectLifeTime(o) < 5) o->Alpha /= 1.3f;
        break;
    case 2:
        if (!o->Owner) break;
        // Sub-type 2 aims at the owner's position itself, without an offset, and turns more
        // strongly as EffectSpeed rises.
        FaceTarget(o->Position, o->Angle, o->Owner->Position, EffectSpeed(o));
        EffectSpeed(o) += 2.4f;
        AddTurned(o->Angle, EffectVelocity(o), o->Position);
        if (EffectLifeTime(o) % 3 == 0) {
            const float tilt[3] = {-90.0f, 0.0f, o->Angle[2]};
            SpawnRibbon(RIBBON_MOTION_BLUR, o->Position, o->Position, tilt, 2, nullptr, 150.0f);
        }
        break;
    default: break;
    }
    return true;
}

// EffectSpeed is the growth per tick. Sub-types 0 and 1 are a pair tilted to opposite sides.
void CreateBlades(OBJECT* o) {
    EffectLifeTime(o) = 10;
    o->Scale = 0.2f;
    EffectSpeed(o) = 0.1f;
    if (o->Skin == 0) SetAngle(o, 45.0f, 45.0f, 0.0f);
    if (o->Skin == 1) SetAngle(o, 45.0f, -45.0f, 0.0f);
    if (o->Skin == 2) {
        EffectLifeTime(o) = 12;
        EffectSpeed(o) = 0.4f;
    }
}

bool UpdateBlades(OBJECT* o, int, const EffectTickLights&) {
    o->Scale += EffectSpeed(o);
    const bool pair = o->Skin == 0 || o->Skin == 1;
    // For sub-type 2 the growth falls from 0.4 by 0.06 per tick, so the scale peaks near 1.74
    // after seven ticks and then shrinks slightly.
    EffectSpeed(o) += pair ? 0.02f : (o->Skin == 2 ? -0.06f : 0.04f);
    if (EffectLifeTime(o) < (pair ? 7 : 8)) o->BlendMeshLight /= o->Skin == 2 ? 1.5f : 1.8f;
    return true;
}

void CreateGroundStone(OBJECT* o) {
    // On a blocked tile the stone is ended during set-up, before it gets a life or size.
    if (GetTerrainAttributeAt(o->Position[0], o->Position[1]) & kNoStoneTile) {
        o->Live = 0;
        return;
    }
    EffectLifeTime(o) = 40;
    o->Scale = static_cast<float>(Random() % 30) / 100.0f + (o->Type == 331 ? 1.2f : 1.0f);
    EffectSpeed(o) = 0.3f;
    o->Angle[2] = RandomHeading();
}

bool UpdateGroundStone(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // Over these four lives the stone throws up dust and a loose stone per tick, a little after it
    // appears.
    if (life >= 33 && life <= 36) {
        float p[3];
        VectorCopy(o->Position, p);
        p[0] += 60.0f, p[1] -= 60.0f, p[2] += 50.0f;
        const float dust[3] = {1.0f, 0.8f, 0.6f};
        SpawnParticle(PARTICLE_SMOKE01, p, o->Angle, dust, 11, 2.0f, o);
        SpawnCompanion(RandomStone(), p, o->Angle, o->Light, 10);
    }
    if (life < 8) {
        o->Alpha /= 1.3f;
        o->BlendMeshLight *= 0.5f;
    }
    LightTerrainAt(o, 0.79f, 0.72f, 0.49f, 2);
    return true;
}

}  // namespace

void RegisterDarkLordEffects() {
    RegisterEffectTypeBody(EFFECT_RIDING_SPEAR, CreateRidingSpear, nullptr);
    RegisterEffectTypeBody(EFFECT_COMBO, CreateCombo, UpdateCombo);
    RegisterEffectTypeBody(EFFECT_AIR_FORCE, CreateAirForce, UpdateAirForce);
    RegisterEffectTypeBody(EFFECT_WAVES, CreateWaves, UpdateWaves);
    RegisterEffectTypeBody(328, CreateThrust, UpdateThrust);
    RegisterEffectTypeBody(kPierPart, CreatePierPart, UpdatePierPart);
    RegisterEffectTypeBody(EFFECT_BLADES, CreateBlades, UpdateBlades);
    // Both stone types share their functions; type 331 just comes out 0.2 larger.
    RegisterEffectTypeBody(331, CreateGroundStone, UpdateGroundStone);
    RegisterEffectTypeBody(332, CreateGroundStone, UpdateGroundStone);
}
