// The armour, weapon and wing passes of the item model rules as call traces on the recording GL
// table: texture, light and scroll of every mesh draw, and the sprites queued at bones.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "assets/mesh_render.h"
#include "characters/passes/charm_model_passes.h"
#include "characters/passes/item_pass_dispatch.h"
#include "characters/passes/wing_model_passes.h"
#include "part_fixture.h"
#include "rigged_model.h"

namespace parttest {
namespace {

// One mesh draw: the texture bound, the model's body light and the first texture coordinate.
struct Traced {
    int texture;
    std::array<double, 3> light;
    std::array<double, 2> uv;
};

BmdModel* g_Watched = nullptr;
std::vector<Traced> g_Trace;
bool g_WantUv = false;

void TraceBegin(GLenum mode) {
    OnBegin(mode);
    const float* l = g_Watched->Light;
    g_Trace.push_back({g_iBoundTexture, {l[0], l[1], l[2]}, {0, 0}});
    g_WantUv = true;
}
void TraceTexCoord(GLfloat u, GLfloat v) {
    if (g_WantUv && !g_Trace.empty()) g_Trace.back().uv = {u, v};
    g_WantUv = false;
}

class ItemModelPasses : public PartTest {
protected:
    void SetUp() override {
        PartTest::SetUp();
        gl.Begin = TraceBegin;
        gl.TexCoord2f = TraceTexCoord;
        g_FlipbookCounter = 0;
    }
    // Loads the model, draws it once through the dispatch and answers the trace.
    std::vector<Traced> Run(int model, int meshes, int bones, OBJECT& o, int flags, const float light[3]) {
        if (!GetModel(model) || GetModel(model)->MeshCount != meshes) Load(model, meshes, bones);
        BmdModel* m = GetModel(model);
        g_Watched = m;
        m->Light[0] = light[0], m->Light[1] = light[1], m->Light[2] = light[2];
        g_Trace.clear();
        Passes().clear();
        Spawns().clear();
        ResetRenderStateCache();
        RenderItemModelEffects(m, &o, model, o.Alpha, flags);
        return g_Trace;
    }
};

struct TraceCase {
    std::string name;
    int model, meshes, bones, flags;
    bool hideSkin;
    float light[3];
    float time;
    std::vector<int> textures;                  // per mesh draw, in order
    std::vector<std::array<double, 3>> lights;  // empty: not checked
    int sprites;
};

TEST_F(ItemModelPasses, GoldenTracesOfTheFamilyRules) {
    const TraceCase cases[] = {
        // The inventory form swaps mesh 0 for its inventory picture; meshes 1 and up keep theirs.
        {"5272 hide-skin", 5272, 3, 1, 0x2, true, {1, 1, 1}, 0, {30561, kTexture, kTexture}, {}, 0},
        {"5275 hide-skin", 5275, 2, 1, 0x2, true, {1, 1, 1}, 0, {30564, kTexture}, {}, 0},
        {"5272 dressed", 5272, 3, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, kTexture}, {}, 0},
        {"5272 depth write", 5272, 3, 1, 0x40002, true, {1, 1, 1}, 0, {kTexture, kTexture, kTexture}, {}, 0},
        {"5786 hide-skin", 5786, 2, 1, 0x2, true, {1, 1, 1}, 0, {30572, kTexture}, {}, 0},
        {"5283 inventory piece", 5283, 2, 1, 0x2, true, {1, 1, 1}, 0, {30578, kTexture}, {}, 0},
        {"5283 worn", 5283, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture}, {}, 0},
        // The one-mesh pieces show only their mesh when drawn alone, and the whole body when worn.
        {"4774 inventory piece", 4774, 3, 1, 0x2, true, {1, 1, 1}, 0, {kTexture}, {}, 0},
        {"4774 worn", 4774, 3, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, kTexture}, {}, 0},
        {"4782 worn", 4782, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture}, {}, 0},
        // Chrome in the tinted light, then the plain body in the light as it was.
        {"5256 chrome", 5256, 1, 1, 0x2, false, {0.5f, 0.4f, 0.3f}, 0, {32043, kTexture},
         {{0.15, 0.32, 0.3}, {0.5, 0.4, 0.3}}, 0},
        {"5253 chrome", 5253, 1, 1, 0x2, false, {1, 1, 1}, 0, {32043, kTexture}, {{0.85, 0.85, 1.2}, {1, 1, 1}}, 0},
        // The dark variant of the bow: one body pass in dark grey.
        {"3188 variant", 3188, 1, 1, 0x102, false, {0.7f, 0.7f, 0.7f}, 0, {kTexture}, {{0.1, 0.1, 0.1}}, 0},
        {"3188 plain", 3188, 1, 1, 0x2, false, {0.7f, 0.7f, 0.7f}, 0, {kTexture}, {{0.7, 0.7, 0.7}}, 0},
        // The robe shows only in a white light.
        {"7411 white", 7411, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture}, {}, 0},
        {"7411 tinted", 7411, 2, 1, 0x2, false, {1, 1, 0.99f}, 0, {}, {}, 0},
        // The great wings sparkle at their bones; a chrome pass without its own texture takes the
        // chrome picture.
        {"7497 sparkles", 7497, 3, 166, 0x2, false, {0.5f, 0.5f, 0.5f}, 0, {kTexture, kTexture, 32042}, {}, 78},
        {"7498 sparkles", 7498, 1, 166, 0x2, false, {0.5f, 0.5f, 0.5f}, 0, {kTexture}, {}, 78},
        {"7499 white", 7499, 3, 30, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, kTexture}, {}, 0},
        {"7499 tinted", 7499, 3, 30, 0x2, false, {1, 1, 0.99f}, 0, {kTexture, kTexture}, {}, 11},
        // Seeds take their table colour.
        {"7341 seed", 7341, 1, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, 32042}, {{0.9, 0.1, 0.2}, {0.9, 0.1, 0.2}}, 0},
        // Charms and jewels lay a pulsing glow texture over a mesh.
        {"8365 jewel", 8365, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, 32317, kTexture}, {}, 0},
        {"8366 jewel", 8366, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, 32318}, {}, 0},
        {"7886 seal", 7886, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, 32321, kTexture}, {}, 0},
        {"8312 no level mesh", 8312, 2, 1, 0x2, false, {1, 1, 1}, 0, {}, {}, 0},
        {"1055 plain", 1055, 1, 1, 0x2, false, {1, 1, 1}, 0, {kTexture}, {}, 0},
        {"1055 chrome", 1055, 1, 1, 0x6, false, {1, 1, 1}, 0, {kTexture, 32216, 32042}, {{1, 1, 1}, {0.75, 0.55, 0.5}, {1, 1, 1}}, 0},
        {"7386 sphere", 7386, 2, 1, 0x2, false, {1, 1, 1}, 0, {kTexture, kTexture, 32042},
         {{1, 1, 1}, {1, 0.4, 1}, {1, 0.4, 1}}, 0},
    };
    for (const TraceCase& c : cases) {
        Load(c.model, c.meshes, c.bones);
        GetModel(c.model)->HideSkin = c.hideSkin ? 1 : 0;
        g_fWorldTime = c.time;
        OBJECT o = Object(c.model);
        const std::vector<Traced> trace = Run(c.model, c.meshes, c.bones, o, c.flags, c.light);
        std::vector<int> textures;
        for (const Traced& t : trace) textures.push_back(t.texture);
        EXPECT_EQ(textures, c.textures) << c.name;
        for (size_t i = 0; i < c.lights.size() && i < trace.size(); ++i)
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(trace[i].light[k], c.lights[i][k], 1e-5) << c.name << " pass " << i;
        EXPECT_EQ(static_cast<int>(Spawns().size()), c.sprites) << c.name;
        for (const Spawn& s : Spawns()) EXPECT_EQ(s.kind, "sprite") << c.name;
    }
}

