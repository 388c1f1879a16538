// Magic circles on the ground, spinning discs, whirlwinds, the beam and the protection shell.
#include "data/effect_type_numbers.h"
#include "effects/skills/magic_circles.h"

#include <algorithm>

#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

// Sets up and steps the ground circles, discs, storms, the beam and the shell. In each set-up Skin
// picks the variant and with it the life, size or drift; many of the steps then work out
// brightness and texture scroll from the life that is left, so changing a life also changes how
// bright the effect gets. Some variants also do damage: they take an attack serial and request
// area attacks, the first circle at set-up and the whirlwind as it travels. The shell alone ends
// itself, when its owner goes.
constexpr uint16_t kSiegeGuardTile = 0x100;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

void ThrowStone(OBJECT* o, const float at[3], int subType) {
    const int type = RandomStone();
    SpawnCompanion(type, at, o->Angle, o->Light, subType);
}

void CreateCircle1(OBJECT* o) {
    // A default that the cases below may replace, so it has to come first.
    EffectLifeTime(o) = 45;
    o->BlendMesh = 0;
    switch (o->Skin) {
    case 0:
        // Only the hero's own circle asks for the attack, and it does so once. The serial is
        // stored first because the request is handed this effect.
        if (!OwnedByHero(o)) return;
        EffectMagicSerial(o) = TakeHeroAttackSerial();
        RequestEffectAreaAttack(o, 300.0f);
        return;
    case 1:
    case 4: o->Scale = 1.0f, o->HiddenMesh = -2; return;
    case 2: EffectLifeTime(o) = 250, o->Scale = 1.0f; return;
    case 3: EffectLifeTime(o) = 30, o->Scale = 1.0f; return;
    default: return;
    }
}

