// The Korvath worlds' sea: a damped ripple simulation on two grids, two layers of sine waves, and the
// mesh built around the hero each frame and drawn in two blended passes.
#pragma once
#include <cstdint>

constexpr int WATER_GRID = 256;             // cells per side; a cell is 50 world units
constexpr int WATER_GRID_CELLS = WATER_GRID * WATER_GRID;
constexpr int WATER_MESH = 55;              // vertices per side of the mesh around the hero
constexpr int WATER_MESH_VERTICES = WATER_MESH * WATER_MESH;
constexpr int WATER_MESH_INDICES = WATER_MESH_VERTICES * 6;
constexpr float WATER_REST_HEIGHT = 350.0f;

// One instance while a Korvath world is loaded; too large for the stack, so it is made with new.
class WaterSurface {
public:
    WaterSurface();
    // Light vector (1, -1, 1) and all four grids back to 0; the mesh is left as it is.
    void Clear();
    // One simulation step per drawn frame: a ripple every 40 ticks, the swap of the grids, the
    // propagation and the waves around the hero. Nothing outside the Korvath worlds.
    void Update();
    // Builds the mesh around the hero and draws it. Nothing outside the Korvath worlds.
    void Render();
    // Adds a ripple of the radii and strength at cell (x, y) of the current grid; a negative x or y
    // is a random column or row. Cells outside 1 to 254 are not touched.
    void AddRipple(int x, int y, int radiusX, int radiusY, int strength);
    void AddWaves();
    void Propagate();
    // The mesh of 55 x 55 vertices whose (31, 21) vertex lies on cell (cx, cy), with its normals.
    void BuildMesh(int cx, int cy);
    // The height floating things ride at, at world point (x, y): a quarter of the surface's sum, so 175
    // at rest; points off the grid answer the rest value.
    float GetHeight(float x, float y) const;
    // A square decal of max(w, h) cells centred on world point (x, y), turned by the angle and stretched
    // by w / h, laid cell by cell on the first ripple grid, offset above it.
    void RenderTexture(int texture, float x, float y, float w, float h, const float light[3], float angle, float alpha,
                       float offset) const;
    // One cell of a decal: a fan over cell (x, y) and its step neighbours; nothing for cells outside 0 to 254.
    void RenderStrip(float x, float y, int step, const float points[4][2], float alpha, float offset) const;

    int32_t ripple[2][WATER_GRID_CELLS];  // cell (col, row) at row * 256 + col
    int32_t waveA[WATER_GRID_CELLS];      // fast waves, amplitude up to 100
    int32_t waveB[WATER_GRID_CELLS];      // slow waves, amplitude up to 50
    int32_t currentGrid;                  // which ripple grid is current; the other holds the last step
    float lightVector[3];
    float vertices[WATER_MESH_VERTICES][3];
    float normals[WATER_MESH_VERTICES][3];
    int32_t indices[WATER_MESH_INDICES];
    int32_t indexCount;
};

// The texture coordinates of the mesh's vertices, rewritten by every Render.
extern float g_WaterTexCoords[WATER_MESH_VERTICES][2];
