// The owner's weapon drawn as an effect: still (type 301) or raised and turning (type 291).
#include "effects/effect_item_models.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "characters/passes/part_render.h"
#include "data/object_records.h"
#include "effects/effect_fields.h"
#include "world/ground_items.h"
#include "world/terrain_queries.h"

namespace {

constexpr int kLastItemModel = 9328;

// The owner's weapon model on the effect, posed by the effect and lit like an item on the ground.
void DrawOwnerWeapon(OBJECT* o, const float angle[3]) {
    const OBJECT* owner = o->Owner;
    const int m = MODEL_ITEM + owner->WeaponType;
    if (owner->WeaponType < 0 || m > kLastItemModel) return;
    BmdModel* model = GetModel(m);
    if (!model) return;
    model->SkinIndex = static_cast<int8_t>(g_pHero ? (g_pHero->Class & 7) : 0);
    model->CurrentAction = o->CurrentAction;
    for (int c = 0; c < 3; ++c) model->Origin[c] = o->Position[c];
    const int type = o->Type;
    o->Type = m;
    InitItemDropObject(*o);
    float light[3];
    GetTerrainLight(o->Position[0], o->Position[1], light);
    for (int c = 0; c < 3; ++c) light[c] += o->Light[c];
    if (model->BoneCount >= 1 && model->BoneCount <= MAX_BONES) {
        const float head[2] = {0.0f, 0.0f};
        model->AnimateBones(g_SharedBoneMatrices, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, angle,
                            head, false, false);
    }
    RenderPartObject(o, m, nullptr, light, o->Alpha, owner->WeaponLevel * 8, 0, 0, true, true,
                                        true, 0, 2);
    o->Type = type;
}

}  // namespace

void RenderEffectItemModel(OBJECT* o) {
    if (!o->Owner || EffectLifeTime(o) <= 10 || EffectHitFlag(o)) return;
    // The item reset clears the fall; the effect keeps falling as before.
    const float fall = EffectGravity(o);
    const float angle[3] = {o->Angle[0], o->Angle[1], o->Angle[2]};
    DrawOwnerWeapon(o, angle);
    EffectGravity(o) = fall;
}

void RenderEffectItemModelRaised(OBJECT* o) {
    if (!o->Owner) return;
    float position[3], angle[3];
    for (int c = 0; c < 3; ++c) position[c] = o->Position[c], angle[c] = o->Angle[c];
    EffectVelocity(o)[2] -= 30.0f;
    o->Angle[2] += EffectVelocity(o)[2];
    o->Angle[1] = 90.0f;
    o->Position[2] += 100.0f;
    DrawOwnerWeapon(o, o->Angle);
    for (int c = 0; c < 3; ++c) o->Position[c] = position[c], o->Angle[c] = angle[c];
}
