// A flat 4 x 4 grid drawn in view space before a point, twice, with a pulse that also throws sparks.
#pragma once
#include <cstdint>

struct OBJECT;

constexpr int GLOW_GRID_SIZE = 4;
constexpr int GLOW_GRID_INDICES = GLOW_GRID_SIZE * GLOW_GRID_SIZE * 6;
constexpr int GLOW_GRID_VERTICES = (GLOW_GRID_SIZE + 1) * (GLOW_GRID_SIZE + 1);

struct GlowGridVertex {
    float X[2];  // the two drawings read one copy each
    float Y;
    float Z;
    float U;
    float V;
};

struct GlowGrid {
    int32_t Size = GLOW_GRID_SIZE;
    float CellWidth = 32.0f;
    float RowHeight = 32.0f;
    uint8_t Dirty = 1;
    uint8_t IndicesBuilt = 0;
    int32_t BuildCounter = 0;  // every vertex ever built; drives the pulse
    int32_t Indices[GLOW_GRID_INDICES] = {};
    GlowGridVertex Vertices[GLOW_GRID_VERTICES] = {};
};

extern GlowGrid g_GlowGrid;

void BuildGlowGridIndices();
// Rebuilds the vertices when a drawing has marked them dirty.
void BuildGlowGridVertices();
void RenderGlowGrid(OBJECT* owner, const float position[3], const float light1[3], const float light2[3]);
