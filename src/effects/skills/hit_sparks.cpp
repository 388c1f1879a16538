// The hit-spark burst and the blood drops of struck monsters.
#include "data/effect_type_numbers.h"
#include "effects/skills/hit_sparks.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "characters/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "effects/effect_pool.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/small_particles.h"

namespace {

// Spawns the short-lived marks of a hit: sparks at the point of the blow, and blood or ice at the
// struck object. Both functions return quietly when a needed pointer is null, and they keep no
// state between calls.
constexpr int kBlood = 32083;

}  // namespace

void SpawnHitSparkBurst(int first, CHARACTER* character, const float hitPoint[3], const float angle[3]) {
    (void)first;
    (void)angle;
    if (!character || !hitPoint) return;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    const float* bodyAngle = character->Object.Angle;
    SpawnParticle(PARTICLE_SPARK03, hitPoint, bodyAngle, white, 0, 1.0f, nullptr);
    for (int i = 0; i < 20; ++i) SpawnParticle(PARTICLE_SPARK02, hitPoint, bodyAngle, white, 0, 1.0f, nullptr);
}

void SpawnBloodAtBone(OBJECT* o) {
    if (!o) return;
    BmdModel* model = GetModel(o->Type);
    if (!model || model->HeadBone == -1) return;
    switch (o->Type) {
    // This type is taken out of play at once and breaks into ten ice pieces in place of bleeding.
    case 625:
        o->Live = 0;
        for (int i = 0; i < 10; ++i) SpawnEffect(EFFECT_ICE02, o->Position, o->Angle, o->Light, 0, nullptr, -1, 0, 0, 0, 0, -1);
        return;
    case 617:
    case 624:
    case 628: return;
    default: break;
    }
    const int bone = model->HeadBone;
    // The index must fit both the model and the fixed-size shared matrix array before either is
    // read.
    if (bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return;
    // Without bones of its own the object relies on the shared matrices, which are right only if
    // it was the last one posed there.
    const float(*matrix)[4] = o->BoneTransform ? o->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    for (int k = 0; k < 2; ++k) {
        float local[3];
        // Offsets run from -50 to 49 in the bone's own space, so they turn with the bone.
        local[0] = static_cast<float>(Random() % 100 - 50);
        local[1] = static_cast<float>(Random() % 100 - 50);
        local[2] = 0.0f;
        float point[3];
        model->TransformPosition(matrix, local, point, true);
        const float rotation = static_cast<float>(Random() % 360);
        // Gives 0.8, 0.9, 1.0 or 1.1.
        const float scale = static_cast<float>(Random() % 4 + 8) * 0.1f;
        SpawnSmallParticle(kBlood, point, rotation, o->Light, scale);
    }
}
