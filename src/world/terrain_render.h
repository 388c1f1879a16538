// Drawing the visible terrain tile by tile, picking the tile under the mouse, and ground decals.
#pragma once

#include "core/math_3d.h"

// The far end of the mouse ray of the frame; it starts at the camera eye (g_vCameraEye).
extern vec3_t g_MouseRayTarget;
extern float g_WaterScroll;
extern int g_TerrainPass;
extern bool g_TerrainPicked;
extern float g_PickedTileX;
extern float g_PickedTileY;

// mode 0 draws the visible terrain; mode 1 picks the tile under the mouse ray.
void RenderTerrain(bool picking);
void RenderTerrainBlocks(bool picking);
void RenderTerrainBlock(float x, float y, int column, int row, bool picking);
bool RenderTerrainTile(float x, float y, int column, int row, float lod, int step, bool picking);
void RenderTerrainTileLayers(float x, float y, int column, int row);
void SetTerrainTexCoords(int layerValue, float x, float y, bool flowing, bool fine);
void DrawTerrainLayer1(int v);
void DrawTerrainLayer2(int v);
void DrawTerrainWater(int textureOffset);
void RenderTerrainAlphaBitmap(int texture, float x, float y, float sizeX, float sizeY, const float light[3],
                              float angle, float alpha, float height);
void RenderTerrainFace(float x, float y, float size, int step, const float uv[4][2], bool useTerrainLight,
                       float alpha, float height);
