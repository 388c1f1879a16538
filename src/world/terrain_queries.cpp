// Questions about the ground (height, attributes, light) and the upkeep of the terrain light.
#include "world/terrain_queries.h"

#include <cmath>
#include <xmmintrin.h>

#include "core/math_3d.h"
#include "core/scene_state.h"
#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "world/terrain_grids.h"
#include "world/view_frustum.h"
#include "data/world_number.h"

int g_WorldEventState = 0;

// The loading scenes have no ground yet.
static bool SceneHasNoGround() { return g_iSceneState == 0 || g_iSceneState == 1 || g_iSceneState == 3; }

float GetTerrainHeight(float x, float y) {
    if (SceneHasNoGround()) return 0.0f;
    if (x < 0.0f || y < 0.0f) return 0.0f;
    const float fx = x / TERRAIN_SCALE, fy = y / TERRAIN_SCALE;
    if (!(fx < 256.0f && fy < 256.0f)) return g_DefaultTerrainHeight;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    if (g_TerrainAttribute[GetTerrainIndex(ix, iy)] & TW_HEIGHT) return g_DefaultTerrainHeight;
    const float h00 = g_TerrainHeight[GetTerrainIndexWrapped(ix, iy)];
    const float h01 = g_TerrainHeight[GetTerrainIndexWrapped(ix, iy + 1)];
    const float h10 = g_TerrainHeight[GetTerrainIndexWrapped(ix + 1, iy)];
    const float h11 = g_TerrainHeight[GetTerrainIndexWrapped(ix + 1, iy + 1)];
    const float dx = fx - ix, dy = fy - iy;
    const float left = h00 + (h01 - h00) * dy;
    const float right = h10 + (h11 - h10) * dy;
    return left + (right - left) * dx;
}

static bool TileInGrid(int x, int y) { return x >= 0 && x < 256 && y >= 0 && y < 256; }

// Positions far outside the grid (or not numbers) never reach a float-to-int conversion.
static bool NearGrid(float fx, float fy) { return fx > -1024.0f && fx < 1024.0f && fy > -1024.0f && fy < 1024.0f; }

uint16_t GetTerrainAttributeAt(float x, float y) {
    if (!NearGrid(x / TERRAIN_SCALE, y / TERRAIN_SCALE)) return 0;
    const int ix = static_cast<int>(x / TERRAIN_SCALE), iy = static_cast<int>(y / TERRAIN_SCALE);
    if (!TileInGrid(ix, iy)) return 0;
    return g_TerrainAttribute[GetTerrainIndex(ix, iy)];
}

// Edits outside the grid are ignored rather than written past it.
void AddTerrainAttribute(int x, int y, uint8_t bits) {
    if (!TileInGrid(x, y)) return;
    g_TerrainAttribute[GetTerrainIndex(x, y)] |= bits;
}

void SubTerrainAttribute(int x, int y, uint8_t bits) {
    if (!TileInGrid(x, y)) return;
    uint16_t& w = g_TerrainAttribute[GetTerrainIndex(x, y)];
    w ^= (w & bits);
}

void SetTerrainAttributeRect(int x, int y, int width, int height, uint8_t bits, bool add) {
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            if (add)
                AddTerrainAttribute(x + c, y + r, bits);
            else
                SubTerrainAttribute(x + c, y + r, bits);
        }
}

void SetTerrainAttributeList(std::vector<int>& list, bool restore) {
    if (restore) {
        for (int index : list)
            if (index >= 0 && index < TERRAIN_CELLS) g_TerrainAttribute[index] |= TW_EVENT;
        return;
    }
    for (int k = 0; k < TERRAIN_CELLS; ++k)
        if (g_TerrainAttribute[k] & TW_EVENT) {
            g_TerrainAttribute[k] &= static_cast<uint16_t>(~TW_EVENT);
            list.push_back(k);
        }
}

static float HeightWrapped(int x, int y) { return g_TerrainHeight[GetTerrainIndexWrapped(x, y)]; }

