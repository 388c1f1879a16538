// Small steps the ribbon families share: colours, fading, the ground light and one-frame sprites.
#pragma once
#include "effects/ribbons/ribbon_pool.h"

void SetRibbonLight(RibbonTrail& r, float red, float green, float blue);
// Each channel divided: the usual fade of a ribbon's last ticks.
void DimRibbonLight(RibbonTrail& r, float divisor);
// Sets the ribbon's creation numbers that nearly every sub-type gives.
void SetRibbonRun(RibbonTrail& r, float velocity, int lifeTime, int maxTails);
// Lights (or darkens) the ground under the point for this frame.
void LightGroundUnder(const float position[3], float red, float green, float blue, int radius);
// The flicker of a bolt's ground light: (rand() % 4 + base) * step.
float GroundFlicker(int base, float step);
// A sprite for one frame at the point, additive.
void RibbonSprite(int texture, const float position[3], float scale, const float light[3], OBJECT* owner,
                  float rotation);
// The position of a ribbon's target, raised; false when it has none.
bool TargetPointAbove(const RibbonTrail& r, float height, float out[3]);
// The point of a bone of the model, local offset turned by the target's bone matrix; placed at the
// target's position when place is set. False (out unchanged) for a bone or model the table lacks.
bool RibbonBonePoint(OBJECT* target, int model, int bone, const float local[3], bool place, float out[3]);
// The ribbon's target while its slot is live; a target whose slot was freed is let go, so the ribbon
// never follows whatever takes the slot next (null then, as for a ribbon without one).
OBJECT* LiveRibbonTarget(RibbonTrail& r);
// The target's model posed at the frame (with its prior frame, prior action, angle and head angle)
// and the ribbon's head put on the bone of that pose; the target's own matrices keep the pose it is
// drawn with. False (head unchanged) for a model or bone the table lacks.
bool PutRibbonOnTargetBone(RibbonTrail& r, float frame, int bone);
