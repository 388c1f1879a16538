// Warp portals on world objects, the temple event's relic, shield and roof on their carriers, and the
// stones that fall from the ceiling or shatter on the ground of event worlds.
#include "effects/world/warp_relics.h"

#include <cmath>

#include "assets/bmd_model.h"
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
#include "effects/particles/particle_pool.h"

namespace {

// Supplies the set-up and per-tick functions that RegisterWarpRelics binds to the portal, carried
// and falling-stone types. Set-up fills an effect's random scale, life and motion fields, and the
// matching update reads them back, so the two of a pair must agree on what each field holds. An
// update returns true while the effect goes on, and false right after it has removed it. A stone
// of skin 2 ends by shattering into further stones of the same type, which take the skin 3 path.
constexpr int kWarpFirst = 373, kWarpLast = 378;
constexpr int kSmoke01 = 32101;
// Long enough to outlast any session.
constexpr int kForever = 16777215, kCarried = 9999999, kCarriedRenewal = 999999;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// The three draws go into locals first because C++ leaves the evaluation order of arguments open;
// this way x, y and z take the random sequence in a fixed order.
void RandomAngles(OBJECT* o) {
    const float x = RandomHeading();
    const float y = RandomHeading();
    const float z = RandomHeading();
    SetVector(o->Angle, x, y, z);
}

void CreateWarp(OBJECT* o) {
    EffectLifeTime(o) = kForever;
    o->BlendMesh = -2;
    if (o->Type == 375 || o->Type == 378) {
        o->Scale = 0.6f;
        return;
    }
    o->Scale = RandomFloat(50) / 100.0f + 1.3f;
    // For portals this field is extra spin, not a fall: UpdateWarp adds it to the turn about
    // Angle[1]. A draw of 25 gives 2.5, so skin 0 turns 6.5 a tick. Types 375 and 378 returned
    // above and keep the values they came with.
    EffectGravity(o) = RandomFloat(80) / 10.0f;
    EffectSpeed(o) = RandomFloat(100) / 1000.0f + 0.01f;
}

bool UpdateWarp(OBJECT* o, int, const EffectTickLights&) {
    const float t = g_fWorldTime;
    if (o->Skin == 0) {
        // Three different rates keep the channels out of step, so the tint drifts; each swings
        // between -0.19 and 0.21.
        SetVector(o->Light, std::sin(t * 0.0011f) * 0.2f + 0.01f, std::sin(t * 0.0017f) * 0.2f + 0.01f,
                  std::sin(t * 0.0013f) * 0.2f + 0.01f);
        o->Angle[1] += 4.0f + EffectGravity(o);
    } else if (o->Skin == 1) {
        const float s = std::sin(t * 0.0011f) * 0.05f;
        SetVector(o->Light, s, 0.2f + s, 0.1f + s);
        o->Angle[1] += 2.0f + EffectGravity(o);
    }
    return true;
}

void CreateCarried(OBJECT* o) { EffectLifeTime(o) = kCarried; }

// The carried model's own extra step at a third of its speed.
void StepOwnModel(OBJECT* o) {
    if (BmdModel* model = GetModel(o->Type))
        model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) / 3.0f);
}

bool UpdateCarried(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    // The owner is read through all the cases below, so a lost or dead one must end the effect
    // here.
    if (!owner || !owner->Live) {
        RemoveEffect(o);
        return false;
    }
    // Refilling the count before it runs out ties the effect's end to its owner, not to time.
    if (EffectLifeTime(o) < 10) EffectLifeTime(o) = kCarriedRenewal;
    VectorCopy(kWhite, o->Light);
    switch (o->Type) {
    case EFFECT_RELIC: {
        const float held[3] = {70.0f, 0.0f, 0.0f};
        BoneOrPosition(owner, 20, o->Position, held);
        break;
    }
    case EFFECT_CARRIED_SHIELD: {
        const float worn[3] = {-23.0f, 0.0f, 0.0f};
        BoneOrPosition(owner, 1, o->Position, worn);
        VectorCopy(owner->Angle, o->Angle);
        o->Alpha = 0.3f;
        o->Scale = 1.0f;
        SetRecordVector(GetModel(o->Type), o->Light[0], o->Light[1], o->Light[2]);
        // Asked for on every tick the shield is worn, at the owner's position and not at the bone
        // that holds the shield.
        SpawnCompanion(EFFECT_SHOCK_WAVE, owner->Position, o->Angle, o->Light, 10, owner);
        break;
    }
    default:
        VectorCopy(owner->Position, o->Position);
        VectorCopy(owner->Angle, o->Angle);
        o->Alpha = 0.6f;
        o->Scale = 1.0f;
        break;
    }
    StepOwnModel(o);
    return true;
}

