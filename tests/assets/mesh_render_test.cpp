// Mesh rendering through recorded OpenGL calls: special textures, flag precedence, blend choice,
// flat shadows, the shared light, the shadow pass, mesh effects and the corners of each pass.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/gl_recorder.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "asset_fixtures.h"
#include "assets/bone_animation.h"
#include "fakes/effects/assets_calls.h"
#include "assets/mesh_layout.h"
#include "assets/mesh_render.h"
#include "assets/texture_registry.h"
#include "data/world_number.h"

namespace {

class MeshRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        ResetRenderStateCache();
        g_GlobalBitmap.UnloadAllImages();
        m_SavedWorldTime = g_fWorldTime;
        g_fWorldTime = 0.0f;
        std::vector<uint8_t> file = WriteModelFile(fixtures::MakeTestModel(), 10);
        ASSERT_TRUE(model.LoadFromMemory("m.bmd", file.data(), file.size()));
        model.Light[0] = model.Light[1] = model.Light[2] = 1.0f;
        model.TextureIds[0] = 31000 + 5;
        model.TextureIds[1] = 31000 + 6;
        model.Origin[0] = 100, model.Origin[1] = 200, model.Origin[2] = 300;
        Pose(model, 0.0f);
        glrec::Clear();
    }
    // The model's meshes placed at the frame of its first action, unturned.
    static void Pose(BmdModel& m, float frame) {
        const float zero[3] = {0, 0, 0};
        const float head[2] = {0, 0};
        m.CurrentAction = 0;
        m.Scale = 1.0f;
        m.AnimateBones(g_SharedBoneMatrices, frame, frame, 0, zero, head, false, true);
        m.TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0);
    }
    void TearDown() override { g_fWorldTime = m_SavedWorldTime; }
    int Drawn() { return glrec::Count("Vertex3f"); }
    BmdModel model;

private:
    ScopedWorldNumber m_World{0};
    float m_SavedWorldTime = 0.0f;
};

TEST_F(MeshRenderTest, SpecialTexturesHiddenSkinHairWater) {
    model.TextureIds[1] = TEXTURE_HIDDEN;
    for (int flags : {MESH_TEXTURED, MESH_FLAT_COLOR, MESH_ENV_CHROME01, MESH_ADDITIVE}) {
        model.RenderMesh(1, flags);
        EXPECT_TRUE(glrec::Calls().empty()) << flags;  // returns before any state is touched
    }
    model.TextureIds[1] = TEXTURE_SKIN;
    model.HideSkin = 1;
    model.RenderMesh(1, MESH_TEXTURED, 1.0f, -1, 1.0f, 0, 0, 31005);
    EXPECT_EQ(Drawn(), 0);
    model.HideSkin = 0;
    model.SkinIndex = 3;
    model.RenderMesh(1, MESH_TEXTURED);
    EXPECT_EQ(g_iBoundTexture, TEXTURE_SKIN + 3);
    model.TextureIds[1] = TEXTURE_HAIR;
    model.RenderMesh(1, MESH_TEXTURED);
    EXPECT_EQ(g_iBoundTexture, TEXTURE_HAIR_BASE + 3);
    model.TextureIds[1] = TEXTURE_WATER;
    g_iAnimationCycle32 = 7;
    model.RenderMesh(1, MESH_TEXTURED);
    EXPECT_EQ(g_iBoundTexture, TEXTURE_WATER + 7);
    EXPECT_EQ(Drawn(), 3 * 36);
}

TEST_F(MeshRenderTest, FlatColourWinsOverEnvironmentAndTexture) {
    model.Light[0] = 0.2f, model.Light[1] = 0.4f, model.Light[2] = 0.6f;
    model.RenderMesh(0, MESH_FLAT_COLOR | MESH_ENV_CHROME01 | MESH_TEXTURED);
    EXPECT_EQ(glrec::Count("TexCoord2f"), 0);
    EXPECT_EQ(g_iBlendState, 0);
    EXPECT_FALSE(g_bTexture2DEnabled);
    auto colours = glrec::Named("Color3f");
    ASSERT_FALSE(colours.empty());
    EXPECT_FLOAT_EQ(colours.back().args[1], 0.4f);
    EXPECT_EQ(Drawn(), 36);
}

TEST_F(MeshRenderTest, BlendMeshEveryMeshAdditiveAtScaledLight) {
    model.VertexLighting = 1;
    model.RenderMesh(0, MESH_TEXTURED, 1.0f, -2, 0.5f);
    EXPECT_EQ(g_iBlendState, 3);
    auto colours = glrec::Named("Color3f");
    ASSERT_EQ(colours.size(), 1u);  // one colour for the mesh, none per corner
    EXPECT_FLOAT_EQ(colours[0].args[0], 0.5f);
    EXPECT_EQ(glrec::Count("TexCoord2f"), 36);
}

