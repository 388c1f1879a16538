// The Korvath worlds' water surface: made at each world load, stepped and drawn once a frame.
#pragma once

class WaterSurface;

namespace KorvathWorld {
// Deletes any surface; in a Korvath world makes a fresh one and answers true (then the loader skips
// the tile textures).
bool CreateWaterSurface();
bool HasWaterSurface();
// The surface while one exists, else null.
WaterSurface* GetWaterSurface();
// One step of the ripples and waves, then the water drawn around the hero; false without a surface.
bool UpdateWaterSurface();
// Frees the water surface (the next world load, shutdown).
void DeleteWaterSurface();
// The height floating things ride at (0 without a surface).
float GetWaterHeight(float x, float y);
// The texture laid on the water's ripples, sizes in grid cells, turned by the rotation (degrees), lifted by
// lift; nothing without a surface.
void RenderWaterEffect(int texture, float x, float y, float sizeX, float sizeY, const float light[3], float rotation,
                       float alpha, float lift);
}  // namespace KorvathWorld
