// The glow grid: its indices and vertices, the rebuild after a drawing, the pulse and its sparks.
#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/random.h"
#include "core/render_state.h"
#include "data/object_records.h"
#include "effects/glow_grid.h"
#include "effects/particle_fixture.h"
#include "support/gl_recorder.h"

namespace {

// Each test starts and ends with a default grid, because g_GlowGrid is a global whose counter and
// dirty flag carry over from one call to the next.
class GlowGridTest : public fx::ParticleTest {
protected:
    void SetUp() override {
        fx::ParticleTest::SetUp();
        // The tests below count GL calls and read their arguments from this recorder, so it has to
        // be in place before anything is drawn.
        glrec::Install();
        ResetRenderStateCache();
        g_GlowGrid = GlowGrid{};
        // With an identity camera, view space equals world space, so recorded vertices can be
        // checked by plain sums on the position passed in.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) g_mCameraMatrix[r][c] = r == c ? 1.0f : 0.0f;
    }
    void TearDown() override {
        g_GlowGrid = GlowGrid{};
        ResetRenderStateCache();
        fx::ParticleTest::TearDown();
    }
    static int Sparks() { return fx::LiveCount(g_ParticlePool, MAX_PARTICLES); }
    // The two lights differ in every component, so a single component tells which of them a colour
    // came from.
    const float light1[3] = {1.0f, 0.5f, 0.25f};
    const float light2[3] = {0.2f, 0.3f, 0.4f};
};

TEST_F(GlowGridTest, BuildsOnceUntilDrawn) {
    EXPECT_EQ(g_GlowGrid.Dirty, 1);
    BuildGlowGridVertices();
    // The counter grows by one for each of the 5 x 5 vertices. A second call on a clean grid
    // leaves it at 25, and a drawing in between lets the next build take it to 50.
    EXPECT_EQ(g_GlowGrid.BuildCounter, 25);
    EXPECT_EQ(g_GlowGrid.IndicesBuilt, 1);
    EXPECT_EQ(g_GlowGrid.Indices[6], 1);  // cell (0, 1) starts at vertex 1
    // Four by four cells of six indices make 96, and the last index names the far corner, vertex
    // 24.
    EXPECT_EQ(g_GlowGrid.Indices[95], 24);
    EXPECT_EQ(g_GlowGrid.Indices[5], 6);
    const GlowGridVertex& last = g_GlowGrid.Vertices[24];
    EXPECT_FLOAT_EQ(last.X[0], 128.0f);
    EXPECT_FLOAT_EQ(last.X[1], 128.0f);
    EXPECT_FLOAT_EQ(last.Y, 59.0f);
    EXPECT_FLOAT_EQ(last.U, 1.0f);
    EXPECT_FLOAT_EQ(last.V, 1.0f);
    EXPECT_FLOAT_EQ(g_GlowGrid.Vertices[0].Y, -5.0f);
    EXPECT_FLOAT_EQ(g_GlowGrid.Vertices[0].U, 0.0f);
    BuildGlowGridVertices();
    EXPECT_EQ(g_GlowGrid.BuildCounter, 25);

    OBJECT owner;
    const float at[3] = {0.0f, 0.0f, 0.0f};
    RenderGlowGrid(&owner, at, light1, light2);
    BuildGlowGridVertices();
    EXPECT_EQ(g_GlowGrid.BuildCounter, 50);
}

TEST_F(GlowGridTest, TwoTriangleListsBeforeThePointInViewSpace) {
    BuildGlowGridVertices();
    OBJECT owner;
    const float at[3] = {100.0f, 200.0f, -300.0f};
    RenderGlowGrid(&owner, at, light1, light2);
    EXPECT_EQ(glrec::Count("Begin", GL_TRIANGLES), 2);
    const auto v = glrec::Named("Vertex3f");
    // Both lists send all 96 indices as separate vertices: 2 x 96 = 192.
    ASSERT_EQ(v.size(), 192u);
    // Vertex 0 of the first triangle: x 100 - 64, y 200 - 25 - 5, z -300 + 30.
    EXPECT_EQ(v[0].args, (std::vector<double>{36, 170, -270}));
    const auto colours = glrec::Named("Color3f");
    ASSERT_EQ(colours.size(), 2u);
    // The first list is light1 times the pulse, which for a counter of 25 is about 0.8125. The
    // second list uses light2 unscaled, hence the plain 0.4 below.
    const double m = std::sin(25 / 1000.0) * 0.5 + 0.8;
    EXPECT_NEAR(colours[0].args[0], m, 1e-5);
    EXPECT_NEAR(colours[0].args[1], 0.5 * m, 1e-5);
    EXPECT_NEAR(colours[1].args[2], 0.4, 1e-6);
    EXPECT_EQ(glrec::Count("LoadIdentity"), 1);
    EXPECT_EQ(glrec::Count("PopMatrix"), 1);
    EXPECT_EQ(g_GlowGrid.Dirty, 1);
    EXPECT_EQ(Sparks(), 0);  // the pulse is below 1.1
}

TEST_F(GlowGridTest, SparksOnlyInAStrongPulseOutsideTheQuietActions) {
    const float at[3] = {500.0f, 600.0f, 0.0f};
    struct Case {
        // A counter of 1000 gives a pulse of about 1.22, above the 1.1 limit, while 600 gives
        // about 1.08 and 0 gives 0.8. Actions 20, 259 and 260 make no sparks even at 1000.
        int counter, action, sparks;
    } cases[] = {{0, 0, 0}, {1000, 0, 2}, {1000, 20, 0}, {1000, 259, 0}, {1000, 260, 0},
                 {1000, 14, 2}, {1000, 38, 2}, {600, 0, 0}};
    for (const Case& c : cases) {
        // Emptying the pool makes the count belong to this case alone and puts its sparks back in
        // slots 0 and 1, which are read below.
        fx::ClearPools();
        OBJECT owner;
        owner.CurrentAction = static_cast<uint16_t>(c.action);
        g_GlowGrid.BuildCounter = c.counter;
        // The first two draws are offsets less 40: 45 gives +5 on x and 3 gives -37 on y.
        SetRandomScript({45, 3, 1});
        RenderGlowGrid(&owner, at, light1, light2);
        EXPECT_EQ(Sparks(), c.sparks) << c.counter << " action " << c.action;
        if (c.sparks) {
            // Both sparks start at (500 + 5, 600 - 37, 10); an odd third draw takes light1.
            const Particle& first = g_ParticlePool[0];
            const Particle& second = g_ParticlePool[1];
            EXPECT_EQ(first.Type, 32054);
            EXPECT_EQ(second.Type, 32131);
            EXPECT_FLOAT_EQ(first.StartPosition[0], 505.0f);
            EXPECT_FLOAT_EQ(first.StartPosition[1], 563.0f);
            EXPECT_FLOAT_EQ(second.StartPosition[2], 10.0f);
            EXPECT_FLOAT_EQ(first.Light[1], 0.5f);
        }
    }
}

}  // namespace
