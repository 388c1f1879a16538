// Falling ice and its shards, the pieces of broken gates and of the gargoyle statue, the statue's ruin
// and the arm a world object flings.
#include "data/effect_type_numbers.h"
#include "effects/world/ice_stones_statues.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/skill_models.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/effect_family_helpers.h"
#include "effects/effect_fields.h"
#include "effects/effect_pool.h"
#include "effects/effect_types.h"
#include "effects/particles/particle_pool.h"
#include "effects/world/shattered_bodies.h"
#include "world/terrain_queries.h"

namespace {

// Covers ice that falls and splits, breakers that turn into stone pieces, a fading ruin and a
// flung arm. Ice chooses its behaviour by Skin, and both its falling forms end by spawning shards
// of sub type 0. A breaker does everything in its set-up and lives one tick, while its pieces run
// their own throw and bounce. The slots change meaning between effects: the second angle is a
// shard's movement but a block's tilt, and gravity can be an acceleration, a constant speed or a
// flag.
constexpr int kIceFirst = 490, kIceLast = 493, kArm = 517, kBreaker = 518, kGateFirst = 519, kGateLast = 527;
constexpr int kUnusedRuin = 528, kPillarFirst = 529, kPillarLast = 531, kStatueBreaker = 532;
constexpr int kCrackFirst = 533, kCrackLast = 535, kRuin = 536;
constexpr int kSmoke01 = 32101, kSmoke02 = 32102, kExplosionMono = 32356;
constexpr int kArmBone = 9;

int R(int n) { return Random() % n; }

float Ground(const OBJECT* o) { return GetTerrainHeight(o->Position[0], o->Position[1]); }

void CreateIce(OBJECT* o) {
    switch (o->Skin) {
    case 0:
        EffectLifeTime(o) = R(16) + 35;
        o->Scale = (R(13) + 3) * 0.2f;
        // StepShard adds this velocity to the height in its ground test, so it must be zero for a
        // shard to land at ground level.
        SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
        EffectGravity(o) = static_cast<float>(R(3) + 3);
        ThrowInRandomHeading(o, 128, 64, 0.1f, 0.0f);
        // Comes after the throw, which fills the same vector, and adds an upward kick to it.
        EffectSecondAngle(o)[2] += 25.0f;
        break;
    case 1:
        EffectLifeTime(o) = 40;
        o->Scale = (R(8) + 15) * 0.1f + SpawnScaleArgument();
        SetVector(EffectVelocity(o), 0.0f, 0.0f, -60.0f);
        SetVector(EffectSecondAngle(o), 0.0f, 30.0f, 0.0f);
        break;
    case 2:
        EffectLifeTime(o) = 100;
        o->Scale = SpawnScaleArgument();
        // Sub type 2 takes this off its height unchanged each tick, so it is a steady fall speed
        // of 20 to 29.5, not an acceleration.
        EffectGravity(o) = R(20) * 0.5f + 20.0f;
        break;
    default: break;
    }
}

void StepShard(OBJECT* o) {
    float* t = EffectSecondAngle(o);
    t[2] -= EffectGravity(o);
    VectorAdd(o->Position, t, o->Position);
    const float life = static_cast<float>(EffectLifeTime(o));
    // The spin follows the remaining life, so a shard turns more slowly as it ages.
    o->Angle[0] += life * 0.5f;
    o->Angle[1] += life * 0.5f;
    const float ground = Ground(o);
    if (o->Position[2] + EffectVelocity(o)[2] <= ground) {
        o->Position[2] = ground;
        t[0] *= 0.6f;
        t[1] *= 0.6f;
        // The bounce also weakens with age. A shard landing at -30 leaves at +10 with 40 ticks
        // left; with 20 left it would be -10, which the next line sets to 0.
        t[2] += life;
        if (t[2] < 0.5f) t[2] = 0.0f;
        // Alpha falls only on ticks that touch the ground, so ten contacts use up a full alpha of
        // 1.
        o->Alpha -= 0.1f;
    }
    if (R(30) == 0) SpawnParticle(kSmoke01, o->Position, o->Angle, o->Light, 0, 1.0f);
}

// The block hits the ground: a frost burst, smoke, six shards from one point and a flash.
bool BurstBlock(OBJECT* o) {
    // Snapped to the ground before anything spawns, because the block has already sunk below it
    // and the effects below take their places from this position.
    o->Position[2] = Ground(o);
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
    const float none[3] = {0.0f, 0.0f, 0.0f};
    const float frost[3] = {0.0f, 0.6f, 1.0f};
    SpawnCompanion(EFFECT_INFERNO, o->Position, none, frost, 2, o);
    const float blue[3] = {0.2f, 0.4f, 0.8f};
    float p[3];
    for (int i = 0; i < 8; ++i) {
        const float dx = static_cast<float>(R(80) - 40);
        const float dy = static_cast<float>(R(80) - 40);
        SetVector(p, o->Position[0] + dx, o->Position[1] + dy, o->Position[2] + 50.0f);
        SpawnParticle(kSmoke01, p, o->Angle, blue, 11, (R(40) + 60) * 0.025f);
    }
    // p still holds the place of the last smoke puff, 50 above the ground and up to 40 off centre
    // on each axis. All six shards start there and part through their own random throws.
    for (int i = 0; i < 6; ++i) SpawnCompanion(kIceFirst + R(3), p, o->Angle, blue, 0);
    const float flash[3] = {o->Position[0], o->Position[1], o->Position[2] + 100.0f};
    const float pale[3] = {0.6f, 0.6f, 1.0f};
    SpawnParticle(kExplosionMono, flash, o->Angle, pale, 1, 1.5f);
    return EndEffect(o);
}

bool UpdateIce(OBJECT* o, int, const EffectTickLights&) {
    switch (o->Skin) {
    case 0: StepShard(o); return true;
    case 1:
        // The tilt is written back every tick, so the block keeps its 30 degrees whatever else
        // changes the angle.
        VectorCopy(EffectSecondAngle(o), o->Angle);
        if (o->Position[2] < Ground(o)) return BurstBlock(o);
        return true;
    case 2:
        o->Position[2] -= EffectGravity(o);
        if (o->Position[2] < Ground(o)) {
            // The falling piece is replaced by a shard of its own type, which takes over the
            // bouncing from here.
            SpawnCompanion(o->Type, o->Position, o->Angle, o->Light, 0);
            return EndEffect(o);
        }
        return true;
    default: return true;
    }
}

void CreateBrokenPiece(OBJECT* o) {
    EffectLifeTime(o) = R(30) + 30;
    EffectSpeed(o) = 0.0f;
    // Replaces the key 0 that the breakers pass in.
    SetEffectTargetKey(o, -1);
    EffectGravity(o) = 2.3f;
    ThrowInRandomHeading(o, 64, 48, 0.1f, 15.0f);
    // The sub type given at the spawn is overwritten: each piece picks one of two at random.
    o->Skin = R(2);
    RandomGrey(o);
    SetVector(EffectVelocity(o), 0.0f, 0.0f, 0.0f);
}

bool UpdateBrokenPiece(OBJECT* o, int, const EffectTickLights&) {
    static const ThrowRule kRule{20.0f, 0.8f, 0.6f, 5.0f, 0.05f, 0.15f};
    // A new stone needs both a true result from the throw step and a one in four chance. It
    // appears 50 to 129 away in a random heading, found by turning a vector along y and adding it
    // to the piece's position.
    if (StepThrownPiece(o, kRule) && R(4) == 0) {
        const int stone = RandomStone();
        const float turn[3] = {0.0f, 0.0f, static_cast<float>(R(360))};
        const float out[3] = {0.0f, static_cast<float>(R(80) + 50), 0.0f};
        float p[3];
        VectorCopy(o->Position, p);
        AddTurned(turn, out, p);
        SpawnCompanion(stone, p, o->Angle, o->Light, 0);
    }
    if (R(3) == 0) SpawnParticle(kSmoke02, o->Position, o->Angle, o->Light, 6, 1.0f);
    return true;
}

// The breakers make their pieces, target key 0 for the piece to set.
void CreateGatePieces(OBJECT* o) {
    EffectLifeTime(o) = 1;
    if (o->Skin != 0 && o->Skin != 1) return;
    for (int i = 0; i < 9; ++i) {
        const float p[3] = {o->Position[0] + R(200) - 100, o->Position[1] + R(200) - 100,
                            o->Position[2] + R(200) - 100};
        // Sub type 0 makes each of the nine gate types once, so the loop count must match that
        // range. Sub type 1 makes three of each of the three pillar types.
        const int type = o->Skin == 0 ? kGateFirst + i : kPillarFirst + i % 3;
        // Pieces get the breaker's owner, not the breaker itself, which lasts only one tick.
        SpawnCompanion(type, p, o->Angle, o->Light, 0, o->Owner, 0);
    }
}

void CreateStatuePieces(OBJECT* o) {
    EffectLifeTime(o) = 1;
    // Two of each of the three types, all from the same point; only their throws spread them.
    for (int i = 0; i < 6; ++i) SpawnCompanion(kCrackFirst + i % 3, o->Position, o->Angle, o->Light, 0, o->Owner, 0);
}

// The breakers have finished once their set-up returns, so there is nothing left to do per tick.
bool NoStep(OBJECT*, int, const EffectTickLights&) { return true; }

void CreateRuin(OBJECT* o) {
    EffectLifeTime(o) = 100;
    SetEffectTargetKey(o, -1);
}

bool UpdateRuin(OBJECT* o, int, const EffectTickLights&) {
    // Life drops before the test, so the fade starts on the tick that brings it to 39 and takes
    // ten ticks to use up an alpha of 1.
    --EffectLifeTime(o);
    if (EffectLifeTime(o) < 40) o->Alpha -= 0.1f;
    return true;
}

void CreateArm(OBJECT* o) {
    EffectLifeTime(o) = 50;
    EffectGravity(o) = 0.0f;
    EffectSpeed(o) = 70.0f;
    VectorCopy(o->Position, EffectStartPosition(o));
}

// Has two phases. While life is 39 or more the arm sticks to a bone of its owner; after that it
// flies off in the direction the bone carried it from the spawn point.
bool UpdateArm(OBJECT* o, int, const EffectTickLights&) {
    if (EffectLifeTime(o) >= 39) {
        OBJECT* owner = o->Owner;
        BmdModel* model = owner ? GetModel(owner->Type) : nullptr;
        // Without an owner, a model or that bone the arm stays where it is; the count check also
        // guards the matrix index used below.
        if (!model || kArmBone >= model->BoneCount) return true;
        model->AnimateBones(g_SharedBoneMatrices, owner->AnimationFrame, owner->PriorAnimationFrame,
                            owner->PriorAction, owner->Angle, EffectSecondAngle(owner), false, false);
        const float zero[3] = {0.0f, 0.0f, 0.0f};
        // The bone matrices are shared, so they must be read right after AnimateBones, before
        // another model overwrites them. Transforming zero gives the bone's origin, to which the
        // owner's position is added.
        model->TransformPosition(g_SharedBoneMatrices[kArmBone], zero, o->Position, false);
        VectorAdd(o->Position, owner->Position, o->Position);
        return true;
    }
    float* v = EffectVelocity(o);
    // Gravity serves as a flag here: 0 means the flight direction isn't fixed yet. Setting 0.1
    // makes this block run once, on the first free tick.
    if (EffectGravity(o) == 0.0f) {
        EffectGravity(o) = 0.1f;
        VectorSubtract(o->Position, EffectStartPosition(o), v);
        VectorNormalize(v);
    }
    o->Angle[0] += 0.5f;
    EffectSpeed(o) += 0.2f;
    o->Position[0] += v[0] * EffectSpeed(o);
    o->Position[1] += v[1] * EffectSpeed(o);
    // Height changes by the bare unit vector, at most 1 a tick, while x and y are multiplied by a
    // speed above 70. The flight is therefore almost flat.
    o->Position[2] += v[2];
    return true;
}

}  // namespace

void RegisterIceStonesAndStatues() {
    for (int type = kIceFirst; type <= kIceLast; ++type) RegisterEffectTypeBody(type, CreateIce, UpdateIce);
    RegisterEffectTypeBody(kArm, CreateArm, UpdateArm);
    RegisterEffectTypeBody(kBreaker, CreateGatePieces, NoStep);
    RegisterEffectTypeBody(kStatueBreaker, CreateStatuePieces, NoStep);
    for (int type = kGateFirst; type <= kGateLast; ++type) RegisterEffectTypeBody(type, CreateBrokenPiece, UpdateBrokenPiece);
    for (int type = kPillarFirst; type <= kPillarLast; ++type)
        RegisterEffectTypeBody(type, CreateBrokenPiece, UpdateBrokenPiece);
    for (int type = kCrackFirst; type <= kCrackLast; ++type)
        RegisterEffectTypeBody(type, CreateBrokenPiece, UpdateBrokenPiece);
    // Type 528 lies between the gate and pillar ranges but runs as a ruin, which is why those
    // ranges can't be joined into one loop.
    for (int type : {kUnusedRuin, kRuin}) RegisterEffectTypeBody(type, CreateRuin, UpdateRuin);
}
