// Test helpers of the hero tests: open flat ground with the path finder ready, the ground around
// tile (100, 100) in view, and a cursor ray onto a point of it.
#pragma once
#include <cstdint>

#include "characters/path_finder.h"
#include "core/camera.h"
#include "world/terrain_grids.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"

namespace hero_test {

inline void OpenFlatGround() {
    for (uint16_t& a : g_TerrainAttribute) a = 0;
    for (float& h : g_TerrainHeight) h = 0.0f;
    InitPathFinder();
    const float viewX[4] = {90.0f, 90.0f, 110.0f, 110.0f}, viewY[4] = {90.0f, 110.0f, 110.0f, 90.0f};
    for (int k = 0; k < 4; ++k) {
        g_GroundViewX[k] = viewX[k];
        g_GroundViewY[k] = viewY[k];
    }
}

// A slanted cursor ray through (x, y) on the flat ground; off the tile diagonals it meets a triangle.
inline void RayOnGround(float x, float y) {
    g_vCameraEye[0] = x - 50.0f;
    g_vCameraEye[1] = y - 50.0f;
    g_vCameraEye[2] = 1000.0f;
    g_MouseRayTarget[0] = x + 50.0f;
    g_MouseRayTarget[1] = y + 50.0f;
    g_MouseRayTarget[2] = -1000.0f;
}

}  // namespace hero_test
