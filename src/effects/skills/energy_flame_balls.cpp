// The energy ball that flies to its owner and bursts into lightning, and the flame ball that drops on the
// ground and leaves a burning crater (its flames also set a body on fire).
#include "effects/skills/energy_flame_balls.h"

#include "assets/bmd_model.h"
#include "assets/effect_textures.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/skills/explosion_bursts.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "world/terrain_queries.h"

namespace {

// Runs two effect types whose Skin selects the stage, so one type number covers both a ball and
// what follows it. The energy ball flies until ExplodeEffectNearOwner finds it close to its owner,
// ends it and spawns the same type with Skin 1 as the burst. The flame ball hangs until it is
// released, falls, and on reaching the ground spawns its own type with Skin 1 as the crater before
// removing itself. Skin 2 of the flame type burns on the bones of its owner and is not started by
// the other stages.
constexpr int kEnergyBall = 216, kFlameBall = 223;
constexpr int kFlare01 = 32002, kSpark03 = 32049, kSmoke01 = 32101;
constexpr int kMagicGround = 32140, kShockWave = 32278;
constexpr int kMegaLightning = 32387;
// The spin of the balls' sprites: a full turn every 1667 ms.
constexpr float kSpinPerMs = 0.0006f * 360.0f;
// The caster's frame that lets the flame ball drop.
constexpr float kReleaseFrame = 6.0f;

// Divides the stored light in place, so repeated calls compound: ten ticks at 1.08 leave about 46
// percent. The divisor must not be zero.
void DimLight(OBJECT* o, float by) {
    for (float& c : o->Light) c /= by;
}

void PinLights(OBJECT* o, float scale, const float light[3]) {
    // Each of the two sprites draws its own random angle on every call, so the rays jump about
    // instead of turning evenly.
    for (int i = 0; i < 2; ++i) CreateBillboardSprite(TEXTURE_PIN_LIGHTS, o->Position, scale, light, o, RandomFloat(360), 0);
}

// Degrees from the world clock, not wrapped at 360: 1000 ms gives 216. Effects drawn at the same
// moment share the same angle.
float Spin() { return static_cast<float>(WorldTimeInt()) * kSpinPerMs; }

// Picks one of three consecutive type numbers, 32387 to 32389.
int MegaLightning() { return kMegaLightning + Random() % 3; }

// Only the flying ball is raised by 100. The burst is spawned at the ball's position, which
// already includes that height.
void CreateEnergyBall(OBJECT* o) {
    if (o->Skin == 0) {
        EffectLifeTime(o) = 20;
        EffectVelocity(o)[0] = 0.0f, EffectVelocity(o)[1] = -60.0f, EffectVelocity(o)[2] = 0.0f;
        o->Position[2] += 100.0f;
    } else if (o->Skin == 1) {
        EffectLifeTime(o) = 18;
    }
}

// The check against the owner comes last, so the ball is still drawn in full on the tick that
// turns it into the burst.
void StepEnergyBall(OBJECT* o) {
    const float shine[3] = {0.1f, 0.7f, 1.5f}, ground[3] = {0.1f, 0.1f, 1.5f}, pins[3] = {0.5f, 0.5f, 1.5f};
    const float glow[3] = {0.4f, 0.4f, 1.5f};
    SpinningSpritePair(o, TEXTURE_SHINY02, 4.0f, 3.0f, shine, kSpinPerMs);
    SpinningSpritePair(o, TEXTURE_MAGIC_GROUND1, 1.0f, 0.5f, ground, kSpinPerMs);
    PinLights(o, 2.0f, pins);
    SpawnParticle(kMagicGround, o->Position, o->Angle, glow, 0, 1.0f);
    for (int i = 0; i < 3; ++i) SpawnParticle(kSpark03, o->Position, o->Angle, o->Light, 13, 1.0f);
    ExplodeEffectNearOwner(o);
}

// The stages overlap as life runs down from 18: sparks until 15, shock waves until 14, sprites
// until 5 and smoke from 5 on, with two lightning links on each tick.
void StepEnergyBurst(OBJECT* o) {
    const int life = EffectLifeTime(o);
    if (life >= 5) {
        const float shine[3] = {0.1f, 0.5f, 1.5f};
        const float pins[3] = {o->Light[0] * 0.3f, o->Light[1] * 0.3f, o->Light[2]};
        SpinningSpritePair(o, TEXTURE_SHINY04, 3.0f, 2.0f, shine, kSpinPerMs);
        PinLights(o, 4.0f, pins);
        CreateBillboardSprite(TEXTURE_THUNDER01, o->Position, 4.0f, o->Light, o, Spin(), 0);
    }
    if (life >= 15)
        for (int i = 0; i < 5; ++i) SpawnParticle(kSpark03, o->Position, o->Angle, o->Light, 20, 1.0f);
    if (life >= 14) {
        const float wave[3] = {0.4f, 0.3f, 1.0f};
        for (int i = 0; i < 2; ++i) SpawnParticle(kShockWave, o->Position, o->Angle, wave, 0, 0.3f);
    }
    const float link[3] = {0.2f, 0.2f, 1.0f};
    for (int i = 0; i < 2; ++i) SpawnCompanion(EFFECT_LIGHTNING, o->Position, o->Angle, link, 3, o);
    if (life < 6)
        for (int i = 0; i < 2; ++i) SpawnParticle(kSmoke01, o->Position, o->Angle, o->Light, 40, 1.0f);
    // Dimming comes after the drawing, so the first tick uses the full light. Parts that use
    // o->Light fade with it, while shine, wave and link keep their fixed colours.
    DimLight(o, 1.08f);
}

bool UpdateEnergyBall(OBJECT* o, int, const EffectTickLights&) {
    if (o->Skin == 0) StepEnergyBall(o);
    if (o->Skin == 1) StepEnergyBurst(o);
    return true;
}

// Three wide cracks of the given base size at the point, laid under the flames.
void FlameCracks(OBJECT* o, const float at[3], float base) {
    const float light[3] = {1.0f, 0.4f, 0.2f};
    // The random part added to the base gives the three overlapping cracks slightly different
    // sizes.
    for (int i = 0; i < 3; ++i) SpawnCompanion(EFFECT_WIDE_CRACK, at, o->Angle, light, 1, o, 0, base + 0.1f * RandomFloat(4));
}

// Spreads five ground marks 150 away from the centre, 72 degrees apart from the effect's own
// heading: with Angle[2] at 10 they lie at 10, 82, 154, 226 and 298.
void CreateCrater(OBJECT* o) {
    EffectLifeTime(o) = 12;
    const float hot[3] = {1.0f, 0.8f, 0.5f}, red[3] = {1.0f, 0.0f, 0.0f}, ground[3] = {1.0f, 0.2f, 0.05f};
    SpawnCompanion(EFFECT_HIT_RING, o->Position, o->Angle, hot, 1);
    SpawnCompanion(EFFECT_HIT_RING, o->Position, o->Angle, red, 1);
    for (int i = 0; i < 5; ++i) {
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(i * 72) + o->Angle[2]};
        const float arm[3] = {0.0f, 150.0f, 0.0f};
        float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
        AddTurned(turn, arm, p);
        SpawnCompanion(EFFECT_MAGIC_GROUND1, p, o->Angle, ground, 12);
    }
    // The falling ball lands only once it is below the ground, so its height cannot be used for
    // the cracks; they are laid 10 above the ground measured under it.
    const float floor[3] = {o->Position[0], o->Position[1], GroundUnder(o) + 10.0f};
    FlameCracks(o, floor, 1.0f);
}

