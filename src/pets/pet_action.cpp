// The pet actions that keep near the owner without state: hovering over the head, circling, the demon,
// and the steering and bone helpers every action uses.
#include "data/effect_type_numbers.h"
#include "pets/pet_action.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "effects/effect_queries.h"
#include "effects/particles/particle_pool.h"
#include "effects/sprite_pool.h"
#include "effects/effect_pool.h"

// Computes a pet's place from its owner's, then moves, tints or decorates the object in place. The
// two hovering actions share one routine that picks a speed from the distance and hands it to the
// steering. The steering moves the pet by the Motion stored on the call before, turned by the
// fresh heading, and only then stores the new one, so a speed takes hold one call later. The
// circling action sets its position straight from the clock. The effect methods fill the shared
// bone matrices first and read bone points after, because the next model animated overwrites them.
void PetSteer(OBJECT* o, const float* toward, float step, float speed) {
    if (toward) o->Angle[2] = TurnAngle(o->Angle[2], CalcAngle(o->Position[0], o->Position[1], toward[0], toward[1]), step);
    mat34_t m;
    EulerToMatrix(o->Angle, m);
    vec3_t moved;
    RotateVector(o->Motion, m, moved);
    VectorAdd(o->Position, moved, o->Position);
    o->Motion[0] = 0.0f;
    o->Motion[1] = -speed;
    o->Motion[2] = 0.0f;
}

void AnimatePetBones(OBJECT* o, bool placed) {
    BmdModel* m = GetModel(o->Type);
    // PetBonePoint tests the same model and bone count and falls back to the pet's position, so
    // matrices left behind by another model are not read for this pet.
    if (!m || m->BoneCount <= 0) return;
    VectorCopy(o->Position, m->Origin);
    m->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle,
                    o->HeadAngle, false, placed);
}

void PetBonePoint(OBJECT* o, int bone, float out[3]) {
    BmdModel* m = GetModel(o->Type);
    VectorCopy(o->Position, out);
    if (!m || bone < 0 || bone >= m->BoneCount || bone >= MAX_BONES) return;
    static const float zero[3] = {0.0f, 0.0f, 0.0f};
    m->TransformPosition(g_SharedBoneMatrices[bone], zero, out, false);
}

namespace {

float GroundDistanceSquared(const float a[3], const float b[3]) {
    const float dx = a[0] - b[0], dy = a[1] - b[1];
    return dx * dx + dy * dy;
}

// Hover over the owner's head; the demon jumps to the owner's height and flies faster.
void HoverOverHead(OBJECT* o, bool demon) {
    const OBJECT* owner = o->Owner;
    o->Position[2] = owner->Position[2] + 230.0f * owner->Scale;
    const float d2 = GroundDistanceSquared(owner->Position, o->Position);
    // Distances stay squared here: 2500 is 50 units and 6250000 is 2500 units. Inside 50 the
    // heading is left alone, and beyond 2500 the snap below copies the owner's angles instead of
    // turning.
    const bool turn = d2 >= 2500.0f && d2 < 6250000.0f;
    if (d2 >= 6250000.0f) {
        VectorCopy(owner->Position, o->Position);
        o->Position[2] = owner->Position[2] + (demon ? 0.0f : 200.0f);
        VectorCopy(owner->Angle, o->Angle);
    }
    // The speed grows with the logarithm of the squared distance. At 100 units d2 is 10000 and its
    // logarithm 9.21, which gives 16.6 for the plain hover and 14.2 for the demon. d2 was taken
    // before a snap, so the call that snaps still stores the speed of the old distance.
    const float speed = d2 <= 2500.0f ? 0.0f : demon ? std::log(d2) + 5.0f : 1.8f * std::log(d2);
    PetSteer(o, turn ? owner->Position : nullptr, 10.0f, speed);
}

}  // namespace

bool PetActionStand::Move(OBJECT* o, CHARACTER*, int, uint32_t, bool) {
    if (!o || !o->Owner) return false;
    HoverOverHead(o, false);
    return true;
}

bool PetActionDemon::Move(OBJECT* o, CHARACTER*, int, uint32_t, bool) {
    if (!o || !o->Owner) return false;
    HoverOverHead(o, true);
    return true;
}

bool PetActionRound::Move(OBJECT* o, CHARACTER*, int, uint32_t elapsed, bool) {
    if (!o || !o->Owner) return false;
    const OBJECT* owner = o->Owner;
    VectorCopy(owner->HeadAngle, o->HeadAngle);
    // Both factors turn a whole period into about 6.28, so the wrap does not jump: one circle in 5
    // seconds, one bob in 1 second. At elapsed 1250, a and b are both 1.57, which puts the pet 150
    // along x and 130 above the owner.
    const float a = static_cast<float>(elapsed % 5000) * 0.001256f;
    const float b = static_cast<float>(elapsed % 1000) * 0.00628f;
    o->Position[0] = owner->Position[0] + std::sin(a) * 150.0f;
    o->Position[1] = owner->Position[1] + std::cos(a) * 150.0f;
    o->Position[2] = owner->Position[2] + 100.0f + std::sin(b) * 30.0f;
    // The extra 270 degrees turn the pet sideways to the owner, along its circle, instead of
    // facing him.
    const float target = CalcAngle(o->Position[0], o->Position[1], owner->Position[0], owner->Position[1]) + 270.0f;
    o->Angle[2] = TurnAngle(o->Angle[2], target, 20.0f);
    return true;
}

