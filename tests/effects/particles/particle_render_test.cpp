// Drawing the particle pool on the recording GL table: bands, sheet cells, skips, the fire trail, depth test.
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
#include "effects/particle_fixture.h"
#include "effects/particles/particle_render.h"
#include "support/counted_pictures.h"
#include "support/gl_recorder.h"

namespace {

// Places particles straight into the pool, draws them through RenderParticles onto a recording GL
// table and checks the recorded calls. The fixture loads flat pictures for five types and then
// installs the recorder, so a type outside that list has no texture to draw with. Calls pile up in
// the recorder until glrec::Clear, so a test that draws more than once clears it before each draw
// it counts. Teardown unloads the pictures and resets the render state cache before the base
// fixture finishes.
class ParticleRenderTest : public fx::ParticleTest {
protected:
    void SetUp() override {
        fx::ParticleTest::SetUp();
        fixtures::UseCountedTextureNames(1);
        fixtures::LoadFlatPictures("particle_render_", {32002, 32050, 32095, 32211, 32495}, 16, 8,
                                   {{200, 200, 200, 255}});
        // A failed load ends the set-up here, before the recorder is installed.
        if (HasFatalFailure()) return;
        glrec::Install();
        ResetRenderStateCache();
    }
    void TearDown() override {
        g_GlobalBitmap.UnloadAllImages();
        ResetRenderStateCache();
        fx::ParticleTest::TearDown();
    }
    // Fills the slot by hand instead of through SpawnParticle, so no creation rule or random draw
    // changes the values and the test picks the slot itself.
    Particle& Put(int slot, int type, int subType, float z) {
        Particle& p = g_ParticlePool[slot];
        p = Particle{};
        p.Live = 1;
        p.Type = p.TexType = type;
        p.SubType = subType;
        p.Scale = 1.0f;
        p.Position[2] = z;
        p.Light[0] = p.Light[1] = p.Light[2] = 1.0f;
        p.LifeTime = 20;
        return p;
    }
    // A sprite run draws its quads in one primitive: four corners a quad.
    static int Quads() { return glrec::Count("Begin", GL_QUADS) ? int(glrec::Named("Vertex3f").size()) / 4 : 0; }
};

TEST_F(ParticleRenderTest, BandsSplitByHeight) {
    // The bands overlap: band 1 takes heights up to and including 350, band 2 those above 300, so
    // 350 and 300.5 are drawn in both. The other two values tried, 0 and 7, draw all four.
    Put(0, 32495, 0, 350.0f);
    Put(1, 32495, 0, 350.5f);
    Put(2, 32495, 0, 300.0f);
    Put(3, 32495, 0, 300.5f);
    struct Case {
        uint8_t band;
        int quads;
    } cases[] = {{1, 3}, {2, 3}, {0, 4}, {7, 4}};
    for (const Case& c : cases) {
        glrec::Clear();
        RenderParticles(c.band);
        EXPECT_EQ(Quads(), c.quads) << int(c.band);
    }
    // Band 1 leaves out only 350.5; band 2 only 300.
    glrec::Clear();
    // With 350.5 gone the count for band 1 must stay at 3, which shows that this was the particle
    // it left out.
    g_ParticlePool[1].Live = 0;
    RenderParticles(1);
    EXPECT_EQ(Quads(), 3);
}

TEST_F(ParticleRenderTest, SheetCellOfFrame) {
    Particle& p = Put(0, 32095, 0, 0.0f);
    // The sheet has four cells a row: 6 % 4 = 2 and 6 / 4 = 1. Each cell is 0.25 wide and is drawn
    // 0.005 inside its edges, so u runs from 0.505 to 0.745 and v from 0.255 to 0.495.
    p.Frame = 6;  // column 2, row 1
    RenderParticles(0);
    std::vector<double> us, vs;
    for (const auto& c : glrec::Named("TexCoord2f")) {
        us.push_back(c.args[0]);
        vs.push_back(c.args[1]);
    }
    ASSERT_EQ(us.size(), 4u);
    EXPECT_NEAR(*std::min_element(us.begin(), us.end()), 0.505, 1e-5);
    EXPECT_NEAR(*std::max_element(us.begin(), us.end()), 0.745, 1e-5);
    EXPECT_NEAR(*std::min_element(vs.begin(), vs.end()), 0.255, 1e-5);
    EXPECT_NEAR(*std::max_element(vs.begin(), vs.end()), 0.495, 1e-5);
}

TEST_F(ParticleRenderTest, SkippedSubTypesAndMissingTextures) {
    Put(0, 32050, 1, 0.0f);
    Put(1, 32050, 4, 0.0f);
    Put(2, 31999, 0, 0.0f);  // no texture registered
    RenderParticles(0);
    EXPECT_EQ(Quads(), 0);
    // Same type and texture as the two skipped ones, so the single quad shows that the sub-type
    // was the reason they were left out.
    Put(3, 32050, 2, 0.0f);
    glrec::Clear();
    RenderParticles(0);
    EXPECT_EQ(Quads(), 1);
}

TEST_F(ParticleRenderTest, FireTrailQuadCountBySlot) {
    struct Case {
        // The count is 23 + slot % 8: slots 0 and 8 give 23, slots 7 and 15 give 30.
        int slot, quads;
    } cases[] = {{8, 23}, {15, 30}, {0, 23}, {7, 30}};
    for (const Case& c : cases) {
        fx::ClearPools();
        Particle& p = Put(c.slot, 32211, 0, 0.0f);
        p.Velocity[0] = 10.0f;
        glrec::Clear();
        RenderParticles(0);
        EXPECT_EQ(Quads(), c.quads) << c.slot;
    }
}

TEST_F(ParticleRenderTest, FireTrailNearQuadsBrighter) {
    Particle& p = Put(8, 32211, 0, 0.0f);
    p.Light[0] = 1.0f;
    p.Light[1] = p.Light[2] = 0.0f;
    // Slot 8 gives n = 23, so the nearest quad reaches 10 * 8 * 8 * 0.001 = 0.64. The trail is
    // recorded from far to near, hence front() is the black end.
    p.LifeTime = 8;  // g = 2: a = 0, b = 2
    RenderParticles(0);
    const auto colours = glrec::Named("Color4f");
    ASSERT_EQ(colours.size(), 23u);
    // The farthest quad (k = n) is black; the nearest is min(n, 10) * 8 * 8 * 0.001 in red.
    EXPECT_DOUBLE_EQ(colours.front().args[0], 0.0);
    EXPECT_NEAR(colours.back().args[0], 10 * 8 * 8 * 0.001, 1e-5);
}

TEST_F(ParticleRenderTest, DepthTestSwitchesAreUndone) {
    EnableDepthTest();
    Put(0, 32095, 5, 0.0f);
    Put(1, 32002, 0, 0.0f);
    // Drops the calls made so far, so the counts below cover the draw alone.
    glrec::Clear();
    RenderParticles(0);
    EXPECT_TRUE(g_bDepthTestEnabled);
    EXPECT_EQ(glrec::Count("Disable", GL_DEPTH_TEST), 1);
    EXPECT_EQ(glrec::Count("Enable", GL_DEPTH_TEST), 1);
    // The flare after it is drawn with the depth test back on: the enable precedes its quad.
    int lastEnable = -1, lastBegin = -1;
    for (int i = 0; i < static_cast<int>(glrec::Calls().size()); ++i) {
        const auto& c = glrec::Calls()[i];
        if (c.name == "Enable" && c.args[0] == GL_DEPTH_TEST) lastEnable = i;
        if (c.name == "Begin") lastBegin = i;
    }
    EXPECT_LT(lastEnable, lastBegin);

    // The other direction: a caller that had the test off must find it still off after the draw.
    DisableDepthTest();
    fx::ClearPools();
    Put(0, 32002, 6, 0.0f);
    glrec::Clear();
    RenderParticles(0);
    EXPECT_FALSE(g_bDepthTestEnabled);
}

TEST_F(ParticleRenderTest, AlphaTextureFadesThroughRed) {
    Particle& p = Put(0, 32495, 0, 0.0f);
    // Only red is zero while green and blue stay 1, so an alpha of 0 can come from red alone.
    p.Light[0] = 0.0f;
    RenderParticles(0);
    const auto colours = glrec::Named("Color4f");
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].args[3], 0.0);
    EXPECT_EQ(glrec::Count("BlendFunc", GL_SRC_ALPHA), 1);
}

}  // namespace
