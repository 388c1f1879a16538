// Drawing the ribbon pool on the recording GL table: bands, arms, texture coordinates, type colours, sprites.
#include <cmath>
#include <vector>

#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/ribbon_fixture.h"
#include "effects/ribbons/ribbon_render.h"
#include "effects/sprite_pool.h"
#include "support/gl_recorder.h"

namespace {

struct Vertex {
    double u, v, x, y, z;
};
struct Quad {
    std::vector<double> colour;  // the last colour set before the quad, empty when none
    std::vector<Vertex> corners;
};

// The recorded quads, each with its texture coordinates, vertices and colour.
std::vector<Quad> Quads() {
    std::vector<Quad> out;
    std::vector<double> colour;
    double u = 0, v = 0;
    bool open = false;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "Color3f") colour = c.args;
        if (c.name == "Begin" && c.args[0] == GL_QUADS) {
            out.push_back({colour, {}});
            open = true;
        }
        if (c.name == "End") open = false;
        if (c.name == "TexCoord2f") {
            u = c.args[0];
            v = c.args[1];
        }
        if (c.name == "Vertex3f" && open) out.back().corners.push_back({u, v, c.args[0], c.args[1], c.args[2]});
    }
    return out;
}

int LiveSprites(int texture) {
    int n = 0;
    for (const OBJECT& o : g_SpritePool) n += o.Live && o.Type == texture;
    return n;
}

// A type without rules of its own in the renderer.
constexpr int kPlain = 32300;

class RibbonRenderTest : public fx::RibbonTest {
protected:
    void SetUp() override {
        fx::RibbonTest::SetUp();
        glrec::Install();
        ResetRenderStateCache();
        ClearSprites();
        g_fWorldTime = 0.0f;
    }
    void TearDown() override {
        ClearSprites();
        ResetRenderStateCache();
        fx::RibbonTest::TearDown();
    }
    static void ClearSprites() {
        for (OBJECT& o : g_SpritePool) o.Live = 0;
    }
    // A ribbon whose cross k lies at x = 100 k, corners (x -+ 5, 0, 0) and (x, 0, -+ 5), count quads long.
    static RibbonTrail& Trail(int slot, int type, int subType, int count, int maxTails = 6, uint8_t faces = 2) {
        RibbonTrail& r = Put(slot, type, subType, maxTails);
        r.NumTails = count;
        r.FaceMask = faces;
        for (int k = 0; k <= count; ++k) {
            const float x = 100.0f * static_cast<float>(k);
            const float corners[4][3] = {{x - 5, 0, 0}, {x + 5, 0, 0}, {x, 0, -5}, {x, 0, 5}};
            for (int c = 0; c < 4; ++c)
                for (int i = 0; i < 3; ++i) r.Tails[k][c][i] = corners[c][i];
        }
        return r;
    }
    static void Draw(uint8_t band = 0) {
        glrec::Clear();
        RenderRibbons(band);
    }
};

TEST_F(RibbonRenderTest, BandsByRenderBand) {
    struct Case {
        uint8_t group, band;
        bool drawn;
    } cases[] = {{0, 0, true}, {0, 1, true},  {0, 2, true}, {1, 0, true}, {1, 1, true},
                 {1, 2, false}, {2, 0, true}, {2, 1, false}, {2, 2, true}};
    for (const Case& c : cases) {
        fx::ClearRibbons();
        Trail(0, 32135, 1, 1).RenderBand = c.group;
        Draw(c.band);
        EXPECT_EQ(Quads().size(), c.drawn ? 1u : 0u) << int(c.group) << " in band " << int(c.band);
    }
}

TEST_F(RibbonRenderTest, NothingToDrawTouchesNoState) {
    Trail(0, 32135, 1, 0);
    Trail(1, 32135, 1, 3, 6, 0);
    Trail(2, 32135, 1, -1);
    Trail(3, 32135, 1, 3).Live = 0;
    Draw();
    EXPECT_TRUE(glrec::Calls().empty());
}

