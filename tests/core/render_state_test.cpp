// Render-state cache: OpenGL calls only on a change, and the factors of the seven blend states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gl_recorder.h"
#include "core/array_draw.h"
#include "core/render_state.h"
#include "fakes/assets/core_calls.h"

namespace {

class RenderStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        ResetRenderStateCache();
        g_bFogEnabled = false;
    }
    void TearDown() override {
        g_bFogEnabled = false;
        ResetRenderStateCache();
        platform::LoadRealGlApi();
    }
};

struct BlendCase {
    const char* name;
    void (*apply)();
    int state;
    GLenum src, dst;
    bool cull, depthMask, alphaTest;
};

const BlendCase kBlendCases[] = {
    {"multiply", [] { EnableAlphaBlendMultiply(); }, 1, GL_ZERO, GL_SRC_COLOR, true, true, false},
    {"alpha", [] { EnableAlphaBlend(true); }, 2, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, true, true},
    {"additive", [] { EnableAdditiveBlend(); }, 3, GL_ONE, GL_ONE, false, false, false},
    {"subtract", [] { EnableSubtractBlend(); }, 4, GL_ZERO, GL_ONE_MINUS_SRC_COLOR, false, false, false},
    {"screen", [] { EnableScreenBlend(); }, 5, GL_ONE_MINUS_SRC_COLOR, GL_ONE, false, false, false},
    {"alpha no depth", [] { EnableAlphaBlendNoDepth(); }, 6, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, false, false},
};

TEST_F(RenderStateTest, EachBlendStateSetsItsFactorsAndSwitchesOnce) {
    for (const auto& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        ResetRenderStateCache();
        DisableAlphaBlend();  // known start: culling and depth writes on, texturing on
        glrec::Clear();
        c.apply();
        EXPECT_EQ(g_iBlendState, c.state);
        auto funcs = glrec::Named("BlendFunc");
        ASSERT_EQ(funcs.size(), 1u);
        EXPECT_EQ(funcs[0].args[0], c.src);
        EXPECT_EQ(funcs[0].args[1], c.dst);
        EXPECT_EQ(glrec::Count("Enable", GL_BLEND), 1);
        EXPECT_EQ(g_bCullFaceEnabled, c.cull);
        EXPECT_EQ(g_bDepthMaskEnabled, c.depthMask);
        EXPECT_EQ(g_bAlphaTestEnabled, c.alphaTest);
        EXPECT_TRUE(g_bTexture2DEnabled);
        // Only the switches that differ from state 0 reached OpenGL.
        EXPECT_EQ(glrec::Count("Disable", GL_CULL_FACE), c.cull ? 0 : 1);
        EXPECT_EQ(glrec::Count("DepthMask"), c.depthMask ? 0 : 1);
        EXPECT_EQ(glrec::Count("Enable", GL_ALPHA_TEST), c.alphaTest ? 1 : 0);
        EXPECT_EQ(glrec::Count("Enable", GL_TEXTURE_2D), 0);

        glrec::Clear();
        c.apply();  // a repeat touches nothing without fog
        EXPECT_TRUE(glrec::Calls().empty());

        glrec::Clear();
        DisableAlphaBlend();
        EXPECT_EQ(glrec::Count("Disable", GL_BLEND), 1);
        EXPECT_EQ(glrec::Count("BlendFunc"), 0);
        EXPECT_TRUE(g_bCullFaceEnabled && g_bDepthMaskEnabled && !g_bAlphaTestEnabled);
    }
}

TEST_F(RenderStateTest, SingleSwitchesCallOpenGlOnlyOnChange) {
    struct Switch {
        void (*on)();
        void (*off)();
    } switches[] = {{EnableDepthTest, DisableDepthTest}, {EnableCullFace, DisableCullFace},
                    {EnableTexture2D, DisableTexture2D}};
    for (auto& s : switches) {
        s.on();
        s.on();
        s.off();
        s.off();
    }
    EXPECT_EQ(glrec::Count("Enable", GL_DEPTH_TEST), 1);
    EXPECT_EQ(glrec::Count("Disable", GL_DEPTH_TEST), 1);
    EXPECT_EQ(glrec::Count("Enable", GL_CULL_FACE), 1);
    EXPECT_EQ(glrec::Count("Disable", GL_CULL_FACE), 1);
    EXPECT_EQ(glrec::Count("Enable", GL_TEXTURE_2D), 1);
    EXPECT_EQ(glrec::Count("Disable", GL_TEXTURE_2D), 1);

    glrec::Clear();
    EnableDepthMask();
    EnableDepthMask();
    DisableDepthMask();
    DisableDepthMask();
    auto masks = glrec::Named("DepthMask");
    ASSERT_EQ(masks.size(), 2u);
    EXPECT_EQ(masks[0].args[0], GL_TRUE);
    EXPECT_EQ(masks[1].args[0], GL_FALSE);
}

