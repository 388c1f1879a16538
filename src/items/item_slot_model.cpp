// The placement of an item's model in an interface slot, on the camera ray through the slot's anchor.
#include "items/item_slot_model.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/one_of.h"
#include "core/scene_state.h"
#include "data/items/item_record.h"
#include "data/items/item_table.h"
#include "data/object_records.h"
#include "world/ground_items.h"

namespace {

// Works out how an item's model stands in an interface slot and draws it there. A placement starts
// from the defaults of the model's group, and a row for the single model then overwrites what
// differs. PoseItemInSlot turns the placement into a position between the camera eye and the
// slot's anchor, and SetupItemModelInSlot poses one shared object, animates the bones and calls
// the part renderer. The camera eye and the world clock are read from globals at each call, so the
// pose has to be rebuilt for every frame to follow the camera and to spin.
constexpr float kRayShare = 0.1f, kFreeStandingRayShare = 0.07f;
// One full turn takes 360 / 0.45 = 800 ms, against 360 / 0.2 = 1800 ms at the slow rate.
constexpr float kSpinRate = 0.45f;    // degrees per millisecond of the world clock
constexpr float kSlowSpinRate = 0.2f;  // the few models that turn on their own
constexpr int kPlainRenderFlags = 2;

void SetAngles(ItemSlotPlacement& p, float x, float y, float z) {
    p.angle[0] = x;
    p.angle[1] = y;
    p.angle[2] = z;
}
void SetOffset(ItemSlotPlacement& p, float dx, float dy, float dz) {
    p.offset[0] = dx;
    p.offset[1] = dy;
    p.offset[2] = dz;
}

// The checks run before the table is indexed: without a loaded table, or for a model outside the
// item range, the answer is one-handed.
bool IsTwoHanded(int model) {
    const int type = model - MODEL_ITEM;
    return g_ItemInfo && type >= 0 && type < MAX_ITEM_TYPES && g_ItemInfo[type].twoHanded != 0;
}

// Weapons lie across the slot, a two-handed one a little steeper.
void SetWeaponAngles(ItemSlotPlacement& p, int model) { SetAngles(p, 180, 270, IsTwoHanded(model) ? 25.0f : 15.0f); }

// The default row of the model's group of 512.
ItemSlotPlacement GroupDefault(int model) {
    // These values stand for whatever the switch leaves alone: group 12 changes only the scale,
    // group 15 nothing. A model outside the item range gets them unchanged.
    ItemSlotPlacement p{{0, 0, 0}, {270, -10, 0}, 0.0025f, model, 0};
    const int index = model - MODEL_ITEM;
    if (index < 0 || index >= MAX_ITEM_TYPES) return p;
    const int group = index / ITEM_GROUP_SIZE;
    static const float kArmourScale[5] = {0.0039f, 0.0039f, 0.0033f, 0.0038f, 0.0032f};
    static const float kArmourBody[5] = {-160, -100, -50, -70, 0};
    switch (group) {
    case 0: case 1: case 2: case 5:
        SetWeaponAngles(p, model);
        p.scale = group == 5 ? 0.0022f : 0.0025f;
        break;
    case 3:
        SetWeaponAngles(p, model);
        p.scale = 0.0021f;
        break;
    case 4:
        // Indices 0 to 6 of this group lie like the other weapons; from 7 on they take a pose of
        // their own.
        if (index % ITEM_GROUP_SIZE <= 6) SetWeaponAngles(p, model);
        else SetAngles(p, 90, 180, 20);
        break;
    case 6: SetAngles(p, 270, 270, 0); break;
    case 7: case 8: case 9: case 10: case 11:
        // Both arrays are indexed by group - 7 and must keep one entry for each case label. Group
        // 9 reads entry 2: scale 0.0033 and body height -50.
        p.scale = kArmourScale[group - 7];
        // The skeleton to animate is the player's here, not the item's own model, so drawnModel
        // and the requested model differ for these groups.
        p.drawnModel = MODEL_PLAYER;
        p.bodyHeight = kArmourBody[group - 7];
        break;
    case 12: p.scale = 0.002f; break;
    case 13: SetAngles(p, 360, 0, 0); break;
    case 14: p.scale = 0.0035f; break;
    default: break;
    }
    return p;
}

// The combined jewels by their bundle's jewel index.
void CombinedJewel(ItemSlotPlacement& p, int model) {
    // Sets a common base first, so a case names only what differs from it. Models 7311 and 7312
    // have no case and keep the base as it is.
    SetAngles(p, 270, -10, 0);
    p.scale = 0.004f;
    switch (model) {
    case 7417: p.offset[1] = -0.025f, p.scale = 0.0035f; break;
    case 7418: p.scale = 0.0025f; break;
    case 7419: p.offset[1] = 0.05f, p.scale = 0.0036f; break;
    case 7420: p.angle[1] = 90, p.scale = 0.0035f; break;
    case 7421: p.scale = 0.005f; break;
    case 7422: p.offset[1] = 0.025f, p.scale = 0.002f; break;
    case 7423: p.offset[0] = -0.05f, p.angle[2] = -45, p.scale = 0.003f; break;
    case 7424: p.offset[0] = -0.05f, p.angle[2] = -45, p.scale = 0.004f; break;
    default: break;
    }
}

// Rows of their own over the group defaults.
void OwnRow(ItemSlotPlacement& p, int m, int level) {
    // The first matching branch wins, and it changes only the fields it names; 1163 sets offset
    // and angles but keeps its group's scale. The literals are model numbers, with MODEL_ITEM
    // already added, not item type codes. The commas join the calls into one statement under the
    // if; semicolons in their place would break the else chain.
    if (m == 1137) SetOffset(p, -0.02f, 0.03f, 0), SetAngles(p, 180, 270, 15), p.scale = 0.0025f;
    else if (m == 1161) SetOffset(p, -0.02f, 0.03f, 0), SetAngles(p, 180, 90, 15), p.scale = 0.0028f;
    else if (m == 1163) SetOffset(p, -0.02f, 0.04f, 0), SetAngles(p, 180, 270, 10);
    else if (m == 1169) SetOffset(p, 0.002f, 0.015f, 0), SetAngles(p, -90, 0, 0), p.scale = 0.0035f;
    else if (InRange(m, 1170, 1171)) SetOffset(p, 0.002f, 0.02f, 0), SetAngles(p, 0, 0, 0), p.scale = 0.0035f;
    else if (m == 2175) SetOffset(p, -0.01f, 0.1f, 0), SetAngles(p, 180, 90, 13);
    else if (m == 2179) SetOffset(p, -0.03f, 0.06f, 0), SetAngles(p, 180, 90, 2), p.scale = 0.0024f;
    else if (m == 2673) SetOffset(p, 0, 0.05f, 0), SetAngles(p, 0, 90, 20);
    else if (m == 3192) SetAngles(p, 0, 270, 15), p.scale = 0.0012f;
    else if (m == 3206) SetOffset(p, -0.07f, 0.08f, 0), SetAngles(p, 180, -90, 15), p.scale = 0.0022f;
    else if (m == 3704) SetAngles(p, 0, 0, 205);
    else if (m == 3709) SetOffset(p, 0.025f, -0.1f, 0), SetAngles(p, 180, 0, 8);
    else if (InRange(m, 3711, 3717)) {
        // One x and y offset for each model from 3711 to 3717, so the row count must follow the
        // range in the condition. Model 3714 reads row 3, which is 0.02 and 0.03.
        static const float kDy[7][2] = {{0, 0.04f}, {0, 0}, {0, 0}, {0.02f, 0.03f}, {0.02f, 0}, {-0.02f, -0.02f}, {0.01f, -0.01f}};
        SetOffset(p, kDy[m - 3711][0], kDy[m - 3711][1], 0);
        SetWeaponAngles(p, m);
        p.scale = 0.0028f;
    } else if (InRange(m, 3718, 3726)) SetAngles(p, 0, 0, 0), p.scale = 0.004f;
    else if (InRange(m, 3727, 3729)) SetAngles(p, 180, 90, 10);
    else if (m == 4752) SetOffset(p, 0.03f, -0.06f, 0), SetAngles(p, -90, 0, 0), p.scale = 0.007f;
    else if (InRange(m, 4760, 4765)) SetOffset(p, 0, -0.05f, 0), SetAngles(p, -90, 25, 0), p.scale = 0.007f;
    else if (InRange(m, 5243, 5244)) SetOffset(p, 0, -0.1f, 0), SetAngles(p, 270, 0, 0);
    else if (InRange(m, 5271, 5277)) SetOffset(p, 0, -0.08f, 0), SetAngles(p, -90, 0, 0);
    else if (InRange(m, 7341, 7346)) SetAngles(p, 10, -10, 10), p.scale = 0.0022f;
    else if (InRange(m, 7351, 7355) || InRange(m, 7381, 7410)) SetAngles(p, 0, 0, 0), p.scale = 0.0017f;
    else if (m == 7311 || m == 7312 || InRange(m, 7417, 7424)) CombinedJewel(p, m);
    else if (InRange(m, 7793, 7795)) SetAngles(p, 270, -10, 0);
    else if (InRange(m, 7814, 7817)) SetAngles(p, 270, 160, 20);
    else if (InRange(m, 7864, 7868)) SetOffset(p, 0, 0.07f, 0), SetAngles(p, 270, g_fWorldTime * kSlowSpinRate, 0), p.scale = 0.0019f;
    else if (InRange(m, 7902, 7905)) SetOffset(p, 0.025f, -0.035f, 0), SetAngles(p, 270, 25, 25), p.scale = 0.0045f;
    else if (m == 8317) {
        // Level 0 and 2 draw their own looks; the other levels keep the level-1 pose.
        if (level == 0) p.drawnModel = 9475, SetAngles(p, 180, 0, 0), p.scale = 0.0025f;
        else if (level == 2) p.drawnModel = 9476, SetAngles(p, 90, 0, 0), p.scale = 0.0025f;
        else SetAngles(p, 270, 90, 0), p.scale = 0.0035f;
    } else if (InRange(m, 8337, 8339)) SetOffset(p, 0, 0.05f, 0), SetAngles(p, 0, -10, 0), p.scale = 0.002f;
    else if (m == 8348) SetOffset(p, -0.04f, 0.015f, 0.02f), SetAngles(p, 270, -10, -45), p.scale = 0.0035f;
    else if (m == 8368) SetOffset(p, 0, 0.08f, 0), SetAngles(p, -50, -60, 0), p.scale = 0.007f;
    else if (m == 8405) SetOffset(p, 0.01f, -0.05f, 0), SetAngles(p, 0, 0, 0), p.scale = 0.004f;
    else if (InRange(m, 8836, 8844) || InRange(m, 8847, 8853)) SetOffset(p, 0.03f, 0.03f, 0), SetAngles(p, 270, 0, 0), p.scale = 0.0023f;
    else if (InRange(m, 583, 586)) {
        // These four models are drawn on the player skeleton with the same scale and body height
        // as armour group 8; only 586 needs a different tilt and offset.
        if (m == 586) SetOffset(p, 0.01f, 0.05f, 0), SetAngles(p, 90, 0, 0);
        else SetOffset(p, 0.01f, 0.08f, 0), SetAngles(p, 0, 0, 0);
        p.scale = 0.0039f;
        p.drawnModel = MODEL_PLAYER;
        p.bodyHeight = -100;
    } else if (m == 9486) SetAngles(p, -90, -20, -20), p.scale = 0.0015f;
    else if (m == 9487) SetAngles(p, 250, 140, 0), p.scale = 0.0012f;
    else if (m == 9489) SetAngles(p, 255, 160, 0), p.scale = 0.0028f;
}

}  // namespace