TEST_F(MeshRenderTest, AdditiveAloneSkipsAlphaTextures) {
    const std::string dir = fixtures::ScratchDir("additive_alpha");
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 1, 1, 1}}; };
    fixtures::WriteBytes(dir + "/a.OZT", fixtures::MakeOzt(2, 2, 32, pix));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31005, (dir + "/a.tga").c_str(), GL_NEAREST, GL_REPEAT));
    glrec::Clear();
    model.RenderMesh(0, MESH_ADDITIVE);
    EXPECT_EQ(Drawn(), 0);
    model.RenderMesh(1, MESH_ADDITIVE);  // mesh 1's texture is not loaded: three channels (none)
    EXPECT_EQ(Drawn(), 36);
    EXPECT_EQ(glrec::Count("TexCoord2f"), 0);
    // A texture with alpha draws alpha-blended even when opaque.
    model.RenderMesh(0, MESH_TEXTURED);
    EXPECT_EQ(g_iBlendState, 2);
    g_GlobalBitmap.UnloadAllImages();
}

TEST_F(MeshRenderTest, EnvironmentLightDarkensTheSharedLightPerMesh) {
    model.RenderMesh(0, MESH_ENV_LIGHT, 0.5f);
    EXPECT_FLOAT_EQ(model.Light[0], 0.5f);
    model.RenderMesh(1, MESH_ENV_LIGHT, 0.5f);
    EXPECT_FLOAT_EQ(model.Light[0], 0.25f);
    EXPECT_EQ(g_iBlendState, 3);
    EXPECT_EQ(g_iBoundTexture, TEXTURE_ENV_CHROME02);
    // Left out for NoEnv meshes and meshes marked to skip environment passes.
    model.Meshes[0].SkipEnvPass = 1;
    glrec::Clear();
    model.RenderMesh(0, MESH_ENV_SHINY01);
    EXPECT_EQ(Drawn(), 0);
}

TEST_F(MeshRenderTest, FlatShadowProjectsOntoTheOriginPlane) {
    model.RenderMesh(0, MESH_TEXTURED | MESH_FLAT_SHADOW);
    auto v = glrec::Named("Vertex3f");
    ASSERT_EQ(v.size(), 36u);
    const BmdTriangle& t = model.Meshes[0].Triangles[0];
    const float* p = g_TransformedVertices[0][t.VertexIndex[0]];
    const double px = p[0] - 100, pz = p[2] - 300;
    EXPECT_NEAR(v[0].args[0], px + (px + 2000) * pz / (pz - 4000) + 100, 1e-3);
    EXPECT_NEAR(v[0].args[1], p[1], 1e-4);
    for (const auto& c : v) EXPECT_NEAR(c.args[2], 305.0, 1e-4);
}

