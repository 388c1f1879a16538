// A textured, animated model drawn through BmdModel and the render-state cache in a real window:
// the read-back pixels show it where the camera puts it, in its colour and blend.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/camera.h"
#include "core/screen_size.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "asset_fixtures.h"
#include "assets/bone_animation.h"
#include "assets/mesh_render.h"
#include "assets/shadow_volume.h"
#include "assets/texture_registry.h"
#include "data/object_records.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "support/corner_by_corner.h"
#include "support/display.h"

namespace {

constexpr int W = 128, H = 96;

struct Px {
    int r, g, b;
};

class ModelGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        window = std::make_unique<platform::ScopedGlWindow>(W, H);
        ASSERT_TRUE(window->Ok()) << window->Error();
        SetWindowSize(W, H);
        ResetRenderStateCache();
        g_GlobalBitmap.UnloadAllImages();
        dir = fixtures::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A red picture for the body and a white one for the head, both opaque TGAs.
        auto red = [](int, int) { return std::array<uint8_t, 4>{{0, 0, 255, 255}}; };
        fixtures::WriteBytes(dir + "/red.OZT", fixtures::MakeOzt(4, 4, 32, red));
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(31101, (dir + "/red.tga").c_str(), GL_NEAREST, GL_REPEAT));
        ModelSource src = fixtures::MakeTestModel();
        src.Meshes[0].TextureName = "body.tga";  // no flags: drawn as a plain textured mesh
        std::vector<uint8_t> file = WriteModelFile(src, 12);
        ASSERT_TRUE(model.LoadFromMemory("gl.bmd", file.data(), file.size()));
        model.TextureIds[0] = 31101;
        model.TextureIds[1] = 31101;
        model.Light[0] = model.Light[1] = model.Light[2] = 1.0f;
        model.Scale = 1.0f;
        // Looking along +y from 200 in front of the body's middle, z up.
        g_vCameraPosition[0] = 0, g_vCameraPosition[1] = -200, g_vCameraPosition[2] = 50;
        g_vCameraAngle[0] = -90, g_vCameraAngle[1] = 0, g_vCameraAngle[2] = 0;
        g_fCameraFOV = 55.0f;
        g_fCameraViewNear = 20.0f;
        g_fCameraViewFar = 2000.0f;
        g_bFogEnabled = false;
    }
    void TearDown() override {
        g_GlobalBitmap.UnloadAllImages();
        window.reset();
    }

    void Begin() {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetupCamera3D(0, 0, 640, 480);
    }
    void Pose(float frame) {
        const float angle[3] = {0, 0, 0};
        const float head[2] = {0, 0};
        model.CurrentAction = 0;
        model.AnimateBones(g_SharedBoneMatrices, frame, frame, 0, angle, head, false, true);
        model.TransformVertices(g_SharedBoneMatrices, angle, angle, nullptr, false, 0.0f);
    }
    void End() {
        EndCamera3D();
        gl.Finish();
    }
    Px At(int x, int yFromTop) {
        unsigned char p[4] = {};
        gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.ReadPixels(x, H - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
    // Mean column of the red pixels on a row, -1 when none.
    double RedCentre(int yFromTop) {
        double sum = 0;
        int n = 0;
        for (int x = 0; x < W; ++x) {
            Px p = At(x, yFromTop);
            if (p.r > 150 && p.g < 80) sum += x, ++n;
        }
        return n ? sum / n : -1;
    }

    std::unique_ptr<platform::ScopedGlWindow> window;
    std::string dir;
    BmdModel model;
};

TEST_F(ModelGlTest, TexturedBodyShowsWhereTheCameraPutsIt) {
    Begin();
    Pose(0.0f);
    model.RenderBody(MESH_TEXTURED);
    End();
    // The body (x -20..20, z 0..100) fills the middle; the corners stay clear.
    Px centre = At(W / 2, H / 2);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    Px corner = At(2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 30);
    // 20 units either side at distance 180 (the front face): about 9 pixels of the 64 half-width.
    const double halfWidth = 20.0 / (180.0 * std::tan(27.5 * 3.14159265 / 180) * W / H) * (W / 2);
    EXPECT_GT(At(int(W / 2 + halfWidth - 3), H / 2).r, 200);
    EXPECT_LT(At(int(W / 2 + halfWidth + 4), H / 2).r, 40);
}

TEST_F(ModelGlTest, AnimationMovesTheBody) {
    Begin();
    Pose(0.0f);
    model.RenderMesh(0, MESH_TEXTURED);
    End();
    const double atStart = RedCentre(H / 2);
    Begin();
    Pose(1.0f);  // the root bone stands 10 units further along x and turned 0.5 rad about z
    model.RenderMesh(0, MESH_TEXTURED);
    End();
    const double atKey1 = RedCentre(H / 2);
    ASSERT_GE(atStart, 0);
    ASSERT_GE(atKey1, 0);
    EXPECT_NEAR(atStart, W / 2 - 0.5, 1.5);
    // 10 units at about 180 away: some 4 to 6 pixels to the right.
    EXPECT_GT(atKey1 - atStart, 3.0);
    EXPECT_LT(atKey1 - atStart, 8.0);
}

TEST_F(ModelGlTest, FlatColourAndBlending) {
    struct Case {
        const char* what;
        int flags;
        float alpha;
        float light[3];
        Px want;
    } cases[] = {
        {"flat green", MESH_FLAT_COLOR, 1.0f, {0, 1, 0}, {0, 255, 0}},
        {"additive blue over red", MESH_FLAT_COLOR | MESH_ADDITIVE, 1.0f, {0, 0, 1}, {255, 0, 255}},
        {"half transparent red", MESH_TEXTURED, 0.5f, {1, 1, 1}, {128, 0, 0}},
    };
    for (const Case& c : cases) {
        Begin();
        Pose(0.0f);
        if (c.flags & MESH_ADDITIVE) {
            model.RenderBody(MESH_TEXTURED);  // red first (the body pass sets the colour); blue adds
        }
        for (int i = 0; i < 3; ++i) model.Light[i] = c.light[i];
        if (c.alpha < 0.99f)
            model.RenderBody(c.flags, c.alpha);
        else
            model.RenderMesh(0, c.flags, c.alpha);
        End();
        Px p = At(W / 2, H / 2);
        EXPECT_NEAR(p.r, c.want.r, 20) << c.what;
        EXPECT_NEAR(p.g, c.want.g, 20) << c.what;
        EXPECT_NEAR(p.b, c.want.b, 20) << c.what;
        model.Light[0] = model.Light[1] = model.Light[2] = 1.0f;
    }
}

TEST_F(ModelGlTest, SideHairStripsDrawAlongTheOutline) {
    // The head box (mesh 1) seen from in front and above; strips subtract from a white surface.
    g_pHero->Object.Position[0] = 0, g_pHero->Object.Position[1] = 0, g_pHero->Object.Position[2] = 120;
    g_vCameraPosition[2] = 120;
    gl.ClearColor(1, 1, 1, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetupCamera3D(0, 0, 640, 480);
    Pose(0.0f);
    OBJECT object;
    object.Alpha = 1.0f;
    object.HiddenMesh = -1;
    object.BlendMesh = -1;
    CSideHair hair;
    hair.Build(g_TransformedVertices, &model, &object, false);
    ASSERT_GT(hair.EdgeCount(), 0);
    DisableDepthTest();
    hair.Render(g_TransformedVertices, g_TransformedNormals);
    End();
    // Texture 30547 is not loaded: the strips draw untextured white, and white subtracted from
    // white is black. Seen head-on the outline is the back face's rectangle (x -10..10,
    // z 100..140 at y 10); each strip reaches 10 units to both sides of its edge.
    const double unit = (W / 2) / (210.0 * std::tan(27.5 * 3.14159265 / 180) * W / H);
    const int mid = H / 2;
    EXPECT_LT(At(int(W / 2 - 10 * unit), mid).r, 60);      // on the left edge
    EXPECT_LT(At(int(W / 2 + 10 * unit), mid).r, 60);      // on the right edge
    EXPECT_GT(At(int(W / 2 - 26 * unit) - 1, mid).r, 200); // beyond the left strip
    EXPECT_LT(At(W / 2 - 2, int(mid - 20 * unit)).r, 60);  // on the top edge
    EXPECT_GT(At(W / 2 - 2, int(mid - 34 * unit) - 1).r, 200);  // above the top strip
    EXPECT_GT(At(2, 2).r, 200);
    hair.Release();
}

}  // namespace

namespace {

// A checkered picture under the id, and the picture of one frame drawn by `draw` as the passes go to
// the driver and again with every array draw replayed corner by corner: how many pixels are lit in
// the first, and how many differ between the two.
struct BothWays {
    int lit = 0, differ = 0;
};

// The window's picture, four bytes a pixel, bottom row first.
std::vector<uint8_t> ReadPicture() {
    std::vector<uint8_t> picture(size_t(W) * H * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
    return picture;
}

void LoadChecker(const std::string& dir, uint32_t id) {
    auto checker = [](int x, int y) {
        return (x + y) % 2 ? std::array<uint8_t, 4>{{40, 200, 90, 255}} : std::array<uint8_t, 4>{{220, 60, 30, 255}};
    };
    fixtures::WriteBytes(dir + "/checker.OZT", fixtures::MakeOzt(4, 4, 32, checker));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, (dir + "/checker.tga").c_str(), GL_NEAREST, GL_REPEAT));
}

// How many pixels of the first picture are lit, and how many differ from the second.
BothWays Compare(const std::vector<uint8_t>& first, const std::vector<uint8_t>& second) {
    BothWays out;
    for (size_t i = 0; i < first.size(); i += 4) {
        if (first[i] + first[i + 1] + first[i + 2] > 60) ++out.lit;
        if (std::memcmp(&first[i], &second[i], 3) != 0) ++out.differ;
    }
    return out;
}

template <typename Draw>
BothWays DrawBothWays(Draw draw) {
    auto frame = [&] {
        draw();
        return ReadPicture();
    };
    const std::vector<uint8_t> arrays = frame();
    const platform::GlApi saved = gl;
    CornerByCorner::Install();
    const std::vector<uint8_t> oneByOne = frame();
    gl = saved;
    return Compare(arrays, oneByOne);
}

}  // namespace