TEST_F(ItemModelPasses, ClassPiecesLayTheirOwnPictures) {
    struct Case {
        std::string name;
        int model, meshes;
        const char* secondName;  // the texture name of mesh 1
        std::vector<int> textures;
    };
    const Case cases[] = {
        // The full-body pieces glow, then wear the mixing picture, then orbit in chrome.
        {"556 full-body piece", 556, 1, nullptr, {kTexture, 32456, 32216}},
        {"564 full-body piece", 564, 1, nullptr, {kTexture, 32456, 32216}},
        // Meshes painted with the class level skin take the shared picture, whatever the case.
        {"9399 level skin", 9399, 2, "LEVELCLASS207_1b.jpg", {kTexture, 30515}},
        {"9471 other skin", 9471, 2, "LevelClass207_2.jpg", {kTexture, kTexture}},
    };
    for (const Case& c : cases) {
        Load(c.model, c.meshes, 1);
        BmdModel* m = GetModel(c.model);
        if (c.secondName) {
            m->Meshes[1].TextureSlot = 1;
            m->TextureIds[1] = kTexture;
            std::snprintf(m->TextureNames[1], sizeof m->TextureNames[1], "%s", c.secondName);
        }
        OBJECT o = Object(c.model);
        const float light[3] = {1, 1, 1};
        std::vector<int> textures;
        for (const Traced& t : Run(c.model, c.meshes, 1, o, 0x2, light)) textures.push_back(t.texture);
        EXPECT_EQ(textures, c.textures) << c.name;
    }
}

TEST_F(ItemModelPasses, TheLanternPlaysItsOwnAnimationWhereverItIsDrawn) {
    chartest::LoadRiggedModel(8369, 1);
    m_Loaded.push_back(8369);
    const int meshes = GetModel(8369)->MeshCount;
    ASSERT_GE(meshes, 2);
    OBJECT o = Object(8369);
    o.AnimationFrame = 0.0f;
    const float light[3] = {1, 1, 1};
    for (int draw = 1; draw <= 3; ++draw) {
        const std::vector<Traced> trace = Run(8369, meshes, 1, o, 0x2, light);
        EXPECT_EQ(static_cast<int>(trace.size()), 2 * meshes - 1) << "the body, then its glow without mesh 0";
        EXPECT_EQ(Spawns().size(), 1u) << "a red flare at bone 1";
        EXPECT_NEAR(o.AnimationFrame, draw * 2.0f / 7.0f, 1e-5) << "draw " << draw;
    }
}

