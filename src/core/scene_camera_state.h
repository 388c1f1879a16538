// The preset animator of the login and character scenes' camera, which the world objects of those
// scenes follow too.
#pragma once

struct SceneCameraAnimator {
    int counter = -1;  // logic ticks of the current phase, -1 before the first
    int phase = 0;     // 0 for the first 40 ticks (the opening), then 1
    int preset = 0;
    int mode = 0;      // 1 glides the offset, 0 eases everything to the preset
    float offset[3] = {0.0f, 0.0f, 0.0f};
    float angles[3] = {0.0f, 0.0f, 0.0f};
    float offsetVelocity[3] = {0.0f, 0.0f, 0.0f};
    float angleVelocity[3] = {0.0f, 0.0f, 0.0f};
};
extern SceneCameraAnimator g_SceneCameraAnimator;
