// Preparing and drawing the model of an OBJECT (least form: the common path of every placed model, a
// part or item model drawn on an object, and the plain body of a worn part).
#include "characters/part_render.h"

#include <cstring>

#include "core/math_3d.h"
#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "data/object_records.h"
#include "world/terrain_queries.h"

namespace {

// Poses the model registered for an object's type and draws it, alone or as a part on another
// object. PrepareObjectModel or its simple form must run first, because the renderers rely on the
// scale, origin and vertices left in the model and on the pose left in g_SharedBoneMatrices.
// AnimateObject does the work common to both: it poses the bones, publishes them to the shared
// matrices and transforms the vertices. Preparing another object overwrites that shared pose, so
// an object's parts have to be drawn before the next one is prepared.
bool AnimateObject(OBJECT* object, BmdModel* model) {
    model->Scale = object->Scale;
    VectorCopy(object->Position, model->Origin);
    VectorCopy(object->Angle, model->Angle);
    model->CurrentAction = object->CurrentAction;
    // A model with neither bones nor meshes has nothing to pose, yet counts as prepared.
    if (model->BoneCount <= 0 && model->MeshCount == 0) return true;
    float (*bones)[3][4] = object->BoneTransform ? object->BoneTransform : g_SharedBoneMatrices;
    const float head[2] = {object->HeadAngle[0], object->HeadAngle[1]};
    model->AnimateBones(bones, object->AnimationFrame, object->PriorAnimationFrame, object->PriorAction,
                        object->Angle, head, false, false);
    // An object without its own matrices was posed straight into the shared ones, so there is
    // nothing to copy. The copy is capped at MAX_BONES to stay inside the shared array.
    if (bones != g_SharedBoneMatrices) {
        const int n = model->BoneCount < MAX_BONES ? model->BoneCount : MAX_BONES;
        if (n > 0) std::memcpy(g_SharedBoneMatrices, bones, sizeof(g_SharedBoneMatrices[0]) * n);
    }
    model->TransformVertices(g_SharedBoneMatrices, object->BoundingBoxMin, object->BoundingBoxMax,
                             object->CollisionBox, true, 0.0f);
    return true;
}

}  // namespace

bool PrepareObjectModel(OBJECT* object, bool, int, int) {
    if (object->Alpha < 0.01f) return false;
    BmdModel* model = GetModel(object->Type);
    if (!model) return false;
    SetObjectLightFromTerrain(object, model);
    return AnimateObject(object, model);
}

bool PrepareObjectModelSimple(OBJECT* object, bool, bool) {
    if (!object || object->Alpha < 0.01f) return false;
    BmdModel* model = GetModel(object->Type);
    if (!model) return false;
    return AnimateObject(object, model);
}

void RenderObjectMeshes(OBJECT* object, bool, int, int) {
    if (object->HiddenMesh == -2) return;
    BmdModel* model = GetModel(object->Type);
    if (!model || model->MeshCount == 0) return;
    model->RenderBody(MESH_TEXTURED, object->Alpha, object->BlendMesh, object->BlendMeshLight,
                      object->BlendMeshScrollU, object->BlendMeshScrollV, object->HiddenMesh);
}

void RenderPartObject(OBJECT* object, int modelNumber, const float light[3], float alpha, int levelWord, int,
                      int, int renderFlags) {
    if (!object || alpha <= 0.01f) return;
    // The box of event items shows the look of its level.
    const int level = (levelWord >> 3) & 15;
    if (modelNumber == 8317 && level == 0) modelNumber = 9475;
    if (modelNumber == 8317 && level == 2) modelNumber = 9476;
    BmdModel* model = GetModel(modelNumber);
    if (!model || model->MeshCount == 0) return;
    VectorCopy(light, model->Light);
    model->Scale = object->Scale;
    VectorCopy(object->Position, model->Origin);
    // The null boxes keep a part from touching the object's own bounding and collision boxes.
    model->TransformVertices(g_SharedBoneMatrices, nullptr, nullptr, nullptr, true, 0.0f);
    // Tested before the hidden mesh, so a body hidden with -2 still gets its shadow.
    if (object->ShadowPass) {
        model->RenderShadow();
        return;
    }
    if (object->HiddenMesh == -2) return;
    model->RenderBody(renderFlags, alpha, object->BlendMesh, object->BlendMeshLight,
                      object->BlendMeshScrollU, object->BlendMeshScrollV, object->HiddenMesh);
}

void RenderPartObjectBody(OBJECT* object, int modelNumber, const float light[3], float alpha, int, int,
                          int renderFlags) {
    if (!object || alpha <= 0.01f) return;
    BmdModel* model = GetModel(modelNumber);
    if (!model || model->MeshCount == 0) return;
    // Only the light is set here; a changed scale or position would not reach the vertices, which
    // are not transformed again.
    VectorCopy(light, model->Light);
    model->RenderBody(renderFlags, alpha, object->BlendMesh, object->BlendMeshLight, object->BlendMeshScrollU,
                      object->BlendMeshScrollV, object->HiddenMesh);
}
