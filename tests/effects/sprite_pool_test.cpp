// Tests of the one-frame billboard sprites on the recording GL table: the queue, bands, blends, the atlas.
#include <algorithm>
#include <array>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/texture_registry.h"
#include "core/render_state.h"
#include "effects/particle_fixture.h"
#include "effects/sprite_pool.h"
#include "support/counted_pictures.h"
#include "support/gl_recorder.h"

namespace {

// The bounding box of one drawn quad, in position and in texture coordinates. It is filled by
// position in RecordedQuads, so the order of the fields matters: the texture minimums come before
// the maximums, unlike the x and y pairs.
struct Quad {
    float minX, maxX, minY, maxY, minU, minV, maxU, maxV;
};

// Rebuilds the drawn quads from the flat list of recorded calls. Each Begin with GL_QUADS opens a
// box, and the vertices and texture coordinates up to the next End widen it; other primitives are
// skipped.
std::vector<Quad> RecordedQuads() {
    std::vector<Quad> quads;
    const auto& calls = glrec::Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name != "Begin" || calls[i].args[0] != GL_QUADS) continue;
        // The minimums start huge and the maximums hugely negative, so the first vertex replaces
        // both. A Begin without vertices would keep these inverted bounds.
        Quad q{1e9f, -1e9f, 1e9f, -1e9f, 1e9f, 1e9f, -1e9f, -1e9f};
        for (size_t k = i + 1; k < calls.size() && calls[k].name != "End"; ++k) {
            const auto& a = calls[k].args;
            if (calls[k].name == "Vertex3f") {
                q.minX = std::min(q.minX, float(a[0])), q.maxX = std::max(q.maxX, float(a[0]));
                q.minY = std::min(q.minY, float(a[1])), q.maxY = std::max(q.maxY, float(a[1]));
            } else if (calls[k].name == "TexCoord2f") {
                q.minU = std::min(q.minU, float(a[0])), q.maxU = std::max(q.maxU, float(a[0]));
                q.minV = std::min(q.minV, float(a[1])), q.maxV = std::max(q.maxV, float(a[1]));
            }
        }
        quads.push_back(q);
    }
    return quads;
}

// The fixture loads flat 32 by 16 pictures for the two textures used, empties the sprite pool and
// records GL calls. Tests queue sprites, render a band and then compare the recorded quads with
// the slots still live. The pool and the pictures are global, so both are cleared again
// afterwards.
class SpritePoolTest : public fx::ParticleTest {
protected:
    void SetUp() override {
        fx::ParticleTest::SetUp();
        fixtures::UseCountedTextureNames(1);
        fixtures::LoadFlatPictures("sprite_pool_", {32002, SPRITE_FORMATION_MARK}, 32, 16, {{200, 200, 200, 255}});
        // A fatal assertion inside the loader only leaves the loader, so the set-up has to stop
        // here by itself.
        if (HasFatalFailure()) return;
        for (OBJECT& o : g_SpritePool) o.Reset();
        glrec::Install();
        ResetRenderStateCache();
    }
    void TearDown() override {
        for (OBJECT& o : g_SpritePool) o.Reset();
        g_GlobalBitmap.UnloadAllImages();
        ResetRenderStateCache();
        fx::ParticleTest::TearDown();
    }
    // Returns the slot taken, or -1 when the pool is full. Only z can be chosen, because height
    // decides which band a sprite belongs to.
    int Queue(int texture, float z, float scale = 1.0f, int blend = 0) {
        const float p[3] = {0.0f, 0.0f, z};
        return CreateBillboardSprite(texture, p, scale, white, nullptr, 0.0f, blend);
    }
    static int LiveSprites() {
        int n = 0;
        for (const OBJECT& o : g_SpritePool) n += o.Live ? 1 : 0;
        return n;
    }
};

TEST_F(SpritePoolTest, FirstFreeSlotWinsAndAFullPoolAnswersMinusOne) {
    EXPECT_EQ(Queue(32002, 0.0f), 0);
    EXPECT_EQ(Queue(32002, 0.0f), 1);
    for (int i = 2; i < MAX_SPRITES; ++i) ASSERT_EQ(Queue(32002, 0.0f), i);
    // A full pool: nothing queued, and an answer that cannot be taken for slot 0.
    EXPECT_EQ(Queue(32002, 55.0f), -1);
    EXPECT_EQ(LiveSprites(), MAX_SPRITES);
    // Slot 0 still has its own height, so the refused sprite at 55 did not overwrite it.
    EXPECT_FLOAT_EQ(g_SpritePool[0].Position[2], 0.0f);
    // Freeing one slot in the middle of a full pool leaves only one possible answer, 17.
    g_SpritePool[17].Live = 0;
    EXPECT_EQ(Queue(32002, 5.0f), 17);
    EXPECT_FLOAT_EQ(g_SpritePool[17].AnimationFrame, 1.0f);
}