static void TileNormal(int x, int y) {
    vec3_t a = {(x + 1) * TERRAIN_SCALE, y * TERRAIN_SCALE, HeightWrapped(x + 1, y)};
    vec3_t b = {(x + 1) * TERRAIN_SCALE, (y + 1) * TERRAIN_SCALE, HeightWrapped(x + 1, y + 1)};
    vec3_t c = {x * TERRAIN_SCALE, (y + 1) * TERRAIN_SCALE, HeightWrapped(x, y + 1)};
    TriangleNormal(a, b, c, g_TerrainNormal[GetTerrainIndex(x, y)]);
}

static void TileLight(int index, const float light[3]) {
    const float* n = g_TerrainNormal[index];
    float s = n[0] * light[0] + n[1] * light[1] + n[2] * light[2] + 0.5f;
    if (s < 0.0f) s = 0.0f;
    if (s > 1.0f) s = 1.0f;
    for (int ch = 0; ch < 3; ++ch) g_TerrainShadedLight[index][ch] = g_TerrainLightMap[index][ch] * s;
}

static const float kLightDirection[3] = {0.5f, -0.5f, 0.5f};
static const float kSiegeLightDirection[3] = {0.5f, -1.0f, 1.0f};

void CreateTerrainNormals() {
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) TileNormal(x, y);
}

void CreateTerrainLight() {
    const float* light =
        CMapManager::IsSiegeWarfareWorld(g_MapManager.WorldActive) ? kSiegeLightDirection : kLightDirection;
    for (int k = 0; k < TERRAIN_CELLS; ++k) TileLight(k, light);
}

static int ClampLocalCentre(int v) { return v < 4 ? 4 : (v > 252 ? 252 : v); }

void CreateTerrainNormalsLocal(int x, int y) {
    x = ClampLocalCentre(x);
    y = ClampLocalCentre(y);
    for (int ty = y - 4; ty < y + 4; ++ty)
        for (int tx = x - 4; tx < x + 4; ++tx) TileNormal(tx, ty);
}

void CreateTerrainLightLocal(int x, int y) {
    x = ClampLocalCentre(x);
    y = ClampLocalCentre(y);
    for (int ty = y - 4; ty < y + 4; ++ty)
        for (int tx = x - 4; tx < x + 4; ++tx) TileLight(GetTerrainIndex(tx, ty), kLightDirection);
}

