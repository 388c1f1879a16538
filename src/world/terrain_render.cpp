// Drawing the visible terrain tile by tile, picking the tile under the mouse, and ground decals.
#include "world/terrain_render.h"

#include <cmath>

#include "core/camera.h"
#include "core/math_3d.h"
#include "core/picking.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "assets/upcalls.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/view_frustum.h"
#include "world/upcalls.h"
#include "world/world_predicates.h"
#include "data/world_number.h"

// Walks the visible rectangle of ground in blocks of 4 by 4 tiles, and either draws each tile or
// tests it against the mouse ray. The current tile's corner cells, vertices and texture
// coordinates sit in file-wide arrays, so PrepareTile has to run before any layer or grass
// function reads them, and SetTerrainTexCoords before each layer is drawn. g_TerrainPass tells the
// shared walk whether it lays the ground layers (0) or the grass over them (2). The decal
// functions at the end use none of those arrays and work out their own corners.
vec3_t g_MouseRayTarget = {0, 0, 0};
float g_WaterScroll = 0.0f;
int g_TerrainPass = 0;
bool g_TerrainPicked = false;
// Tile units, not world units, and only meaningful while g_TerrainPicked is true: a walk without a
// hit leaves the old numbers here.
float g_PickedTileX = 0.0f;
float g_PickedTileY = 0.0f;

// The tile being drawn: corner indices, vertices and texture coordinates.
static int s_Corner[4];
static vec3_t s_Vertex[4];
static float s_TexCoord[4][2];

static int World() { return g_MapManager.WorldActive; }
static bool IsPKFieldOr66() { return g_MapManager.IsPKFieldWorld() || World() == 66; }

void RenderTerrain(bool picking) {
    if (!picking) {
        // Each modulus times its factor is 1, so the scroll runs through one whole texture repeat
        // and then restarts without a jump on a repeating texture. With the default pair, a time
        // of 25000 leaves 5000 and gives 0.25.
        const long t = static_cast<long>(g_fWorldTime);
        if (World() == 8)
            g_WaterScroll = (t % 40000) * 0.000025f;
        else if (World() == 42)
            g_WaterScroll = (t % 50000) * 0.00002f;
        else
            g_WaterScroll = (t % 20000) * 0.00005f;
        DisableAlphaBlend();
    } else {
        // Hits only ever raise this flag, so it has to be lowered before each picking walk or the
        // previous pick would seem to stand.
        g_TerrainPicked = false;
        ResetCollisionDistance();
    }
    g_TerrainPass = 0;
    RenderTerrainBlocks(picking);
    if (picking) return;

    EnableAlphaBlend(false);
    // Grass takes a second full walk, so every ground layer is already down when the first blade
    // is blended over it.
    if (g_TerrainGrassPass && World() != 7 && !IsDoppelGanger3World()) {
        g_TerrainPass = 2;
        RenderTerrainBlocks(false);
    }
    // With depth testing off the ground cannot hide these particles; it is switched back on for
    // whatever is drawn next.
    DisableDepthTest();
    EnableCullFace();
    RenderSmallParticles();
    EnableDepthTest();
}

void RenderTerrainBlocks(bool picking) {
    for (int by = g_ViewStartY; by <= g_ViewEndY; by += 4)
        for (int bx = g_ViewStartX; bx <= g_ViewEndX; bx += 4) {
            // A coarse test at the block's centre, with -40 where single tiles pass 0. Tiles of a
            // block that passes are still tested one by one in RenderTerrainBlock.
            if (!IsInViewFrustum2D(bx + 2.0f, by + 2.0f, -40.0f)) continue;
            if (World() == 73) {
                // World 73 also drops blocks whose first corner is more than 5200 units, or 52
                // tiles, from the camera, measured along the ground without height.
                const float dx = g_vCameraPosition[0] - bx * 100.0f;
                const float dy = g_vCameraPosition[1] - by * 100.0f;
                if (std::sqrt(dx * dx + dy * dy) > 5200.0f) continue;
            }
            RenderTerrainBlock(static_cast<float>(bx), static_cast<float>(by), bx, by, picking);
        }
}

