// The one small mass-and-spring cloth grid of 10 rows by 7 columns that hangs from bone 19 of a model.
#include "effects/cloth_grid.h"

#include <cmath>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "core/math_3d.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "platform/gl_api.h"

// Simulates and draws a single cloth whose nodes, quads and step count are globals, so whatever
// steps or draws it shares the same state. Building lays out the nodes, links them to their
// neighbours and lists the quads. A step sums forces, adds the springs and then moves the nodes,
// with the top two rows held still. Drawing works out shading, carries the nodes through the
// bone's matrix and emits both faces; it does nothing until the grid has been built, which the
// first step does by itself.
ClothGridNode g_ClothGrid[CLOTH_GRID_NODES];
ClothGridQuad g_ClothQuads[CLOTH_GRID_QUADS];
int g_iClothGridSteps = 0;
bool g_bClothGridBuilt = false;

namespace {
// Rows run towards negative x in the grid's own frame, so this pull is along the hanging
// direction.
constexpr float GRAVITY[3] = {-0.2f, 0.0f, 0.0f};
constexpr float DAMPING = 0.04f;
constexpr float REST_LENGTH = 10.0f;
constexpr float STIFFNESS = 5.0f;
constexpr float SPRING_DAMPING = 0.1f;
constexpr float TIME_STEP = 0.1f;
constexpr int CLOTH_BONE = 19;
// Rows 0 and 1, nodes 0 to 13, are never moved by a step and hold the cloth up.
constexpr int FIRST_MOVING_ROW = 2;

int Row(int node) { return node / CLOTH_GRID_COLUMNS; }
int Column(int node) { return node % CLOTH_GRID_COLUMNS; }
}  // namespace

void BuildClothGrid() {
    for (int n = 0; n < CLOTH_GRID_NODES; ++n) {
        ClothGridNode& node = g_ClothGrid[n];
        // The reset also zeroes LinkCount, which the appends below rely on when the grid is built
        // again.
        node = ClothGridNode{};
        const int r = Row(n), c = Column(n);
        node.Position[0] = -10.0f * static_cast<float>(r);
        node.Position[2] = 10.0f * static_cast<float>(c);
        if (r == 0) {
            node.Position[1] += 10.0f;
            // The two top corners are drawn inwards: column 0 goes from z 0 to 5 and column 6 from
            // 60 to 55, both 5 lower in x.
            if (c == 0) node.Position[0] -= 5.0f, node.Position[2] = 5.0f;
            if (c == CLOTH_GRID_COLUMNS - 1) node.Position[0] -= 5.0f, node.Position[2] -= 5.0f;
        }
        if (c > 0) node.Links[node.LinkCount++] = n - 1;
        if (c < CLOTH_GRID_COLUMNS - 1) node.Links[node.LinkCount++] = n + 1;
        if (r > 0) node.Links[node.LinkCount++] = n - CLOTH_GRID_COLUMNS;
        if (r < CLOTH_GRID_ROWS - 1) node.Links[node.LinkCount++] = n + CLOTH_GRID_COLUMNS;
    }
    for (int q = 0; q < CLOTH_GRID_QUADS; ++q) {
        // Six quads per row but seven nodes, so the last column starts no quad. Quad 8 is row 1,
        // column 2, which gives node 9 and the corners 9, 16, 17 and 10.
        const int a = (q / (CLOTH_GRID_COLUMNS - 1)) * CLOTH_GRID_COLUMNS + q % (CLOTH_GRID_COLUMNS - 1);
        ClothGridQuad& quad = g_ClothQuads[q];
        quad.Nodes[0] = a;
        quad.Nodes[1] = a + CLOTH_GRID_COLUMNS;
        quad.Nodes[2] = a + CLOTH_GRID_COLUMNS + 1;
        quad.Nodes[3] = a + 1;
        quad.Normal[0] = quad.Normal[1] = quad.Normal[2] = 0.0f;
    }
    g_iClothGridSteps = 0;
    g_bClothGridBuilt = true;
}