TEST_F(ItemModelPasses, TheBladeOfRowsScrollsMeshFiveByWholeRows) {
    Load(1163, 6, 1);
    struct Step {
        float time;
        double v;
    };
    for (const Step s : {Step{1000.0f, 0.0}, Step{1100.0f, 0.25}, Step{1240.0f, 0.75}}) {
        g_fWorldTime = s.time;
        OBJECT o = Object(1163);
        const float light[3] = {1, 1, 1};
        const std::vector<Traced> trace = Run(1163, 6, 1, o, 0x2, light);
        ASSERT_EQ(trace.size(), 7u) << s.time;
        // Mesh 0 is drawn unscrolled first; mesh 5 last, moved by whole rows.
        EXPECT_NEAR(trace.back().uv[1] - trace.front().uv[1], s.v, 1e-5) << s.time;
        EXPECT_NEAR(trace.back().uv[0], trace.front().uv[0], 1e-5) << s.time;
        EXPECT_EQ(o.BlendMesh, 1) << "the blend mesh stays set";
    }
}

TEST_F(ItemModelPasses, TheFlipBookWingStepsAQuarterEveryFourDraws) {
    Load(7317, 3, 1);
    const double expected[16] = {0, 0, 0, 0.25, 0.25, 0.25, 0.25, 0.5, 0.5, 0.5, 0.5, 0.75, 0.75, 0.75, 0.75, 0};
    double plain = 0;
    for (int draw = 0; draw < 16; ++draw) {
        OBJECT o = Object(7317);
        const float light[3] = {1, 1, 1};
        const std::vector<Traced> trace = Run(7317, 3, 1, o, 0x2, light);
        ASSERT_EQ(trace.size(), 3u);
        if (draw == 0) plain = trace[0].uv[0];
        EXPECT_NEAR(trace[2].uv[0] - plain, expected[draw], 1e-5) << "draw " << draw + 1;
        EXPECT_NEAR(trace[2].light[0], 0.9, 1e-5);
        EXPECT_NEAR(g_Watched->Light[1], 1.0, 1e-6) << "left white";
    }
}

TEST_F(ItemModelPasses, TheBouncingScrollLightStaysBetweenItsEnds) {
    Load(8334, 3, 1);
    g_PulseValue = 0.5f;
    g_PulseStep = 0.01f;
    bool top = false, bottom = false;
    for (int draw = 0; draw < 250; ++draw) {
        OBJECT o = Object(8334);
        const float light[3] = {1, 1, 1};
        EXPECT_EQ(Run(8334, 3, 1, o, 0x2, light).size(), 4u);
        EXPECT_GE(g_PulseValue, 0.0f - 1e-6f);
        EXPECT_LE(g_PulseValue, 1.01f + 1e-6f);
        top = top || g_PulseValue > 0.995f;
        bottom = bottom || (top && g_PulseValue < 0.015f);
    }
    EXPECT_TRUE(top);
    EXPECT_TRUE(bottom) << "it turns at the top and comes back down";
}

TEST_F(ItemModelPasses, ArrowsOfABuffedArcherGlowInAnAdditivePass) {
    Load(3192, 1, 1);
    OBJECT o = Object(3192);
    const float light[3] = {0.5f, 0.5f, 0.5f};
    EXPECT_EQ(Run(3192, 1, 1, o, 0x2, light).size(), 1u);
    o.Buffs.RegisterBuff(143);
    const std::vector<Traced> trace = Run(3192, 1, 1, o, 0x2, light);
    ASSERT_EQ(trace.size(), 2u);
    ASSERT_EQ(Passes().size(), 2u);
    EXPECT_NE(Passes()[1].blend, Passes()[0].blend) << "the glow is blended";
    EXPECT_NEAR(g_Watched->Light[1], 0.8, 1e-6);
}

TEST_F(ItemModelPasses, TheDressedNpcSparklesOnlyOnItsOwnObject) {
    Load(5242, 1, 2);
    OBJECT o = Object(5242);
    const float light[3] = {1, 1, 1};
    EXPECT_EQ(Run(5242, 1, 2, o, 0x2, light).size(), 1u) << "the default pass";
    EXPECT_TRUE(Spawns().empty());
    o.DressedFlag = 1;
    const std::vector<Traced> trace = Run(5242, 1, 2, o, 0x2, light);
    EXPECT_EQ(trace.size(), 3u);
    ASSERT_EQ(Spawns().size(), 2u);
    EXPECT_EQ(Spawns()[0].type, 32002);
    EXPECT_NEAR(g_Watched->Light[0], 1.0, 1e-6) << "light restored";
}

}  // namespace
}  // namespace parttest