void RenderTerrainBlock(float x, float y, int column, int row, bool picking) {
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const int c = column + i, r = row + j;
            if (c > 255 || r > 255) continue;  // the rectangle ends at 251 + 4
            if (IsInViewFrustum2D(c + 0.5f, r + 0.5f, 0.0f))
                RenderTerrainTile(x + i, y + j, c, r, 1.0f, 1, picking);
        }
}

// Corner cells of tile (x, y) are read wrapped, so the last row and column never index past the grid.
static void PrepareTile(float x, float y, int column, int row, int step) {
    // The corners run round the tile: (0,0), (1,0), (1,1), (0,1). Only the cell lookup wraps;
    // positions do not. At column 255, corner 1 reads the cell of column 0 but its vertex still
    // lies at 256 * TERRAIN_SCALE.
    s_Corner[0] = GetTerrainIndexWrapped(column, row);
    s_Corner[1] = GetTerrainIndexWrapped(column + step, row);
    s_Corner[2] = GetTerrainIndexWrapped(column + step, row + step);
    s_Corner[3] = GetTerrainIndexWrapped(column, row + step);
    const float x0 = x * TERRAIN_SCALE, y0 = y * TERRAIN_SCALE, d = TERRAIN_SCALE * step;
    const float xs[4] = {x0, x0 + d, x0 + d, x0};
    const float ys[4] = {y0, y0, y0 + d, y0 + d};
    for (int k = 0; k < 4; ++k) {
        const int c = s_Corner[k];
        s_Vertex[k][0] = xs[k];
        s_Vertex[k][1] = ys[k];
        // The flag is read per corner cell, not per tile, so neighbouring tiles agree on the
        // height of a corner they share and no gap opens between them.
        s_Vertex[k][2] = (g_TerrainAttribute[c] & TW_HEIGHT) ? g_DefaultTerrainHeight : g_TerrainHeight[c];
    }
}

// Answers true only for a picking hit; drawing returns false. The range check must come first,
// because the attribute lookup below it does not wrap.
bool RenderTerrainTile(float x, float y, int column, int row, float /*lod*/, int step, bool picking) {
    if (column < 0 || column > 255 || row < 0 || row > 255) return false;
    // Tiles without ground are not drawn, yet they can still be picked.
    if ((g_TerrainAttribute[GetTerrainIndex(column, row)] & TW_NOGROUND) && !picking) return false;
    PrepareTile(x, y, column, row, step);
    if (!picking) {
        RenderTerrainTileLayers(x, y, column, row);
        return false;
    }
    vec3_t normal;
    bool hit = false;
    // The tile is tested as the triangles 0-1-2 and 0-2-3, the same split the triangle fan draws,
    // so the pick follows the visible surface. The second is tried only when the first is missed.
    TriangleNormal(s_Vertex[0], s_Vertex[1], s_Vertex[2], normal);
    if (RayHitsTriangle(g_vCameraEye, g_MouseRayTarget, 3, s_Vertex[0], s_Vertex[1], s_Vertex[2], nullptr, normal, true))
        hit = true;
    if (!hit) {
        TriangleNormal(s_Vertex[0], s_Vertex[2], s_Vertex[3], normal);
        if (RayHitsTriangle(g_vCameraEye, g_MouseRayTarget, 3, s_Vertex[0], s_Vertex[2], s_Vertex[3], nullptr, normal,
                            true))
            hit = true;
    }
    if (hit) {
        // The block walk ignores the return value, so the pick travels through these globals. When
        // several tiles report a hit, the last one reported stands.
        g_TerrainPicked = true;
        g_PickedTileX = x;
        g_PickedTileY = y;
    }
    return hit;
}

static void EmitFan(const float colour[4][4]) {
    gl.Begin(GL_TRIANGLE_FAN);
    for (int k = 0; k < 4; ++k) {
        gl.TexCoord2f(s_TexCoord[k][0], s_TexCoord[k][1]);
        gl.Color4f(colour[k][0], colour[k][1], colour[k][2], colour[k][3]);
        gl.Vertex3fv(s_Vertex[k]);
    }
    gl.End();
}