bool PetActionDemon::Model(OBJECT* o, CHARACTER*, int, uint32_t elapsed, bool) {
    if (!o) return false;
    // The angle runs from 0 to 3.14 in 10 seconds, so the light rises from 0 to 1 at 5000 ms and
    // falls back without going negative.
    const float v = std::sin(static_cast<float>(elapsed % 10000) * 0.000314f);
    o->Light[0] = o->Light[1] = o->Light[2] = v;
    return true;
}

bool PetActionStand::Effect(OBJECT* o, CHARACTER*, int, uint32_t elapsed, bool) {
    if (!o) return false;
    AnimatePetBones(o);
    const float t0 = static_cast<float>(elapsed % 3000) * 0.0010466667f;
    // Half a period ahead of t0, so the two glows below alternate: at elapsed 1500 t0 gives full
    // brightness, 2.0, while t1 is 0.
    const float t1 = static_cast<float>((elapsed + 1500) % 3000) * 0.0010466667f;
    float p[3];
    const float violet[3] = {0.7f, 0.2f, 0.6f};
    PetBonePoint(o, 3, p);
    CreateBillboardSprite(32401, p, 1.5f, violet, o, 0.0f, 0);
    CreateBillboardSprite(32401, p, 0.8f, violet, o, 0.0f, 0);
    const float wing[3] = {0.3f, 0.3f, 0.6f};
    PetBonePoint(o, 5, p);
    p[2] -= 25.0f;
    SpawnEffect(EFFECT_FEATHER, p, o->Angle, wing, 4, o, -1, 0, 0, 0, 0.3f);
    static const int kBones[11] = {45, 42, 48, 54, 51, 57, 25, 26, 27, 38, 32};
    const float pale[3] = {0.5f, 0.5f, 0.8f}, purple[3] = {0.6f, 0.2f, 0.8f};
    for (int i = 0; i < 11; ++i) {
        PetBonePoint(o, kBones[i], p);
        // The position in kBones picks the look: the first six are pale points, the next three
        // purple ones, and the last two the alternating glows.
        if (i <= 5) {
            CreateBillboardSprite(32401, p, 0.3f, pale, o, 0.0f, 0);
        } else if (i <= 8) {
            CreateBillboardSprite(32002, p, 0.2f, purple, o, 0.0f, 0);
        } else {
            const float g = 2.0f * std::sin(i == 9 ? t1 : t0);
            const float glow[3] = {g, g, g};
            CreateBillboardSprite(32131, p, 0.5f, glow, o, 0.0f, 0);
        }
    }
    return true;
}

bool PetActionDemon::Effect(OBJECT* o, CHARACTER*, int, uint32_t elapsed, bool) {
    if (!o) return false;
    // The 25 seconds hold five whole sine periods, so the light pulses every 5 seconds and the
    // wrap is not seen.
    const float s = std::sin(static_cast<float>(elapsed % 25000) * 0.001256f) + 0.4f;
    const float l1[3] = {0.7f * s, 0.5f * s, 0.6f * s};
    const float l2[3] = {0.7f, 0.3f, 0.3f};
    static const int kBones[9] = {8, 34, 51, 61, 56, 66, 52, 58, 44};
    float p[3];
    for (int i = 0; i < 9; ++i) {
        PetBonePoint(o, kBones[i], p);
        if (i == 0) {
            CreateBillboardSprite(32401, p, 1.0f, l1, o, 0.0f, 0);
            CreateBillboardSprite(32131, p, 0.5f, l1, o, 0.0f, 0);
        } else if (i <= 5) {
            SpawnParticle(32260, p, o->Angle, l1, 11, 0.5f, nullptr);
        } else if (i <= 7) {
            CreateBillboardSprite(32401, p, 0.5f, l1, o, 0.0f, 0);
        } else {
            SpawnParticle(32391, p, o->Angle, l1, 1, 0.4f, nullptr);
            CreateBillboardSprite(32131, p, 1.5f, l1, o, 0.0f, 0);
            CreateBillboardSprite(32131, p, 0.5f, l2, o, 0.0f, 0);
        }
    }
    return true;
}

// The pet's own effects go with it, while its object still stands; other pets' effects stay.
bool PetActionStand::Release(OBJECT* o, CHARACTER*) {
    if (o) RemoveEffectsOf(EFFECT_FEATHER, o, -1);
    return true;
}

bool PetActionDemon::Release(OBJECT* o, CHARACTER*) {
    if (!o) return false;
    RemoveEffectsOf(32260, o, -1);
    RemoveEffectsOf(32391, o, -1);
    return true;
}
