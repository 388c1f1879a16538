// Preparing and drawing models on behalf of an OBJECT: the preparation of placed models, the
// mouse-over outline, and the one entry point of every part, body and item model.
#include "characters/passes/part_render.h"

#include <cstring>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "characters/character_cloth.h"
#include "characters/dualweapon/monk_system.h"
#include "characters/passes/part_body_passes.h"
#include "core/math_3d.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/terrain_queries.h"
#include "world/upcalls.h"

namespace {

constexpr int KIND_NPC = 4;
constexpr int MODEL_EVENT_BOX = 8317;

float (*BonesOf(OBJECT* o, bool shared))[3][4] {
    if (shared || !o->BoneTransform) return g_SharedBoneMatrices;
    return o->BoneTransform;
}


void OutlineScaleOf(int outlineType) {
    g_VertexScale = 1.0f;
    if (outlineType == 3) g_VertexScale = 1.4f;
    if (outlineType == 2) g_VertexScale = 1.2f;
}

bool HeroThrown() { return g_pHero && g_pHero->Object.FallFlag; }

// The part outline: green for NPCs, orange for the rest, red in the Zivad Ivodov worlds.
void RenderPartOutline(BmdModel* m, OBJECT* o, bool translate) {
    float outer[3] = {0.1f, 0.03f, 0}, inner[3] = {0.7f, 0.2f, 0};
    float outerScale = o->OutlineScale, innerScale = o->OutlineScale - 0.02f;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        outer[1] = 0.01f, inner[1] = 0.07f;
        outerScale = 0.1f / o->Scale + 1.0f;
        innerScale = 0.04f / o->Scale + 1.0f;
    } else if (o->Kind == KIND_NPC) {
        outer[0] = 0.02f, outer[1] = 0.1f, inner[0] = 0.16f, inner[1] = 0.7f;
    }
    VectorCopy(outer, m->Light);
    RenderObjectOutline(m, o, MESH_ADDITIVE, translate, outerScale);
    VectorCopy(inner, m->Light);
    RenderObjectOutline(m, o, MESH_ADDITIVE, translate, innerScale);
}

// The outline of a placed model; an outline scale of exactly 1.2 counts as not set.
void RenderPreparedOutline(BmdModel* m, OBJECT* o, bool translate) {
    const bool scaleSet = o->OutlineScale != 1.2f;
    const bool chaos = CMapManager::IsChaosCastle(g_MapManager.WorldActive);
    float outer[3], inner[3], outerScale, innerScale;
    if (o->Kind == KIND_NPC && !chaos) {
        outer[0] = 0.02f, outer[1] = 0.1f, outer[2] = 0;
        inner[0] = 0.16f, inner[1] = 0.7f, inner[2] = 0;
        outerScale = o->OutlineScale;
        innerScale = o->OutlineScale - 0.12f > 1.01f ? o->OutlineScale - 0.12f : 1.01f;
    } else {
        outer[0] = 0.1f, outer[1] = 0.01f, outer[2] = 0;
        inner[0] = 0.7f, inner[1] = 0.07f, inner[2] = 0;
        if (scaleSet) {
            outerScale = o->OutlineScale;
            innerScale = o->OutlineScale - 0.04f > 1.01f ? o->OutlineScale - 0.04f : 1.01f;
        } else if (o->Type == 642) {
            outerScale = 1.2f, innerScale = 1.08f;
        } else {
            outerScale = 0.1f / o->Scale + 1.0f;
            innerScale = 0.04f / o->Scale + 1.0f;
        }
    }
    m->VertexLighting = 0;
    VectorCopy(outer, m->Light);
    RenderObjectOutline(m, o, MESH_ADDITIVE, translate, outerScale);
    VectorCopy(inner, m->Light);
    RenderObjectOutline(m, o, MESH_ADDITIVE, translate, innerScale);
}

// Model, light, scale, action and position for the object's draw; the two gate models stand
// higher. The bones go to the object's own matrices and to the shared ones; without translate
// they carry the body scale and origin themselves, so bone points are world points.
BmdModel* SetUpAndAnimate(OBJECT* o, bool shifted, bool translate) {
    BmdModel* model = GetModel(o->Type);
    if (!model) return nullptr;
    model->RootHeight = 0.0f;
    SetObjectLightFromTerrain(o, model);
    model->Scale = o->Scale;
    model->CurrentAction = o->CurrentAction;
    VectorCopy(o->Position, model->Origin);
    if (shifted && o->Type == 671) model->Origin[1] += 60.0f;
    if (shifted && o->Type == 670) model->Origin[1] += 120.0f;
    VectorCopy(o->Angle, model->Angle);
    if (shifted && o->Owner && (o->Owner->Buffs.IsBuffed(61) || o->Owner->Buffs.IsBuffed(72))) o->AnimationFrame = 0;
    if (model->BoneCount <= 0 && model->MeshCount == 0) return model;
    float (*bones)[3][4] = BonesOf(o, !o->OwnBones);
    const float head[2] = {o->HeadAngle[0], o->HeadAngle[1]};
    model->AnimateBones(bones, o->AnimationFrame, o->PriorAnimationFrame, o->PriorAction, o->Angle, head, false,
                        !translate);
    // Parts drawn on the object afterwards read the shared matrices.
    if (bones != g_SharedBoneMatrices) {
        const int n = model->BoneCount < MAX_BONES ? model->BoneCount : MAX_BONES;
        if (n > 0) std::memcpy(g_SharedBoneMatrices, bones, sizeof(g_SharedBoneMatrices[0]) * n);
    }
    return model;
}

}  // namespace