TEST_F(SpritePoolTest, BandsDrawAndFreeByHeight) {
    // Band 0 draws all four sprites and frees them. Band 1 draws 250, 301 and 350 but frees none,
    // so four are left. Band 2 draws 301, 350 and 360 and empties the pool. The sprites at 301 and
    // 350 are therefore drawn by both band 1 and band 2.
    struct Case {
        int band;
        int drawn;
        int left;
    } cases[] = {{0, 4, 0}, {1, 3, 4}, {2, 3, 0}};  // band 1 keeps 360 queued; band 2 frees 250 undrawn
    for (const Case& c : cases) {
        // Band 1 leaves its sprites queued, and they would add to the next case's counts.
        for (OBJECT& o : g_SpritePool) o.Live = 0;
        Queue(32002, 250.0f);
        Queue(32002, 301.0f);
        Queue(32002, 350.0f);
        Queue(32002, 360.0f);
        glrec::Clear();
        ShowBillboardSprites();
        RenderBillboardSprites(c.band);
        EXPECT_EQ(glrec::Count("Begin", GL_QUADS), c.drawn) << "band " << c.band;
        EXPECT_EQ(LiveSprites(), c.left) << "band " << c.band;
    }
}

TEST_F(SpritePoolTest, QuadSizeFollowsTheTextureAndTheScale) {
    Queue(32002, 0.0f, 2.0f);
    glrec::Clear();
    ShowBillboardSprites();
    RenderBillboardSprites(0);
    const std::vector<Quad> q = RecordedQuads();
    ASSERT_EQ(q.size(), 1u);
    // The picture is 32 by 16, so a scale of 2 gives 64 by 32 with the whole texture across it.
    EXPECT_NEAR(q[0].maxX - q[0].minX, 64.0f, 0.01f);
    EXPECT_NEAR(q[0].maxY - q[0].minY, 32.0f, 0.01f);
    EXPECT_FLOAT_EQ(q[0].maxU - q[0].minU, 1.0f);
}

TEST_F(SpritePoolTest, FormationMarkIsAThreeByThreeAtlasDrawnWithAlphaBlending) {
    // Sub-type 4 (which would be another blend for other textures) is the centre cell.
    Queue(SPRITE_FORMATION_MARK, 0.0f, 5.0f, 4);
    glrec::Clear();
    ShowBillboardSprites();
    RenderBillboardSprites(0);
    std::vector<Quad> q = RecordedQuads();
    ASSERT_EQ(q.size(), 1u);
    // The ordinary rule would give 160 by 80 for this picture at scale 5; the mark comes out as a
    // 64 by 64 square instead.
    EXPECT_NEAR(q[0].maxX - q[0].minX, 64.0f, 0.01f);
    EXPECT_NEAR(q[0].maxY - q[0].minY, 64.0f, 0.01f);
    EXPECT_NEAR(q[0].minU, 0.33f, 1e-5f);
    EXPECT_NEAR(q[0].minV, 0.33f, 1e-5f);
    EXPECT_NEAR(q[0].maxU, 0.66f, 1e-5f);
    EXPECT_EQ(glrec::Count("BlendFunc", GL_SRC_ALPHA), 1);
    EXPECT_GE(glrec::Count("DepthMask", GL_TRUE), 1);  // depth writes on
    // Cells by sub-type; out-of-range sub-types take the first.
    struct Cell {
        int sub;
        float u, v;
    } cells[] = {{0, 0, 0}, {2, 0.66f, 0}, {3, 0, 0.33f}, {7, 0.33f, 0.66f}, {8, 0, 0}, {-3, 0, 0}};
    // The column is the sub-type modulo 3 and the row is the sub-type divided by 3, each step
    // being 0.33 of the texture. Sub-type 7 is column 1, row 2, so it starts at (0.33, 0.66). The
    // range ends at 7: 8 falls back to the first cell, as -3 does.
    for (const Cell& c : cells) {
        Queue(SPRITE_FORMATION_MARK, 0.0f, 1.0f, c.sub);
        glrec::Clear();
        RenderBillboardSprites(0);
        q = RecordedQuads();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(q[0].minU, c.u, 1e-5f) << c.sub;
        EXPECT_NEAR(q[0].minV, c.v, 1e-5f) << c.sub;
    }
}

TEST_F(SpritePoolTest, BlendModesAreTheCachedStates) {
    // Additive is (one, one); darkening subtracts; screen uses one minus the source colour.
    Queue(32002, 0.0f, 1.0f, 0);
    // Clearing after the queueing leaves only the render's own calls to count. Each blend differs
    // from the one before it, so the cached state has to change and exactly one BlendFunc call is
    // recorded, found here by its source factor.
    glrec::Clear();
    RenderBillboardSprites(0);
    EXPECT_EQ(glrec::Count("BlendFunc", GL_ONE), 1);
    Queue(32002, 0.0f, 1.0f, 1);
    glrec::Clear();
    RenderBillboardSprites(0);
    EXPECT_EQ(glrec::Count("BlendFunc", GL_ZERO), 1);
    Queue(32002, 0.0f, 1.0f, 2);
    glrec::Clear();
    RenderBillboardSprites(0);
    EXPECT_EQ(glrec::Count("BlendFunc", GL_SRC_ALPHA), 1);
    Queue(32002, 0.0f, 1.0f, 3);
    glrec::Clear();
    RenderBillboardSprites(0);
    EXPECT_EQ(glrec::Count("BlendFunc", GL_ONE_MINUS_SRC_COLOR), 1);
}

}  // namespace
