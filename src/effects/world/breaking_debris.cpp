// Fragments of breaking coffins and gates, and feathers that drift while they spin.
#include "data/effect_type_numbers.h"
#include "effects/world/breaking_debris.h"

#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_queries.h"

namespace {

// Two pairs of set-up and tick functions are bound to effect types here, one pair for feathers and
// one for fragments. The set-ups draw their starting values from RandomIn, which includes both
// bounds, and leave them in the effect record. The ticks work from those fields, so a set-up and
// its tick must agree on what each field holds.
float RandomIn(int low, int high) { return static_cast<float>(Random() % (high - low + 1) + low); }

void RandomAngles(float angle[3]) {
    for (int c = 0; c < 3; ++c) angle[c] = RandomHeading();
}

// Other skins pass through both the set-up and the tick unchanged.
bool IsFeather(const OBJECT* o) { return o->Type == EFFECT_DARKWING_FEATHER ? o->Skin >= 0 && o->Skin <= 3 : o->Skin == 4; }

void CreateFeather(OBJECT* o) {
    if (!IsFeather(o)) return;
    float origin[3];
    // The origin is kept because the velocity is the normalised difference between it and the
    // shifted place.
    VectorCopy(o->Position, origin);
    for (int c = 0; c < 3; ++c) o->Position[c] += 4.0f * RandomIn(-10, 9);
    float* velocity = EffectVelocity(o);
    VectorSubtract(origin, o->Position, velocity);
    VectorNormalize(velocity);
    // The scale changes by between -30 and +27 percent.
    o->Scale += RandomIn(-10, 9) * o->Scale * 0.03f;
    if (o->Type == EFFECT_DARKWING_FEATHER) {
        EffectLifeTime(o) = o->Skin >= 2 ? 100 : static_cast<int>(RandomIn(20, 39));
        o->Alpha = RandomIn(0, 9) * 0.02f + 0.6f;
    } else {
        EffectLifeTime(o) = 25;
        o->Alpha = 0.3f;
    }
    RandomAngles(o->Angle);
    // These are the turns per tick for the three axes, from -5 to 4; an axis that draws 0 does not
    // spin.
    for (int c = 0; c < 3; ++c) EffectThirdSpare(o)[c] = RandomIn(-5, 4);
}

bool UpdateFeather(OBJECT* o, int, const EffectTickLights&) {
    if (!IsFeather(o)) return true;
    // The fade compounds: after 25 ticks about 0.47 of the light is left.
    for (float& c : o->Light) c *= 0.97f;
    o->Alpha *= 0.97f;
    if (o->Type == EFFECT_DARKWING_FEATHER && o->Skin == 1) o->Scale *= 0.99f;
    if (o->Type == EFFECT_DARKWING_FEATHER && o->Skin >= 2) o->Scale *= 0.97f;
    for (int c = 0; c < 3; ++c) o->Angle[c] += EffectThirdSpare(o)[c];
    return true;
}

bool IsGatePiece(int type) { return type == 319 || type == 320; }

void CreateFragment(OBJECT* o) {
    const bool gate = IsGatePiece(o->Type);
    const float throwVector[3] = {0.0f, (gate ? RandomIn(64, 191) : RandomIn(32, 159)) * 0.1f, 0.0f};
    o->Position[2] += 50.0f;
    EffectLifeTime(o) = static_cast<int>(RandomIn(32, 47));
    o->Scale = RandomIn(8, 11) * 0.1f;
    o->Angle[2] = RandomHeading();
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    // The throw follows the random heading set above, so that heading must come first. The angles
    // drawn at the end affect the tumble alone.
    AddTurned(o->Angle, throwVector, velocity);
    EffectGravity(o) = RandomIn(2, 6);
    if ((o->Type == 318 || o->Type == 319) && o->Skin == 0) {
        // The tick reads skin 1 as a sliding piece, so this change also selects how it moves.
        o->Skin = 1;
        EffectGravity(o) += RandomIn(0, 4);
    } else if (gate && o->Skin == 2) {
        o->Scale *= 0.6f;
    }
    RandomAngles(o->Angle);
}

bool UpdateFragment(OBJECT* o, int, const EffectTickLights&) {
    const bool gate = IsGatePiece(o->Type);
    float* velocity = EffectVelocity(o);
    for (int c = 0; c < 3; ++c) {
        o->Position[c] += velocity[c];
        velocity[c] *= 0.9f;
    }
    // The gravity field is really the upward speed: it is added to the height and then lowered
    // every tick.
    o->Position[2] += EffectGravity(o);
    // A sliding piece keeps 0.99 of its speed.
    if (o->Skin == 1)
        for (int c = 0; c < 3; ++c) velocity[c] *= 1.1f;
    EffectGravity(o) -= gate ? 4.0f : 3.0f;
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    if (ground > o->Position[2]) {
        o->Position[2] = ground;
        // A piece that lands at -10 rebounds at 5 if it is a gate piece and at 2 otherwise. Each
        // contact also costs 5 of its life, so a resting piece ends sooner.
        EffectGravity(o) *= gate ? -0.5f : -0.2f;
        EffectLifeTime(o) -= 5;
        o->Angle[0] -= o->Scale * 128.0f;
    } else {
        o->Angle[0] -= o->Scale * 16.0f;
    }
    // The fade shows in the last ten ticks: life 4 gives alpha 0.4. Gate pieces keep their alpha.
    if (!gate) o->Alpha = static_cast<float>(EffectLifeTime(o)) / 10.0f;
    if (Random() % 10 == 0) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnParticle(PARTICLE_SMOKE02, o->Position, o->Angle, white, 0, 1.0f);
    }
    return true;
}

}  // namespace

void RegisterBreakingDebris() {
    RegisterEffectTypeBody(EFFECT_DARKWING_FEATHER, CreateFeather, UpdateFeather);
    RegisterEffectTypeBody(EFFECT_FEATHER, CreateFeather, UpdateFeather);
    for (int type = 317; type <= 320; ++type) RegisterEffectTypeBody(type, CreateFragment, UpdateFragment);
}