void CreateFallingStone(OBJECT* o) {
    switch (o->Skin) {
    case 0:
    case 1:
        EffectLifeTime(o) = Random() % 5 + 100;
        // The scale that came with the effect is an input here: a twentieth of it is added to the
        // random size.
        o->Scale = (o->Skin == 0 ? RandomFloat(20, 5) * 0.005f : RandomFloat(10, 5) * 0.02f) + o->Scale * 0.05f;
        RandomAngles(o);
        o->Position[0] += RandomFloat(100, -50);
        o->Position[1] += RandomFloat(100, -50);
        EffectGravity(o) = RandomFloat(10, 10) * 0.5f;
        break;
    case 2:
        EffectLifeTime(o) = 100;
        o->Scale += RandomFloat(20, 5) * 0.05f;
        RandomAngles(o);
        // Uses the scale just enlarged above, so bigger stones start to fall faster.
        EffectGravity(o) = RandomFloat(20, 40) * 0.5f + o->Scale * 2.0f;
        break;
    case 3: {
        EffectLifeTime(o) = Random() % 5 + 15;
        EffectGravity(o) = RandomFloat(3, 3);
        o->Angle[2] = RandomHeading();
        float* drift = EffectSecondAngle(o);
        // The sideways push is turned by the random heading and added to a zeroed drift; the lift
        // of 25 comes after the turn, so it stays straight up.
        const float out[3] = {0.0f, RandomFloat(60, 30) * 0.1f, 0.0f};
        SetVector(drift, 0.0f, 0.0f, 0.0f);
        AddTurned(o->Angle, out, drift);
        drift[2] += 25.0f;
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        break;
    }
    default: break;
    }
}

// Must run before the stone is removed, since it reads its position, angles, light and scale. A
// stone of scale 2 gives two or three pieces of about 0.63 to 0.86.
void Shatter(OBJECT* o) {
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    SpawnParticle(kSmoke01, o->Position, o->Angle, grey, 11, RandomFloat(20, 30) * 0.02f);
    const int pieces = Random() % 2 + 2;
    for (int i = 0; i < pieces; ++i)
        SpawnCompanion(EFFECT_FALLING_STONE, o->Position, o->Angle, o->Light, 3, nullptr, -1,
                       RandomFloat(10) / 40.0f + 0.03f + o->Scale * 0.3f);
}

bool UpdateFallingStone(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0:
    case 1:
        o->Position[2] -= EffectGravity(o);
        EffectGravity(o) += 0.1f;
        for (float& a : o->Angle) a += 0.5f;
        return true;
    case 2:
        o->Position[2] -= EffectGravity(o);
        EffectGravity(o) += 0.1f;
        // A stone exactly level with the ground falls on for one more tick.
        if (!(GroundUnder(o) > o->Position[2])) return true;
        Shatter(o);
        RemoveEffect(o);
        return false;
    case 3: {
        float* drift = EffectSecondAngle(o);
        const float life = static_cast<float>(EffectLifeTime(o));
        drift[2] -= EffectGravity(o);
        for (int c = 0; c < 3; ++c) o->Position[c] += drift[c];
        o->Angle[0] += life * 0.5f;
        o->Angle[1] += life * 0.5f;
        const float ground = GroundUnder(o);
        if (ground >= o->Position[2]) {
            o->Position[2] = ground;
            drift[0] *= 0.6f, drift[1] *= 0.6f;
            // The bounce adds the life left, so it weakens with age: a drift of -9 becomes 3 with
            // 12 ticks left, but -7 with 2 left, which the next line stops at 0.
            drift[2] += life;
            if (drift[2] < 0.5f) drift[2] = 0.0f;
            o->Alpha -= 0.15f;
            for (float& c : o->Light) c /= 1.08f;
        }
        return true;
    }
    default: return true;
    }
}

}  // namespace

void RegisterWarpRelics() {
    for (int type = kWarpFirst; type <= kWarpLast; ++type) RegisterEffectTypeBody(type, CreateWarp, UpdateWarp);
    for (int type : {EFFECT_RELIC, EFFECT_CARRIED_SHIELD, EFFECT_ROOF}) RegisterEffectTypeBody(type, CreateCarried, UpdateCarried);
    RegisterEffectTypeBody(EFFECT_FALLING_STONE, CreateFallingStone, UpdateFallingStone);
}
