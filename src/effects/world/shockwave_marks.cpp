// Texture effects on the ground or at a point: shockwave and hit rings, craters, energy marks, cursor
// pins, twilight rings, fire circles, the fire blast, the falling blade and the NSkill ribbon launcher.
#include "effects/world/shockwave_marks.h"

#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/ribbon_type_numbers.h"
#include "effects/skills/class_skill_models.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"

namespace {

// Gives each type a set-up that picks life, size and light by sub-type (Skin), and in most cases a
// per-tick step that changes scale, alpha and light as the life runs down. The NSkill launcher
// does all its work at creation and has no step. Several fields change meaning with the type: the
// start position holds a decal's size, a scratch point or the blade's centre, and the target key
// can hold a fade counter. Keep a type's set-up and step in agreement about them.
constexpr int kGroundMark = 32376;
constexpr int kFireBlast = 32264;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// Without an owner the effect stays where it is.
void FollowOwner(OBJECT* o) {
    if (o->Owner) VectorCopy(o->Owner->Position, o->Position);
}

// The rings that fade in and out by a counter kept in the target key, from the light given at creation.
void StartCounterFade(OBJECT* o) {
    // Alpha and the counter must start at zero together, since CounterFade moves them in step. The
    // light is saved because CounterFade rebuilds it from this copy every time instead of scaling
    // the last result.
    o->Alpha = 0.0f;
    SetEffectTargetKey(o, 0);
    VectorCopy(o->Light, EffectThirdSpare(o));
}

void CounterFade(OBJECT* o) {
    const int life = EffectLifeTime(o);
    int counter = EffectTargetKey(o);
    // Both users live 30 ticks: the ring brightens down to life 20, holds from 19 to 11 and dims
    // from 10. The light is the saved colour times a tenth of the counter, so a counter of 5 gives
    // half of it.
    if (life >= 20) o->Alpha += 0.1f, ++counter;
    else if (life < 11) o->Alpha -= 0.1f, --counter;
    else return;
    SetEffectTargetKey(o, counter);
    for (int c = 0; c < 3; ++c) o->Light[c] = EffectThirdSpare(o)[c] * static_cast<float>(counter) * 0.1f;
}

void CreateShockWave(OBJECT* o) {
    struct Shape {
        int life;
        float scale;  // below 0: drawn by the sub-type
    };
    // Indexed by sub-type. A scale of 0, as for 12 and 14, leaves the scale the effect was spawned
    // with.
    static const Shape kShapes[15] = {{30, 20.0f}, {20, -1.0f}, {20, -1.0f}, {15, 1.0f}, {10, -1.0f},
                                      {20, 9.0f},  {50, 9.0f},  {10, 1.0f},  {10, -1.0f}, {5, 5.0f},
                                      {1, 2.0f},   {20, -1.0f}, {10, 0.0f},  {40, -1.0f}, {30, 0.0f}};
    const int sub = o->Skin;
    // Guards the table index; such a sub-type keeps its spawned values, and the step leaves it
    // alone too.
    if (sub < 0 || sub > 14) return;
    EffectLifeTime(o) = kShapes[sub].life;
    if (kShapes[sub].scale > 0.0f) o->Scale = kShapes[sub].scale;
    if (sub == 1 || sub == 2 || sub == 11) o->Scale = RandomFloat(10, 10) / 10.0f;
    if (sub == 4) o->Scale = RandomFloat(6, 6) / 10.0f;
    if (sub == 8) o->Scale = RandomFloat(10, 10) / 5.0f;
    if (sub == 13) o->Scale = RandomFloat(10, 20) / 7.0f;
    if (sub == 10)
        for (float& c : o->Light) c *= 2.3f;
    if (sub == 14) StartCounterFade(o);
}

bool UpdateShockWave(OBJECT* o, int, const EffectTickLights&) {
    const int sub = o->Skin;
    const int life = EffectLifeTime(o);
    switch (sub) {
    // Starts at 20 and loses 1 a tick, so it reaches 0 with about ten ticks of life left; the
    // clamp below holds it there.
    case 0: o->Scale -= 1.0f; break;
    case 1:
    case 11:
    case 2:
        o->Scale += RandomFloat(5) / (sub == 2 ? 40.0f : 10.0f);
        o->Position[0] += RandomFloat(8, -4), o->Position[1] += RandomFloat(8, -4);
        break;
    case 3: o->Scale += 2.0f; break;
    case 4: o->Scale += 0.3f; break;
    case 5: o->Scale -= 0.4f; break;
    case 6:
        // An emitter, not a ring: from a life of 50 it releases a sub-type 5 ring at 48, 40, 32,
        // 24, 16 and 8, and returns before the dimming so that its rings get the full light.
        if (life % 8 == 0) SpawnCompanion(EFFECT_SHOCK_WAVE, o->Position, o->Angle, o->Light, 5);
        return true;
    case 7: o->Scale += 2.5f; break;
    case 8: o->Scale += 1.0f; break;
    case 9: o->Scale += 0.8f, FollowOwner(o); break;
    case 10: o->Scale -= 0.02f, FollowOwner(o); break;
    case 12:
        // Growth slows to a stop: 1.25 at life 9, 0.25 at life 5, nothing from 4 down.
        if (life > 4) o->Scale += static_cast<float>(life - 4) * 0.25f;
        break;
    case 13: o->Scale += 0.08f; break;
    case 14:
        FollowOwner(o);
        o->Scale -= 0.15f;
        CounterFade(o);
        // CounterFade has already set the light, so the common dimming below must not run on top
        // of it.
        return true;
    default: return true;
    }
    if (o->Scale < 0.0f) o->Scale = 0.0f;
    if (sub <= 3) {
        // Grey that peaks at life 20 and replaces the spawned colour: 0.5 at life 30, 1.0 at 20,
        // 0.5 at 10. Only sub-type 0 lives long enough to use the rising half.
        const float v = (life >= 21 ? 40.0f - EffectLife(o) : EffectLife(o)) / 20.0f;
        SetVector(o->Light, v, v, v);
    } else if (life < 6) {
        // Five such divisions leave about 27 percent of the light. Sub-types 9 and 10 live 5 ticks
        // and 1 tick, so they dim from the start.
        for (float& c : o->Light) c /= 1.3f;
    }
    return true;
}

void CreateHitRing(OBJECT* o) {
    if (o->Skin == 0) EffectLifeTime(o) = 20;
    if (o->Skin == 1) EffectLifeTime(o) = 10, o->Scale = 0.1f, o->Alpha = 1.0f;
}

bool UpdateHitRing(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 0) o->Scale += 5.0f;
    if (o->Skin != 1) return true;
    o->Scale += 0.5f;
    // From 0.1 in steps of 0.5 the scale passes 3.5 on the seventh tick (3.6), so the light halves
    // over the last few of the ten.
    if (o->Scale > 3.5f)
        for (float& c : o->Light) c *= 0.5f;
    return true;
}

