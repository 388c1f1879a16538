// The modules' weapon trails: the last frame step of the action swept in ten poses.
#pragma once

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "data/object_records.h"

// Poses the model's bones from one play-speed step back, a tenth of a step at a time (ten poses reach the
// current frame), into the shared bone matrices, and calls step(i) after each pose. Nothing for an action
// the model does not have.
template <typename Step>
void SweepLastFrameStep(BmdModel* model, OBJECT* o, Step step, int poses = 10) {
    if (!model || !model->Actions || o->CurrentAction >= model->ActionCount) return;
    const float speed = model->Actions[o->CurrentAction].PlaySpeed;
    const float head[2] = {o->HeadAngle[0], o->HeadAngle[1]};
    float f = o->AnimationFrame - speed;
    for (int i = 0; i < poses; ++i, f += speed / 10.0f) {
        model->AnimateBones(g_SharedBoneMatrices, f, o->PriorAnimationFrame, o->PriorAction, o->Angle, head, false,
                            false);
        step(i);
    }
}

// The point of the local offset on a bone of the pose just made; false for a bone the model lacks.
inline bool SweptBonePoint(BmdModel* model, int bone, float x, float y, float z, float out[3]) {
    if (bone < 0 || bone >= model->BoneCount || bone >= MAX_BONES) return false;
    const float offset[3] = {x, y, z};
    model->TransformPosition(g_SharedBoneMatrices[bone], offset, out, false);
    return true;
}
