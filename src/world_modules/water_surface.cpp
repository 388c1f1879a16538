// The Korvath worlds' sea: ripples, waves, the mesh around the hero and its two passes.
#include "world_modules/water_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "platform/gl_api.h"

// Keeps a height field for the Korvath worlds' sea and draws it around the hero. Update adds a
// periodic ripple, swaps the two ripple grids, steps the simulation and refreshes the sine waves.
// Render turns the current grid and the waves into a mesh whose normals supply both the texture
// coordinates and the glow of the second pass. GetHeight samples the same heights for things on
// the water, while RenderTexture lays decals through RenderStrip from ripple heights alone. Update
// has to run before Render for a frame to show new heights.
float g_WaterTexCoords[WATER_MESH_VERTICES][2];

namespace {

constexpr int kRippleTicks = 40;
// Must stay at least 34: the mesh spans columns cx - 31 to cx + 23 and rows cy - 21 to cy + 33,
// and vertices beyond the reach would show waves from an older step.
constexpr int kWaveReach = 50;  // cells around the hero that the waves move
constexpr int kMeshLeft = 31;   // the mesh reaches further to -x and +y of the hero
constexpr int kMeshBack = 21;
constexpr int kWaterTexture = 30256;
constexpr int kWaterLightTexture = 30257;

bool InKorvathWorld() { return CMapManager::IsWorld25Group(g_MapManager.WorldActive); }

// The hero's cell: its tile counts two cells in each direction.
void HeroCell(int& cx, int& cy) {
    cx = g_pHero ? 2 * g_pHero->PositionX : 0;
    cy = g_pHero ? 2 * g_pHero->PositionY : 0;
}

}  // namespace

WaterSurface::WaterSurface() : currentGrid(0), indexCount(0) { Clear(); }

// Both ripple grids are zeroed together, so currentGrid can keep its value: either one then serves
// as the current or the last step.
void WaterSurface::Clear() {
    lightVector[0] = 1.0f;
    lightVector[1] = -1.0f;
    lightVector[2] = 1.0f;
    std::memset(ripple, 0, sizeof(ripple));
    std::memset(waveA, 0, sizeof(waveA));
    std::memset(waveB, 0, sizeof(waveB));
}

void WaterSurface::Update() {
    if (!InKorvathWorld()) return;
    int cx, cy;
    HeroCell(cx, cy);
    // Added before the swap, so Propagate reads the ripple as the last step's height and spreads
    // it; after the swap it would enter as the older height, with a minus sign. Near the low edge
    // the column can come out negative, which AddRipple takes as a random one.
    if (g_iLogicTickCount % kRippleTicks == 0) AddRipple(Random() % 30 + cx - 15, cy + 25, 20, 2, 2000);
    currentGrid = 1 - currentGrid;
    Propagate();
    AddWaves();
}

void WaterSurface::AddRipple(int x, int y, int rx, int ry, int strength) {
    // A ripple without a radius touches no cell; a random place needs room for the radius.
    if (rx <= 0 || ry <= 0) return;
    if ((x < 0 && 2 * rx >= WATER_GRID - 1) || (y < 0 && 2 * ry >= WATER_GRID - 1)) return;
    const float k = (1024.0f / static_cast<float>(rx)) * (1024.0f / static_cast<float>(rx));
    if (x < 0) x = rx + 1 + Random() % (WATER_GRID - 1 - 2 * rx);
    if (y < 0) y = ry + 1 + Random() % (WATER_GRID - 1 - 2 * ry);
    // Clips the box to cells 1 to 254, the upper bounds being exclusive: x 250 with rx 20 gives
    // jmax 5, so the last column is 254. A centre far outside leaves an empty range.
    const int jmin = x - rx < 1 ? 1 - x : -rx;
    const int jmax = x + rx > WATER_GRID - 1 ? WATER_GRID - 1 - x : rx;
    const int imin = y - ry < 1 ? 1 - y : -ry;
    const int imax = y + ry > WATER_GRID - 1 ? WATER_GRID - 1 - y : ry;
    int32_t* grid = ripple[currentGrid];
    for (int i = imin; i < imax; ++i)
        for (int j = jmin; j < jmax; ++j) {
            const int d = i * i + j * j;
            // The shape is a circle of radius sqrt(rx * ry) cut by the box. Radii 20 and 2 give d
            // < 40, so the middle row reaches only 6 columns each way.
            if (d >= rx * ry) continue;
            // The bracket is close to 65536, so the shift by 19 leaves about an eighth of the
            // strength: 2000 adds 249 or 250. The strength must stay below 32768 for the product
            // to fit an int32_t.
            const float wave = (std::cos(std::sqrt(static_cast<float>(d) * k)) + 65535.0f) * static_cast<float>(strength);
            grid[(y + i) * WATER_GRID + x + j] += static_cast<int32_t>(wave) >> 19;
        }
}