ItemSlotPlacement GetItemSlotPlacement(int model, int levelWord) {
    // The defaults must be filled in first, since the model's own row is often partial and relies
    // on them.
    ItemSlotPlacement p = GroupDefault(model);
    OwnRow(p, model, ItemLevelOfBits(levelWord));
    return p;
}

void PoseItemInSlot(OBJECT& o, int model, int levelWord, const vec3_t position, bool highlight, bool freeStanding) {
    // The type goes in first because the init call receives only the object. The fields below are
    // written after it so that these values are the ones that stay.
    o.Type = model;
    InitItemDropObject(o);
    o.TerrainLit = 0;  // no ground under an interface slot
    o.Live = 1;
    o.Alpha = 1.0f;
    // A negative level word marks an item without a level and is posed as level 0.
    const ItemSlotPlacement p = GetItemSlotPlacement(model, levelWord < 0 ? 0 : levelWord);
    const float share = freeStanding ? kFreeStandingRayShare : kRayShare;
    for (int c = 0; c < 3; ++c) {
        // The offset is added after the ray share, so it is measured close to the camera and is
        // not shrunk. With the eye at 0, an anchor at 500 and an offset of 0.02, the result is
        // 50.02, or 35.02 when free-standing.
        o.Position[c] = g_vCameraEye[c] + (position[c] - g_vCameraEye[c]) * share + p.offset[c];
        o.Angle[c] = p.angle[c];
    }
    // Comes after the loop, which would otherwise overwrite it. It replaces the second angle
    // alone, including that of the models that turn by themselves; a clock of 400 gives 180
    // degrees.
    if (highlight) o.Angle[1] = g_fWorldTime * kSpinRate;
    o.Scale = p.scale;
}

