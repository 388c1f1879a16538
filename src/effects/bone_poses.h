// An object's model posed at a frame of the effect's choosing, and the bones of that pose read back.
#pragma once

struct OBJECT;
class BmdModel;

// The model posed at the frame, blended from the object's prior frame and prior action, with the object's
// angle and the head angle given (null: none), into the shared bone matrices. The object's own matrices,
// which hold the pose it is drawn with, are left alone. False for a model without bones or actions.
bool PoseModelAt(BmdModel& model, const OBJECT& object, float frame, const float* headAngle);
// Bone of the pose PoseModelAt made last, on the object: the bone's place scaled by the model, plus the
// object's position. False (out unchanged) for a bone the model lacks.
bool PosedBonePoint(BmdModel& model, const OBJECT& object, int bone, float out[3]);