// A frame of a turned, textured body with a blended and an additive pass over it: the passes drawn as
// arrays make the picture that drawing their corners one by one made.
TEST_F(ModelGlTest, ArrayDrawnPassesMakeTheSamePictureAsTheirCornersDrawnOneByOne) {
    LoadChecker(dir, 31102);
    model.TextureIds[0] = 31102;
    const BothWays result = DrawBothWays([&] {
        ResetRenderStateCache();
        Begin();
        Pose(1.0f);
        model.RenderBody(MESH_TEXTURED);
        model.Light[0] = 0.2f, model.Light[1] = 0.3f, model.Light[2] = 0.9f;
        model.RenderMesh(1, MESH_FLAT_COLOR | MESH_ADDITIVE);
        model.Light[0] = model.Light[1] = model.Light[2] = 1.0f;
        model.RenderBody(MESH_TEXTURED, 0.4f);
        End();
    });
    EXPECT_GT(result.lit, W * H / 20);  // the body is in the picture
    EXPECT_EQ(result.differ, 0);
}

// The passes that fill their arrays differently: lit corners, a translucent lit pass, an environment
// pass, a wave and the flat shadow drawn by vertex; indexed, they make the picture their corners
// drawn one by one make.
TEST_F(ModelGlTest, IndexedLitEnvironmentWaveAndShadowPassesMakeTheSamePictureAsTheirCorners) {
    LoadChecker(dir, 31102);
    LoadChecker(dir, TEXTURE_ENV_CHROME01);
    model.TextureIds[0] = model.TextureIds[1] = 31102;
    const float worldTime = g_fWorldTime;
    g_fWorldTime = 1234.0f;
    const BothWays result = DrawBothWays([&] {
        ResetRenderStateCache();
        Begin();
        model.VertexLighting = 1;
        Pose(1.0f);
        model.Light[0] = 0.9f, model.Light[1] = 0.7f, model.Light[2] = 0.5f;
        model.RenderBody(MESH_TEXTURED);
        model.RenderMesh(1, MESH_TEXTURED, 0.5f);
        model.RenderMesh(0, MESH_ENV_CHROME01 | MESH_ADDITIVE, 0.6f);
        model.RenderMesh(1, MESH_FLAT_COLOR | MESH_WAVE | MESH_ADDITIVE);
        model.Origin[2] = 30.0f;
        model.RenderShadow();
        model.Origin[2] = 0.0f;
        model.VertexLighting = 0;
        End();
    });
    g_fWorldTime = worldTime;
    EXPECT_GT(result.lit, W * H / 20);
    EXPECT_EQ(result.differ, 0);
}