// Every vertex the shadow passes send is, bit for bit, the vertex less the origin slanted along x by
// its height over a light 2000 away (2500 in the siege world), laid 5 above the origin, the origin
// added back.
TEST_F(MeshRenderTest, ShadowVerticesAreTheSlantOfEachVertexBitForBit) {
    // Turned vertices about the model's own origin, then an origin far from them, so that a vertex less
    // the origin is rounded.
    model.Origin[0] = model.Origin[1] = model.Origin[2] = 0.0f;
    Pose(model, 1.0f);
    model.Origin[0] = 100.3f, model.Origin[1] = 1200.7f, model.Origin[2] = 300.1f;
    const float* o = model.Origin;
    const struct {
        const char* what;
        int world;
        float reach;
        bool flat;  // the flat shadow of one mesh pass, else the shadow pass of every mesh
    } cases[] = {{"shadow pass", 0, 2000.0f, false}, {"siege shadow pass", 30, 2500.0f, false},
                 {"flat shadow", 0, 2000.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorldNumber world(c.world);
        glrec::Clear();
        if (c.flat)
            model.RenderMesh(0, MESH_TEXTURED | MESH_FLAT_SHADOW);
        else
            model.RenderShadow(-1, -1, -1, -1);
        const std::vector<glrec::Call> sent = glrec::Named("Vertex3f");
        size_t i = 0;
        for (int m = 0; m < (c.flat ? 1 : model.MeshCount); ++m)
            for (int t = 0; t < model.Meshes[m].TriangleCount; ++t)
                for (int k = 0; k < 3; ++k, ++i) {
                    ASSERT_LT(i, sent.size());
                    const float* v = g_TransformedVertices[m][model.Meshes[m].Triangles[t].VertexIndex[k]];
                    const float p0 = v[0] - o[0], p1 = v[1] - o[1], p2 = v[2] - o[2];
                    const float x = p0 + (p0 + c.reach) * p2 / (p2 - 4000.0f);
                    EXPECT_EQ(sent[i].args[0], x + o[0]) << i;
                    EXPECT_EQ(sent[i].args[1], p1 + o[1]) << i;
                    EXPECT_EQ(sent[i].args[2], 5.0f + o[2]) << i;
                }
        EXPECT_EQ(i, sent.size());
    }
}

TEST_F(MeshRenderTest, BodySkipsHiddenAndDrawsBrightAsBlend) {
    // Mesh 0 is "body_R.jpg": drawn as its own blend mesh (additive); mesh 1 left out by index.
    model.RenderBody(MESH_TEXTURED, 1.0f, -1, 1.0f, 0, 0, 1);
    EXPECT_EQ(Drawn(), 36);
    EXPECT_EQ(g_iBlendState, 3);
    EXPECT_EQ(glrec::Count("PushMatrix"), 1);
    EXPECT_EQ(glrec::Count("PopMatrix"), 1);
}

TEST_F(MeshRenderTest, ShadowPassKeepsBlendInWorld7AndUsesTheStencil) {
    EnableAdditiveBlend();
    g_MapManager.WorldActive = 7;
    glrec::Clear();
    model.RenderShadow(-1, -1, -1, -1);
    EXPECT_EQ(g_iBlendState, 3);
    EXPECT_EQ(glrec::Count("Enable", GL_STENCIL_TEST), 1);
    EXPECT_EQ(glrec::Count("Disable", GL_STENCIL_TEST), 1);
    EXPECT_EQ(Drawn(), 72);
    g_MapManager.WorldActive = 0;
    glrec::Clear();
    model.RenderShadow(1, -1, -1, -1);  // meshes of texture slot 1 left out
    EXPECT_EQ(g_iBlendState, 2);
    EXPECT_EQ(Drawn(), 36);
    for (const auto& c : glrec::Named("Vertex3f")) EXPECT_NEAR(c.args[2], 305.0, 1e-4);
}

TEST_F(MeshRenderTest, MeshEffectsOfKind367StopAfterTwenty) {
    // The effect pools stand above the models: the mesh calls their creator, faked here.
    SetRandomScript(std::vector<int>(200, 45));  // every test hits
    const float angle[3] = {0, 0, 0};
    model.CreateMeshEffects(0, 367, 0, angle, nullptr);
    SetRandomScript({});
    std::vector<int> spawned;
    for (const fakes::EffectSpawn& s : fakes::EffectSpawns()) {
        EXPECT_EQ(s.kind, 'E');
        EXPECT_EQ(s.subType, 0);
        EXPECT_EQ(s.owner, nullptr);
        spawned.push_back(s.type);
    }
    EXPECT_EQ(spawned, std::vector<int>(20, 367));
}

TEST_F(MeshRenderTest, EnvironmentCoordinatesFollowTheirFormulas) {
    // Corner 0 of mesh 0's first triangle uses the box's bottom normal (0, 0, -1) at this pose.
    g_fWorldTime = 1234.0f;
    const double t = 1234, w = 1234 * 0.00024 - 0.4, f = 1234 * 0.0001, s = std::sin(t * 0.002);
    const double d = -1;  // n.x c + n.y s + n.z
    struct Case {
        const char* what;
        int flags;
        double u, v;
        int texture;
    } cases[] = {
        {"ripple", MESH_ENV_RIPPLE, -0.8 + 2 * w, 3 * w, TEXTURE_ENV_CHROME02},
        {"light", MESH_ENV_LIGHT, 0.8, 0.2, TEXTURE_ENV_CHROME02},
        {"swirl", MESH_ENV_SWIRL, d + 3 * s, 1 - d - (-0.5 + 3 * f), TEXTURE_ENV_CHROME02},
        {"swirl strong", MESH_ENV_SWIRL_STRONG, d + 5 * s, 1 - d - (-2.5 + f), 31005},
        {"pulse", MESH_ENV_PULSE, -0.8 + 2 * w, -0.8 + 2 * w, TEXTURE_ENV_CHROME06},
        {"drift", MESH_ENV_DRIFT, -0.8 + t * 0.00006, -0.8 + t * 0.00006, 31005},
        {"chrome", MESH_ENV_CHROME01, -0.5 + f, 2 * f, TEXTURE_ENV_CHROME01},
        {"shiny", MESH_ENV_SHINY01, -0.3, 0.5, TEXTURE_ENV_SHINY01},
    };
    for (const Case& c : cases) {
        glrec::Clear();
        model.Light[0] = model.Light[1] = model.Light[2] = 1.0f;
        model.RenderMesh(0, c.flags);
        auto coords = glrec::Named("TexCoord2f");
        ASSERT_EQ(coords.size(), 36u) << c.what;
        EXPECT_NEAR(coords[0].args[0], c.u, 1e-4) << c.what;
        EXPECT_NEAR(coords[0].args[1], c.v, 1e-4) << c.what;
        EXPECT_EQ(g_iBoundTexture, c.texture) << c.what;
    }
}

// The last vertex and normal of the last mesh slot, the ends of the per-mesh buffers: skinned, and
// gathered into a lit pass, they reach the driver whole, and nothing reads or writes past the
// buffers (which the address sanitizer would catch).
TEST_F(MeshRenderTest, TheLastCornerOfTheLastMeshSlotIsGatheredWithinTheBuffers) {
    ModelSource source = fixtures::MakeTestModel();
    while (static_cast<int>(source.Meshes.size()) < MAX_MESHES - 1) source.Meshes.push_back(source.Meshes[0]);
    ModelSource::Mesh last;
    last.TextureName = "last.tga";
    for (int i = 0; i < MAX_VERTICES; ++i) {
        BmdVertex v{};
        v.Node = 1;
        v.Position[0] = 0.5f * float(i % 7), v.Position[1] = 3.0f, v.Position[2] = 0.25f * float(i % 11);
        last.Vertices.push_back(v);
        BmdNormal n{};
        n.Node = 0;
        n.Normal[2] = i == MAX_VERTICES - 1 ? 1.0f : -1.0f;
        last.Normals.push_back(n);
    }
    last.TexCoords = {{0, 0}, {1, 0}, {1, 1}};
    BmdTriangle t{};
    t.Polygon = 3;
    for (int k = 0; k < 3; ++k) {
        t.VertexIndex[k] = static_cast<int16_t>(MAX_VERTICES - 3 + k);
        t.NormalIndex[k] = static_cast<int16_t>(MAX_VERTICES - 1);
        t.TexCoordIndex[k] = static_cast<int16_t>(k);
    }
    last.Triangles.push_back(t);
    ComputeTriangleNeighbours(last);
    source.Meshes.push_back(last);
    const std::vector<uint8_t> file = WriteModelFile(source, 10);
    BmdModel big;
    ASSERT_TRUE(big.LoadFromMemory("big.bmd", file.data(), file.size()));
    ASSERT_EQ(big.MeshCount, MAX_MESHES);
    big.VertexLighting = 1;
    big.Light[0] = 0.5f, big.Light[1] = 0.25f, big.Light[2] = 1.0f;
    big.Scale = 1.0f;
    const float zero[3] = {0, 0, 0};
    const float head[2] = {0, 0};
    big.CurrentAction = 0;
    big.AnimateBones(g_SharedBoneMatrices, 0, 0, 0, zero, head, false, false);
    big.TransformVertices(g_SharedBoneMatrices, zero, zero, nullptr, false, 0);
    const int slot = MAX_MESHES - 1;
    glrec::Clear();
    big.RenderMesh(slot, MESH_TEXTURED);
    EXPECT_EQ(glrec::ArrayDraws(), 1);
    auto positions = glrec::Named("Vertex3f");
    auto colours = glrec::Named("Color3f");
    ASSERT_GE(positions.size(), 3u);
    ASSERT_GE(colours.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(positions[size_t(k)].args[a], g_TransformedVertices[slot][MAX_VERTICES - 3 + k][a]) << k;
        // The normal points up: 2.0 * 0.8 + 0.4 of the light.
        EXPECT_FLOAT_EQ(colours[size_t(k)].args[0], 2.0f * 0.5f) << k;
        EXPECT_FLOAT_EQ(colours[size_t(k)].args[2], 2.0f * 1.0f) << k;
    }
    EXPECT_FLOAT_EQ(positions[2].args[0], 0.5f * float((MAX_VERTICES - 1) % 7) + g_SharedBoneMatrices[1][0][3]);
}

// Every corner of a mesh pass reaches the driver in one array draw, with the coordinates, colours
// and positions the pass gives it, in triangle order.
TEST_F(MeshRenderTest, EachMeshPassIsOneArrayDrawOfItsCornersInTriangleOrder) {
    model.VertexLighting = 1;
    const BmdMesh& mesh = model.Meshes[0];
    // A shade of its own for each normal and a light of its own in each channel: a corner lit by another
    // normal, or a channel by another's light, shows.
    for (int n = 0; n < mesh.NormalCount; ++n) g_VertexIntensity[0][n] = 0.3f + 0.05f * float(n);
    const float light[3] = {0.5f, 0.25f, 0.75f};
    auto lit = [&](int normal, int c) { return g_VertexIntensity[0][normal] * light[c]; };
    struct Case {
        const char* what;
        float alpha;
        const char* colourCall;  // per corner, or null for none
    } cases[] = {{"opaque lit", 1.0f, "Color3f"}, {"translucent lit", 0.5f, "Color4f"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glrec::Clear();
        for (int k = 0; k < 3; ++k) model.Light[k] = light[k];
        model.RenderMesh(0, MESH_TEXTURED, c.alpha);
        EXPECT_EQ(glrec::ArrayDraws(), 1);
        std::vector<glrec::Call> corners;
        for (const glrec::Call& call : glrec::Calls())
            if (call.name == "Vertex3f" || call.name == "TexCoord2f" || call.name == c.colourCall)
                corners.push_back(call);
        // The last corner's colour is set again once the draw is done.
        ASSERT_EQ(corners.size(), 36u * 3 + 1);
        for (size_t i = 0; i + 1 < corners.size(); ++i)
            EXPECT_TRUE(corners[i].array) << i;  // nothing is sent corner by corner
        for (int i = 0; i < 36; ++i) {
            const BmdTriangle& tri = mesh.Triangles[i / 3];
            const int k = i % 3;
            const glrec::Call& tex = corners[size_t(i) * 3];
            const glrec::Call& col = corners[size_t(i) * 3 + 1];
            const glrec::Call& pos = corners[size_t(i) * 3 + 2];
            ASSERT_EQ(tex.name, "TexCoord2f");
            EXPECT_FLOAT_EQ(tex.args[0], mesh.TexCoords[tri.TexCoordIndex[k]].U) << i;
            EXPECT_FLOAT_EQ(tex.args[1], mesh.TexCoords[tri.TexCoordIndex[k]].V) << i;
            ASSERT_EQ(col.name, c.colourCall);
            for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(col.args[a], lit(tri.NormalIndex[k], a)) << i;
            if (c.alpha < 1.0f) { EXPECT_FLOAT_EQ(col.args[3], c.alpha) << i; }
            ASSERT_EQ(pos.name, "Vertex3f");
            for (int a = 0; a < 3; ++a)
                EXPECT_FLOAT_EQ(pos.args[a], g_TransformedVertices[0][tri.VertexIndex[k]][a]) << i;
        }
        EXPECT_FALSE(corners.back().array);
        EXPECT_FLOAT_EQ(corners.back().args[0], lit(mesh.Triangles[11].NormalIndex[2], 0));
    }
    // The shadow pass too: one array draw per mesh it casts.
    glrec::Clear();
    model.RenderShadow(-1, -1, -1, -1);
    EXPECT_EQ(glrec::ArrayDraws(), model.MeshCount);
    for (const glrec::Call& call : glrec::Named("Vertex3f")) EXPECT_TRUE(call.array);
}

int& ColourArraysSwitchedOff() {
    static int n = 0;
    return n;
}

// Lit passes and passes that are not lit in turn (the environment, flat and shadow passes) keep the
// colour array on, as the software driver builds a new vertex layout at each switch of an array:
// each corner of a pass that is not lit carries the colour current for its draw, which stays current.
TEST_F(MeshRenderTest, PassesThatAreNotLitSendTheCurrentColourAsTheirCornersColours) {
    ColourArraysSwitchedOff() = 0;
    gl.DisableClientState = [](GLenum a) {
        if (a == GL_COLOR_ARRAY) ++ColourArraysSwitchedOff();
        glrec::RecDisableClientState(a);
    };
    model.VertexLighting = 1;
    struct Step {
        const char* what;
        std::function<void()> draw;
        bool lit;
        int corners;  // corners replayed
    } steps[] = {
        {"lit", [&] { model.RenderMesh(0, MESH_TEXTURED); }, true, 36},
        {"environment", [&] { model.RenderMesh(0, MESH_ENV_CHROME01 | MESH_ADDITIVE, 0.6f); }, false, 36},
        {"lit again", [&] { model.RenderMesh(1, MESH_TEXTURED, 0.5f); }, true, 36},
        {"flat", [&] { model.RenderMesh(1, MESH_FLAT_COLOR); }, false, 36},
        {"shadow", [&] { model.RenderShadow(-1, -1, -1, -1); }, false, 72},
        {"environment, opaque", [&] { model.RenderMesh(1, MESH_ENV_SHINY01); }, false, 36},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        model.Light[0] = 0.9f, model.Light[1] = 0.6f, model.Light[2] = 0.3f;
        std::vector<double> current(glrec::St().colour, glrec::St().colour + 4);
        glrec::Clear();
        step.draw();
        int corners = 0;
        for (const glrec::Call& c : glrec::Calls()) {
            if (c.name != "Color3f" && c.name != "Color4f") continue;
            std::vector<double> colour = c.args;
            if (colour.size() == 3) colour.push_back(1.0);
            if (!c.array) {
                current = colour;
                continue;
            }
            ++corners;
            if (!step.lit) EXPECT_EQ(colour, current) << corners;
        }
        EXPECT_EQ(corners, step.corners);
        EXPECT_TRUE(glrec::St().colours.enabled);
        EXPECT_EQ(std::vector<double>(glrec::St().colour, glrec::St().colour + 4), current);
    }
    EXPECT_EQ(ColourArraysSwitchedOff(), 0);
}

}  // namespace

// The corners of the passes that move what they take from the mesh: scrolled coordinates, waving
// positions and the environment coordinates modulated by the mesh's own, corner by corner.
TEST_F(MeshRenderTest, ScrolledWavingAndModulatedCornersFollowTheirMesh) {
    g_fWorldTime = 700.0f;
    const BmdMesh& mesh = model.Meshes[0];
    struct Case {
        const char* what;
        int flags;
        int blendMesh;  // the mesh itself: its coordinates scroll
    } cases[] = {
        {"scrolled", MESH_TEXTURED, 0},
        {"waving", MESH_TEXTURED | MESH_WAVE, -1},
        {"modulated", MESH_ENV_MODULATE, -1},
    };
    const float scrollU = 0.25f, scrollV = -0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        glrec::Clear();
        model.RenderMesh(0, c.flags, 1.0f, c.blendMesh, 1.0f, scrollU, scrollV);
        const auto tex = glrec::Named("TexCoord2f");
        const auto pos = glrec::Named("Vertex3f");
        ASSERT_EQ(tex.size(), 36u);
        ASSERT_EQ(pos.size(), 36u);
        for (int i = 0; i < 36; ++i) {
            const BmdTriangle& tri = mesh.Triangles[i / 3];
            const int v = tri.VertexIndex[i % 3], n = tri.NormalIndex[i % 3], t = tri.TexCoordIndex[i % 3];
            const BmdTexCoord& uv = mesh.TexCoords[t];
            float u = uv.U + scrollU, w = uv.V + scrollV;
            if (c.flags == MESH_ENV_MODULATE)
                u = g_EnvTexCoords[v][0] * uv.U + scrollU, w = g_EnvTexCoords[v][1] * uv.V + scrollV;
            if (c.flags & MESH_WAVE) u = uv.U, w = uv.V;
            EXPECT_FLOAT_EQ(tex[i].args[0], u) << i;
            EXPECT_FLOAT_EQ(tex[i].args[1], w) << i;
            const float wave = std::sin(static_cast<float>(700 + v * 931) * 0.007f) * 28.0f;
            const float d = (c.flags & MESH_WAVE) ? wave : 0.0f;
            const float* p = g_TransformedVertices[0][v];
            const float* normal = g_TransformedNormals[0][n];
            for (int a = 0; a < 3; ++a) EXPECT_FLOAT_EQ(pos[i].args[a], p[a] + normal[a] * d) << i;
        }
    }
}