TEST_F(RenderStateTest, AlphaTestStateIsUntexturedAndKeepsBlend) {
    EnableAdditiveBlend();
    glrec::Clear();
    EnableAlphaTest(false);
    EXPECT_EQ(g_iBlendState, 3);
    EXPECT_TRUE(g_bDepthMaskEnabled);
    EXPECT_FALSE(g_bAlphaTestEnabled);
    EXPECT_FALSE(g_bTexture2DEnabled);
    EXPECT_EQ(glrec::Count("Disable", GL_TEXTURE_2D), 1);
    EXPECT_EQ(glrec::Count("BlendFunc"), 0);
    glrec::Clear();
    EnableAlphaTest(false);
    EXPECT_TRUE(glrec::Calls().empty());
}

TEST_F(RenderStateTest, AlphaBlendPairsAndDepthWrites) {
    EnableAlphaBlend(true);
    EnableAlphaBlend(true);
    EXPECT_EQ(glrec::Count("BlendFunc"), 1);
    EnableAlphaBlendNoDepth();  // same factors, set again because the number changed
    EXPECT_EQ(glrec::Count("BlendFunc"), 2);
    EXPECT_FALSE(g_bDepthMaskEnabled);
    EXPECT_FALSE(g_bAlphaTestEnabled);

    EnableAdditiveBlend();
    EnableAlphaBlend(false);
    EXPECT_FALSE(g_bDepthMaskEnabled);
    EXPECT_TRUE(g_bAlphaTestEnabled);
}

TEST_F(RenderStateTest, FogFollowsTheWorldOnEveryCall) {
    g_bFogEnabled = true;
    EnableAdditiveBlend();
    EXPECT_EQ(glrec::Count("Disable", GL_FOG), 1);
    DisableAlphaBlend();
    EXPECT_EQ(glrec::Count("Enable", GL_FOG), 1);
    DisableAlphaBlend();  // no cache for fog
    EXPECT_EQ(glrec::Count("Enable", GL_FOG), 2);

    g_bFogEnabled = false;
    glrec::Clear();
    EnableAdditiveBlend();
    DisableAlphaBlend();
    EXPECT_EQ(glrec::Count("Enable", GL_FOG) + glrec::Count("Disable", GL_FOG), 0);
}