namespace {

// Draws each indexed draw again from the mesh's own triangles, one corner at a time, as meshes were
// drawn before their passes became arrays: the position of the corner's vertex, its normal's light
// times the model light where the pass is lit (an unlit corner takes the current colour), and the
// mesh's own or the environment coordinates where the pass sends them.
struct FromTriangles {
    enum Coords { OWN, ENV, ENV_SCROLLED };
    struct Pass {
        const BmdModel* model = nullptr;
        int mesh = 0;
        Coords coords = OWN;
        bool lit = false;
        float alpha = 1.0f, scrollU = 0.0f, scrollV = 0.0f;
    };
    static Pass& Now() {
        static Pass pass;
        return pass;
    }
    static bool& On(GLenum which) {
        static bool colour = false, tex = false, other = false;
        return which == GL_COLOR_ARRAY ? colour : which == GL_TEXTURE_COORD_ARRAY ? tex : other;
    }
    static void Enable(GLenum a) { On(a) = true; }
    static void Disable(GLenum a) { On(a) = false; }
    static void Pointer(GLint, GLenum, GLsizei, const GLvoid*) {}
    static void DrawIndexed(GLenum mode, GLsizei, GLenum, const GLvoid*) {
        const Pass& p = Now();
        const BmdMesh& m = p.model->Meshes[p.mesh];
        gl.Begin(mode);
        for (int t = 0; t < m.TriangleCount; ++t)
            for (int k = 0; k < 3; ++k) {
                const BmdTriangle& tri = m.Triangles[t];
                const int n = tri.NormalIndex[k];
                if (p.lit) {
                    const float l = g_VertexIntensity[p.mesh][n];
                    const float* light = p.model->Light;
                    if (p.alpha < 0.99f) gl.Color4f(l * light[0], l * light[1], l * light[2], p.alpha);
                    else gl.Color3f(l * light[0], l * light[1], l * light[2]);
                }
                if (On(GL_TEXTURE_COORD_ARRAY)) {
                    const BmdTexCoord& own = m.TexCoords[tri.TexCoordIndex[k]];
                    const float* env = g_EnvTexCoords[n];
                    if (p.coords == OWN) gl.TexCoord2f(own.U + p.scrollU, own.V + p.scrollV);
                    else if (p.coords == ENV) gl.TexCoord2f(env[0], env[1]);
                    else gl.TexCoord2f(env[0] + p.scrollU, env[1] + p.scrollV);
                }
                gl.Vertex3fv(g_TransformedVertices[p.mesh][tri.VertexIndex[k]]);
            }
        gl.End();
    }
    static void Install() {
        gl.EnableClientState = Enable;
        gl.DisableClientState = Disable;
        gl.VertexPointer = Pointer;
        gl.TexCoordPointer = Pointer;
        gl.ColorPointer = Pointer;
        gl.DrawElements = DrawIndexed;
    }
};

}  // namespace