TEST_F(RibbonRenderTest, ArmsByFaceMaskUprightFirst) {
    for (uint8_t faces : {1, 2, 3}) {
        fx::ClearRibbons();
        Trail(0, 32135, 1, 1, 6, faces);
        Draw();
        const std::vector<Quad> q = Quads();
        ASSERT_EQ(q.size(), faces == 3 ? 2u : 1u);
        // Upright: a2 a3 b3 b2 (z -5, 5, 5, -5); flat: a0 a1 b1 b0 (x -5, 5, 105, 95).
        const Quad& first = q[0];
        if (faces & 1) {
            EXPECT_EQ(first.corners[0].z, -5);
            EXPECT_EQ(first.corners[1].z, 5);
            EXPECT_EQ(first.corners[2].x, 100);
            EXPECT_EQ(first.corners[3].z, -5);
        }
        const Quad& flat = q.back();
        if (faces & 2) {
            const double xs[4] = {-5, 5, 105, 95};
            for (int i = 0; i < 4; ++i) EXPECT_EQ(flat.corners[i].x, xs[i]) << int(faces);
        }
    }
}

TEST_F(RibbonRenderTest, TextureCoordinatesAlongTheTail) {
    // Count 3, MaxTails 6; u at end a of each quad j and whether v runs 0 -> 1 across the flat arm.
    struct Case {
        const char* name;
        int type, subType;
        uint8_t scroll, mapping;
        float worldTime;
        double ua[3];
        bool vSwapped;
    } cases[] = {
        {"plain", kPlain, 1, 0, 0, 0, {3 / 5.0, 2 / 5.0, 1 / 5.0}, false},
        {"anchored", kPlain, 1, 0, 3, 0, {1, 4 / 5.0, 3 / 5.0}, false},
        {"mirrored", kPlain, 1, 0, 2, 0, {2 / 5.0, 3 / 5.0, 4 / 5.0}, false},
        {"v swapped", kPlain, 1, 0, 1, 0, {3 / 5.0, 2 / 5.0, 1 / 5.0}, true},
        {"scroll", kPlain, 1, 1, 0, 1250, {2 * 3 / 16.0 - 0.5, 2 * 2 / 16.0 - 0.5, 2 * 1 / 16.0 - 0.5}, false},
        // Doubled and scrolling; the flat arm adds twice the offset back: 2u - s + 2s.
        {"doubled", 32134, 1, 0, 0, 1250, {6 / 5.0 + 0.25, 4 / 5.0 + 0.25, 2 / 5.0 + 0.25}, false},
        {"half length", 32230, 2, 0, 0, 1250, {3 / 2.0 - 0.25, 2 / 2.0 - 0.25, 1 / 2.0 - 0.25}, false},
        {"half length by sub-type", 32002, 12, 0, 0, 0, {3 / 2.0, 2 / 2.0, 1 / 2.0}, false},
    };
    for (const Case& c : cases) {
        fx::ClearRibbons();
        RibbonTrail& r = Trail(0, c.type, c.subType, 3);
        r.TexScroll = c.scroll;
        r.TexMapping = c.mapping;
        g_fWorldTime = c.worldTime;
        Draw();
        const std::vector<Quad> q = Quads();
        ASSERT_EQ(q.size(), 3u) << c.name;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(q[j].corners[0].u, c.ua[j], 1e-5) << c.name << " " << j;
            EXPECT_EQ(q[j].corners[0].v, c.vSwapped ? 1 : 0) << c.name;
            EXPECT_EQ(q[j].corners[1].v, c.vSwapped ? 0 : 1) << c.name;
        }
        // End b of quad j is end a of quad j + 1.
        EXPECT_NEAR(q[0].corners[2].u, q[1].corners[0].u, 1e-5) << c.name;
    }
}

TEST_F(RibbonRenderTest, MirroredFullTailRunsFromHeadToEnd) {
    Trail(0, kPlain, 1, 5, 6).TexMapping = 2;
    Draw();
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 5u);
    EXPECT_NEAR(q.front().corners[0].u, 0.0, 1e-6);
    EXPECT_NEAR(q.back().corners[2].u, 1.0, 1e-6);
}