static void GrassPass(float x, int row) {
    // A trace of the second layer at any one corner is enough to keep the whole tile free of
    // grass.
    for (int k = 0; k < 4; ++k)
        if (g_TerrainAlpha[s_Corner[k]] > 0.0f) return;
    if (CMapManager::IsBloodCastle(World())) return;
    const int texture = TERRAIN_GRASS_TEXTURE + g_TerrainLayer1[s_Corner[0]];
    BitmapEntry* entry = g_GlobalBitmap.FindTexture(texture);
    if (!entry) return;
    // Blades stand two world units tall per texture row, so an image 64 rows high gives grass of
    // 128 units.
    const float h = entry->Height * 2.0f;
    BindTexture(texture);
    if (IsPKFieldOr66()) EnableAdditiveBlend();
    // Each tile takes a quarter of the texture's width, so the picture repeats every four tiles;
    // the row's offset shifts it so that rows need not line up.
    const float u0 = x * 0.25f + g_TerrainGrassOffset[row & 255];
    const float tex[4][2] = {{u0, 0}, {u0 + 0.25f, 0}, {u0 + 0.25f, 1}, {u0, 1}};
    const float x0 = s_Vertex[0][0], y0 = s_Vertex[0][1];
    const float z0 = s_Vertex[0][2], z1 = s_Vertex[1][2];
    // An upright strip along the tile's first edge. The lower two points stay on the ground, while
    // the upper two are set back 50 units in x and swayed in y by the wave of their corner.
    const float pos[4][3] = {{x0 - 50.0f, y0 + g_TerrainWave[s_Corner[0]], z0 + h},
                             {x0 + 50.0f, y0 + g_TerrainWave[s_Corner[1]], z1 + h},
                             {x0 + 100.0f, y0, z1},
                             {x0, y0, z0}};
    gl.Begin(GL_QUADS);
    for (int k = 0; k < 4; ++k) {
        gl.TexCoord2f(tex[k][0], tex[k][1]);
        gl.Color3fv(g_TerrainFrameLight[s_Corner[k]]);
        gl.Vertex3fv(pos[k]);
    }
    gl.End();
    if (IsPKFieldOr66()) DisableAlphaBlend();
}

void RenderTerrainTileLayers(float x, float y, int column, int row) {
    ChaosCastleWorld::CreateRandomEffect(column, row);
    if (g_TerrainPass == 2) {
        GrassPass(x, row);
        return;
    }
    // Four corners at full alpha mean the second layer hides the first, so it is drawn alone as
    // the base. Alphas of 1, 1, 0.5 and 0 draw the first layer and blend the second over it; four
    // zeros draw the first only.
    bool allOpaque = true, anyAlpha = false;
    for (int k = 0; k < 4; ++k) {
        const float a = g_TerrainAlpha[s_Corner[k]];
        if (a < 1.0f) allOpaque = false;
        if (a > 0.0f) anyAlpha = true;
    }
    int v;
    bool flowing = false, secondMayFollow = false;
    if (allOpaque) {
        v = g_TerrainLayer2[s_Corner[0]];
    } else {
        v = g_TerrainLayer1[s_Corner[0]];
        secondMayFollow = true;
        flowing = v == 5 || (v == 11 && IsPKFieldOr66());
    }
    SetTerrainTexCoords(v, x, y, flowing, false);
    DrawTerrainLayer1(v);
    if (!anyAlpha) return;

    const int second = g_TerrainLayer2[s_Corner[0]];
    // This branch does not ask secondMayFollow, so the water is also added on tiles whose base
    // already is the second layer. The animation cycle plus 62 picks the texture of the moment.
    if ((World() == 7 || IsDoppelGanger3World()) && second == 5) {
        const int w = g_iAnimationCycle32 + 62;
        SetTerrainTexCoords(w, x, y, false, true);
        DrawTerrainWater(w);
    } else if (secondMayFollow && second != 255) {
        // 255 marks a cell without a second layer. Layer 5 flows here only when the base below it
        // flows too.
        SetTerrainTexCoords(second, x, y, flowing && second == 5, false);
        DrawTerrainLayer2(second);
    }
}