// A frame of lit, translucent lit, scrolled and environment passes (plain and scrolled) over a turned
// body: the corners the passes gather into their arrays make the picture of the mesh's triangles drawn
// one by one from the model's own buffers.
TEST_F(ModelGlTest, GatheredPassesMakeThePictureOfTheirTrianglesDrawnOneByOne) {
    LoadChecker(dir, 31102);
    LoadChecker(dir, TEXTURE_ENV_CHROME01);
    LoadChecker(dir, TEXTURE_ENV_CHROME02);
    model.TextureIds[0] = model.TextureIds[1] = 31102;
    const float worldTime = g_fWorldTime;
    g_fWorldTime = 2345.0f;
    FromTriangles::Pass& pass = FromTriangles::Now();
    pass.model = &model;
    // A scrolled pass is the mesh's own bright pass (the blend mesh), unlit; so are the environment passes.
    auto draw = [&](int mesh, int flags, float alpha, FromTriangles::Coords coords, float su = 0.0f, float sv = 0.0f) {
        pass.mesh = mesh, pass.coords = coords, pass.alpha = alpha, pass.scrollU = su, pass.scrollV = sv;
        const bool scrolled = coords == FromTriangles::OWN && (su != 0.0f || sv != 0.0f);
        pass.lit = coords == FromTriangles::OWN && !scrolled;
        model.RenderMesh(mesh, flags, alpha, scrolled ? mesh : -1, 0.8f, su, sv);
    };
    auto frame = [&] {
        ResetRenderStateCache();
        gl.DepthMask(GL_TRUE);  // the additive passes leave depth writes off, and a clear obeys the mask
        Begin();
        model.VertexLighting = 1;
        const float angle[3] = {0, 0, 35};
        const float head[2] = {0, 0};
        model.CurrentAction = 0;
        model.AnimateBones(g_SharedBoneMatrices, 1.5f, 1.0f, 0, angle, head, false, true);
        model.TransformVertices(g_SharedBoneMatrices, angle, angle, nullptr, false, 0.0f);
        model.Light[0] = 0.9f, model.Light[1] = 0.7f, model.Light[2] = 0.5f;
        draw(0, MESH_TEXTURED, 1.0f, FromTriangles::OWN);
        draw(1, MESH_TEXTURED, 0.5f, FromTriangles::OWN);
        draw(0, MESH_TEXTURED | MESH_ADDITIVE, 0.7f, FromTriangles::OWN, 0.25f, 0.5f);
        draw(1, MESH_ENV_CHROME01 | MESH_ADDITIVE, 0.6f, FromTriangles::ENV);
        draw(0, MESH_ENV_SWIRL, 1.0f, FromTriangles::ENV_SCROLLED, 0.125f, 0.375f);
        model.Light[0] = model.Light[1] = model.Light[2] = 1.0f;
        model.VertexLighting = 0;
        End();
        return ReadPicture();
    };
    const std::vector<uint8_t> gathered = frame();
    ASSERT_TRUE(frame() == gathered);  // the frame is drawn alike every time
    const platform::GlApi saved = gl;
    FromTriangles::Install();
    const std::vector<uint8_t> oneByOne = frame();
    gl = saved;
    g_fWorldTime = worldTime;
    const BothWays result = Compare(gathered, oneByOne);
    EXPECT_GT(result.lit, W * H / 20);
    EXPECT_EQ(result.differ, 0);
}