TEST_F(RibbonRenderTest, TailsTooShortForTheirDivisorStillDrawFiniteQuads) {
    // MaxTails 1 divides u by 0, the half-length rule with MaxTails 2 by (2 - 1) / 2 = 0.
    const int cases[][3] = {{32135, 1, 1}, {32135, 1, 0}, {32230, 0, 2}, {32230, 0, 1}, {32215, 0, 0}, {32135, 11, 0}};
    for (const auto& c : cases) {
        fx::ClearRibbons();
        Trail(0, c[0], c[1], 2, c[2]);
        Draw();
        const std::vector<Quad> q = Quads();
        ASSERT_FALSE(q.empty());
        for (const Quad& quad : q) {
            for (const Vertex& v : quad.corners) EXPECT_TRUE(std::isfinite(v.u)) << c[0] << " max " << c[2];
            for (double k : quad.colour) EXPECT_TRUE(std::isfinite(k)) << c[0] << " max " << c[2];
        }
    }
}

TEST_F(RibbonRenderTest, NeverAQuadPastTheLastCross) {
    // A count beyond what the record holds, in the pool's last slot: 49 quads, the last ending at cross 49.
    RibbonTrail& r = Trail(MAX_RIBBONS - 1, kPlain, 1, MAX_RIBBON_TAILS - 1, 200);
    r.NumTails = 80;
    Draw();
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), static_cast<size_t>(MAX_RIBBON_TAILS - 1));
    EXPECT_EQ(q.back().corners[2].x, 100.0 * (MAX_RIBBON_TAILS - 1) + 5);
}

TEST_F(RibbonRenderTest, BlueValueCarriesTheHeadAlongTheTail) {
    RibbonTrail& r = Trail(0, 32135, 0, 6, 10);
    r.Light[2] = 3.4f;
    Draw();
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 6u);
    const double grey[6] = {0.7, 0.7, 0.7, 0.4, 0, 0};
    for (int j = 0; j < 6; ++j)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(q[j].colour[k], grey[j], 1e-5) << j;
}

TEST_F(RibbonRenderTest, SkippedSegments) {
    Trail(0, 32101, 0, 1);
    Draw();
    EXPECT_TRUE(Quads().empty());
    OBJECT target;
    Trail(0, 32224, 9, 3).Target = &target;
    Draw();
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1].corners[0].x, 95);  // segments 0 and 1: the last one is left out
}

TEST_F(RibbonRenderTest, RibbonColourByType) {
    struct Case {
        int type, subType, life;
        bool set;
        double scale;
    } cases[] = {{322, 1, 10, true, 0.5},   {322, 10, 40, true, 1.0}, {322, 3, 5, true, 1.0},
                 {322, 18, 5, false, 0},    {32101, 1, 5, true, 1.0},  {32101, 0, 5, true, 0.5},
                 {32222, 0, 5, false, 0},   {32135, 1, 5, true, 1.0}};
    for (const Case& c : cases) {
        fx::ClearRibbons();
        RibbonTrail& r = Trail(0, c.type, c.subType, 2);
        r.LifeTime = c.life;
        r.Light[0] = 0.8f;
        Draw();
        const std::vector<Quad> q = Quads();
        ASSERT_FALSE(q.empty());
        // 32101 sub-type 0 leaves segment 0 out: its first quad is segment 1.
        if (!c.set) {
            EXPECT_TRUE(q[0].colour.empty()) << c.type << "/" << c.subType;
        } else {
            ASSERT_EQ(q[0].colour.size(), 3u);
            EXPECT_NEAR(q[0].colour[0], 0.8 * c.scale, 1e-5) << c.type << "/" << c.subType;
            EXPECT_NEAR(q[0].colour[1], 1.0 * c.scale, 1e-5) << c.type << "/" << c.subType;
        }
    }
}

