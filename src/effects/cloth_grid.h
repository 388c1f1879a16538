// The one small mass-and-spring cloth grid of 10 rows by 7 columns that hangs from bone 19 of a model.
#pragma once

struct OBJECT;

constexpr int CLOTH_GRID_ROWS = 10;
constexpr int CLOTH_GRID_COLUMNS = 7;
constexpr int CLOTH_GRID_NODES = CLOTH_GRID_ROWS * CLOTH_GRID_COLUMNS;
constexpr int CLOTH_GRID_QUADS = (CLOTH_GRID_ROWS - 1) * (CLOTH_GRID_COLUMNS - 1);

struct ClothGridNode {
    int LinkCount;
    int Links[4];  // left, right, upper, lower neighbours that exist
    float Position[3];  // in the grid's own frame
    float Velocity[3];
    float Force[3];
    float Normal[3];  // of the quad this node is the first corner of; 0 for the last row and column
    float Shade;
};

struct ClothGridQuad {
    int Nodes[4];  // a, a + 7, a + 8, a + 1
    float Normal[3];
};

extern ClothGridNode g_ClothGrid[CLOTH_GRID_NODES];
extern ClothGridQuad g_ClothQuads[CLOTH_GRID_QUADS];
extern int g_iClothGridSteps;
extern bool g_bClothGridBuilt;

// The nodes at their start places with their links, and the quad table.
void BuildClothGrid();
// One simulation step; builds the grid on the first call.
void StepClothGrid();
// Draws the grid two-sided on bone 19 of the object's model; nothing when the model has no bone 19.
void RenderClothGrid(OBJECT* object, const float colour[3], int backTexture, int frontTexture);
