// The glow grid: its index list, its vertices rebuilt after each drawing, and the pulsing drawing.
#include "effects/glow_grid.h"

#include <cmath>

#include "core/camera.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "effects/particles/particle_pool.h"
#include "platform/gl_api.h"

// Holds the single shared grid and draws it as a pulsing additive glow in view space.
// BuildGlowGridVertices has to run between drawings: it rebuilds only when RenderGlowGrid has set
// Dirty, and its growing BuildCounter is the clock of the pulse.
GlowGrid g_GlowGrid;

void BuildGlowGridIndices() {
    GlowGrid& g = g_GlowGrid;
    const int n = GLOW_GRID_SIZE, w = n + 1;
    int k = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // Two triangles per cell, with five vertices to a row: cell (0, 0) gives 0, 1, 5 and
            // 5, 1, 6.
            const int cell[6] = {r * w + c,       r * w + c + 1, (r + 1) * w + c,
                                 (r + 1) * w + c, r * w + c + 1, (r + 1) * w + c + 1};
            for (int i : cell) g.Indices[k++] = i;
        }
}

void BuildGlowGridVertices() {
    GlowGrid& g = g_GlowGrid;
    if (!g.Dirty) return;
    if (!g.IndicesBuilt) {
        g.IndicesBuilt = 1;
        BuildGlowGridIndices();
    }
    // Replaces the initial 32, so the grid is 128 wide and 64 high.
    g.RowHeight = 16.0f;
    const int n = GLOW_GRID_SIZE;
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            GlowGridVertex& v = g.Vertices[r * (n + 1) + c];
            const float x = static_cast<float>(c) * g.CellWidth, y = static_cast<float>(r) * g.RowHeight;
            // Both copies get the same x, so the two drawings cover the same place.
            v.X[0] = v.X[1] = x;
            v.Y = y - 5.0f;
            v.Z = 0.0f;
            v.U = x / (static_cast<float>(n) * g.CellWidth);
            v.V = y / (static_cast<float>(n) * 16.0f);
            // Adds 25 per rebuild; a full pulse of about 6283 counts takes some 251 rebuilds.
            ++g.BuildCounter;
        }
    g.Dirty = 0;
}

namespace {

void DrawGrid(const float p[3], int copy) {
    const GlowGrid& g = g_GlowGrid;
    gl.Begin(GL_TRIANGLES);
    for (int index : g.Indices) {
        const GlowGridVertex& v = g.Vertices[index];
        gl.TexCoord2f(v.U, v.V);
        gl.Vertex3f(p[0] + v.X[copy], p[1] + v.Y, p[2] + v.Z);
    }
    gl.End();
}

// The owner's actions in which the grid throws no sparks.
bool ThrowsSparks(const OBJECT* owner) {
    // Also keeps RenderGlowGrid from reading the angle of a null owner.
    if (!owner) return false;
    const int a = owner->CurrentAction;
    return (a < 15 || a > 37) && a != 259 && a != 260;
}

}  // namespace

void RenderGlowGrid(OBJECT* owner, const float position[3], const float light1[3], const float light2[3]) {
    GlowGrid& g = g_GlowGrid;
    EnableAdditiveBlend();
    PushIdentityMatrix();
    BindTexture(32114);
    // Swings between 0.3 and 1.3; sparks need more than 1.1, so they come only near the peak.
    const float m = std::sin(static_cast<float>(g.BuildCounter) / 1000.0f) * 0.5f + 0.8f;
    float p[3];
    // The matrix on the stack is the identity, so the point is brought into view space by hand.
    TransformVector(position, g_mCameraMatrix, p);
    // Half of the four cells, 64 units, centres the grid on the point.
    p[0] -= static_cast<float>(GLOW_GRID_SIZE / 2) * g.CellWidth;
    p[1] -= 25.0f;
    p[2] += 30.0f;
    gl.Color3f(light1[0] * m, light1[1] * m, light1[2] * m);
    DrawGrid(p, 0);
    // The second drawing keeps full brightness; only the first one pulses.
    gl.Color3f(light2[0], light2[1], light2[2]);
    DrawGrid(p, 1);
    PopMatrix();
    DisableAlphaBlend();

    if (m > 1.1f && ThrowsSparks(owner)) {
        const float dx = static_cast<float>(Random() % 80 - 40);
        const float dy = static_cast<float>(Random() % 80 - 40);
        const float q[3] = {position[0] + dx, position[1] + dy, position[2] + 10.0f};
        const float* first = Random() % 2 == 0 ? light2 : light1;
        SpawnParticle(32054, q, owner->Angle, first, 1, 0.05f, nullptr);
        SpawnParticle(32131, q, owner->Angle, light1, 1, 0.2f, nullptr);
    }
    // Without this the next build would return at once and the pulse would stand still.
    g.Dirty = 1;
}
