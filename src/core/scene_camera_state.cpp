// The scene camera's animator state.
#include "core/scene_camera_state.h"

SceneCameraAnimator g_SceneCameraAnimator;