// Calls paint(cell index, weight) for every tile corner a round brush of radius r around the
// world position (x, y) reaches with a weight above 0, in rows and columns upwards; four such cells
// side by side in a row, not over its end, go to paintFour(first cell index, their four weights).
template <typename Paint, typename PaintFour>
static void PaintRoundBrush(float x, float y, int r, Paint paint, PaintFour paintFour) {
    if (r <= 0) return;
    const float fx = x / TERRAIN_SCALE, fy = y / TERRAIN_SCALE;
    if (!NearGrid(fx, fy)) return;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float reachSquared = static_cast<float>(r) * static_cast<float>(r);
    // A square added to another is never below it: a row or column whose own square is at the reach
    // holds no cell of the brush, so the walk keeps to the span between the first and last that do not.
    const auto inReach = [&](float centre, int t) {
        const float d = centre - t;
        return d * d < reachSquared;
    };
    int x0 = ix - r, x1 = ix + r, y0 = iy - r, y1 = iy + r;
    while (x0 <= x1 && !inReach(fx, x0)) ++x0;
    while (x1 >= x0 && !inReach(fx, x1)) --x1;
    while (y0 <= y1 && !inReach(fy, y0)) ++y0;
    while (y1 >= y0 && !inReach(fy, y1)) --y1;
    // Four columns at a time, each lane with the very sums, products, root and quotient of one cell;
    // a cell at r or beyond, or with a weight not above 0, is left out by its lane's mask.
    const float radius = static_cast<float>(r);
    const __m128 centre = _mm_set1_ps(fx), reach = _mm_set1_ps(reachSquared), rim = _mm_set1_ps(radius);
    const __m128 zero = _mm_setzero_ps(), four = _mm_set1_ps(4.0f);
    for (int ty = y0; ty <= y1; ++ty) {
        const float dy = fy - ty;
        const __m128 dySquared = _mm_set1_ps(dy * dy);
        const int row = (ty & 255) * 256;
        // tx as floats: whole numbers this small add exactly.
        const float first = static_cast<float>(x0);
        __m128 column = _mm_setr_ps(first, first + 1.0f, first + 2.0f, first + 3.0f);
        for (int tx = x0; tx <= x1; tx += 4, column = _mm_add_ps(column, four)) {
            const __m128 dx = _mm_sub_ps(centre, column);
            const __m128 squared = _mm_add_ps(_mm_mul_ps(dx, dx), dySquared);
            const __m128 f = _mm_div_ps(_mm_sub_ps(rim, _mm_sqrt_ps(squared)), rim);
            // A lane past x1 is out of reach, as the span's trim found (or beyond ix + r): its mask is clear.
            int lanes = _mm_movemask_ps(_mm_and_ps(_mm_cmplt_ps(squared, reach), _mm_cmpgt_ps(f, zero)));
            if (!lanes) continue;
            if (lanes == 0xF && (tx & 255) <= 252) {
                paintFour(row + (tx & 255), f);
                continue;
            }
            alignas(16) float weight[4];
            _mm_store_ps(weight, f);
            for (; lanes; lanes &= lanes - 1) {
                const int i = __builtin_ctz(static_cast<unsigned>(lanes));
                paint(row + ((tx + i) & 255), weight[i]);
            }
        }
    }
}

void AddTerrainHeight(float x, float y, float amount, int radius, float* heights) {
    const __m128 amounts = _mm_set1_ps(amount);
    PaintRoundBrush(
        x, y, radius, [&](int k, float f) { heights[k] += amount * f; },
        [&](int k, __m128 f) {
            _mm_storeu_ps(heights + k, _mm_add_ps(_mm_loadu_ps(heights + k), _mm_mul_ps(amounts, f)));
        });
}

void UpdateTerrainLight() {
    for (int y = g_ViewStartY; y <= g_ViewEndY + 3; ++y)
        for (int x = g_ViewStartX; x <= g_ViewEndX + 3; ++x) {
            const int k = GetTerrainIndexWrapped(x, y);
            for (int ch = 0; ch < 3; ++ch) g_TerrainFrameLight[k][ch] = g_TerrainShadedLight[k][ch];
        }

    const long t = static_cast<long>(g_fWorldTime);
    const float phase = g_WorldEventState == 0 ? (t % 720000) * 0.002f : (t % 36000) * 0.01f;
    const int world = g_MapManager.WorldActive;
    const int endX = g_ViewEndX + 3 < 255 ? g_ViewEndX + 3 : 255;
    const int endY = g_ViewEndY + 3 < 255 ? g_ViewEndY + 3 : 255;
    for (int y = g_ViewStartY; y <= endY; ++y)
        for (int x = g_ViewStartX; x <= endX; ++x) {
            const float c = static_cast<float>(x);
            float wave;
            if (world == 8)
                wave = std::sin(c * 50.0f + phase) * 10.0f;
            else if (world == 57 || world == 58)
                wave = std::sin(c * 50.0f + phase) * 60.0f;
            else
                wave = std::sin(c * 5.0f + phase) * 10.0f;
            g_TerrainWave[GetTerrainIndex(x, y)] = wave;
        }
}