void SetTerrainTexCoords(int layerValue, float x, float y, bool flowing, bool fine) {
    BitmapEntry* entry = g_GlobalBitmap.GetTexture(TERRAIN_TILE_TEXTURE + layerValue);
    // Texels covered by one tile: a texture 256 wide advances 0.25 per tile and repeats every
    // four, or 0.0625 when fine. A size of 0 gives a step of 0 instead of a division by zero.
    const float span = fine ? 16.0f : 64.0f;
    const float su = entry->Width > 0 ? span / entry->Width : 0.0f;
    const float sv = entry->Height > 0 ? span / entry->Height : 0.0f;
    float u = x * su;
    const float v = y * sv;
    if (!flowing) {
        const float t[4][2] = {{u, v}, {u + su, v}, {u + su, v + sv}, {u, v + sv}};
        for (int k = 0; k < 4; ++k) s_TexCoord[k][0] = t[k][0], s_TexCoord[k][1] = t[k][1];
        return;
    }
    // Drawing has a side effect here: about one flowing tile in fifty in world 34 spawns a
    // particle at a random spot on the tile, 10 units above the hero's height rather than the
    // ground's.
    if (World() == 34 && layerValue == 5 && Random() % 50 == 0) {
        const float* hero = g_pHero->Object.Position;
        const vec3_t p = {x * 100.0f + (Random() % 100 + 1), y * 100.0f + (Random() % 100 + 1), hero[2] + 10.0f};
        const vec3_t light = {0.3f, 0.4f, 0.2f};
        SpawnParticle(32153, p, g_pHero->Object.Angle, light, 0, 1.0f, nullptr);
    }
    if (World() == 30 && layerValue == 5)
        u -= g_WaterScroll;
    else
        u += g_WaterScroll;
    const float k = fine ? 0.008f : 0.002f;
    // Both ends of a column edge share one wave value, and the next tile in the row reads the same
    // cell for its own first edge, so the ripple meets without a seam. A wave of 10 shifts v by
    // 0.02, or 0.08 when fine.
    const float w0 = g_TerrainWave[s_Corner[0]] * k, w1 = g_TerrainWave[s_Corner[1]] * k;
    const float t[4][2] = {{u, v + w0}, {u + su, v + w1}, {u + su, v + sv + w1}, {u, v + sv + w0}};
    for (int i = 0; i < 4; ++i) s_TexCoord[i][0] = t[i][0], s_TexCoord[i][1] = t[i][1];
}

static bool Layer1Blends(int v) {
    const int world = World();
    if (world == 39) return v == 3;
    if (world >= 45 && world <= 50) return v == 4;
    if (world == 51) return v == 2;
    if (world >= 69 && world <= 74) return v == 10;
    return false;
}

void DrawTerrainLayer1(int v) {
    // Tile 100 of world 39 leaves its base undrawn.
    if (World() == 39 && v == 100) return;
    if (Layer1Blends(v))
        EnableAlphaBlend(false);
    else
        DisableAlphaBlend();
    BindTexture(TERRAIN_TILE_TEXTURE + v);
    float colour[4][4];
    for (int k = 0; k < 4; ++k) {
        const float* l = g_TerrainFrameLight[s_Corner[k]];
        colour[k][0] = l[0], colour[k][1] = l[1], colour[k][2] = l[2], colour[k][3] = 1.0f;
    }
    EmitFan(colour);
}

void DrawTerrainLayer2(int v) {
    EnableAlphaBlend(false);
    BindTexture(TERRAIN_TILE_TEXTURE + v);
    float colour[4][4];
    for (int k = 0; k < 4; ++k) {
        const float* l = g_TerrainFrameLight[s_Corner[k]];
        colour[k][0] = l[0], colour[k][1] = l[1], colour[k][2] = l[2];
        // Alpha is set per corner and interpolated, which makes the soft border between layers:
        // corners of 1, 0, 0, 1 fade the second layer out along x.
        colour[k][3] = g_TerrainAlpha[s_Corner[k]];
    }
    EmitFan(colour);
}

void DrawTerrainWater(int textureOffset) {
    EnableAdditiveBlend();
    BindTexture(TERRAIN_TILE_TEXTURE + textureOffset);
    float colour[4][4];
    for (int k = 0; k < 4; ++k) {
        const float a = g_TerrainAlpha[s_Corner[k]];
        // Blending is additive, so the alpha is carried as brightness: a corner at 0 is black and
        // adds nothing. Terrain light plays no part.
        colour[k][0] = colour[k][1] = colour[k][2] = a;
        colour[k][3] = 1.0f;
    }
    EmitFan(colour);
}

