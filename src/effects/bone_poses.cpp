// An object's model posed at a frame of the effect's choosing, and the bones of that pose read back.
#include "effects/bone_poses.h"

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"

bool PoseModelAt(BmdModel& model, const OBJECT& object, float frame, const float* headAngle) {
    if (model.BoneCount < 1 || model.BoneCount > MAX_BONES || model.ActionCount < 1 || !model.Actions) return false;
    model.AnimateBones(g_SharedBoneMatrices, frame, object.PriorAnimationFrame, object.PriorAction, object.Angle,
                       headAngle, false, false);
    return true;
}

bool PosedBonePoint(BmdModel& model, const OBJECT& object, int bone, float out[3]) {
    if (bone < 0 || bone >= model.BoneCount || bone >= MAX_BONES) return false;
    model.TransformPositionEx(out, g_SharedBoneMatrices[bone], object.Position, nullptr);
    return true;
}