void AddTerrainLight(float x, float y, const float rgb[3], int radius, float (*light)[3]) {
    // A cell's three channels in three lanes, read and written in two parts that keep to the cell; the
    // maximum with 0 first answers the sum unless 0 is greater, as std::max(sum, 0) does.
    const __m128 colour = _mm_setr_ps(rgb[0], rgb[1], rgb[2], 0.0f), zero = _mm_setzero_ps();
    // Four cells side by side are twelve floats, three lanes of four: (r g b r) (g b r g) (b r g b)
    // of the colour, each with its cell's weight.
    const __m128 colours[3] = {_mm_setr_ps(rgb[0], rgb[1], rgb[2], rgb[0]), _mm_setr_ps(rgb[1], rgb[2], rgb[0], rgb[1]),
                               _mm_setr_ps(rgb[2], rgb[0], rgb[1], rgb[2])};
    PaintRoundBrush(
        x, y, radius,
        [&](int k, float f) {
            float* cell = light[k];
            __m128 sum = _mm_movelh_ps(_mm_loadl_pi(zero, reinterpret_cast<const __m64*>(cell)), _mm_load_ss(cell + 2));
            sum = _mm_max_ps(zero, _mm_add_ps(sum, _mm_mul_ps(colour, _mm_set1_ps(f))));
            _mm_storel_pi(reinterpret_cast<__m64*>(cell), sum);
            _mm_store_ss(cell + 2, _mm_movehl_ps(sum, sum));
        },
        [&](int k, __m128 f) {
            float* cells = light[k];
            const __m128 weights[3] = {_mm_shuffle_ps(f, f, _MM_SHUFFLE(1, 0, 0, 0)),
                                       _mm_shuffle_ps(f, f, _MM_SHUFFLE(2, 2, 1, 1)),
                                       _mm_shuffle_ps(f, f, _MM_SHUFFLE(3, 3, 3, 2))};
            for (int j = 0; j < 3; ++j) {
                const __m128 sum = _mm_add_ps(_mm_loadu_ps(cells + 4 * j), _mm_mul_ps(colours[j], weights[j]));
                _mm_storeu_ps(cells + 4 * j, _mm_max_ps(zero, sum));
            }
        });
}

void GetTerrainLight(float x, float y, float rgb[3]) {
    rgb[0] = rgb[1] = rgb[2] = 0.0f;
    if (SceneHasNoGround() || !g_TerrainLoaded) return;
    const float fx = x / TERRAIN_SCALE, fy = y / TERRAIN_SCALE;
    if (!(fx > -1.0f && fy > -1.0f && fx < 255.0f && fy < 255.0f)) return;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    if (ix > 254 || iy > 254) return;
    const float dx = fx - ix, dy = fy - iy;
    const float* l00 = g_TerrainFrameLight[GetTerrainIndex(ix, iy)];
    const float* l10 = g_TerrainFrameLight[GetTerrainIndex(ix + 1, iy)];
    const float* l01 = g_TerrainFrameLight[GetTerrainIndex(ix, iy + 1)];
    const float* l11 = g_TerrainFrameLight[GetTerrainIndex(ix + 1, iy + 1)];
    for (int ch = 0; ch < 3; ++ch) {
        const float left = l00[ch] + (l01[ch] - l00[ch]) * dy;
        const float right = l10[ch] + (l11[ch] - l10[ch]) * dy;
        rgb[ch] = left + (right - left) * dx;
    }
}

void SetObjectLightFromTerrain(OBJECT* object, BmdModel* model) {
    if (object->Type == 665) {
        model->Light[0] = model->Light[1] = model->Light[2] = 0.6f;
        return;
    }
    if (object->Type == 275) {
        const float l = std::sin(g_fWorldTime * 0.003f) * 0.5f + 0.5f;
        model->Light[0] = model->Light[1] = model->Light[2] = l;
        return;
    }
    model->VertexLighting = object->TerrainLit;
    float t[3];
    GetTerrainLight(object->Position[0], object->Position[1], t);
    const float k = object->TerrainLit ? 1.0f : 0.1f;
    for (int ch = 0; ch < 3; ++ch) model->Light[ch] = k * t[ch] + object->Light[ch];
}