namespace {

int& DrawElementsCount() {
    static int n = 0;
    return n;
}
void (*g_DriverDrawElements)(GLenum, GLsizei, GLenum, const GLvoid*) = nullptr;
void CountedDrawElements(GLenum mode, GLsizei count, GLenum type, const GLvoid* indices) {
    ++DrawElementsCount();
    g_DriverDrawElements(mode, count, type, indices);
}

}  // namespace

// A worn part as the parts are made, four overlapping boxes on one picture, through the passes of its
// level glow and shine: the frame drawn with each body pass one draw over the meshes is the frame of
// the same passes drawn mesh by mesh, a draw each, pixel for pixel.
TEST_F(ModelGlTest, BodyPassesSharingOneDrawMakeThePictureOfTheirMeshesDrawnApart) {
    LoadChecker(dir, 31102);
    for (uint32_t id : {TEXTURE_ENV_CHROME01, TEXTURE_ENV_SHINY01, TEXTURE_ENV_CHROME02}) LoadChecker(dir, id);
    const float centre[3] = {0, 0, 40}, half[3] = {12, 10, 24};
    ModelSource src = MakeStillBoxModel("part", centre, half, "part.tga");
    const float offsets[3][3] = {{8, -6, 10}, {-10, 4, -8}, {3, 9, 20}};
    for (const auto& o : offsets) {
        const float c[3] = {centre[0] + o[0], centre[1] + o[1], centre[2] + o[2]};
        src.Meshes.push_back(MakeBoxMesh(c, half, 0, "part.tga"));
    }
    const std::vector<uint8_t> file = WriteModelFile(src, 10);
    BmdModel part;
    ASSERT_TRUE(part.LoadFromMemory("part.bmd", file.data(), file.size()));
    for (int i = 0; i < part.MeshCount; ++i) part.TextureIds[i] = 31102;
    part.Scale = 1.0f;
    part.VertexLighting = 1;
    part.CurrentAction = 0;
    const float angle[3] = {0, 0, 35}, head[2] = {0, 0};
    part.AnimateBones(g_SharedBoneMatrices, 0, 0, 0, angle, head, false, true);
    part.TransformVertices(g_SharedBoneMatrices, angle, angle, nullptr, false, 0.0f);
    const float worldTime = g_fWorldTime;
    g_fWorldTime = 3210.0f;
    const struct {
        int flags;
        float alpha;
    } passes[] = {
        {MESH_TEXTURED, 1.0f},
        {MESH_ENV_CHROME01 | MESH_ADDITIVE, 1.0f},
        {MESH_ENV_SHINY01 | MESH_ADDITIVE, 1.0f},
        {MESH_ENV_RIPPLE | MESH_ADDITIVE, 1.0f},
        {MESH_ENV_SWIRL | MESH_ADDITIVE, 1.0f},
        {MESH_TEXTURED | MESH_ADDITIVE, 1.0f},
        {MESH_TEXTURED, 0.5f},
        {MESH_ENV_LIGHT | MESH_ADDITIVE, 0.6f},
    };
    g_DriverDrawElements = gl.DrawElements;
    gl.DrawElements = CountedDrawElements;
    auto frame = [&](bool apart) {
        ResetRenderStateCache();
        gl.DepthMask(GL_TRUE);  // the additive passes leave depth writes off, and a clear obeys the mask
        Begin();
        DrawElementsCount() = 0;
        for (const auto& p : passes) {
            part.Light[0] = 0.9f, part.Light[1] = 0.8f, part.Light[2] = 0.6f;
            if (!apart) {
                part.RenderBody(p.flags, p.alpha, -1, 1.0f, 0.0f, 0.0f);
                continue;
            }
            for (int i = 0; i < part.MeshCount; ++i) part.RenderMesh(i, p.flags, p.alpha, -1, 1.0f, 0.0f, 0.0f);
        }
        End();
        return ReadPicture();
    };
    const std::vector<uint8_t> apart = frame(true);
    const int drawsApart = DrawElementsCount();
    const std::vector<uint8_t> shared = frame(false);
    const int drawsShared = DrawElementsCount();
    gl.DrawElements = g_DriverDrawElements;
    g_fWorldTime = worldTime;
    EXPECT_EQ(drawsApart, 4 * 8);
    EXPECT_EQ(drawsShared, 8 + 3);  // the dimming light pass stays a draw a mesh
    const BothWays result = Compare(shared, apart);
    EXPECT_GT(result.lit, W * H / 20);
    EXPECT_EQ(result.differ, 0);
}