void WaterSurface::AddWaves() {
    int cx, cy;
    HeroCell(cx, cy);
    const float t = g_fWorldTime;
    const int rowEnd = std::min(cy + kWaveReach, WATER_GRID), colEnd = std::min(cx + kWaveReach, WATER_GRID);
    for (int row = std::max(cy - kWaveReach, 0); row < rowEnd; ++row)
        for (int col = std::max(cx - kWaveReach, 0); col < colEnd; ++col) {
            const float r = static_cast<float>(row), c = static_cast<float>(col);
            const int n = row * WATER_GRID + col;
            waveA[n] = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(std::sin(t * 0.005f + r * 0.1f + c * 0.1f) * 50.0f)) -
                                            std::sin(t * 0.003f + c * 0.1f + r * 0.5f) * 50.0f);
            waveB[n] = static_cast<int32_t>(static_cast<float>(static_cast<int32_t>(std::sin(t * 0.001f + r * 0.5f + c * 0.5f) * 25.0f)) -
                                            std::sin(t * 0.002f + c * 1.0f + r * 0.3f) * 25.0f);
        }
}

// Each cell takes half the sum of its neighbours' last heights less its own, damped by a sixteenth;
// the border stays 0.
void WaterSurface::Propagate() {
    // On entry this grid holds the heights of two steps back. Overwriting it in place works
    // because a cell reads only its own old value here and its neighbours from the other grid.
    int32_t* now = ripple[currentGrid];
    const int32_t* last = ripple[1 - currentGrid];
    for (int row = 1; row < WATER_GRID - 1; ++row)
        for (int col = 1; col < WATER_GRID - 1; ++col) {
            const int n = row * WATER_GRID + col;
            // With one neighbour at 250 and the rest 0, v is 125 and the damping takes 7, leaving
            // 118.
            const int32_t v = ((last[n + WATER_GRID] + last[n - WATER_GRID] + last[n + 1] + last[n - 1]) >> 1) - now[n];
            now[n] = v - (v >> 4);
        }
}

