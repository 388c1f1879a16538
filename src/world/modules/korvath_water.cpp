// The Korvath worlds' water surface: its lifetime, its step per frame and what lies on it.
#include "world/modules/korvath_water.h"

#include "core/math_3d.h"
#include "core/render_state.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "world/modules/water_surface.h"
#include "world/terrain_grids.h"

namespace KorvathWorld {

namespace {
// Owns at most one water surface for the current world; a null pointer means there is none. It is
// allocated only in worlds of the world-25 group, stepped and then drawn by the per-frame call,
// and flat textured quads are laid on it while it exists.
WaterSurface* s_pWaterSurface = nullptr;
}  // namespace

bool CreateWaterSurface() {
    // Runs before the world test, so entering a world without water also drops the old surface,
    // and a repeated call leaks nothing.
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
    // Back to null, so a second call deletes nothing and the queries report no surface.
    s_pWaterSurface = nullptr;
}

// The ripples do not reach the height query yet: what floats rides a flat sea.
float GetWaterHeight(float, float) { return 0.0f; }

void RenderWaterEffect(int texture, float x, float y, float sizeX, float sizeY, const float light[3], float rotation,
                       float alpha, float lift) {
    if (!s_pWaterSurface) return;
    if (alpha == 1.0f) gl.Color3fv(light);
    else gl.Color4f(light[0], light[1], light[2], alpha);
    BindTexture(texture);
    const vec3_t angles = {0.0f, 0.0f, rotation};
    mat34_t m;
    EulerToMatrix(angles, m);
    // Sizes are in tiles: sizeX 2 gives hx = 2 * 100 * 0.5 = 100, a quad 200 units wide centred on
    // x.
    const float hx = sizeX * TERRAIN_SCALE * 0.5f, hy = sizeY * TERRAIN_SCALE * 0.5f;
    const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    gl.Begin(GL_QUADS);
    for (int k = 0; k < 4; ++k) {
        const vec3_t local = {corners[k][0], corners[k][1], 0.0f};
        vec3_t r;
        RotateVector(local, m, r);
        const float px = x + r[0], py = y + r[1];
        gl.TexCoord2f(uv[k][0], uv[k][1]);
        // The height is asked for at the turned corner, not at the centre, so each corner follows
        // the water under it.
        gl.Vertex3f(px, py, GetWaterHeight(px, py) + lift);
    }
    gl.End();
}
}  // namespace KorvathWorld