void StepClothGrid() {
    if (!g_bClothGridBuilt) BuildClothGrid();
    ++g_iClothGridSteps;
    // The wind blows for 64 steps and rests for 64.
    const int t = g_iClothGridSteps % 128;
    const int first = FIRST_MOVING_ROW * CLOTH_GRID_COLUMNS;
    for (int n = first; n < CLOTH_GRID_NODES; ++n) {
        ClothGridNode& node = g_ClothGrid[n];
        const int r = Row(n), c = Column(n);
        for (int i = 0; i < 3; ++i) node.Force[i] = GRAVITY[i] - DAMPING * node.Velocity[i];
        if (t < 64 && r < 5) node.Force[1] += 1.0f, node.Force[0] -= 1.0f;
        // The bottom row flutters: the push towards negative y swings between 0 and 1.6, and its
        // phase shifts by one radian per column, so the hem ripples instead of moving as one.
        if (t < 64 && r == CLOTH_GRID_ROWS - 1)
            node.Force[1] -= 0.8f - 0.8f * std::sin(static_cast<float>(10 * r + (c - 3)) +
                                                     0.06f * static_cast<float>(g_iClothGridSteps));
    }
    // A separate pass, because springs also add to the neighbours' forces; setting and adding in
    // one loop would wipe out what an earlier node had added.
    for (int n = first; n < CLOTH_GRID_NODES; ++n) {
        ClothGridNode& node = g_ClothGrid[n];
        for (int l = 0; l < node.LinkCount; ++l) {
            const int m = node.Links[l];
            ClothGridNode& other = g_ClothGrid[m];
            float d[3], dv[3];
            VectorSubtract(node.Position, other.Position, d);
            VectorSubtract(node.Velocity, other.Velocity, dv);
            const float len = VectorLength(d);
            if (len < 1e-6f) continue;  // two nodes on one point pull in no direction
            // A stretched spring gives a negative u and pulls the node back: at length 12 with no
            // relative motion it is -(2 x 5) = -10. The second term slows nodes that move apart or
            // together.
            const float u = -((len - REST_LENGTH) * STIFFNESS + DotProduct(dv, d) * SPRING_DAMPING / len);
            for (int i = 0; i < 3; ++i) node.Force[i] += u * d[i] / len;
            if ((m + 1) / CLOTH_GRID_COLUMNS < (n + 1) / CLOTH_GRID_COLUMNS)
                for (int i = 0; i < 3; ++i) other.Force[i] -= u * d[i] / len;
        }
    }
    // Positions change after all springs are summed, so the springs see one consistent state. The
    // velocity is updated first and the new value moves the node.
    for (int n = first; n < CLOTH_GRID_NODES; ++n) {
        ClothGridNode& node = g_ClothGrid[n];
        for (int i = 0; i < 3; ++i) {
            node.Velocity[i] += TIME_STEP * node.Force[i];
            node.Position[i] += TIME_STEP * node.Velocity[i];
        }
    }
}

void RenderClothGrid(OBJECT* object, const float colour[3], int backTexture, int frontTexture) {
    if (!object || !g_bClothGridBuilt) return;
    BmdModel* model = GetModel(object->Type);
    if (!model || model->BoneCount <= CLOTH_BONE) return;
    float (*bones)[3][4] = object->BoneTransform ? object->BoneTransform : g_SharedBoneMatrices;
    // The quad normals must be fresh before the node loop, which copies them.
    for (ClothGridQuad& quad : g_ClothQuads)
        TriangleNormal(g_ClothGrid[quad.Nodes[0]].Position, g_ClothGrid[quad.Nodes[1]].Position,
                       g_ClothGrid[quad.Nodes[2]].Position, quad.Normal);
    float world[CLOTH_GRID_NODES][3];
    for (int n = 0; n < CLOTH_GRID_NODES; ++n) {
        ClothGridNode& node = g_ClothGrid[n];
        const int r = Row(n), c = Column(n);
        const bool edge = r == CLOTH_GRID_ROWS - 1 || c == CLOTH_GRID_COLUMNS - 1;
        for (int i = 0; i < 3; ++i)
            node.Normal[i] = edge ? 0.0f : g_ClothQuads[r * (CLOTH_GRID_COLUMNS - 1) + c].Normal[i];
        // A unit normal along negative x or positive y gives 1.0, and one along z gives 0.5. The
        // zero normals of the last row and column also give 0.5.
        node.Shade = (node.Normal[1] - node.Normal[0]) * 0.5f + 0.5f;
        const float local[3] = {node.Position[0] + 9.0f, node.Position[1] - 12.0f, node.Position[2] - 35.0f};
        model->TransformPosition(bones[CLOTH_BONE], local, world[n], true);
    }
    // Dividing by 6 and 9, the highest column and row, stretches the texture once over the whole
    // cloth.
    auto corner = [&](int n) {
        const float s = g_ClothGrid[n].Shade;
        gl.TexCoord2f(static_cast<float>(Column(n)) / 6.0f, static_cast<float>(Row(n)) / 9.0f);
        gl.Color3f(colour[0] * s, colour[1] * s, colour[2] * s);
        gl.Vertex3fv(world[n]);
    };
    BindTexture(frontTexture);
    gl.Begin(GL_QUADS);
    for (const ClothGridQuad& quad : g_ClothQuads)
        for (int e = 0; e < 4; ++e) corner(quad.Nodes[e]);
    gl.End();
    BindTexture(backTexture);
    gl.Begin(GL_QUADS);
    for (const ClothGridQuad& quad : g_ClothQuads)
        for (int e = 3; e >= 0; --e) corner(quad.Nodes[e]);
    gl.End();
}