void WaterSurface::BuildMesh(int cx, int cy) {
    indexCount = 0;
    const int32_t* grid = ripple[currentGrid];
    for (int r = 0; r < WATER_MESH; ++r) {
        const int gy = cy - kMeshBack + r;
        for (int c = 0; c < WATER_MESH; ++c) {
            const int gx = cx - kMeshLeft + c;
            float h = WATER_REST_HEIGHT;
            if (gx >= 0 && gx < WATER_GRID && gy >= 0 && gy < WATER_GRID) {
                const int n = gy * WATER_GRID + gx;
                // Equals 350 + (waveA + waveB) / 4 + ripple / 2, so still water lies level with
                // the vertices off the grid.
                h = ((static_cast<float>(waveA[n]) + 350.0f + static_cast<float>(waveB[n]) + 350.0f) / 2.0f +
                     (static_cast<float>(grid[n]) + 350.0f)) / 2.0f;
            }
            const int v = r * WATER_MESH + c;
            vertices[v][0] = static_cast<float>(gx) * 50.0f;
            vertices[v][1] = static_cast<float>(gy) * 50.0f;
            vertices[v][2] = h;
            // The last row and column have no further neighbour to form a quad with, so 54 x 54
            // quads give 17496 indices.
            if (r == WATER_MESH - 1 || c == WATER_MESH - 1) continue;
            // The diagonals alternate like a chequerboard.
            int32_t* out = indices + indexCount;
            if ((r & 1) == (c & 1)) {
                // 55 and 56 are WATER_MESH and WATER_MESH + 1 written out; they must change along
                // with it.
                const int32_t quad[6] = {v, v + 1, v + 56, v, v + 56, v + 55};
                std::memcpy(out, quad, sizeof(quad));
            } else {
                const int32_t quad[6] = {v, v + 1, v + 55, v + 1, v + 56, v + 55};
                std::memcpy(out, quad, sizeof(quad));
            }
            indexCount += 6;
        }
    }
    float sums[WATER_MESH_VERTICES][3] = {};
    int uses[WATER_MESH_VERTICES] = {};
    for (int i = 0; i + 2 < indexCount; i += 3) {
        vec3_t n = {0.0f, 0.0f, 0.0f};
        TriangleNormal(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], n);
        for (int k = 0; k < 3; ++k) {
            const int v = indices[i + k];
            for (int a = 0; a < 3; ++a) sums[v][a] += n[a];
            ++uses[v];
        }
    }
    for (int v = 0; v < WATER_MESH_VERTICES; ++v) {
        for (int a = 0; a < 3; ++a) normals[v][a] = uses[v] ? sums[v][a] / static_cast<float>(uses[v]) : 0.0f;
        VectorNormalize(normals[v]);
    }
}

void WaterSurface::Render() {
    if (!InKorvathWorld()) return;
    int cx, cy;
    HeroCell(cx, cy);
    BuildMesh(cx, cy);
    for (int v = 0; v < WATER_MESH_VERTICES; ++v) {
        // The slope picks the texel, so the texture shimmers as the waves tilt the normals; an
        // upright normal (0, 0, 1) maps to (0.5, 0.6).
        g_WaterTexCoords[v][0] = normals[v][1] * 0.5f + 0.5f;
        g_WaterTexCoords[v][1] = normals[v][2] * 0.5f + 0.1f;
    }
    EnableAlphaBlend(true);
    BindTexture(kWaterTexture);
    gl.Begin(GL_TRIANGLES);
    gl.Color3f(0.2f, 0.5f, 0.65f);
    for (int i = 0; i < indexCount; ++i) {
        gl.TexCoord2f(g_WaterTexCoords[indices[i]][0], g_WaterTexCoords[indices[i]][1]);
        gl.Vertex3fv(vertices[indices[i]]);
    }
    gl.End();
    // Slopes facing away from the light glow blue; flat water adds nothing.
    EnableAdditiveBlend();
    BindTexture(kWaterLightTexture);
    gl.Begin(GL_TRIANGLES);
    for (int i = 0; i < indexCount; ++i) {
        const float* n = normals[indices[i]];
        // An upright normal gives 0. A normal of (0, 0.6, 0.8) gives 0.8, and OpenGL clamps the
        // resulting colour to (0.8, 1, 1).
        const float b = 1.0f - (n[0] * lightVector[0] + n[1] * lightVector[1] + n[2] * lightVector[2]);
        gl.Color3f(b, 2.5f * b, 3.0f * b);
        gl.TexCoord2f(g_WaterTexCoords[indices[i]][0], g_WaterTexCoords[indices[i]][1]);
        gl.Vertex3fv(vertices[indices[i]]);
    }
    gl.End();
}

