// The placement of an item's model in an interface slot, on the camera ray through the slot's anchor.
#include "items/item_slot_model.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "characters/part_render.h"
#include "core/camera.h"
#include "core/scene_state.h"
#include "data/item_table.h"
#include "data/object_records.h"
#include "world/ground_items.h"

namespace {

constexpr float kRayShare = 0.1f, kFreeStandingRayShare = 0.07f;
constexpr float kSpinRate = 0.45f;  // degrees per millisecond of the world clock
constexpr int kPlainRenderFlags = 2;

// The slot pose of an item model by its group: long weapons lie along the slot's diagonal, armour and
// most other things face the viewer upright.
ItemSlotPlacement PlacementByGroup(int group) {
    switch (group) {
        case 0: case 1: case 2: case 3: case 5: return {{0, 0, 0}, {270.0f, -10.0f, 45.0f}, 0.0024f};
        case 4: return {{0, 0, 0}, {270.0f, -10.0f, 30.0f}, 0.0024f};
        case 6: return {{0, 0, 0}, {270.0f, 0.0f, 0.0f}, 0.0028f};
        case 7: case 8: case 9: case 10: case 11: return {{0, 0, 0}, {270.0f, 0.0f, 0.0f}, 0.0032f};
        case 12: return {{0, 0, 0}, {270.0f, 0.0f, 0.0f}, 0.0020f};
        default: return {{0, 0, 0}, {270.0f, 0.0f, 0.0f}, 0.0030f};
    }
}

}  // namespace

ItemSlotPlacement GetItemSlotPlacement(int model) {
    const int type = model - ITEM_MODEL_BASE;
    // Models outside the item block (the substitute looks) stand like the small things of group 14.
    return PlacementByGroup(type >= 0 && type < MAX_ITEM_TYPES ? type / ITEM_GROUP_SIZE : 14);
}

void PoseItemInSlot(OBJECT& o, int model, const vec3_t position, bool highlight, bool freeStanding) {
    o.Type = model;
    InitItemDropObject(o);
    o.TerrainLit = 0;  // no ground under an interface slot
    o.Live = 1;
    o.Alpha = 1.0f;
    const ItemSlotPlacement p = GetItemSlotPlacement(model);
    const float share = freeStanding ? kFreeStandingRayShare : kRayShare;
    for (int c = 0; c < 3; ++c) {
        o.Position[c] = g_vCameraEye[c] + (position[c] - g_vCameraEye[c]) * share + p.offset[c];
        o.Angle[c] = p.angle[c];
    }
    if (highlight) o.Angle[1] = g_fWorldTime * kSpinRate;
    o.Scale = p.scale;
}

void SetupItemModelInSlot(int model, int levelWord, uint8_t excellent, uint8_t setOption, const vec3_t position,
                          bool highlight, bool freeStanding) {
    BmdModel* b = GetModel(model);
    if (!b) return;
    // One object serves every slot: the call allocates nothing.
    static OBJECT s_Object;
    OBJECT& o = s_Object;
    PoseItemInSlot(o, model, position, highlight, freeStanding);
    b->CurrentAction = 0;
    const float head[2] = {0.0f, 0.0f};
    if (b->BoneCount >= 1 && b->BoneCount <= MAX_BONES)
        b->AnimateBones(g_SharedBoneMatrices, 0.0f, 0.0f, 0, o.Angle, head, false, false);
    const float light[3] = {1.0f, 1.0f, 1.0f};
    // A level word of -1 draws the substitute looks without a level glow.
    const int levelBits = levelWord < 0 ? 0 : levelWord;
    RenderPartObject(&o, model, nullptr, light, o.Alpha, levelBits, excellent, setOption, true, true, true, 0,
                     kPlainRenderFlags);
}