// The spirit rings rise while the life is above 44 less the owner's charge count.
void SpiritRings(OBJECT* o) {
    const int charge = o->Owner ? o->Owner->PowerLevel : 0;
    const int life = EffectLifeTime(o);
    // With a charge of 3 the rings rise while life is 42 or more; with none, only at 45. A higher
    // charge thus means more ticks of rings.
    if (life <= 44 - charge) return;
    const float at[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
    // Thirty-six headings 10 degrees apart make a full circle.
    for (int i = 0; i < 36; ++i) {
        const float even[3] = {-10.0f, 0.0f, static_cast<float>(i * 10)};
        if (o->Skin == 4) {
            SpawnPointRibbon(RIBBON_SPIRIT_JOINT, at, even, 22, o, 2.0f, 0);
            SpawnPointRibbon(RIBBON_SPIRIT_JOINT, at, even, 23, o, 1.75f, 0);
            continue;
        }
        // The step of 10 to 19 degrees is rolled for each ribbon, so these headings are uneven and
        // run past a full turn.
        const float spread[3] = {-10.0f, 0.0f, static_cast<float>(i * (10 + Random() % 10))};
        SpawnPointRibbon(RIBBON_SPIRIT_JOINT, at, spread, 6, o, 60.0f, 0);
        // True on the last tick that passes the check above: a charge of 3 meets it at life 42.
        // The even ring thus closes the series.
        if (charge + life == 45) SpawnPointRibbon(RIBBON_SPIRIT_JOINT, at, even, 7, o, 60.0f, 0);
    }
}

bool UpdateCircle1(OBJECT* o, int, const EffectTickLights&) {
    const float life = EffectLife(o);
    o->BlendMeshLight = life * 0.1f;
    switch (o->Skin) {
    case 1:
    case 4: SpiritRings(o); break;
    case 2: o->BlendMeshLight = (life <= 240.0f ? life : 250.0f - life) * 0.1f; break;
    // Climbs from 0.1 at life 29 to 1.9 at life 11, then starts again from 1.0 at life 10 and
    // fades out.
    case 3: o->BlendMeshLight = (life <= 10.0f ? life : 30.0f - life) * 0.1f; break;
    default: break;
    }
    return true;
}

void CreateCircle2(OBJECT* o) {
    EffectLifeTime(o) = 40;
    o->BlendMesh = 0;
    switch (o->Skin) {
    case 1: EffectRenderFlags(o) = 128; return;
    case 2: o->Scale = 1.0f; return;
    case 3: EffectLifeTime(o) = 250, o->Scale = 1.0f; return;
    case 4: EffectLifeTime(o) = 20, o->Scale = 1.0f; return;
    default: return;
    }
}

// A blue flare at a random point within the radius and, when asked, a falling flare 600 above it.
void BlueFlare(OBJECT* o, int radius, bool withRibbon) {
    float at[3];
    RandomPointWithin(o, radius, at);
    SpawnParticle(PARTICLE_FLARE_BLUE, at, o->Angle, o->Light, 0, 1.0f);
    if (!withRibbon) return;
    // Raised only after the particle is spawned, so the flare on the ground and the falling one
    // share the same spot.
    at[2] += 600.0f;
    const float angle[3] = {0.0f, 0.0f, 45.0f};
    SpawnPointRibbon(RIBBON_FLARE_BLUE, at, angle, 19, nullptr, 40.0f);
}

bool UpdateCircle2(OBJECT* o, int, const EffectTickLights& l) {
    const int life = EffectLifeTime(o);
    const float f = EffectLife(o);
    o->BlendMeshScrollU = f * -0.01f;
    float g = 0.0f;
    switch (o->Skin) {
    case 3:
        // Fades in and out at the ends: 0.4 at life 246, held at 0.5 through the middle, 0.3 at
        // life 3.
        g = std::min(0.5f, (life < 240 ? f : 250.0f - f) * 0.1f);
        // Half of the ticks make a flare until life 31, but the falling ones already stop below
        // 41, so none starts close to the end.
        if (life >= 31 && Random() % 2 == 0) BlueFlare(o, 200, life >= 41);
        break;
    case 4:
        // The same shape over a life of 20: 0.2 at life 18, 0.5 in the middle, 0.3 at life 3.
        g = std::min(0.5f, (life < 10 ? f : 20.0f - f) * 0.1f);
        if (Random() % 5 == 0 && life >= 6) BlueFlare(o, 100, true);
        break;
    default: {
        g = (life < 30 ? f : 40.0f - f) * 0.1f;
        // Gives -0.6 to -0.1, so the shake pulls to one side and is never zero.
        SetCameraShake(static_cast<float>(Random() % 6 - 6) * 0.1f);
        if (Random() % 4 == 0) {
            const int type = RandomStone();
            float at[3];
            RandomPointWithin(o, 300, at);
            SpawnCompanion(type, at, o->Angle, o->Light, 1);
        }
        o->BlendMeshLight = g;
        // These variants light the ground in a flickering orange that does not depend on g, hence
        // the early return past the shared grey light below.
        LightTerrainAt(o, l.Flicker, 0.8f * l.Flicker, 0.2f * l.Flicker, 4);
        return true;
    }
    }
    o->BlendMeshLight = g;
    LightTerrainAt(o, g, g, g, 4);
    return true;
}

void CreateShortDisc(OBJECT* o) {
    EffectLifeTime(o) = 20;
    o->BlendMesh = 0;
    // Both disc types share this set-up, but only the flying one needs a velocity and an attack
    // serial.
    if (o->Type != EFFECT_SHORT_DISC) return;
    SetVector(EffectVelocity(o), 0.0f, -60.0f, 0.0f);
    if (o->Skin == 2) EffectMagicSerial(o) = TakeHeroAttackSerial();
}

// Without an owner the disc spins where it was made.
bool UpdateHeldDisc(OBJECT* o, int, const EffectTickLights&) {
    if (o->Owner) SetVector(o->Position, o->Owner->Position[0], o->Owner->Position[1], o->Owner->Position[2] + 100.0f);
    // Twenty degrees a tick makes a full turn in 18 ticks.
    o->Angle[1] += 20.0f;
    o->BlendMeshLight = EffectLife(o) * 0.1f;
    return true;
}

bool UpdateFlyingDisc(OBJECT* o, int, const EffectTickLights& l) {
    o->BlendMeshLight = EffectLife(o) * 0.1f;
    o->BlendMeshScrollU = EffectLife(o) * -0.2f;
    for (int i = 0; i < 4; ++i) SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 3, 1.0f);
    const float f = l.Flicker;
    const float glow[3] = {0.3f * f, 0.6f * f, f};
    LightTerrainAt(o, glow[0], glow[1], glow[2], 3);
    // Skin 2 adds the extra smoke and glow below to what all flying discs show.
    if (o->Skin != 2) return true;
    o->HiddenMesh = 0;
    // The size runs from 1.2 to about 1.67.
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, glow, 11, static_cast<float>(Random() % 32 + 80) * 0.015f);
    const float above[3] = {o->Position[0], o->Position[1], o->Position[2] + 50.0f};
    for (int i = 0; i < 2; ++i)
        CreateBillboardSprite(TEXTURE_SHINY02, above, 1.5f, kWhite, nullptr, RandomHeading(), 0);
    CreateBillboardSprite(TEXTURE_FLARE01, above, 3.5f, glow, nullptr, RandomHeading(), 0);
    return true;
}

