// What the four fortress worlds' objects share: bone points, spawns with the fortress defaults, the burst,
// the red sparks of buff 81, the gate snapping rows and the checked target of a monster.
#include "world_behaviours/fortress_steps.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "world/upcalls.h"
#include "world_behaviours/emitters.h"
#include "world_behaviours/upcalls.h"

namespace fortress {

// Gives object code its bone points, spawns and sword trails, mostly tolerating a null model or
// character. Positions come from two sources: BonePoint and MatrixPoint work for a given object,
// while the trail helpers read whatever pose g_SharedBoneMatrices holds. A caller must therefore
// run PoseSharedBones before WeaponTrailPoint or ObjectTrailPoint; SampledTrail does so itself,
// once per sample. The remaining helpers check a monster's target, move gates to fixed places and
// measure against the hero.
float Pulse(float k) { return std::sin(g_fWorldTime * k); }

bool InFrame(const OBJECT* o, float from, float to) { return o->AnimationFrame >= from && o->AnimationFrame < to; }

float ActionSpeed(const BmdModel* m, const OBJECT* o) {
    // An action past the table gives speed 0, and SampledPass then poses the same current frame n
    // times instead of stepping through the tick.
    if (!m || !m->Actions || o->CurrentAction >= m->ActionCount) return 0.0f;
    return m->Actions[o->CurrentAction].PlaySpeed;
}

bool BonePoint(BmdModel* m, OBJECT* o, int bone, const float* offset, float out[3]) {
    return m && m->TransformByObjectBone(out, o, bone, offset);
}

bool MatrixPoint(BmdModel* m, OBJECT* o, int bone, const float* offset, float out[3]) {
    // The index is checked against both the model's bone count and MAX_BONES before either matrix
    // table is read.
    if (!m || bone < 0 || bone >= m->BoneCount || bone >= MAX_BONES) return false;
    // An object without matrices of its own falls back on the shared buffer, so the point then
    // depends on the pose last written there.
    const float(*matrix)[4] = o->BoneTransform ? o->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    m->TransformPosition(matrix, offset ? offset : zero, out, true);
    return true;
}

void Effect(int type, const float p[3], int subType, const float colour[3], OBJECT* o, OBJECT* owner, int targetKey,
            float scale) {
    // Only the angle is taken from o, which must not be null; owner goes to the spawn separately
    // and may be null.
    SpawnEffect(type, p, o->Angle, colour, subType, owner, targetKey, 0, 0, 0, scale, -1);
}

void ParticleAt(int type, const float p[3], int subType, float scale, const float colour[3], OBJECT* o, OBJECT* owner) {
    SpawnParticle(type, p, o->Angle, colour, subType, scale, owner);
}

void Sprite(int texture, const float p[3], float scale, const float colour[3], OBJECT* owner, float rotation) {
    CreateBillboardSprite(texture, p, scale, colour, owner, rotation, 0);
}

bool PoseSharedBones(OBJECT* o, BmdModel* m, float frame) {
    if (!m || !m->Bones) return false;  // a model without a skeleton has no pose to sample
    // This overwrites the shared buffer, so a pose another caller still needs must be used before
    // this call.
    m->AnimateBones(g_SharedBoneMatrices, frame, o->PriorAnimationFrame, o->PriorAction, o->Angle, o->HeadAngle, false,
                    true);
    return true;
}

void ObjectTrailPoint(OBJECT* o, BmdModel* m, int b1, int b2, const float colour[3], int kind, bool isShort, int key,
                      int life) {
    float a[3], b[3];
    if (SharedBonePosition(m, b1, a) && SharedBonePosition(m, b2, b))
        AddObjectSwingPoint(o, a, b, colour, kind, isShort, key, life);
}

void WeaponTrailPoint(CHARACTER* c, BmdModel* m, int b1, int b2, const float colour[3], int kind, int key) {
    float a[3], b[3];
    if (c && SharedBonePosition(m, b1, a) && SharedBonePosition(m, b2, b))
        AddWeaponSwingPoint(c, a, b, colour, kind, false, key);
}

void SampledTrail(CHARACTER* c, OBJECT* o, BmdModel* m, int b1, int b2, int n, float divisor, const float colour[3],
                  int kind, int key) {
    if (!c) return;
    // With frame 5.0, speed 0.4, divisor 10 and n 10, the poses run from 4.6 in steps of 0.04 to
    // 4.96; the current frame itself is left to the next tick's pass.
    SampledPass(o, m, n, divisor, [&](int) { WeaponTrailPoint(c, m, b1, b2, colour, kind, key); });
}

void Burst(OBJECT* o) {
    SpawnRingOfBursts(o->Position, 0);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 2; ++i) Effect(238, o->Position, 4, white, o, o);
}

void Buff81Sparks(OBJECT* o, BmdModel* m) {
    if (!m || !o->Buffs.HasAnyBuff() || !o->Buffs.IsBuffed(81)) return;
    const float red[3] = {1.0f, 0.1f, 0.1f};
    for (int i = 0; i < m->BoneCount; ++i) {
        // A model of 12 bones can spark at bones 0, 5 and 10. The bone test comes first, so no
        // random number is drawn for the others.
        if (i % 5 != 0 || Random() % 6 >= 1) continue;
        float p[3];
        if (!BonePoint(m, o, i, nullptr, p)) continue;
        ParticleAt(PARTICLE_SMOKE01, p, 50, 1.0f, red, o);
        // The second particle takes one of three neighbouring types, 32384 to 32386.
        ParticleAt(32384 + Random() % 3, p, 0, 1.0f, red, o);
    }
}

OBJECT* TargetObject(const CHARACTER* c) {
    // The index is checked before it reaches g_Characters; a slot in range can still hold a
    // character that is no longer live, hence the second test below.
    if (!c || c->TargetIndex < 0 || c->TargetIndex >= MAX_CHARACTERS) return nullptr;
    OBJECT* target = &g_Characters[c->TargetIndex].Object;
    return target->Live ? target : nullptr;
}

const float* TargetPosition(const CHARACTER* c) {
    const OBJECT* target = TargetObject(c);
    // The pointer leads to the target's own position, so its values change as the target moves.
    return target ? target->Position : nullptr;
}

bool SnapGate(OBJECT* o, int world, const GatePlace* rows, size_t count) {
    // A tile is 100 units wide: position 12345 lies in tile 123.
    const int x = static_cast<int>(o->Position[0] / 100.0f);
    const int y = static_cast<int>(o->Position[1] / 100.0f);
    for (size_t i = 0; i < count; ++i) {
        const GatePlace& r = rows[i];
        if (r.model != o->Type || r.world != world) continue;
        // Rows are tried in table order, so where two ranges overlap the earlier row decides. The
        // height in Position[2] is left as it was.
        if (x < r.fromX || x > r.toX || y < r.fromY || y > r.toY) continue;
        o->Position[0] = r.x;
        o->Position[1] = r.y;
        if (r.scale != 0.0f) o->Scale = r.scale;
        return true;
    }
    return false;
}

bool FarFromHero(const OBJECT* o) { return HorizontalDistanceFromHero(o) > 500.0f; }

int EitherWalkSound() { return Random() % 2 ? 906 : 905; }

}  // namespace fortress
