// The monk class's volcanoes under struck characters with their stones and sparks, and the phoenix shot
// with its flying wind spins.
#include "effects/skills/monk_volcano.h"

#include "assets/bmd_model.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/effect_type_numbers.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_queries.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/ribbons/ribbon_pool.h"
#include "world/terrain_queries.h"

namespace {

// Seven effect types are set up and stepped here, with their state kept in the effect's own OBJECT
// fields. One chain runs from a waiting volcano to an erupting one, which throws stones when it is
// created and again near its end. The other runs from the phoenix shot to flying spins and then to
// small spins. One-off bursts test the life for an exact value as it runs down, so a life that
// skips a value skips its burst. The chains lean on the owner: the spins belong to the shot's
// owner, not to the shot, and take their target from it.
constexpr int kStruckSparks = 599, kVolcano = 601, kVolcanoStone = 602, kPhoenixShot = 603;
constexpr int kSmallSpin = 604, kOwnerSpin = 605, kFlyingSpin = 606;
constexpr int kPhoenixRibbon = 32490, kSpark02 = 32048;
constexpr int kPhoenixAction = 254;
// The volcano's fountain stops once it would reach above this height.
constexpr float kFountainTop = 400.0f;

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const int kEmbers[3] = {0, 4, 0};

void ScaleLight(OBJECT* o, float k) {
    for (float& c : o->Light) c *= k;
}

void CreateStruckSparks(OBJECT* o) {
    EffectLifeTime(o) = 100;
    // Not yet through the renderer's view test: counted as seen until the first draw decides.
    o->Visible = 1;
}

// Emits fire from a random bone of the owner while the effect is visible and the owner lives.
// Sub-type 1 only pauses while the owner's extra word is negative; the effect stays alive and can
// resume.
bool UpdateStruckSparks(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!o->Visible || !owner || !owner->Live) return EndEffect(o);
    if (o->Skin == 1 && EffectExtraWord(owner) < 0) return true;
    const BmdModel* model = GetModel(owner->Type);
    // The last bone is left out of the draw. The test for two bones keeps the divisor above zero:
    // with one bone it would be Random() % 0. A missing model also falls back to bone 0.
    const int bone = model && model->BoneCount >= 2 ? Random() % (model->BoneCount - 1) : 0;
    BoneOrPosition(owner, bone, o->Position);
    const float size = RandomFloat(5, 5) * o->Scale * 0.1f;
    for (int i = 0; i < 3; ++i) SpawnFireTriple(o->Position, o->Angle, kWhite, kEmbers, size);
    return true;
}

// Sub-type 1 is the eruption itself. Sub-types 2 and 3 are only timers, waiting 20 to 29 or 30 to
// 49 ticks of life before UpdateVolcano replaces them with a sub-type 1.
void CreateVolcano(OBJECT* o) {
    switch (o->Skin) {
    case 1:
        o->Position[2] = GroundUnder(o);
        SetActionPlaySpeed(kVolcano, 0, 0.1f);
        EffectLifeTime(o) = 100;
        EffectSpeed(o) = 0.6f;
        for (int i = 0; i < 4; ++i) SpawnCompanion(kVolcanoStone, o->Position, o->Angle, kWhite, 1, o, -1, 1.0f);
        SpawnCompanion(EFFECT_RED_FLARE, o->Position, o->Angle, kWhite, 3, o, -1, 3.0f);
        break;
    case 2: EffectLifeTime(o) = Random() % 10 + 20; break;
    case 3: EffectLifeTime(o) = Random() % 20 + 30; break;
    default: break;
    }
}

// Raises the fire as the life runs down. At life 80 the first term is zero and the fire stands 20
// above the base, the sub-type's share; at life 30 the first term is 50 times the random factor.
bool UpdateVolcanoFountain(OBJECT* o) {
    const int life = EffectLifeTime(o);
    float p[3] = {o->Position[0], o->Position[1], o->Position[2]};
    p[2] += static_cast<float>(80 - life) * (RandomFloat(5) * 0.1f + 0.9f) + static_cast<float>(o->Skin * 20);
    // The limit is compared with the world height, not the height above the ground. This return
    // also passes over the burst, the fades and the terrain light below for the tick.
    if (p[2] > kFountainTop) return true;
    static const int kFountain[3] = {6, 9, 6};
    SpawnFireTriple(p, o->Angle, kWhite, kFountain, RandomFloat(5, 8) * o->Scale * 0.19f);
    if (life == 10) {
        for (int i = 0; i < 4; ++i) SpawnCompanion(kVolcanoStone, o->Position, o->Angle, kWhite, 0, o, -1, 1.0f);
        const float red[3] = {1.0f, 0.1f, 0.0f};
        SpawnCompanion(EFFECT_GROUND_WAVE, o->Position, o->Angle, red, 2, o, -1, 1.0f);
    }
    // Alpha is set from the life, not reduced step by step: 1.9 at life 19, 1.0 at 10 and 0.5 at
    // 5, so it drops below full only in the last ten ticks. The mesh light is already down to 0.87
    // at life 29.
    if (life < 20) o->Alpha = static_cast<float>(life) * 0.1f;
    if (life < 30) o->BlendMeshLight = static_cast<float>(life) * 0.03f;
    const float c = RandomFloat(5) * 0.01f;
    LightTerrainAt(o, c + 1.0f, c + 0.4f, c + 0.4f, 1);
    return true;
}