void CreateStorm(OBJECT* o) {
    float* v = EffectVelocity(o);
    switch (o->Skin) {
    case 0:
        EffectLifeTime(o) = 59;
        SetVector(v, 0.0f, -10.0f, 0.0f);
        // Starts the whirlwind on the terrain whatever height it was spawned at; Whirlwind repeats
        // this as it moves.
        o->Position[2] = GroundUnder(o);
        EffectMagicSerial(o) = TakeHeroAttackSerial();
        o->BlendMesh = 0;
        return;
    case 1:
        EffectLifeTime(o) = 30, o->Scale = 1.0f, o->HiddenMesh = -2;
        o->BlendMesh = 0;
        return;
    case 2:
        EffectLifeTime(o) = 59, o->Scale = 1.0f, o->HiddenMesh = -2;
        SetVector(v, 0.0f, -10.0f, 0.0f);
        SetVector(o->Light, 1.0f, 1.0f, 1.0f);
        o->BlendMesh = 0;
        return;
    case 8:
        EffectLifeTime(o) = 100, o->Scale = 2.0f;
        o->BlendMesh = 0;
        return;
    default: break;
    }
    // Keeps the table index below within 0 to 4; a skin outside 0 to 8 leaves with no life set
    // here.
    if (o->Skin < 3 || o->Skin > 7) return;
    static const float kDrift[5][2] = {{0.0f, -12.0f}, {7.0f, -6.0f}, {-7.0f, -6.0f}, {4.0f, 5.0f}, {-4.0f, 5.0f}};
    EffectLifeTime(o) = 60, o->Scale = 1.0f, o->HiddenMesh = -2;
    // Skin 3 drifts by (0, -12) and skin 7 by (-4, 5), so the five pieces spread in different
    // directions.
    SetVector(v, kDrift[o->Skin - 3][0], kDrift[o->Skin - 3][1], 0.0f);
}

// A smoke puff and a drop 100 above the whirlwind's piece.
void PieceTrail(OBJECT* o) {
    const float above[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
    SpawnParticle(PARTICLE_SMOKE01, above, o->Angle, o->Light, 3, 1.0f);
    SpawnParticle(PARTICLE_DROP01, above, o->Angle, o->Light, 3, 0.1f);
}

void Lightning(OBJECT* o, float dx) {
    // The bolt begins 700 above and dx to the side, and ends at the whirlwind's own position.
    const float from[3] = {o->Position[0] + dx, o->Position[1], o->Position[2] + 700.0f};
    const float angle[3] = {90.0f, 0.0f, o->Angle[2]};
    SpawnRibbon(RIBBON_THUNDER_JOINT, from, o->Position, angle, 0, o, 10.0f, -1, 0, 0, -1, nullptr, -1);
}

void Whirlwind(OBJECT* o, const EffectTickLights& l) {
    o->BlendMeshLight = EffectLife(o) * 0.1f;
    o->BlendMeshScrollU = EffectLife(o) * -0.1f;
    SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, 3, 1.0f);
    // Half of the ticks throw a bolt from one side and half of those add one from the other, so
    // both come on a quarter of the ticks.
    if (Random() % 2 == 0) {
        Lightning(o, -200.0f);
        if (Random() % 2 == 0) Lightning(o, 200.0f);
    }
    // Keeps the storm on the terrain as it moves, and comes before the stone so that the stone
    // starts from the ground.
    o->Position[2] = GroundUnder(o);
    if (Random() % 4 == 0) ThrowStone(o, o->Position, 2);
    const float f = l.Flicker;
    // Negative light darkens the ground around the storm.
    LightTerrainAt(o, -0.4f * f, -0.3f * f, -0.2f * f, 5);
    // The siege's guarded tiles stop the storm and eat its life.
    if (IsCastleSiegeInProgress() && (GetTerrainAttributeAt(o->Position[0], o->Position[1]) & kSiegeGuardTile)) {
        EffectSpeed(o) = 0.0f;
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        // Whole-number division: a life of 50 drops to 10 at once, and anything under 5 to 0. The
        // return then skips the attack request as well.
        EffectLifeTime(o) /= 5;
        return;
    }
    // From a life of 59 the hero's storm asks for an attack at 45, 30 and 15, each over 150 units.
    if (EffectLifeTime(o) % 15 == 0 && OwnedByHero(o)) RequestEffectAreaAttack(o, 150.0f);
}