// Width and height of a decal, in the start position.
void SetDecalSize(OBJECT* o, float size) { EffectStartPosition(o)[0] = EffectStartPosition(o)[1] = size; }

void CreateCrater(OBJECT* o) {
    static const int kLife[3] = {60, 30, 40};
    static const float kSize[3] = {4.5f, 2.5f, 3.0f};
    if (o->Skin < 0 || o->Skin > 2) return;
    EffectLifeTime(o) = kLife[o->Skin];
    SetDecalSize(o, kSize[o->Skin]);
    // White matches the grey that the final fade writes, so the fade from 0.9 at life 9 starts
    // without a jump in colour.
    VectorCopy(kWhite, o->Light);
}

bool UpdateCrater(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) < 10) {
        const float f = EffectLife(o) / 10.0f;
        SetVector(o->Light, f, f, f);
        o->Alpha = f;
    }
    // Negative light darkens the ground around the crater. The last argument comes from the decal
    // size: 4.5 gives 3, 2.5 gives 1 and 3.0 gives 2.
    LightTerrainAt(o, -0.5f, -0.5f, -0.5f, static_cast<int>(EffectStartPosition(o)[0] - 1.0f));
    return true;
}

void CreateEnergy(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = 30;
    SetDecalSize(o, 1.5f);
}

