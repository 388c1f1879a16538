// Drawing one part a character wears on a bone of its skeleton, and the per-model part objects.
#include "characters/passes/worn_part_render.h"

#include <cstring>
#include <memory>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/passes/part_body_passes.h"
#include "characters/passes/part_item_effects.h"
#include "core/math_3d.h"
#include "core/one_of.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/ground_items.h"

namespace {

// Draws one worn part at a bone of its wearer. RenderCharacterPart drops hidden parts, places the
// model by a matrix (mounted) or a rotated offset (held), advances the animation, poses the bones,
// transforms the vertices and then draws body and effects. Each step reads what the one before
// left in the model, the part object or the global matrices, so the order must stay. Those are
// shared between wearers and set again for each draw, while the animation frames of one wearer
// live in its CharacterPart.
std::unique_ptr<OBJECT[]>& PartObjects() {
    static std::unique_ptr<OBJECT[]> objects;
    return objects;
}

// Parts that the skins 256 and 257 hide.
bool HiddenBySkin(int model) {
    return InRange(model, 7281, 7287) || InRange(model, 7317, 7324) || InRange(model, 6274, 6278) || InRange(model, 7330, 7331) ||
           model == 7416 || InRange(model, 7493, 7499);
}

// Tested for every skin, so 6274, 7330 and 7416 stay hidden even where HiddenBySkin is not
// consulted.
bool NeverDrawnHere(int model) {
    return InRange(model, 3718, 3726) || model == 6274 || model == 7330 || model == 7416 || model == 7823;
}

bool IsBowGroup(int model) { return InRange(model, 3185, 3696); }

void Set(float v[3], float x, float y, float z) {
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

}  // namespace

OBJECT* GetPartObject(int model) {
    if (model < 0 || model >= MAX_PART_OBJECTS) return nullptr;
    // The array is allocated once, on the first valid number, and is not resized, so returned
    // pointers stay good while the program runs.
    if (!PartObjects()) PartObjects().reset(new OBJECT[MAX_PART_OBJECTS]);
    return &PartObjects()[model];
}

// Narrow rows must stand before the wide ones that also match. Model 3203 on monster type 133 gets
// translation (0, 110, 80) from the guard row; on other types it falls to the 3193 group and gets
// (-10, 8, 40). The final else means both arrays are always filled.
void GetMountedPlacement(int m, int monsterType, float a[3], float t[3]) {
    const bool guard = InRange(monsterType, 132, 134);
    if (guard && (m == 3707 || m == 1156)) Set(a, 90, 0, 90), Set(t, 0, 80, 120);
    else if (guard && m == 3203) Set(a, 10, 0, 0), Set(t, 0, 110, 80);
    else if (m == 7331) Set(a, 0, 90, 0), Set(t, 10, -15, 0);
    else if (m >= 7321) Set(a, 0, 90, 0), Set(t, -47, -7, 0);
    else if (InRange(m, 3193, 3199) || m == 3201 || m == 3203 || m == 3204) Set(a, 0, 20, 180), Set(t, -10, 8, 40);
    else if (m == 556) Set(a, 0, -90, 0), Set(t, 30, 0, 20);
    else if (m == 557) Set(a, 0, -90, 0), Set(t, 30, 0, -20);
    else if (m == 558 || m == 559) Set(a, 0, -90, 0), Set(t, 5, -20, 0);
    else if (m == 560) Set(a, 0, 90, 180), Set(t, 20, 15, -10);
    else if (m == 561) Set(a, 0, 90, 180), Set(t, 20, 15, 10);
    else if (m == 562) Set(a, 180, -90, 0), Set(t, 28, 20, 0);
    else if (m == 563) Set(a, 0, 90, 180), Set(t, 25, 5, -5);
    else if (m == 564) Set(a, 0, 90, 180), Set(t, 25, 5, 5);
    else if (m == 3205) Set(a, -60, 0, -80), Set(t, -5, 20, 0);
    else if (m == 3208) Set(a, -60, 0, -80), Set(t, -5, 20, -5);
    else if (m == 3209) Set(a, 90, 0, -80), Set(t, 10, 20, -5);
    else if (IsBowGroup(m) || m == 3705) Set(a, 70, 0, 90), Set(t, -10, 5, 10);
    else if (m == 3706) Set(a, 110, 180, 90), Set(t, -10, 5, -10);
    else if (m == 4215) Set(a, 30, 0, 90), Set(t, -15, 0, -25);
    else if (m == 4223 || m == 4224) Set(a, 50, 0, 90), Set(t, -28, 0, -25);
    else if (m == 4225) Set(a, 30, 0, 90), Set(t, -20, 0, -20);
    else if (InRange(m, 4209, 4720)) Set(a, 70, 0, 90), Set(t, -10, 0, 0);
    else Set(a, 70, 0, 90), Set(t, -20, 5, 40);
}

void RenderCharacterPart(float ox, float oy, float oz, CHARACTER* c, CharacterPart* part, int modelNumber, int level,
                         int option, bool mounted, bool scaleVertices, uint32_t extraFlags, bool rightHand) {
    if (!c || !part) return;
    OBJECT& co = c->Object;
    if ((co.Skin == 256 || co.Skin == 257) && HiddenBySkin(modelNumber)) return;
    if (NeverDrawnHere(modelNumber) || co.Buffs.IsBuffed(18)) return;
    BmdModel* model = GetModel(modelNumber);
    OBJECT* po = GetPartObject(modelNumber);
    // The wearer's own model supplies the bone count that bounds LinkBone, and later rotates the
    // offset of a held part.
    BmdModel* body = GetModel(co.Type);
    // Models from 8192 up have no part object; a wearer without bones has nothing to hang it on.
    if (!model || !po || !body || !co.BoneTransform || part->LinkBone >= body->BoneCount) return;

    // Scale, action and root height sit on the model, not on the part, so values left by the
    // previous draw must be overwritten here.
    model->Scale = co.Scale;
    model->CurrentAction = part->CurrentAction;
    model->RootHeight = 0.0f;
    po->Type = modelNumber;
    InitItemDropObject(*po);
    // Copied after the init call, so the wearer's buffs replace whatever that call leaves in the
    // part object.
    po->Buffs = co.Buffs;

    if (modelNumber == 7320) part->PlaySpeed = 0.15f;
    // These monster types replace the caller's extra flags instead of adding to them; the two
    // values differ only in bit 0x40.
    if (InRange(c->MonsterType, 529, 539)) extraFlags = g_MapManager.WorldActive == 65 ? 0x40002 : 0x40042;

    const float(*bone)[4] = co.BoneTransform[part->LinkBone];
    const bool dual = g_MonkSystem.IsDualWeaponForClass(c->Class, modelNumber);
    if (mounted) {
        float angles[3], move[3];
        GetMountedPlacement(modelNumber, c->MonsterType, angles, move);
        // The shift is added to the table's row: the default (-20, 5, 40) becomes (-20, 15, 65).
        if (dual) {
            move[1] += 10.0f;
            move[2] += 25.0f;
            model->Scale = 0.9f;
        }
        // Comes after the dual shift because it replaces the whole placement; the offset arguments
        // are angles here, not distances.
        if (modelNumber == 587) Set(angles, ox, oy, oz), Set(move, 15, 0, -5);
        float local[3][4];
        EulerToMatrix(angles, local);
        for (int r = 0; r < 3; ++r) local[r][3] = move[r];
        if (!rightHand && !InRange(modelNumber, 4209, 4720) && modelNumber != 3205) {
            // The left weapon of a pair is turned over on the back.
            if (dual) local[1][3] += 7.0f;
            const float turnAngles[3] = {145.0f, 0.0f, dual ? 265.0f : 275.0f};
            float turn[3][4], turned[3][4];
            EulerToMatrix(turnAngles, turn);
            turn[0][3] = 0.0f;
            turn[1][3] = 10.0f;
            turn[2][3] = -30.0f;
            // The product needs its own array, since local is still being read as an input.
            ConcatTransforms(local, turn, turned);
            std::memcpy(local, turned, sizeof(local));
        }
        ConcatTransforms(bone, local, g_ParentMatrix);
        // The local translation is already inside g_ParentMatrix, so the origin is just the
        // wearer's position.
        VectorCopy(co.Position, model->Origin);
    } else {
        const float offset[3] = {ox, oy, oz};
        float rotated[3];
        // The rotation runs on the wearer's model, which other draws use too, so its scale is
        // borrowed for this one call and put back.
        const float savedScale = body->Scale;
        body->Scale = co.Scale;
        body->RotateByBoneMatrix(bone, offset, rotated);
        body->Scale = savedScale;
        VectorAdd(co.Position, rotated, model->Origin);
    }
    // The part object may hold the angle of an earlier draw. Only model 286 gets a heading of its
    // own, taken from world time, so it keeps turning.
    Set(po->Angle, 0, 0, 0);
    if (modelNumber == 286) {
        model->HeadBone = 0;
        po->Angle[2] = g_fWorldTime;
    }
    if (c->Skill == 52 && co.Type == MODEL_PLAYER && InRange(co.CurrentAction, 38, 155) && co.AnimationFrame >= 5.0f &&
        co.AnimationFrame <= 10.0f) {
        // Written before PlayAnimation on each draw in this window, so the part restarts from
        // frame 3.2 every time and stays near that pose instead of running on.
        part->AnimationFrame = 3.2f;
        part->PriorAnimationFrame = 2.0f;
    }
    // Overrides the action on the model for this draw only; the part keeps its own CurrentAction.
    if (modelNumber == 7287 && c->SafeZone) model->CurrentAction = 1;
    // A mounted bow keeps its current frame, as do parts of wearers with buff 61 or 72; the bones
    // are still posed below.
    const bool stowedBow = mounted && IsBowGroup(modelNumber) && modelNumber != 3208;
    if (!stowedBow && !co.Buffs.IsBuffed(61) && !co.Buffs.IsBuffed(72)) {
        // PlayAnimation takes an unsigned prior action. A stored -1 goes in as 65535 and, if left
        // unchanged, comes back as -1; AnimateBones below is given 0 instead of a negative.
        uint16_t prior = static_cast<uint16_t>(part->PriorAction);
        model->PlayAnimation(&part->AnimationFrame, &part->PriorAnimationFrame, &prior, part->PlaySpeed);
        part->PriorAction = static_cast<int16_t>(prior);
    }
    VectorCopy(model->Origin, po->Position);
    const float head[2] = {po->Angle[0], po->Angle[1]};
    model->AnimateBones(g_SharedBoneMatrices, part->AnimationFrame, part->PriorAnimationFrame,
                        static_cast<uint16_t>(part->PriorAction < 0 ? 0 : part->PriorAction), po->Angle, head, true,
                        false);
    // Held dual weapons shrink through this global, mounted ones through model->Scale above. It is
    // restored right after the vertices are transformed, so later draws do not inherit 0.9.
    const float savedVertexScale = g_VertexScale;
    if (dual && !mounted) {
        // The blend addresses matrix 2, so the model needs at least three bones.
        if (modelNumber == 2163 && model->BoneCount > 2)
            model->BlendBoneTranslation(g_SharedBoneMatrices[0], g_SharedBoneMatrices[2], 0.9f);
        g_VertexScale = 0.9f;
    }
    // Placing the vertices applies the body scale; the flag asks for nothing beyond that.
    (void)scaleVertices;
    model->TransformVertices(g_SharedBoneMatrices, nullptr, nullptr, nullptr, true, 0.0f);
    g_VertexScale = savedVertexScale;

    // Both monster types add 0x100 to the base flag 0x2; the extra flags are then merged in and
    // cannot clear either.
    int flags = (c->MonsterType == 67 || c->MonsterType == 137) ? 0x102 : 0x2;
    flags |= static_cast<int>(extraFlags);
    RenderPartObjectBody(po, modelNumber, c->LightColour, co.Alpha, level * 8, option, 0, 0, flags);
    // One flicker a draw, shared by the model's effects.
    const float flicker = static_cast<float>(Random() % 30 + 70) * 0.005f;
    // A random remainder of 0 gives a flicker of 0.35 and one of 29 gives 0.495.
    RenderPartItemEffects(c, po, modelNumber, flicker);
}