// Speed 0 and gravity 1 are the starting values StepFallingFlame builds on, and the 280 is the
// height the ball hangs at until its release.
void CreateFlameBall(OBJECT* o) {
    switch (o->Skin) {
    case 0:
        EffectLifeTime(o) = 20;
        o->Position[2] += 280.0f;
        EffectSpeed(o) = 0.0f;
        EffectGravity(o) = 1.0f;
        break;
    case 1: CreateCrater(o); break;
    case 2:
        EffectLifeTime(o) = 15;
        FlameCracks(o, o->Position, 0.5f);
        break;
    default: break;
    }
}

// The ball drops once its caster's swing passes the release frame, or late in its life without one.
bool Released(const OBJECT* o) {
    // Life starts at 20, so a ball without an owner, or whose owner never passes the frame, drops
    // from life 14. The cast is needed because the accessor takes a non-const object; the value is
    // only read.
    return EffectLifeTime(const_cast<OBJECT*>(o)) < 15 || (o->Owner && o->Owner->AnimationFrame > kReleaseFrame);
}

bool StepFallingFlame(OBJECT* o) {
    if (Released(o)) {
        float* v = EffectVelocity(o);
        // Speed is used before it is raised, so the first downward velocities are 75, 76.1 and
        // 77.3. Only the velocity is written here, not the position.
        v[0] = 0.0f, v[1] = -20.0f, v[2] = -EffectSpeed(o) - 75.0f;
        EffectGravity(o) += 0.1f;
        EffectSpeed(o) += EffectGravity(o);
    }
    constexpr float k = 0.8f;
    const float rose[3] = {1.0f, 0.4f, 0.4f}, ember[3] = {1.0f, 0.2f, 0.2f}, core[3] = {1.0f, 0.3f, 0.3f};
    const float flare[3] = {1.0f, 0.2f, 0.1f}, bolt[3] = {1.0f, 0.7f, 0.4f}, hand[3] = {1.0f, 0.5f, 0.4f};
    SpinningSpritePair(o, TEXTURE_SHINY02, 3.2f, k * 3.0f, rose, kSpinPerMs);
    SpinningSpritePair(o, TEXTURE_MAGIC_GROUND1, k, k * 0.5f, ember, kSpinPerMs);
    PinLights(o, k * 2.0f, rose);
    SpawnParticle(kMagicGround, o->Position, o->Angle, core, 0, k);
    for (int i = 0; i < 11; ++i) {
        const float size = RandomFloat(80, 32) * 0.01f;
        float p[3];
        JitteredPoint(o, 35, 35, 35, p);
        CreateBillboardSprite(TEXTURE_FLARE01, p, 2.2f, flare, o, 0.0f, 0);
        if (Random() % 3 == 0) SpawnParticle(MegaLightning(), p, o->Angle, bolt, 0, size);
    }
    // Adds up to two bolts near random bones of the owner, numbered 0 to 40. A bone that BoneOf
    // cannot give is left out, and without an owner the loop does not start.
    for (int i = 0; i < 2 && o->Owner; ++i) {
        const float size = RandomFloat(60, 22) * 0.01f;
        const float offset[3] = {RandomFloat(30, -15), RandomFloat(30, -15), RandomFloat(30, -15)};
        float p[3];
        if (BoneOf(o->Owner, Random() % 41, p, offset)) SpawnParticle(MegaLightning(), p, o->Angle, hand, 0, size);
    }
    // A ball level with the ground still counts as falling; it must be below it to burst.
    if (GroundUnder(o) <= o->Position[2]) return true;
    // The crater has to be spawned before the removal because it takes position, angle and light
    // from this ball. The false returned after it marks the one path on which the effect has been
    // removed.
    SpawnCompanion(kFlameBall, o->Position, o->Angle, o->Light, 1, o);
    RemoveEffect(o);
    return false;
}