bool UpdateEnergy(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) < 10)
        for (float& c : o->Light) c *= 0.8f;
    return true;
}

void CreateGroundMark(OBJECT* o) {
    if (o->Skin == 0) EffectLifeTime(o) = 50;
    // Sub-type 1 has to climb from zero; the other two keep the alpha they were spawned with.
    if (o->Skin == 1) EffectLifeTime(o) = 40, o->Alpha = 0.0f;
    if (o->Skin == 2) EffectLifeTime(o) = 30;
}

// Rises by the step while below the top until life 20, then falls by its own step.
void FadeInOut(OBJECT* o, float rise, float top, float fall) {
    if (EffectLifeTime(o) >= 20) {
        // The test comes before the step, so alpha can pass the top by less than one step.
        // Sub-type 1 climbs by 0.06 to 0.72, past its top of 0.7, and then waits for life 20.
        if (o->Alpha < top) o->Alpha += rise;
    } else {
        o->Alpha -= fall;
    }
}

bool UpdateGroundMark(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 1: FadeInOut(o, 0.06f, 0.7f, 0.03f); return true;
    case 2:
        if (o->Scale < 3.5f) o->Scale += 0.1f;
        FadeInOut(o, 0.05f, 1.0f, 0.05f);
        return true;
    case 0: FadeInOut(o, 0.05f, 1.0f, 0.05f); return true;
    default: return true;
    }
}

void CreatePin(OBJECT* o) {
    if (o->Skin != 0) return;
    EffectLifeTime(o) = o->Type == EFFECT_SHRINKING_PIN ? 20 : 30;
    o->Scale = o->Type == EFFECT_SHRINKING_PIN ? 1.2f : 1.8f;
}

void DimLastTen(OBJECT* o) {
    // The light is multiplied by an alpha that is itself falling, so the dimming compounds: from
    // alpha 1 the light goes to 0.95, then 0.855, then about 0.73.
    if (EffectLifeTime(o) >= 11) return;
    o->Alpha -= 0.05f;
    for (float& c : o->Light) c *= o->Alpha;
}

bool UpdatePin(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin != 0) return true;
    if (o->Type == EFFECT_SHRINKING_PIN) {
        o->Scale -= 0.04f;
        if (o->Scale <= 0.2f) o->Live = 0;
    } else {
        // The counter remembers the direction between the two limits: 0 shrinks, 1 grows. From 1.8
        // the scale falls by 0.15 to about 0.75, turns there and climbs back, roughly seven ticks
        // each way.
        if (o->Scale >= 1.8f) EffectStateCounter(o) = 0;
        else if (o->Scale <= 0.8f) EffectStateCounter(o) = 1;
        o->Scale += EffectStateCounter(o) == 1 ? 0.15f : -0.15f;
    }
    DimLastTen(o);
    if (o->Live) return true;
    // After removal the step must return false, and nothing may touch the object again; every
    // other path returns true.
    RemoveEffect(o);
    return false;
}

void CreateGradationRing(OBJECT* o) {
    if (o->Skin == 0) EffectLifeTime(o) = 20;
}

bool UpdateGradationRing(OBJECT* o, int, const EffectTickLights&) {
    // The tick at full life is skipped, so the ring shows once at its spawned size and light
    // before it grows and fades.
    if (o->Skin != 0 || EffectLifeTime(o) == 20) return true;
    o->Scale += 0.1f;
    for (float& c : o->Light) c /= 1.1f;
    o->Alpha /= 1.1f;
    return true;
}

