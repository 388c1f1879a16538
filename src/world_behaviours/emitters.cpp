// What the behaviour worlds share: chances, bone positions, the fire emitter and the hero's distance.
#include "world_behaviours/emitters.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"

bool OneIn(int n) { return Random() % n == 0; }

bool SharedBonePosition(BmdModel* model, int bone, float out[3], const float* offset) {
    if (!model || bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return false;
    const float origin[3] = {0.0f, 0.0f, 0.0f};
    model->TransformPosition(g_SharedBoneMatrices[bone], offset ? offset : origin, out, false);
    return true;
}

void SpawnFireEmitter(OBJECT* o) {
    const float flare[3] = {1.0f, 0.2f, 0.0f};
    CreateBillboardSprite(32002, o->Position, 2.0f * o->Scale, flare, o, 0.0f, 0);
    const float white[3] = {1.0f, 1.0f, 1.0f};
    switch (Random() % 3) {
        case 0: SpawnParticle(32390, o->Position, o->Angle, white, 0, o->Scale, nullptr); break;
        case 1: SpawnParticle(32369, o->Position, o->Angle, white, 4, o->Scale, nullptr); break;
        default: SpawnParticle(32391, o->Position, o->Angle, white, 0, o->Scale, nullptr); break;
    }
}

float HorizontalDistanceFromHero(const OBJECT* o) {
    if (!g_pHero) return 0.0f;
    const float dx = o->Position[0] - g_pHero->Object.Position[0];
    const float dy = o->Position[1] - g_pHero->Object.Position[1];
    return std::sqrt(dx * dx + dy * dy);
}
