// The scene camera's distance level, zoom and eased distance (least form: the values the view reads).
#pragma once
#include <cstdint>

extern int16_t g_iCameraDistanceLevel;  // 0..5
extern float g_fCameraZoom;             // -12..12
extern float g_fCameraDistance;         // the eased camera distance
extern float g_fCameraDistanceTarget;   // the distance the level asks for
extern float g_fCameraShake;            // added to the pitch every frame