void CreateTwilightRing(OBJECT* o) {
    const int sub = o->Skin;
    // A scale of 8 less 0.1 a tick comes to zero just as the 80 ticks end; change one and the
    // other has to follow.
    if (sub >= 0 && sub <= 2) EffectLifeTime(o) = 80, o->Scale = 8.0f;
    if (sub == 3) EffectLifeTime(o) = 30, StartCounterFade(o);
    if (sub == 4) EffectLifeTime(o) = 30;
    if (sub == 5) EffectLifeTime(o) = 2;
}

bool UpdateTwilightRing(OBJECT* o, int, const EffectTickLights&) {
    static const float kTurns[3] = {10.0f, 5.0f, 15.0f};
    const int sub = o->Skin;
    if (sub >= 0 && sub <= 2) {
        o->Scale -= 0.1f;
        o->Angle[2] += kTurns[sub];
    } else if (sub == 3) {
        // Same course as shock wave sub-type 14, with a spin added. The scale isn't set at
        // creation, so the spawner must give one that can lose 0.15 a tick for 30 ticks.
        FollowOwner(o);
        o->Scale -= 0.15f;
        o->Angle[2] += 10.0f;
        CounterFade(o);
    } else if (sub == 4) {
        o->Angle[2] -= 60.0f;
        o->Scale += 0.12f;
        // An absolute height, whatever the ground or the spawn point.
        o->Position[2] = 130.0f;
        // Brightens by 5 percent a tick until life 19, then loses a quarter a tick, so the flash
        // builds slowly and goes out fast.
        const float f = EffectLifeTime(o) >= 19 ? 1.05f : 0.75f;
        for (float& c : o->Light) c *= f;
    } else if (sub == 5) {
        o->Position[2] = 130.0f;
    }
    return true;
}

void CreateFireCircle(OBJECT* o) {
    if (o->Skin == 0) EffectLifeTime(o) = 60;
    if (o->Skin == 1) EffectLifeTime(o) = 20, SetVector(o->Angle, 0.0f, 0.0f, 0.0f);
}

bool UpdateFireCircle(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 1) {
        // Nine fires 40 degrees apart close a full circle of radius 250. The whole circle is laid
        // again on every tick.
        for (int i = 0; i < 9; ++i) {
            const float turn[3] = {0.0f, 0.0f, static_cast<float>(i * 40)};
            const float arm[3] = {0.0f, 250.0f, 0.0f};
            float at[3];
            VectorCopy(o->Position, at);
            AddTurned(turn, arm, at);
            at[0] += RandomFloat(64, -32), at[1] += RandomFloat(64, -32);
            SpawnParticle(PARTICLE_FIRE05, at, o->Angle, kWhite, 13, 2.5f);
        }
    } else if (o->Skin == 0) {
        // Two tries a tick, each with its own jittered point: a flame comes up two times in three
        // and the ice effect one time in eight, drawn separately, so a try can give both or
        // neither.
        for (int i = 0; i < 2; ++i) {
            const float at[3] = {o->Position[0] + RandomFloat(30, -15), o->Position[1] + RandomFloat(30, -15), o->Position[2]};
            if (Random() % 3 != 0) SpawnParticle(PARTICLE_FLAME01, at, o->Angle, o->Light, 11, 1.4f);
            if (Random() % 8 == 0) SpawnCompanion(EFFECT_ICE02, at, o->Angle, o->Light, 0);
        }
    }
    return true;
}