void RenderTerrainAlphaBitmap(int texture, float x, float y, float sizeX, float sizeY, const float light[3],
                              float angle, float alpha, float height) {
    // Set once for the whole decal: the faces are emitted with useTerrainLight false and so leave
    // this colour in force.
    if (alpha == 1.0f)
        gl.Color3fv(light);
    else
        gl.Color4f(light[0], light[1], light[2], alpha);
    const vec3_t angles = {0.0f, 0.0f, angle};
    mat34_t m;
    EulerToMatrix(angles, m);
    BindTexture(texture);

    const float fx = x / TERRAIN_SCALE, fy = y / TERRAIN_SCALE;
    // Written as a positive test so that a NaN fails it as well, before the conversion to int.
    if (!(fx > -1024.0f && fx < 1024.0f && fy > -1024.0f && fy < 1024.0f)) return;
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float s = sizeX > sizeY ? sizeX : sizeY;
    // The upper bound also limits the loops below, which visit (2n + 1) squared tiles: a size of 3
    // gives n = 4 and 81 faces.
    if (!(s > 0.0f && s < 256.0f) || sizeY == 0.0f) return;
    // Places the decal's centre at 0.5 in texture space. With fx = 10.3 and s = 3, ox is 1.2, so
    // tile 10 starts at 0.4 and the point 10.3 falls on 1.5 / 3 = 0.5.
    const float ox = ix - fx + s / 2.0f, oy = iy - fy + s / 2.0f;
    const int n = static_cast<int>(s) + 1;
    const float ratio = sizeX / sizeY;
    for (int j = -n; j <= n; ++j)
        for (int i = -n; i <= n; ++i) {
            const float base[4][2] = {{(ox + i) / s, (oy + j) / s},
                                      {(ox + i + 1) / s, (oy + j) / s},
                                      {(ox + i + 1) / s, (oy + j + 1) / s},
                                      {(ox + i) / s, (oy + j + 1) / s}};
            float uv[4][2];
            for (int k = 0; k < 4; ++k) {
                // Moves the centre to the origin so the rotation turns the picture about its
                // middle; 0.5 is added back afterwards. Tiles beyond the picture get coordinates
                // outside 0 to 1, where the texture's wrap mode decides what shows.
                const vec3_t p = {base[k][0] - 0.5f, base[k][1] - 0.5f, 0.0f};
                vec3_t r;
                RotateVector(p, m, r);
                uv[k][0] = r[0] * ratio + 0.5f;
                uv[k][1] = r[1] + 0.5f;
            }
            RenderTerrainFace(static_cast<float>(ix + i), static_cast<float>(iy + j), 1.0f, 1, uv, false, alpha,
                              height);
        }
}

void RenderTerrainFace(float x, float y, float size, int step, const float uv[4][2], bool useTerrainLight,
                       float alpha, float height) {
    // Faces off the grid are dropped one by one, so a decal across the border keeps the part that
    // lies inside.
    if (!(x >= 0.0f && x < 255.0f && y >= 0.0f && y < 255.0f)) return;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const int corners[4] = {GetTerrainIndexWrapped(ix, iy), GetTerrainIndexWrapped(ix + step, iy),
                            GetTerrainIndexWrapped(ix + step, iy + step), GetTerrainIndexWrapped(ix, iy + step)};
    // size sets the drawn extent while step chooses the height cells, so the two must match for
    // the face to follow the ground.
    const float x0 = x * TERRAIN_SCALE, y0 = y * TERRAIN_SCALE, d = TERRAIN_SCALE * size;
    const float pos[4][2] = {{x0, y0}, {x0 + d, y0}, {x0 + d, y0 + d}, {x0, y0 + d}};
    gl.Begin(GL_TRIANGLE_FAN);
    for (int k = 0; k < 4; ++k) {
        if (useTerrainLight) {
            const float* l = g_TerrainFrameLight[corners[k]];
            if (alpha == 1.0f)
                gl.Color3fv(l);
            else
                gl.Color4f(l[0], l[1], l[2], alpha);
        }
        gl.TexCoord2f(uv[k][0], uv[k][1]);
        gl.Vertex3f(pos[k][0], pos[k][1], g_TerrainHeight[corners[k]] + height);
    }
    gl.End();
}