bool UpdateStorm(OBJECT* o, int, const EffectTickLights& l) {
    const int sub = o->Skin;
    if (sub == 0) {
        Whirlwind(o, l);
        return true;
    }
    if (sub >= 3 && sub <= 7) {
        // The shake lies between -0.4 and 0.3.
        SetCameraShake(static_cast<float>(Random() % 8 - 4) * 0.1f);
        for (int piece = 28; piece <= 30; ++piece)
            SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, o->Light, piece, 1.0f);
        if (Random() % 2 == 0) ThrowStone(o, o->Position, 2);
        return true;
    }
    if (sub != 1 && sub != 2 && sub != 8) return true;
    // Skin 1 stays dim, 0.3 at its full life of 30, while skin 2 starts near 5.9.
    o->BlendMeshLight = EffectLife(o) * (sub == 1 ? 0.01f : 0.1f);
    o->BlendMeshScrollU = EffectLife(o) * -0.1f;
    if (sub == 1) o->Angle[2] += static_cast<float>(30 + Random() % 30);
    // A new number from 0 to 359 goes into this field on each tick.
    if (sub == 2) EffectGravity(o) = static_cast<float>(Random() % 360);
    if (sub != 8) PieceTrail(o);
    LightTerrainAt(o, o->Light[0], o->Light[1], o->Light[2], 5);
    return true;
}

void CreateBeam(OBJECT* o) {
    o->Scale = 1.3f;
    o->BlendMesh = 0;
    EffectRenderFlags(o) = 128;
    // These skins live for a single tick and take their brightness from the red part of the light
    // they were given.
    if (o->Skin == 0 || o->Skin == 3) {
        EffectLifeTime(o) = 1;
        o->BlendMeshLight = o->Light[0];
        return;
    }
    EffectLifeTime(o) = 30;
    EffectSpeed(o) = 1.0f;
    o->BlendMeshLight = 1.0f;
    o->Position[2] += 150.0f;
    SetVector(EffectVelocity(o), 0.0f, -1.0f, 0.0f);
    SetVector(o->Light, 1.0f, 0.0f, 0.0f);
    // The pitch is fixed at 30 degrees, and only the heading from the spawn is kept.
    SetVector(o->Angle, 30.0f, 0.0f, o->Angle[2]);
    // Comes last because the ribbon is handed the effect and should find its raised position and
    // final angle.
    SpawnRidingRibbon(RIBBON_MOTION_BLUR, o, 1, 180.0f, -1);
}

bool UpdateBeam(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 0 || o->Skin == 3) return true;
    // The speed itself grows, so the beam gathers pace: the velocity goes from -1 to -2, -4, -7
    // and -11.
    EffectVelocity(o)[1] -= EffectSpeed(o);
    EffectSpeed(o) += 1.0f;
    return true;
}

void CreateShell(OBJECT* o) {
    // Long enough that the end normally comes from the owner check in UpdateShell.
    EffectLifeTime(o) = 10000;
    EffectSpeed(o) = 0.3f;
    o->BlendMesh = 0;
}

// The shell lasts while its owner is live and in view; with none it has nothing to ride on.
bool UpdateShell(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    // The null test must come first, as the other two read through the pointer. After removal the
    // function returns at once and leaves the effect alone.
    if (!owner || !owner->Live || !owner->Visible) {
        RemoveEffect(o);
        return false;
    }
    o->BlendMeshLight = 1.3f;
    VectorCopy(owner->Position, o->Position);
    o->Angle[2] += 10.0f;
    return true;
}

}  // namespace

void RegisterMagicCircles() {
    RegisterEffectTypeBody(238, CreateCircle1, UpdateCircle1);
    RegisterEffectTypeBody(239, CreateCircle2, UpdateCircle2);
    // This type and the flying disc share a set-up, which tells them apart by Type, but each has
    // its own step.
    RegisterEffectTypeBody(240, CreateShortDisc, UpdateHeldDisc);
    RegisterEffectTypeBody(EFFECT_SHORT_DISC, CreateShortDisc, UpdateFlyingDisc);
    RegisterEffectTypeBody(EFFECT_CIRCLE_STORM, CreateStorm, UpdateStorm);
    RegisterEffectTypeBody(EFFECT_BEAM, CreateBeam, UpdateBeam);
    RegisterEffectTypeBody(275, CreateShell, UpdateShell);
}