bool UpdateVolcano(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 1: return UpdateVolcanoFountain(o);
    case 2:
    case 3:
        if (!o->Owner || !o->Owner->Live) return EndEffect(o);
        // The timer waits far down at -100. The volcano it spawns starts from this position, and
        // CreateVolcano lifts it back to the ground.
        o->Position[2] = -100.0f;
        if (EffectLifeTime(o) == 2) {
            SpawnCompanion(kVolcano, o->Position, o->Angle, o->Light, 1, o, -1, 1.0f);
            return EndEffect(o);
        }
        return true;
    default: return true;
    }
}

// The second-angle field serves as the stone's flight per tick: outward along a random heading,
// plus 25 upwards. The velocity field is cleared because the ground test in UpdateVolcanoStone
// adds its height to the position.
void CreateVolcanoStone(OBJECT* o) {
    o->Scale += RandomFloat(20, 5) * 0.06f;
    float* velocity = EffectVelocity(o);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    EffectLifeTime(o) = Random() % 10 + 30;
    EffectGravity(o) = static_cast<float>(2 + Random() % 2);
    o->Angle[2] = RandomHeading();
    float* flight = EffectSecondAngle(o);
    const float out[3] = {0.0f, RandomFloat(128, 64) * 0.1f, 0.0f};
    flight[0] = flight[1] = flight[2] = 0.0f;
    AddTurned(o->Angle, out, flight);
    flight[2] += 25.0f;
}

bool UpdateVolcanoStone(OBJECT* o, int, const EffectTickLights&) {
    float* flight = EffectSecondAngle(o);
    const float life = static_cast<float>(EffectLifeTime(o));
    flight[2] -= EffectGravity(o);
    for (int c = 0; c < 3; ++c) o->Position[c] += flight[c];
    o->Angle[0] += life * 0.3f;
    o->Angle[1] += life * 0.3f;
    const float ground = GroundUnder(o);
    // On contact the remaining life is added to the vertical flight, so bounces weaken with age.
    // Falling at -20 with life 30 gives a rebound of 10; with life 10 the sum is -10 and is set to
    // zero. Each contact also costs 0.05 of alpha, so a stone at rest fades out.
    if (o->Position[2] + EffectVelocity(o)[2] <= ground) {
        o->Position[2] = ground;
        flight[0] *= 0.6f, flight[1] *= 0.6f;
        flight[2] += life;
        if (flight[2] < 0.5f) flight[2] = 0.0f;
        o->Alpha -= 0.05f;
    }
    o->Scale -= 0.03f;
    SpawnFireTriple(o->Position, o->Angle, kWhite, kEmbers, RandomFloat(5, 5) * o->Scale * 0.1f);
    return true;
}

// The owner check comes first because the lines after it read the owner's action speed and extra
// word. Clearing Live drops the shot before it has done anything.
void CreatePhoenixShot(OBJECT* o) {
    if (!o->Owner || o->Owner->Type < 0) {
        o->Live = 0;
        return;
    }
    EffectLifeTime(o) = 70;
    const float speed = 3.0f * OwnerActionSpeed(o, kPhoenixAction);
    SetActionPlaySpeed(kPhoenixShot, 0, speed);
    EffectSpeed(o) = speed;
    o->Angle[2] -= 90.0f;
    EffectExtraWord(o) = EffectExtraWord(o->Owner);
}

bool UpdatePhoenixShot(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    // The owner's current extra word is tested, not the copy taken at creation, so the shot stops
    // as soon as the owner's value turns to -1.
    if (!owner || !owner->Live || EffectExtraWord(owner) == -1) return EndEffect(o);
    const int life = EffectLifeTime(o);
    const OBJECT* target = AttackTargetOf(o);
    // 70 is the life given by CreatePhoenixShot, so the ribbons have a single chance; with no
    // target on that tick they are left out, while the spins at life 63 still follow.
    if (life == 70 && target) {
        const float angle[3] = {0.0f, 0.0f,
                                CalcAngle(owner->Position[0], owner->Position[1], target->Position[0],
                                          target->Position[1])};
        for (int sub = 0; sub < 2; ++sub)
            SpawnRibbon(kPhoenixRibbon, owner->Position, owner->Position, angle, sub, o, 60.0f, -1, 0, 0, -1, o->Light,
                        -1);
    }
    // The spins are given the shot's owner as theirs, so they can outlast the shot and
    // CreateFlyingSpin can find the target through it.
    if (life == 63)
        for (int sub = 0; sub < 3; ++sub)
            SpawnCompanion(kFlyingSpin, owner->Position, owner->Angle, kWhite, sub, owner, -1, 0.8f);
    return true;
}

