// The Korvath worlds' water surface: its lifetime, its step per frame and what lies on it.
#include "world_modules/korvath_water.h"

#include "characters/upcalls.h"
#include "world/upcalls.h"

#include "data/world_number.h"
#include "world_modules/water_surface.h"

namespace KorvathWorld {

namespace {
WaterSurface* s_pWaterSurface = nullptr;
}  // namespace

bool CreateWaterSurface() {
    DeleteWaterSurface();
    if (!CMapManager::IsWorld25Group(g_MapManager.WorldActive)) return false;
    s_pWaterSurface = new WaterSurface();
    return true;
}

bool HasWaterSurface() { return s_pWaterSurface != nullptr; }

WaterSurface* GetWaterSurface() { return s_pWaterSurface; }

bool UpdateWaterSurface() {
    if (!s_pWaterSurface) return false;
    s_pWaterSurface->Update();
    s_pWaterSurface->Render();
    return true;
}

void DeleteWaterSurface() {
    delete s_pWaterSurface;
    s_pWaterSurface = nullptr;
}

// Negative coordinates count as the grid's edge.
float GetWaterHeight(float x, float y) {
    if (!s_pWaterSurface) return 0.0f;
    return s_pWaterSurface->GetHeight(x < 0.0f ? 0.0f : x, y < 0.0f ? 0.0f : y);
}

void RenderWaterEffect(int texture, float x, float y, float sizeX, float sizeY, const float light[3], float rotation,
                       float alpha, float lift) {
    if (s_pWaterSurface) s_pWaterSurface->RenderTexture(texture, x, y, sizeX, sizeY, light, rotation, alpha, lift);
}
}  // namespace KorvathWorld

// A round ripple at the tile's grid point (two grid cells a tile), the same radius both ways.
void AddWaterRipple(int x, int y, int radius, int strength) {
    if (WaterSurface* water = KorvathWorld::GetWaterSurface()) water->AddRipple(2 * x, 2 * y, radius, radius, strength);
}
