// The scene camera's distance level, zoom and eased distance (least form: the values the view reads).
#include "app/scene_camera.h"

int16_t g_iCameraDistanceLevel = 0;
float g_fCameraZoom = 0.0f;
float g_fCameraDistance = 1000.0f;
float g_fCameraDistanceTarget = 1000.0f;
float g_fCameraShake = 0.0f;
