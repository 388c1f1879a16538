// The scene camera: placing the view behind its target every frame, and the scenes' preset animator.
#pragma once
#include <cstdint>

#include "core/scene_camera_state.h"

// The distance level, zoom and distances are the camera's (core/camera.h).
extern float g_fCameraShake;            // added to the pitch every frame
extern float g_fCameraShift;            // 0..210, the sideways slide on camera-up tiles

// Places the camera for this frame's render of scenes 2, 4 and 5; always false.
bool UpdateCamera();
// The preset animator, once per logic tick of scenes 2 and 4.
void UpdateSceneCamera();
// Yaw from angles z, the offset turned by it and added to origin, then pitch from angles x.
void RotateCameraOffset(const float origin[3], const float offset[3], const float angles[3]);