namespace {

// The fixture's two boxes with no bright mesh among them, both on one picture.
class BodyBatchTest : public MeshRenderTest {
protected:
    void SetUp() override {
        MeshRenderTest::SetUp();
        ModelSource src = fixtures::MakeTestModel();
        src.Meshes[0].TextureName = "body.tga";
        LoadLit(twins, "twins.bmd", src);
        glrec::Clear();
    }
    // The boxes of one picture, vertex-lit and posed.
    void LoadLit(BmdModel& model, const char* name, const ModelSource& src) {
        std::vector<uint8_t> file = WriteModelFile(src, 10);
        ASSERT_TRUE(model.LoadFromMemory(name, file.data(), file.size()));
        model.TextureIds[0] = model.TextureIds[1] = 31005;
        model.Light[0] = 0.9f, model.Light[1] = 0.6f, model.Light[2] = 0.3f;
        model.VertexLighting = 1;
        Pose(model, 1.0f);
    }
    // What reached the driver: the corners of the array draws, the colour left current, the draws.
    struct Sent {
        std::vector<glrec::Call> corners;
        std::vector<double> colour;
        int draws = 0;
    };
    Sent Record(const std::function<void()>& draw) {
        ResetRenderStateCache();
        glrec::Clear();
        draw();
        Sent s;
        for (const glrec::Call& c : glrec::Calls()) {
            const bool colour = c.name == "Color3f" || c.name == "Color4f";
            if (colour) s.colour = c.args;
            if (c.array && (colour || c.name == "TexCoord2f" || c.name == "Vertex3f")) s.corners.push_back(c);
        }
        s.draws = glrec::ArrayDraws();
        return s;
    }
    // The lit twins with a second mesh of three triangles whose corners each take another normal:
    // neighbouring corners differ, and they are not a whole number of fours.
    void LoadCut(BmdModel& cut) {
        ModelSource src = fixtures::MakeTestModel();
        src.Meshes[0].TextureName = "body.tga";
        src.Meshes[1].Triangles.resize(3);
        for (int t = 0; t < 3; ++t)
            for (int k = 0; k < 3; ++k)
                src.Meshes[1].Triangles[t].NormalIndex[k] = static_cast<int16_t>((2 * t + k) % 6);
        ComputeTriangleNeighbours(src.Meshes[1]);
        LoadLit(cut, "cut.bmd", src);
    }
    BmdModel twins;
};

// A body pass over meshes that set the same state is one draw of the corners its meshes drawn one
// after another send, leaving the same colour current; meshes of other pictures, or an environment
// pass that dims the shared light mesh by mesh, stay draws of their own.
TEST_F(BodyBatchTest, PassesOfMeshesAlikeShareOneDrawOfTheSameCorners) {
    g_fWorldTime = 1300.0f;
    struct Case {
        const char* what;
        int flags;
        float alpha;
        bool ownPictures;  // the second mesh on a picture of its own
        int draws;
    } cases[] = {
        {"lit", MESH_TEXTURED, 1.0f, false, 1},
        {"translucent lit", MESH_TEXTURED, 0.5f, false, 1},
        {"chrome", MESH_ENV_CHROME01 | MESH_ADDITIVE, 1.0f, false, 1},
        {"chrome over two pictures", MESH_ENV_CHROME01 | MESH_ADDITIVE, 1.0f, true, 1},
        {"swirl", MESH_ENV_SWIRL | MESH_ADDITIVE, 1.0f, false, 1},
        {"flat by vertex", MESH_FLAT_COLOR | MESH_ADDITIVE, 1.0f, false, 1},
        {"waving", MESH_TEXTURED | MESH_WAVE, 1.0f, false, 1},
        {"lit over two pictures", MESH_TEXTURED, 1.0f, true, 2},
        {"dimming light", MESH_ENV_LIGHT | MESH_ADDITIVE, 0.6f, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        twins.TextureIds[1] = c.ownPictures ? 31006 : 31005;
        const float light[3] = {twins.Light[0], twins.Light[1], twins.Light[2]};
        auto restore = [&] { twins.Light[0] = light[0], twins.Light[1] = light[1], twins.Light[2] = light[2]; };
        const Sent apart = Record([&] {
            for (int i = 0; i < twins.MeshCount; ++i) twins.RenderMesh(i, c.flags, c.alpha, -1, 1.0f, 0.1f, 0.2f);
        });
        const float lightApart[3] = {twins.Light[0], twins.Light[1], twins.Light[2]};
        restore();
        const Sent body = Record([&] { twins.RenderBody(c.flags, c.alpha, -1, 1.0f, 0.1f, 0.2f); });
        EXPECT_EQ(apart.draws, 2);
        EXPECT_EQ(body.draws, c.draws);
        ASSERT_EQ(body.corners.size(), apart.corners.size());
        ASSERT_GT(body.corners.size(), 0u);
        for (size_t i = 0; i < body.corners.size(); ++i) {
            EXPECT_EQ(body.corners[i].name, apart.corners[i].name) << i;
            EXPECT_EQ(body.corners[i].args, apart.corners[i].args) << i;
        }
        EXPECT_EQ(body.colour, apart.colour);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(twins.Light[k], lightApart[k]);
        restore();
    }
}

// Each corner of a lit body's shared draw is, bit for bit, its vertex, its texture coordinate and its
// normal's intensity times the light (and the pass's alpha when translucent), with meshes whose
// corners are not a whole number of fours.
TEST_F(BodyBatchTest, SharedLitCornersAreTheirVertexAndLitNormalBitForBit) {
    BmdModel cut;
    LoadCut(cut);
    ASSERT_NE(MeshLayoutOf(cut.Meshes[1]).CornerCount % 4, 0);
    for (float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        const Sent body = Record([&] { cut.RenderBody(MESH_TEXTURED, alpha); });
        EXPECT_EQ(body.draws, 1);
        size_t i = 0;
        for (int m = 0; m < cut.MeshCount; ++m)
            for (int t = 0; t < cut.Meshes[m].TriangleCount; ++t)
                for (int k = 0; k < 3; ++k, i += 3) {
                    ASSERT_LE(i + 3, body.corners.size());
                    const BmdTriangle& tri = cut.Meshes[m].Triangles[t];
                    const glrec::Call& tex = body.corners[i];
                    const glrec::Call& col = body.corners[i + 1];
                    const glrec::Call& pos = body.corners[i + 2];
                    ASSERT_EQ(tex.name, "TexCoord2f");
                    EXPECT_EQ(tex.args[0], cut.Meshes[m].TexCoords[tri.TexCoordIndex[k]].U) << i;
                    EXPECT_EQ(tex.args[1], cut.Meshes[m].TexCoords[tri.TexCoordIndex[k]].V) << i;
                    ASSERT_EQ(col.args.size(), alpha < 1.0f ? 4u : 3u);
                    for (int c = 0; c < 3; ++c)
                        EXPECT_EQ(col.args[c], g_VertexIntensity[m][tri.NormalIndex[k]] * cut.Light[c]) << i;
                    if (alpha < 1.0f) EXPECT_EQ(col.args[3], alpha) << i;
                    ASSERT_EQ(pos.name, "Vertex3f");
                    for (int a = 0; a < 3; ++a)
                        EXPECT_EQ(pos.args[a], g_TransformedVertices[m][tri.VertexIndex[k]][a]) << i;
                }
        EXPECT_EQ(i, body.corners.size());
    }
}

// Each corner of an environment pass's shared draw takes, bit for bit, its normal's coordinates by
// the pass's rule, with meshes whose corners are not a whole number of fours.
TEST_F(BodyBatchTest, SharedEnvironmentCornersAreTheirNormalsCoordinatesBitForBit) {
    BmdModel cut;
    LoadCut(cut);
    ASSERT_NE(MeshLayoutOf(cut.Meshes[1]).CornerCount % 4, 0);
    struct Case {
        const char* what;
        int flags;
        float (*u)(const float* n);
        float (*v)(const float* n);
    } cases[] = {
        {"shiny", MESH_ENV_SHINY01, [](const float* n) { return n[2] * 0.5f + 0.2f; },
         [](const float* n) { return n[1] * 0.5f + 0.5f; }},
        {"light", MESH_ENV_LIGHT, [](const float* n) { return n[0] * 0.0f + n[1] * -0.1f + n[2] * -0.8f; },
         [](const float* n) { return 1.0f - (n[0] * 0.0f + n[1] * -0.1f + n[2] * -0.8f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Sent body = Record([&] { cut.RenderBody(c.flags); });
        EXPECT_EQ(body.draws, 1);
        size_t i = 0;
        for (int m = 0; m < cut.MeshCount; ++m)
            for (int t = 0; t < cut.Meshes[m].TriangleCount; ++t)
                for (int k = 0; k < 3; ++k) {
                    const float* n = g_TransformedNormals[m][cut.Meshes[m].Triangles[t].NormalIndex[k]];
                    for (; i < body.corners.size() && body.corners[i].name != "TexCoord2f"; ++i) {
                    }
                    ASSERT_LT(i, body.corners.size());
                    EXPECT_EQ(body.corners[i].args[0], c.u(n)) << m << " " << t << " " << k;
                    EXPECT_EQ(body.corners[i].args[1], c.v(n)) << m << " " << t << " " << k;
                    ++i;
                }
        for (; i < body.corners.size(); ++i) EXPECT_NE(body.corners[i].name, "TexCoord2f") << i;
    }
}

// A mesh with an outline between two alike is drawn, outlined and followed in that order: its outline
// is not folded into the pass around it.
TEST_F(BodyBatchTest, AnOutlinedMeshEndsTheSharedDraw) {
    TextureScript outlined{};
    outlined.OutlineMode = 1;
    TextureScript* const own = twins.Meshes[0].Flags;
    twins.Meshes[0].Flags = &outlined;
    const Sent body = Record([&] { twins.RenderBody(MESH_TEXTURED); });
    twins.Meshes[0].Flags = own;
    EXPECT_EQ(body.draws, 3);  // mesh 0, its outline, mesh 1
    // The outline's corners are a position and the current colour each.
    EXPECT_EQ(body.corners.size(), size_t(36 * 3 + 36 * 2 + 36 * 3));
}

}  // namespace
