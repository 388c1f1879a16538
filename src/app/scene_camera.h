// The scene camera: placing the view behind its target every frame, and the scenes' preset animator.
#pragma once
#include <cstdint>

// The distance level, zoom and distances are the camera's (core/camera.h).
extern float g_fCameraShake;            // added to the pitch every frame
extern float g_fCameraShift;            // 0..210, the sideways slide on camera-up tiles

// The login and character scenes' preset animator.
struct SceneCameraAnimator {
    int counter = -1;
    int phase = 0;  // 0 for the first 40 ticks, then 1
    int preset = 0;
    int mode = 0;   // 1 glides the offset, 0 eases everything to the preset
    float offset[3] = {0.0f, 0.0f, 0.0f};
    float angles[3] = {0.0f, 0.0f, 0.0f};
    float offsetVelocity[3] = {0.0f, 0.0f, 0.0f};
    float angleVelocity[3] = {0.0f, 0.0f, 0.0f};
};
extern SceneCameraAnimator g_SceneCameraAnimator;

// Places the camera for this frame's render of scenes 2, 4 and 5; always false.
bool UpdateCamera();
// The preset animator, once per logic tick of scenes 2 and 4.
void UpdateSceneCamera();
// Yaw from angles z, the offset turned by it and added to origin, then pitch from angles x.
void RotateCameraOffset(const float origin[3], const float offset[3], const float angles[3]);