void SparkFan(OBJECT* o, const float from[3], float dx) {
    float q[3];
    VectorCopy(from, q);
    const float offset[3] = {dx, -20.0f, 60.0f};
    AddTurned(o->Angle, offset, q);
    float a[3] = {o->Angle[0], o->Angle[1], o->Angle[2]};
    for (int i = 0; i < 20; ++i) {
        a[0] = o->Angle[0] + RandomFloat(20, 5);
        // The y angle adds up from ribbon to ribbon while x is drawn afresh from the object's own.
        // The offsets run 0, 18, 54, 108, 180, so the gaps widen instead of staying at 18.
        a[1] += static_cast<float>(i * 18);
        SpawnPointRibbon(RIBBON_SPARK01, q, a, 1, nullptr, 10.0f);
    }
}

void CreateFireBlast(OBJECT* o) {
    // Saved before the lift below moves the object, because both spark fans start from the spawn
    // point.
    const float from[3] = {o->Position[0], o->Position[1], o->Position[2]};
    EffectLifeTime(o) = 10;
    EffectSpeed(o) = 1.0f;
    SetVector(EffectVelocity(o), 0.0f, -30.0f, 0.0f);
    const float lift[3] = {0.0f, -20.0f, 50.0f};
    AddTurned(o->Angle, lift, o->Position);
    SparkFan(o, from, -20.0f);
    SparkFan(o, from, 30.0f);
}

bool UpdateFireBlast(OBJECT* o, int, const EffectTickLights& l) {
    LightTerrainAt(o, l.Flicker * 0.5f, l.Flicker * 0.5f, l.Flicker * 0.8f, 2);
    // The factor grows as life falls, from 0.25 at life 10 to 0.7 at life 1, and a fresh random
    // draw makes the size flicker.
    o->Scale = (15.0f - EffectLife(o)) / 20.0f * RandomFloat(3, 2);
    // A quarter turn from the heading, so the arms of 20 and -20 put the two fires on either side
    // of the blast.
    const float a[3] = {o->Angle[0], o->Angle[1], o->Angle[2] + 90.0f};
    // Used as scratch space here: it is overwritten twice a tick and doesn't keep the spawn point.
    float* start = EffectStartPosition(o);
    for (float side : {20.0f, -20.0f}) {
        const float arm[3] = {0.0f, side, 0.0f};
        VectorCopy(o->Position, start);
        AddTurned(a, arm, start);
        SpawnParticle(PARTICLE_FIRE03, start, o->Angle, kWhite, 10, o->Scale);
    }
    // Life 1 is tested so that the explosion goes off once, at the end.
    if (EffectLifeTime(o) == 1) SpawnSparkExplosion(o->Position, false, 0.0f);
    return true;
}

void CreateFallingBlade(OBJECT* o) {
    if (o->Skin != 0 && o->Skin != 1) return;
    EffectLifeTime(o) = 20;
    // UpdateFallingBlade uses this velocity as the arm from the centre to each strike, so its
    // length is also the strike radius: 550 or 250.
    SetVector(EffectVelocity(o), 0.0f, o->Skin == 0 ? -550.0f : -250.0f, 0.0f);
    SetVector(o->Angle, -90.0f, 0.0f, o->Angle[2]);
    SetVector(EffectSecondAngle(o), 0.0f, 0.0f, RandomFloat(360));
    VectorCopy(o->Position, EffectStartPosition(o));
    if (o->Skin == 0) SpawnPointRibbon(RIBBON_MOTION_BLUR, o->Position, o->Angle, 3, nullptr, 80.0f);
}

bool UpdateFallingBlade(OBJECT* o, int, const EffectTickLights&) {
    const int sub = o->Skin;
    if (sub != 0 && sub != 1) return true;
    const int life = EffectLifeTime(o);
    // True at life 10, 8, 6, 4 and 2. Five turns of 72 degrees space the strikes evenly round a
    // full circle, from the random heading drawn at creation.
    if (life < 11 && life % 2 == 0) {
        SetVector(o->Angle, 90.0f, 0.0f, 0.0f);
        EffectSecondAngle(o)[2] += 72.0f;
        float p[3];
        // Measured from the stored centre, not from the object's current position, so the circle
        // of strikes stays put.
        VectorCopy(EffectStartPosition(o), p);
        AddTurned(EffectSecondAngle(o), EffectVelocity(o), p);
        if (sub == 1) {
            p[2] += 100.0f;
            for (int i = 0; i < 2; ++i) SpawnPointRibbon(RIBBON_THUNDER_BOLT, p, o->Angle, 6, o, 80.0f);
        } else {
            p[2] += RandomFloat(400, 700);
            SpawnPointRibbon(RIBBON_FLASHING, p, o->Angle, 5, o, 110.0f);
        }
    }
    SwordForceStep(o, sub);
    return true;
}