bool PrepareObjectModel(OBJECT* o, bool translate, int outlineType, int) {
    if (!o) return false;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) && g_pHero && g_pHero->Object.FallFlag == 1)
        o->Alpha -= 0.15f;
    if (o->Alpha < 0.01f) return false;
    BmdModel* model = SetUpAndAnimate(o, true, translate);
    if (!model) return false;
    if (model->BoneCount <= 0 && model->MeshCount == 0) return true;
    OutlineScaleOf(outlineType);
    if (outlineType == 1) {
        RenderPreparedOutline(model, o, translate);
        SetObjectLightFromTerrain(o, model);
        g_VertexScale = 1.0f;
    }
    model->TransformVertices(BonesOf(o, !o->OwnBones), o->BoundingBoxMin, o->BoundingBoxMax, o->CollisionBox,
                             translate, 0.0f);
    return true;
}

bool PrepareObjectModelSimple(OBJECT* o, bool translate, bool) {
    if (!o) return false;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) && HeroThrown()) o->Alpha -= 0.15f;
    if (o->Alpha < 0.01f) return false;
    return SetUpAndAnimate(o, false, translate) != nullptr;
}

void RenderObjectOutline(BmdModel* m, OBJECT* o, int flags, bool translate, float scale) {
    if (!m || !o || o->Buffs.IsBuffed(18)) return;
    m->VertexLighting = 0;
    g_VertexScale = scale;
    // The caller's translate matches how its bones were made, so the outline is placed like the body.
    const bool own = o->OwnBones == 1 && o->BoneTransform;
    m->TransformVertices(own ? o->BoneTransform : g_SharedBoneMatrices, o->BoundingBoxMin, o->BoundingBoxMax,
                         o->CollisionBox, translate, 0.0f);
    auto mesh = [&](int n) {
        m->RenderMesh(n, flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                      -1);
    };
    switch (o->Type) {
        case 232:
            PushModelMatrix();
            mesh(0);
            PopModelMatrix();
            break;
        case 724: case 726: mesh(0), mesh(1); break;
        case 731: mesh(0), mesh(2), mesh(3); break;
        default:
            m->RenderBody(flags, o->Alpha, o->BlendMesh, o->BlendMeshLight, o->BlendMeshScrollU, o->BlendMeshScrollV,
                          o->HiddenMesh, -1);
            break;
    }
    g_VertexScale = 1.0f;
}

void RenderPartObject(OBJECT* o, int number, CharacterPart* part, const float light[3], float alpha, int levelBits,
                      int excellent, int ancient, bool sharedBones, bool hideSkin, bool translate, int outlineType,
                      int flags) {
    if (!o || alpha <= 0.01f) return;
    // The event box shows the look of its level.
    const int level = (levelBits >> 3) & 15;
    if (number == MODEL_EVENT_BOX && level == 0) number = 9475;
    if (number == MODEL_EVENT_BOX && level == 2) number = 9476;
    BmdModel* model = GetModel(number);
    if (!model) return;
    model->HideSkin = hideSkin ? 1 : 0;
    model->Scale = o->Scale;
    model->VertexLighting = o->TerrainLit;
    VectorCopy(o->Position, model->Origin);
    OutlineScaleOf(outlineType);
    if (outlineType == 1) RenderPartOutline(model, o, translate);
    SetObjectLightFromTerrain(o, model);
    // A ground shadow reads only the positions, unless a skill body is drawn in its place.
    const bool normals = o->ShadowPass != 1 || part || CMonkSystem::DrawsSkillBody(o);
    model->TransformVertices(BonesOf(o, sharedBones), o->BoundingBoxMin, o->BoundingBoxMax, o->CollisionBox,
                             translate, 0.0f, normals);
    if (part) RenderPartCloth(o, part, number);
    if (g_MonkSystem.RenderSkillBody(o, model)) return;
    if (o->HiddenMesh == -2 && !o->ShadowPass) return;
    RenderPartObjectBody(o, number, light, alpha, levelBits, excellent, ancient, outlineType, flags);
}