void CreateSmallSpin(OBJECT* o) {
    EffectLifeTime(o) = 40;
    o->AnimationFrame = 0.0f;
    o->Angle[2] = 0.0f;
}

void CreateOwnerSpin(OBJECT* o) {
    SetActionPlaySpeed(kOwnerSpin, 0, 0.2f);
    EffectSpeed(o) = 0.2f;
    EffectLifeTime(o) = 40;
}

bool UpdateOwnerSpin(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner || EffectExtraWord(owner) < 0) return EndEffect(o);
    // Sub-types 1 and 2 hold a fixed world height; the others follow the owner's height, 100 above
    // its base.
    o->Position[2] = o->Skin == 1 ? 300.0f : o->Skin == 2 ? 20.0f : owner->Position[2] + 100.0f;
    o->Scale += 0.02f;
    ScaleLight(o, 0.8f);
    if (BmdModel* model = GetModel(o->Type)) {
        // The model is looked up by type and so is shared, which is why this object's action is
        // set on it before its animation is advanced.
        model->CurrentAction = o->CurrentAction;
        model->PlayAnimation(&o->AnimationFrame, &o->PriorAnimationFrame, &o->PriorAction, EffectSpeed(o) / 5.0f);
    }
    return true;
}

// Needs a target at creation, since the direction is fixed here once as a unit vector and not
// corrected in flight.
void CreateFlyingSpin(OBJECT* o) {
    VectorCopy(kWhite, o->Light);
    EffectLifeTime(o) = 50;
    const OBJECT* target = o->Owner ? AttackTargetOf(o->Owner) : nullptr;
    if (!target) {
        o->Live = 0;
        return;
    }
    float* velocity = EffectVelocity(o);
    for (int c = 0; c < 3; ++c) velocity[c] = target->Position[c] - o->Position[c];
    VectorNormalize(velocity);
    o->Angle[2] = o->Skin == 1 ? 45.0f : o->Skin == 2 ? 90.0f : 0.0f;
}

bool UpdateFlyingSpin(OBJECT* o, int, const EffectTickLights&) {
    OBJECT* owner = o->Owner;
    if (!owner) return EndEffect(o);
    const int life = EffectLifeTime(o);
    // Flight phase, above life 30. A spin of sub-type 1 or 2 that still finds a target jumps to
    // life 30 after one such tick and goes on to rise; sub-type 0 stays here for the whole phase
    // and throws sparks around the target each tick.
    if (life > 30) {
        if (EffectExtraWord(owner) == -1) return EndEffect(o);
        const float* velocity = EffectVelocity(o);
        o->Position[0] += static_cast<float>(75 - 2 * life) * velocity[0];
        o->Position[1] += static_cast<float>(125 - 2 * life) * velocity[1];
        o->Position[2] += velocity[2];
        o->Angle[2] -= 70.0f;
        ScaleLight(o, 0.95f);
        const OBJECT* target = AttackTargetOf(owner);
        if (!target) return true;
        if (o->Skin != 0) EffectLifeTime(o) = 30;
        const float p[3] = {target->Position[0] + RandomFloat(150, -75), target->Position[1] + RandomFloat(150, -75),
                            owner->Position[2] + 100.0f + RandomFloat(130, 30)};
        for (int i = 0; i < 7; ++i) SpawnParticle(kSpark02, p, o->Angle, kWhite, 14, 10.0f);
        return true;
    }
    // Rising phase, up to 100 a tick. The owner's extra word is no longer tested here, so a change
    // to -1 does not cut it short.
    o->Scale += 0.04f;
    o->Angle[2] -= 10.0f;
    o->Position[2] += 100.0f;
    ScaleLight(o, 0.85f);
    if (life == 25 || life == 20 || life == 15) {
        const float amber[3] = {0.9f, 0.4f, 0.2f};
        for (int i = 0; i < 3; ++i) SpawnCompanion(kSmallSpin, o->Position, owner->Angle, amber, 0, owner, -1, 0.1f);
    }
    return true;
}

}  // namespace

void RegisterMonkVolcano() {
    RegisterEffectTypeBody(kStruckSparks, CreateStruckSparks, UpdateStruckSparks);
    RegisterEffectTypeBody(kVolcano, CreateVolcano, UpdateVolcano);
    RegisterEffectTypeBody(kVolcanoStone, CreateVolcanoStone, UpdateVolcanoStone);
    RegisterEffectTypeBody(kPhoenixShot, CreatePhoenixShot, UpdatePhoenixShot);
    // Registered without a step, so nothing in this file moves or fades a small spin after its
    // set-up.
    RegisterEffectTypeBody(kSmallSpin, CreateSmallSpin, nullptr);
    RegisterEffectTypeBody(kOwnerSpin, CreateOwnerSpin, UpdateOwnerSpin);
    RegisterEffectTypeBody(kFlyingSpin, CreateFlyingSpin, UpdateFlyingSpin);
}