void SetupItemModelInSlot(int model, int levelWord, uint8_t excellent, uint8_t setOption, const vec3_t position,
                          bool highlight, bool freeStanding) {
    // Worked out here as well as in PoseItemInSlot, because the object does not carry the drawn
    // model or the body height.
    const ItemSlotPlacement p = GetItemSlotPlacement(model, levelWord < 0 ? 0 : levelWord);
    // Armour is posed on the player skeleton; its drawn model takes the row's body height.
    BmdModel* b = GetModel(p.drawnModel);
    // Both models are needed: the drawn one supplies the bones, and the item's own number goes to
    // the renderer.
    if (!b || !GetModel(model)) return;
    // One object serves every slot: the call allocates nothing.
    static OBJECT s_Object;
    // The object still holds the previous slot's state on entry, so it must be posed before
    // anything reads it.
    OBJECT& o = s_Object;
    PoseItemInSlot(o, model, levelWord, position, highlight, freeStanding);
    // Written on the shared model itself, for every item, so that the height of one armour piece
    // does not carry over to the next item drawn with the same model.
    b->RootHeight = p.bodyHeight;
    b->CurrentAction = 0;
    const float head[2] = {0.0f, 0.0f};
    // The pose must be complete by now, since the bones are built from o.Angle. A bone count
    // outside 1 to MAX_BONES skips this step but not the draw.
    if (b->BoneCount >= 1 && b->BoneCount <= MAX_BONES)
        b->AnimateBones(g_SharedBoneMatrices, 0.0f, 0.0f, 0, o.Angle, head, false, false);
    const float light[3] = {1.0f, 1.0f, 1.0f};
    // A level word of -1 draws the substitute looks without a level glow.
    const int levelBits = levelWord < 0 ? 0 : levelWord;
    RenderPartObject(&o, model, nullptr, light, o.Alpha, levelBits, excellent, setOption, true, true, true, 0,
                     kPlainRenderFlags);
}