float WaterSurface::GetHeight(float x, float y) const {
    const int gx = static_cast<int>(x / 100.0f * 2.0f), gy = static_cast<int>(y / 100.0f * 2.0f);
    if (gx < 0 || gy < 0 || gx >= WATER_GRID || gy >= WATER_GRID) return WATER_REST_HEIGHT / 2.0f;
    const int n = gy * WATER_GRID + gx;
    const float waves = (static_cast<float>(waveA[n]) + WATER_REST_HEIGHT + static_cast<float>(waveB[n]) +
                         WATER_REST_HEIGHT) / 2.0f;
    // Exactly half the height BuildMesh gives the same cell, without blending between cells.
    return (waves + static_cast<float>(ripple[currentGrid][n]) + WATER_REST_HEIGHT) / 4.0f;
}

void WaterSurface::RenderTexture(int texture, float x, float y, float w, float h, const float light[3], float angle,
                                 float alpha, float offset) const {
    // A decal without extent has no square to lay.
    if (!(w > 0.0f) || !(h > 0.0f)) return;
    if (alpha == 1.0f) gl.Color3fv(light);
    else gl.Color4f(light[0], light[1], light[2], alpha);
    const vec3_t angles = {0.0f, 0.0f, angle};
    mat34_t m;
    EulerToMatrix(angles, m);
    BindTexture(texture);
    const float s = w >= h ? w : h;
    const float gx = x / 100.0f * 2.0f, gy = y / 100.0f * 2.0f;
    const float ix = std::trunc(gx), iy = std::trunc(gy);
    // Distance in cells from the decal's low edge to the corner of the centre cell. For x 125 and
    // s 4, gx is 2.5 and ox 1.5, so that cell spans 0.375 to 0.625 of the texture, around its
    // middle.
    const float ox = ix - gx + 0.5f * s, oy = iy - gy + 0.5f * s;
    const float reach = std::trunc(s) + 1.0f;
    const float ratio = w / h;
    for (float dy = -reach; dy <= reach; dy += 1.0f)
        for (float dx = -reach; dx <= reach; dx += 1.0f) {
            float points[4][2] = {{(ox + dx) / s, (oy + dy) / s},
                                  {(ox + dx + 1.0f) / s, (oy + dy) / s},
                                  {(ox + dx + 1.0f) / s, (oy + dy + 1.0f) / s},
                                  {(ox + dx) / s, (oy + dy + 1.0f) / s}};
            for (float* p : points) {
                // Turning and stretching happen about the texture's middle, so the decal stays
                // centred on (x, y).
                const vec3_t centred = {p[0] - 0.5f, p[1] - 0.5f, 0.0f};
                vec3_t turned;
                RotateVector(centred, m, turned);
                p[0] = turned[0] * ratio + 0.5f;
                p[1] = turned[1] + 0.5f;
            }
            RenderStrip(ix + dx, iy + dy, 1, points, alpha, offset);
        }
}

// Draws with the texture and colour already set by RenderTexture; the alpha argument is unnamed
// because that colour carries it.
void WaterSurface::RenderStrip(float x, float y, int step, const float points[4][2], float, float offset) const {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    if (ix < 0 || iy < 0 || ix >= WATER_GRID - 1 || iy >= WATER_GRID - 1 || step < 1) return;
    const int n = iy * WATER_GRID + ix;
    // The step's neighbours must stay on the grid too.
    if (n + (WATER_GRID + 1) * step >= WATER_GRID_CELLS) return;
    const int cells[4] = {n, n + step, n + (WATER_GRID + 1) * step, n + WATER_GRID * step};
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    gl.Begin(GL_TRIANGLE_FAN);
    for (int k = 0; k < 4; ++k) {
        // The corners, cells and points share one order around the cell, so index k must mean the
        // same corner in all three.
        gl.TexCoord2f(points[k][0], points[k][1]);
        gl.Vertex3f(50.0f * x + 50.0f * corners[k][0], 50.0f * y + 50.0f * corners[k][1],
                    static_cast<float>(ripple[0][cells[k]]) + 400.0f + offset);
    }
    gl.End();
}