TEST_F(RibbonRenderTest, BlendStatesAndDepthTest) {
    struct Case {
        uint8_t mode;
        int sub;
        double src, dst;
    } cases[] = {{1, 1, GL_ONE, GL_ONE},
                 {2, 1, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
                 {3, 1, GL_ZERO, GL_ONE_MINUS_SRC_COLOR},
                 {4, 1, GL_ONE_MINUS_SRC_COLOR, GL_ONE},
                 {1, 15, GL_ZERO, GL_ONE_MINUS_SRC_COLOR}};
    for (const Case& c : cases) {
        fx::ClearRibbons();
        ResetRenderStateCache();
        Trail(0, c.sub == 15 ? 322 : 32135, c.sub, 1).BlendMode = c.mode;
        Draw();
        const std::vector<glrec::Call> blends = glrec::Named("BlendFunc");
        ASSERT_FALSE(blends.empty());
        EXPECT_EQ(blends.back().args[0], c.src) << int(c.mode);
        EXPECT_EQ(blends.back().args[1], c.dst) << int(c.mode);
    }
    // Mode 7 leaves the blend as it was.
    fx::ClearRibbons();
    ResetRenderStateCache();
    Trail(0, 32135, 1, 1).BlendMode = 7;
    Draw();
    EXPECT_EQ(glrec::Count("BlendFunc"), 0);

    fx::ClearRibbons();
    Trail(0, 32224, 8, 1);
    EnableDepthTest();
    Draw();
    EXPECT_EQ(glrec::Count("Disable", GL_DEPTH_TEST), 1);
    EXPECT_EQ(glrec::Count("Enable", GL_DEPTH_TEST), 1);
}

TEST_F(RibbonRenderTest, DrawnOnlyWhileTheTargetActs) {
    OBJECT target;
    RibbonTrail& r = Trail(0, 32223, 54, 2);
    Draw();
    EXPECT_TRUE(Quads().empty());
    r.Target = &target;
    target.CurrentAction = 2;
    Draw();
    EXPECT_TRUE(Quads().empty());
    target.CurrentAction = 3;
    Draw();
    EXPECT_EQ(Quads().size(), 2u);
}

TEST_F(RibbonRenderTest, HeightColourAndMiddleSprite) {
    // One sprite at the middle cross: count 7 at cross 3 (x 300), count 1 at cross 0.
    for (int count : {7, 1}) {
        fx::ClearRibbons();
        ClearSprites();
        Trail(0, 322, 0, count, 10);
        Draw();
        ASSERT_EQ(LiveSprites(32229), 1);
        EXPECT_FLOAT_EQ(g_SpritePool[0].Position[0], count == 7 ? 300.0f : 0.0f);
    }
    // Sub-type 9 with the target at z 100 and the cross at 300: t = (300 - 280) / 100.
    OBJECT target;
    target.Position[2] = 100.0f;
    fx::ClearRibbons();
    RibbonTrail& r = Trail(0, 322, 9, 2, 10);
    r.Target = &target;
    for (int k = 0; k <= 2; ++k) r.Tails[k][0][2] = 300.0f;
    r.Light[1] = 0.5f;
    Draw();
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_NEAR(q[0].colour[0], 0.8, 1e-5);
    EXPECT_NEAR(q[0].colour[1], 0.3, 1e-5);
    // Below the target's height the light stays; without a target the band is white.
    target.Position[2] = 400.0f;
    Draw();
    EXPECT_NEAR(Quads()[0].colour[1], 0.5, 1e-5);
    r.Target = nullptr;
    Draw();
    EXPECT_NEAR(Quads()[0].colour[1], 1.0, 1e-5);
}

TEST_F(RibbonRenderTest, HeadSpritesWhateverTheCount) {
    for (int count : {1, 5}) {
        fx::ClearRibbons();
        ClearSprites();
        Trail(0, 32132, 6, count);
        Draw();
        EXPECT_EQ(LiveSprites(32229), 1) << count;
        EXPECT_EQ(LiveSprites(32114), 1) << count;
    }
}

TEST_F(RibbonRenderTest, DecayingLightOfTargetedRibbons) {
    OBJECT target;
    RibbonTrail& r = Trail(0, 32224, 10, 4);
    r.Target = &target;
    Draw();
    EXPECT_NEAR(r.Light[0], std::pow(0.9978, 3), 1e-5);
    EXPECT_EQ(LiveSprites(32229), 3);
    // The colour falls by 0.01 a segment below the decayed light.
    // Segment j takes the light decayed j + 1 times, less 0.01 per segment.
    const std::vector<Quad> q = Quads();
    ASSERT_EQ(q.size(), 3u);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(q[j].colour[0], std::pow(0.9978, j + 1) - 0.01 * j, 1e-5) << j;

    // The glow of the terrain mark fades by 1.1 every drawing.
    fx::ClearRibbons();
    RibbonTrail& glow = Trail(0, 32135, 6, 1);
    glow.Velocity = 0.3f;
    Draw();
    Draw();
    EXPECT_NEAR(glow.Velocity, 0.3 / 1.21, 1e-6);
}

}  // namespace