TEST_F(RenderStateTest, BindTextureOnlyOnChangeAndNegativeIdsAreGlNames) {
    BindTexture(-5);
    BindTexture(-5);
    auto binds = glrec::Named("BindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args[0], GL_TEXTURE_2D);
    EXPECT_EQ(binds[0].args[1], 5);
    EXPECT_EQ(g_iBoundTexture, -5);
    BindTexture(-7);
    BindTexture(-5);
    EXPECT_EQ(glrec::Count("BindTexture"), 3);

    // The OpenGL name 1 is bound on the very first call too: the start value is no real id.
    ResetRenderStateCache();
    glrec::Clear();
    BindTexture(-1);
    binds = glrec::Named("BindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args[1], 1);

    // Other ids bind what the texture registry answers, once per change of id.
    static std::vector<uint32_t> asked;
    asked.clear();
    fakes::g_ResolveRegistryTexture = [](uint32_t id) {
        asked.push_back(id);
        return TextureBinding{id - 31000, 3};
    };
    glrec::Clear();
    BindTexture(31999);
    BindTexture(31999);
    binds = glrec::Named("BindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args[1], 999);
    EXPECT_EQ(g_iBoundTexture, 31999);
    EXPECT_EQ(asked, std::vector<uint32_t>({31999}));
    EXPECT_EQ(ResolveTexture(31500).components, 3);
    EXPECT_EQ(ResolveTexture(-9).name, 9u);
    EXPECT_EQ(ResolveTexture(-9).components, 4);
    EXPECT_EQ(asked.size(), 2u);  // negative ids never ask

    // An id the registry does not hold is the empty texture.
    fakes::g_ResolveRegistryTexture = nullptr;
    glrec::Clear();
    BindTexture(31998);
    binds = glrec::Named("BindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(binds[0].args[1], 0);
    EXPECT_EQ(ResolveTexture(31998).components, 0);
}

}  // namespace

namespace {

// The client array switches, as "on"/"off" of the three arrays in call order.
std::vector<std::string>& ClientSwitches() {
    static std::vector<std::string> log;
    return log;
}
std::string ArrayName(GLenum a) {
    return a == GL_VERTEX_ARRAY ? "vertices" : a == GL_TEXTURE_COORD_ARRAY ? "coords" : "colours";
}

}  // namespace

// Array draws leave their client arrays on: the next draw switches only the arrays it uses otherwise,
// and after the cache is reset (or a table loaded) every array is switched once more, whatever the
// driver was left with. Each draw still sends exactly its own arrays.
TEST_F(RenderStateTest, ClientArraysSwitchOnlyWhenADrawUsesThemOtherwise) {
    const platform::GlApi recording = gl;
    static void (*recEnable)(GLenum), (*recDisable)(GLenum);
    recEnable = recording.EnableClientState, recDisable = recording.DisableClientState;
    gl.EnableClientState = [](GLenum a) { ClientSwitches().push_back("on " + ArrayName(a)), recEnable(a); };
    gl.DisableClientState = [](GLenum a) { ClientSwitches().push_back("off " + ArrayName(a)), recDisable(a); };
    ClientSwitches().clear();
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float coords[6] = {0, 0, 1, 0, 0, 1};
    const float colours[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const uint32_t tri[3] = {0, 1, 2};
    IndexedArrays full;
    full.positions = positions, full.texCoords = coords, full.colours = colours, full.colourSize = 3;
    IndexedArrays bare;
    bare.positions = positions;
    using Log = std::vector<std::string>;
    auto draw = [&](const IndexedArrays& a) {
        ClientSwitches().clear();
        glrec::Clear();
        DrawIndexedArrays(GL_TRIANGLES, a, tri, 3);
        return ClientSwitches();
    };
    EXPECT_EQ(draw(full), (Log{"on vertices", "on coords", "on colours"}));
    EXPECT_EQ(glrec::Count("TexCoord2f"), 3);
    EXPECT_EQ(draw(full), Log{});
    EXPECT_EQ(draw(bare), (Log{"off coords", "off colours"}));
    EXPECT_EQ(glrec::Count("TexCoord2f") + glrec::Count("Color3f"), 0);  // nothing of the last draw's
    EXPECT_EQ(glrec::Count("Vertex3f"), 3);
    EXPECT_EQ(draw(bare), Log{});
    ResetRenderStateCache();
    EXPECT_EQ(draw(bare), (Log{"on vertices", "off coords", "off colours"}));
    platform::LoadNullGlApi();
    gl.EnableClientState = [](GLenum a) { ClientSwitches().push_back("on " + ArrayName(a)); };
    gl.DisableClientState = [](GLenum a) { ClientSwitches().push_back("off " + ArrayName(a)); };
    EXPECT_EQ(draw(full), (Log{"on vertices", "on coords", "on colours"}));
    gl = recording;
}

namespace {

// What shows what lies under it (a multiply, a subtract, a translucent blend without depth writes, the
// depth test switched off) has the held additive passes drawn first; what adds to it or covers it does not.
TEST_F(RenderStateTest, OnlyWhatShowsWhatLiesUnderItDrawsTheHeldPassesFirst) {
    struct Case {
        const char* name;
        void (*apply)();
        bool draws;
    };
    const Case cases[] = {
        {"multiply", [] { EnableAlphaBlendMultiply(); }, true},
        {"translucent without depth writes", [] { EnableAlphaBlend(false); }, true},
        {"translucent, no depth", [] { EnableAlphaBlendNoDepth(); }, true},
        {"subtract", [] { EnableSubtractBlend(); }, true},
        {"depth test off", [] { DisableDepthTest(); }, true},
        {"opaque", [] { DisableAlphaBlend(); }, false},
        {"alpha tested, depth written", [] { EnableAlphaBlend(true); }, false},
        {"additive", [] { EnableAdditiveBlend(); }, false},
        {"screen", [] { EnableScreenBlend(); }, false},
        {"ground shadow", [] { EnableGroundShadowBlend(); }, false},
        {"depth test on", [] { EnableDepthTest(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakes::g_HeldPassDraws = 0;
        c.apply();
        c.apply();  // asked again with nothing changed: still first
        EXPECT_EQ(fakes::g_HeldPassDraws, c.draws ? 2 : 0);
    }
}

}  // namespace