void StepCrater(OBJECT* o) {
    const float bolt[3] = {1.0f, 0.7f, 0.4f}, red[3] = {1.0f, 0.0f, 0.0f};
    for (int i = 0; i < 11; ++i) {
        const float size = RandomFloat(80, 32) * 0.01f;
        float p[3];
        JitteredPoint(o, 35, 35, 35, p);
        SpawnParticle(MegaLightning(), p, o->Angle, bolt, 0, size);
    }
    // These six bolts land at random headings and distances around the crater, so each takes the
    // terrain height at its own point and follows slopes.
    for (int i = 0; i < 6; ++i) {
        const float size = RandomFloat(60, 22) * 0.01f;
        const float arm[3] = {0.0f, RandomFloat(400), 0.0f};
        const float turn[3] = {0.0f, 0.0f, RandomFloat(360) + o->Angle[2]};
        float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
        AddTurned(turn, arm, p);
        p[2] = GetTerrainHeight(p[0], p[1]) + 20.0f;
        SpawnParticle(MegaLightning(), p, o->Angle, red, 0, size);
    }
    const float g[3] = {o->Position[0], o->Position[1], GroundUnder(o) + 10.0f};
    for (int i = 0; i < 2; ++i) SpawnParticle(kSmoke01, g, o->Angle, red, 58, 1.0f);
    if (Random() % 2 == 0) SpawnParticle(kSmoke01, g, o->Angle, red, 54, 2.8f);
    SpawnCompanion(RandomStone(), g, o->Angle, red, 13, o);
}

void StepBurningBody(OBJECT* o) {
    OBJECT* body = o->Owner;
    // Bones can be read only with a body, its bone transforms and its model; if one is missing,
    // the whole step ends, smoke included.
    BmdModel* model = body && body->BoneTransform ? GetModel(body->Type) : nullptr;
    if (!model) return;
    const float glow[3] = {0.8f, 0.0f, 0.0f}, bolt[3] = {1.0f, 0.8f, 0.4f}, red[3] = {1.0f, 0.0f, 0.0f};
    // The chances count per bone and tick, so bodies with more bones burn more: 60 bones give on
    // average one flare and twelve bolts a tick.
    for (int bone = 0; bone < model->BoneCount && bone < MAX_BONES; ++bone) {
        float p[3];
        if (!BoneOf(body, bone, p)) continue;
        if (Random() % 60 == 0) SpawnParticle(kFlare01, p, o->Angle, glow, 5, RandomFloat(20, -10) * 0.1f + 5.0f);
        if (Random() % 5 == 0) {
            // Drawing the type in its own statement fixes it before the size; as two arguments of
            // one call, C++ would leave their order open.
            const int texture = MegaLightning();
            SpawnParticle(texture, p, o->Angle, bolt, 0, RandomFloat(70, 22) * 0.01f);
        }
    }
    SpawnParticle(kSmoke01, o->Position, o->Angle, red, 58, 1.0f);
    if (Random() % 4 == 0) SpawnParticle(kSmoke01, o->Position, o->Angle, red, 54, 2.8f);
}

bool UpdateFlameBall(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    // The result has to be passed on, since this stage may have removed the effect; the other
    // stages leave it in place.
    case 0: return StepFallingFlame(o);
    case 1: StepCrater(o); break;
    case 2: StepBurningBody(o); break;
    default: break;
    }
    return true;
}

}  // namespace

void RegisterEnergyFlameBalls() {
    RegisterEffectTypeBody(kEnergyBall, CreateEnergyBall, UpdateEnergyBall);
    RegisterEffectTypeBody(kFlameBall, CreateFlameBall, UpdateFlameBall);
}
