// The umbrella event's coin rain and its ring controller, slime chips, the shield of a buff and the
// wolf's heads that burst from a monk.
#include "effects/skills/coin_rain_chips.h"

#include <cmath>

#include "core/math_3d.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/world/shattered_bodies.h"
#include "world/terrain_queries.h"

namespace {

// Set-up and step functions for these effects are bound to their type numbers by
// RegisterCoinRainAndChips. Two of the types act as controllers: the ring flash releases rings at
// fixed lives, and wolf head sub-type 0 releases ribbons and further heads of its own type. Coins
// and slime chips run their own small fall and bounce against the terrain height, while the shield
// follows a bone of its owner.
constexpr int kRingFlash = 548, kCoin = 549, kWolfHead = 582;
constexpr int kPinLights = 32374;
constexpr int kShieldBone = 18, kHeadBone = 27, kHowlAction = 247;

// Gives 0 to n - 1 for a non-negative draw; n must not be 0.
int R(int n) { return Random() % n; }

void CreateRingFlash(OBJECT* o) {
    if (o->Skin == 0) EffectLifeTime(o) = 30;
}

bool UpdateRingFlash(OBJECT* o, int, const EffectTickLights&) {
    const int life = EffectLifeTime(o);
    // Rings appear at lives 28, 18 and 8, ten ticks apart. The tests are for equality, so they
    // rely on life passing through these exact values.
    if (o->Skin != 0 || !o->Owner || (life != 28 && life != 18 && life != 8)) return true;
    const float pink[3] = {1.0f, 0.2f, 0.5f};
    SpawnCompanion(EFFECT_GRADATION_RING, o->Owner->Position, o->Angle, pink, 0, o->Owner, 0, 1.2f);
    return true;
}

// EffectGravity is the upward speed, 10 to 19 at the start. The small drift is turned by the
// random angle, so coins scatter in different directions, and the height is taken from the
// terrain, whatever height was passed in.
void CreateCoin(OBJECT* o) {
    EffectLifeTime(o) = 50 + R(10);
    o->Scale = 2.0f + (R(10) - 5) * 0.2f;
    for (float& a : o->Angle) a = static_cast<float>(R(360));
    EffectGravity(o) = static_cast<float>(10 + R(10));
    const float vx = (R(10) - 5) * 0.1f * 1.2f;
    const float vy = (R(60) - 30) * 0.1f * 1.2f;
    const float v[3] = {vx, vy, 0.0f};
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    AddTurned(o->Angle, v, EffectVelocity(o));
    o->Position[2] = GetTerrainHeight(o->Position[0], o->Position[1]) + 100.0f;
}

bool UpdateCoin(OBJECT* o, int, const EffectTickLights&) {
    o->Angle[0] += 10.0f;
    const float* v = EffectVelocity(o);
    o->Position[0] += v[0] * 2.2f;
    o->Position[1] += v[1] * 2.2f;
    o->Position[2] += EffectGravity(o) * 1.5f;
    EffectGravity(o) -= 1.5f;
    const float ground = GetTerrainHeight(o->Position[0], o->Position[1]);
    if (o->Position[2] < ground) {
        o->Position[2] = ground;
        // A coin landing at -20 leaves again at 6. Each contact also costs two extra ticks of
        // life, so coins that lie hopping on the ground vanish sooner than those in the air.
        EffectGravity(o) = -EffectGravity(o) * 0.3f;
        EffectLifeTime(o) -= 2;
    }
    return true;
}

// EffectSecondAngle isn't an angle here but the movement per tick in world axes. Its upward part
// is set after the throw so that this value, 35 to 39, is the one that counts. Skin is overwritten
// with 0 or 1 to choose the direction of spin.
void CreateSlimeChip(OBJECT* o) {
    EffectLifeTime(o) = 30 + R(10);
    o->Scale = 0.1f + R(7) * 0.1f;
    EffectSpeed(o) = 0.0f;
    SetEffectTargetKey(o, -1);
    EffectGravity(o) = 4.0f;
    ThrowInRandomHeading(o, 64, 48, 0.1f, 0.0f);
    EffectSecondAngle(o)[2] = static_cast<float>(35 + R(5));
    o->Skin = R(2);
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    o->Angle[0] = static_cast<float>(R(360));
    o->Angle[1] = static_cast<float>(R(360));
}

bool UpdateSlimeChip(OBJECT* o, int, const EffectTickLights&) {
    float* t = EffectSecondAngle(o);
    t[2] -= EffectGravity(o);
    VectorAdd(o->Position, t, o->Position);
    const float floor = GetTerrainHeight(o->Position[0], o->Position[1]) + 20.0f;
    const float life = static_cast<float>(EffectLifeTime(o));
    if (life < 10.0f)
        for (float& l : o->Light) l *= 0.8f;
    // In the air the chip pulses with the world clock, so chips pulse together. EffectVelocity was
    // cleared at set-up and adds nothing to the height.
    if (floor < o->Position[2] + EffectVelocity(o)[2]) {
        o->Scale += 0.1f * std::sin(0.015f * g_fWorldTime);
    } else {
        o->Position[2] = floor;
        t[0] *= 0.8f;
        t[1] *= 0.8f;
        // The bounce depends on remaining life: a fall of -35 at life 30 gives 13, but at life 17
        // gives -7.8, which becomes 0. The hops therefore get weaker as the chip ages.
        t[2] += life * 1.6f;
        if (t[2] < 5.0f) t[2] = 0.0f;
    }
    const float turn = (o->Skin == 0 ? 1.0f : -1.0f) * life * 0.35f;
    o->Angle[0] += turn;
    o->Angle[1] += turn;
    return true;
}

void CreateShield(OBJECT* o) {
    EffectLifeTime(o) = 1000;
    o->Scale = 1.0f;
}

bool UpdateShield(OBJECT* o, int, const EffectTickLights&) {
    if (o->Owner && BoneOf(o->Owner, kShieldBone, o->Position)) o->Position[2] -= 30.0f;
    // Life is refilled on each step, so the shield doesn't run out while it is being stepped;
    // something else has to end it.
    EffectLifeTime(o) = 100;
    return true;
}

// Sub-type 0 lasts as long as the owner's action needs: a speed of 0.5 gives 20 ticks, and a speed
// of 0 gives 1 instead of dividing by zero. Sub-types 1 and 2 are heads that fly off for 2 to 5
// ticks.
void CreateWolfHead(OBJECT* o) {
    if (o->Owner) BoneOf(o->Owner, kHeadBone, o->Position);
    switch (o->Skin) {
    case 0: {
        const float speed = OwnerActionSpeed(o, kHowlAction);
        EffectLifeTime(o) = speed > 0.0f ? static_cast<int>(10.0f / speed) : 1;
        o->Scale = 1.0f;
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        break;
    }
    case 1:
        o->Scale = 1.2f + R(5) * 0.1f;
        EffectLifeTime(o) = 2 + R(2);
        EffectSpeed(o) = 0.1f;
        SetVector(EffectVelocity(o), 0.0f, -50.0f, 0.0f);
        break;
    case 2:
        o->Scale = 0.8f + R(3) * 0.1f;
        EffectLifeTime(o) = 3 + R(3);
        EffectSpeed(o) = 0.1f;
        SetVector(EffectVelocity(o), 0.0f, -40.0f, 0.0f);
        o->Angle[2] += static_cast<float>(R(10) - 5);
        break;
    default: break;
    }
}

// The caster shakes for the time of the calls; the ribbons and heads keep the shaken angle.
void HowlBurst(OBJECT* o, OBJECT* owner) {
    const float a0z = owner->Angle[2], a0x = owner->Angle[0];
    const int k = R(6);
    const int m = 7 + R(3);
    // k picks both the strength (1, 3 or 5 times m) and the side. With k = 4 and m = 8 the owner
    // turns by +24; the full range is 7 to 45 degrees.
    const float amount = static_cast<float>(((k % 3) * 2 + 1) * m);
    owner->Angle[2] = k < 3 ? a0z - amount : a0z + amount;
    const int j = R(3);
    if (j == 1) owner->Angle[0] = a0x + amount;
    if (j == 2) owner->Angle[0] = a0x - amount;
    for (int i = 0; i < 3; ++i) {
        float p[3];
        // The bone is read anew on each pass because p is then jittered for the ribbon, while the
        // effect itself stays on the bone.
        BoneOrPosition(owner, kHeadBone, p);
        VectorCopy(p, o->Position);
        o->Scale = 1.5f;
        p[1] += static_cast<float>(R(20) - 10);
        p[2] += static_cast<float>(6 + R(28));
        SpawnRibbon(kPinLights, p, p, owner->Angle, 0, owner, 5.0f);
    }
    for (int sub : {1, 2}) SpawnEffect(kWolfHead, owner->Position, owner->Angle, owner->Light, sub, owner);
    owner->Angle[2] = a0z;
    owner->Angle[0] = a0x;
}

// Bursts stop at life 2. The heads take the default branch, so they never burst in turn and the
// spawning can't run away.
bool UpdateWolfHead(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner) return true;
    switch (o->Skin) {
    case 0:
        o->BlendMeshLight = EffectLifeTime(o) / 20.0f;
        o->Alpha = o->BlendMeshLight;
        if (EffectLifeTime(o) > 2) HowlBurst(o, owner);
        return true;
    // The heads it sends out (sub-types 1 and 2) leave the caster's animation to its action.
    default: return true;
    }
}

}  // namespace

void RegisterCoinRainAndChips() {
    RegisterEffectTypeBody(kRingFlash, CreateRingFlash, UpdateRingFlash);
    RegisterEffectTypeBody(kCoin, CreateCoin, UpdateCoin);
    RegisterEffectTypeBody(EFFECT_SLIME_CHIP, CreateSlimeChip, UpdateSlimeChip);
    RegisterEffectTypeBody(EFFECT_CHIP_SHIELD, CreateShield, UpdateShield);
    RegisterEffectTypeBody(kWolfHead, CreateWolfHead, UpdateWolfHead);
}
