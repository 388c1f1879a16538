// Small steps the ribbon families share: colours, fading, the ground light and one-frame sprites.
#include "effects/ribbons/ribbon_family_helpers.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"
#include "effects/bone_poses.h"
#include "effects/sprite_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

// Writes the light, run and position fields of ribbons for the families, lights the ground under
// them and finds the bones they hang on. The bone functions check model and bone numbers against
// the table limits first and report false for one out of range, leaving the point as it was. There
// are two ways to a bone: RibbonBonePoint reads matrices that already exist, while
// PutRibbonOnTargetBone poses the model at a given frame first.
void SetRibbonLight(RibbonTrail& r, float red, float green, float blue) {
    r.Light[0] = red;
    r.Light[1] = green;
    r.Light[2] = blue;
}

void DimRibbonLight(RibbonTrail& r, float divisor) {
    for (float& c : r.Light) c /= divisor;
}

void SetRibbonRun(RibbonTrail& r, float velocity, int lifeTime, int maxTails) {
    r.Velocity = velocity;
    r.LifeTime = lifeTime;
    r.MaxTails = maxTails;
}

void LightGroundUnder(const float position[3], float red, float green, float blue, int radius) {
    const float rgb[3] = {red, green, blue};
    AddTerrainLight(position[0], position[1], rgb, radius, g_TerrainFrameLight);
}

// With base 8 and step 0.03 the draw is 8 to 11, so the result runs from 0.24 to 0.33.
float GroundFlicker(int base, float step) { return static_cast<float>(Random() % 4 + base) * step; }

void RibbonSprite(int texture, const float position[3], float scale, const float light[3], OBJECT* owner,
                  float rotation) {
    CreateBillboardSprite(texture, position, scale, light, owner, rotation, 0);
}

bool TargetPointAbove(const RibbonTrail& r, float height, float out[3]) {
    if (!r.Target) return false;
    out[0] = r.Target->Position[0];
    out[1] = r.Target->Position[1];
    out[2] = r.Target->Position[2] + height;
    return true;
}

bool RibbonBonePoint(OBJECT* target, int model, int bone, const float local[3], bool place, float out[3]) {
    if (!target || model < 0 || model >= MAX_MODELS || bone < 0 || bone >= MAX_BONES) return false;
    BmdModel& m = g_ModelTable[model];
    if (m.BoneCount > 0 && bone >= m.BoneCount) return false;
    // The origin sits in the model table entry, which targets of the same model share, so it is
    // set for this target right before the transform that uses it.
    if (place) VectorCopy(target->Position, m.Origin);
    const float(*matrix)[4] = target->BoneTransform ? target->BoneTransform[bone] : g_SharedBoneMatrices[bone];
    m.TransformPosition(matrix, local, out, place);
    return true;
}

OBJECT* LiveRibbonTarget(RibbonTrail& r) { return LiveFollowed(r.Target); }

bool PutRibbonOnTargetBone(RibbonTrail& r, float frame, int bone) {
    OBJECT* t = r.Target;
    if (!t || t->Type < 0 || t->Type >= MAX_MODELS) return false;
    BmdModel& model = g_ModelTable[t->Type];
    // Stricter than RibbonBonePoint: a model with a bone count of 0 is refused here.
    if (bone < 0 || bone >= MAX_BONES || model.BoneCount < 1 || bone >= model.BoneCount) return false;
    // A model with nothing to play stands in the pose the target is drawn with.
    if (!PoseModelAt(model, *t, frame, t->HeadAngle)) return model.TransformByObjectBone(r.Position, t, bone);
    return PosedBonePoint(model, *t, bone, r.Position);
}