// The sub-type selects which ribbons to launch, and all of them start here. Sub-type 0 needs an
// owner and launches nothing without one; the others pass the owner on even when it is null.
void CreateNSkill(OBJECT* o) {
    struct Band {
        int subType;
        float width;
    };
    const int sub = o->Skin;
    OBJECT* owner = o->Owner;
    auto launch = [&](const Band* bands, int n) {
        for (int i = 0; i < n; ++i) SpawnPointRibbon(RIBBON_NSKILL, o->Position, o->Angle, bands[i].subType, owner,
                                                     bands[i].width);
    };
    if (sub == 0) {
        EffectLifeTime(o) = 0;
        static const Band kBands[5] = {{1, 100.0f}, {0, 250.0f}, {2, 100.0f}, {3, 100.0f}, {4, 100.0f}};
        if (owner) launch(kBands, 5);
    } else if (sub == 1) {
        // These three bands also carry the target key and the skill, which the other launches
        // leave out.
        for (int band = 5; band <= 7; ++band)
            SpawnPointRibbon(RIBBON_NSKILL, o->Position, o->Angle, band, owner, 20.0f, EffectTargetKey(o),
                             EffectSkill(o));
    } else if (sub >= 2 && sub <= 7) {
        // A band numbered sub-type + 6, paired with a shared one. Sub-type 3 launches band 9 at
        // width 100 and band 0 at 150; sub-type 6 launches band 12 and band 1, both at 100.
        const Band bands[2] = {{sub + 6, 100.0f}, {sub <= 4 ? 0 : 1, sub <= 4 ? 150.0f : 100.0f}};
        launch(bands, 2);
    }
}

}  // namespace

void RegisterShockwaveMarks() {
    RegisterEffectTypeBody(EFFECT_SHOCK_WAVE, CreateShockWave, UpdateShockWave);
    RegisterEffectTypeBody(EFFECT_HIT_RING, CreateHitRing, UpdateHitRing);
    RegisterEffectTypeBody(EFFECT_CRATER, CreateCrater, UpdateCrater);
    RegisterEffectTypeBody(EFFECT_ENERGY, CreateEnergy, UpdateEnergy);
    RegisterEffectTypeBody(kGroundMark, CreateGroundMark, UpdateGroundMark);
    RegisterEffectTypeBody(EFFECT_SHRINKING_PIN, CreatePin, UpdatePin);
    RegisterEffectTypeBody(EFFECT_PULSING_PIN, CreatePin, UpdatePin);
    RegisterEffectTypeBody(EFFECT_GRADATION_RING, CreateGradationRing, UpdateGradationRing);
    RegisterEffectTypeBody(EFFECT_TWILIGHT_RING, CreateTwilightRing, UpdateTwilightRing);
    RegisterEffectTypeBody(EFFECT_FIRE_CIRCLE, CreateFireCircle, UpdateFireCircle);
    RegisterEffectTypeBody(kFireBlast, CreateFireBlast, UpdateFireBlast);
    RegisterEffectTypeBody(EFFECT_FALLING_BLADE, CreateFallingBlade, UpdateFallingBlade);
    // No step is given, since the ribbons are launched at creation.
    RegisterEffectTypeBody(EFFECT_NSKILL, CreateNSkill, nullptr);
}
