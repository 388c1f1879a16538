// 2D primitives and sprites: what they send to OpenGL (recorded), and the picture they make (read back).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/camera.h"
#include "core/draw_2d.h"
#include "support/gl_recorder.h"
#include "core/screen_size.h"
#include "support/pixel_window.h"
#include "core/render_state.h"
#include "assets/image_containers.h"
#include "assets/texture_registry.h"
#include "platform/gl_context.h"

namespace {

class Draw2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        glrec::Install();
        ResetRenderStateCache();
        savedW = g_iWindowWidth;
        savedH = g_iWindowHeight;
        g_iWindowWidth = 1024;
        g_iWindowHeight = 768;
        for (int i = 0; i < 3; ++i) g_vCameraPosition[i] = g_vCameraAngle[i] = 0;
    }
    void TearDown() override {
        g_iWindowWidth = savedW;
        g_iWindowHeight = savedH;
        ResetRenderStateCache();
        platform::LoadRealGlApi();
    }
    // The camera moved off the origin at odd fractions, tilted and turned.
    static void TurnCamera() {
        g_vCameraPosition[0] = 130.5f;
        g_vCameraPosition[1] = -210.25f;
        g_vCameraPosition[2] = 40;
        g_vCameraAngle[0] = -48.5f;
        g_vCameraAngle[2] = 17.25f;
        SetCameraTransform();
    }
    static std::vector<std::vector<double>> Args(const char* name) {
        std::vector<std::vector<double>> out;
        for (auto& c : glrec::Named(name)) out.push_back(c.args);
        return out;
    }
    decltype(g_iWindowWidth) savedW{}, savedH{};
};

using Rows = std::vector<std::vector<double>>;

void ExpectRows(const Rows& got, const Rows& want, double tol = 1e-3) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].size(), want[i].size()) << "row " << i;
        for (size_t j = 0; j < got[i].size(); ++j) EXPECT_NEAR(got[i][j], want[i][j], tol) << "row " << i;
    }
}

TEST_F(Draw2DTest, FullScreenBitmapCoversTheWindow) {
    RenderBitmap(-9, 0, 0, 640, 480);
    ExpectRows(Args("Vertex2f"), {{0, 768}, {0, 0}, {1024, 0}, {1024, 768}});
    ExpectRows(Args("TexCoord2f"), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 1);
    EXPECT_EQ(glrec::ArrayDraws(), 1);
    EXPECT_EQ(glrec::Count("Color4f"), 0);
}

TEST_F(Draw2DTest, BitmapScalingFlagsAndAlpha) {
    // Position scaled, size in window pixels, half alpha.
    RenderBitmap(-9, 100, 60, 50, 40, 0.25f, 0.5f, 0.5f, 0.25f, false, true, 0.5f);
    ExpectRows(Args("Vertex2f"), {{160, 672}, {160, 632}, {210, 632}, {210, 672}});
    ExpectRows(Args("TexCoord2f"), {{0.25, 0.5}, {0.25, 0.75}, {0.75, 0.75}, {0.75, 0.5}});
    // Every corner at half alpha; the colour is left opaque white afterwards.
    std::vector<glrec::Call> colours = glrec::Named("Color4f");
    int corners = 0;
    for (const glrec::Call& c : colours)
        if (c.array) {
            ++corners;
            EXPECT_FLOAT_EQ(c.args[3], 0.5f);
        }
    EXPECT_EQ(corners, 4);
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.back().args, (std::vector<double>{1, 1, 1, 1}));
}

TEST_F(Draw2DTest, ColorRectUsesTheColourSetBeforeOrTheModeColour) {
    EnableTexture2D();
    RenderColorRect(0, 0, 320, 240, 0, 0);
    EXPECT_EQ(glrec::Count("Color4f"), 0);
    EXPECT_FALSE(g_bTexture2DEnabled);
    ExpectRows(Args("Vertex2f"), {{0, 768}, {0, 384}, {512, 384}, {512, 768}});

    glrec::Clear();
    RenderColorRect(0, 0, 320, 240, 0.5f, 1);
    auto colours = Args("Color4f");
    ASSERT_EQ(colours.size(), 8u);
    for (size_t i = 0; i < 8; i += 2) EXPECT_EQ(colours[i], (std::vector<double>{0, 0, 0, 0.5}));
    EXPECT_EQ(colours.back(), (std::vector<double>{1, 1, 1, 1}));

    EndRenderColor();
    EXPECT_TRUE(g_bTexture2DEnabled);
    glrec::Clear();
    RenderColorRect(10, 10, 20, 20, 0, 0);
    EXPECT_FALSE(g_bTexture2DEnabled);
    EXPECT_EQ(glrec::Count("Disable", GL_TEXTURE_2D), 1);
}

TEST_F(Draw2DTest, NumberDigitsAreCentredAndAdvance) {
    g_iWindowWidth = 640;
    g_iWindowHeight = 480;
    BindTexture(-1);
    glrec::Clear();
    float end = RenderNumber(320, 10, 105, 16, 16);
    EXPECT_FLOAT_EQ(end, 329.6f);
    auto v = Args("Vertex2f");
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[0][0], 296);
    EXPECT_FLOAT_EQ(v[4][0], 307.2f);
    EXPECT_FLOAT_EQ(v[8][0], 318.4f);
    auto t = Args("TexCoord2f");
    EXPECT_FLOAT_EQ(t[0][0], 1 / 16.0f);
    EXPECT_FLOAT_EQ(t[4][0], 0);
    EXPECT_FLOAT_EQ(t[8][0], 5 / 16.0f);
    EXPECT_FLOAT_EQ(t[2][1], 0.5f);
    EXPECT_EQ(glrec::Count("BindTexture"), 1);  // three digits, one bind

    glrec::Clear();
    EXPECT_FLOAT_EQ(RenderNumber(100, 10, 0, 10, 10), 102.0f);
    EXPECT_EQ(glrec::Count("Begin"), 1);
    glrec::Clear();
    EXPECT_FLOAT_EQ(RenderNumber(100, 10, -3, 10, 10), 100.0f);
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

TEST_F(Draw2DTest, ColourBitmapTakesRedFromTheLowByte) {
    RenderBitmapColor(-9, 0, 0, 64, 48, 0, 0, 1, 1, 0x80FF4020u);
    auto c = Args("Color4ub");
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0], (std::vector<double>{0x20, 0x40, 0xFF, 0x80}));
    EXPECT_EQ(glrec::Named("Color4f").back().args, (std::vector<double>{1, 1, 1, 1}));
}

TEST_F(Draw2DTest, AlphaAndRotatedBitmaps) {
    RenderBitmapAlpha(-9, 0, 0, 640, 480, 0, 0, 1, 1);
    ExpectRows(Args("TexCoord2f"), {{0, 0.25}, {0, 0.75}, {1, 1}, {1, 0}});

    // At angle 0 the corners of the radian form lie on the middles of the sides.
    glrec::Clear();
    RenderBitmapRotate(-9, 320, 240, 100, 50, 0);
    ExpectRows(Args("Vertex2f"), {{592, 384}, {512, 424}, {432, 384}, {512, 344}});

    // The degree form keeps the corners at angle 0, and a quarter turn swaps width and height.
    glrec::Clear();
    RenderBitmapLocalRotate(-9, 320, 240, 100, 50, 0);
    ExpectRows(Args("Vertex2f"), {{432, 424}, {432, 344}, {592, 344}, {592, 424}});
    glrec::Clear();
    RenderBitmapLocalRotate(-9, 320, 240, 100, 50, 90);
    auto v = Args("Vertex2f");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(std::fabs(v[0][0] - 512), 40, 1e-3);
    EXPECT_NEAR(std::fabs(v[0][1] - 384), 80, 1e-3);
}

TEST_F(Draw2DTest, SpritesFaceTheCameraAtTheEyePoint) {
    g_vCameraPosition[0] = 100;
    g_vCameraPosition[1] = 200;
    g_vCameraPosition[2] = 0;
    SetCameraTransform();  // eye space = world - (100, 200, 0)
    vec3_t pos = {110, 220, -500}, white = {0.5f, 0.5f, 0.5f};
    glrec::Clear();
    RenderSprite(-4, pos, 20, 10, white);
    ExpectRows(Args("Vertex3f"), {{0, 15, -500}, {20, 15, -500}, {20, 25, -500}, {0, 25, -500}});
    ExpectRows(Args("TexCoord2f"), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 1);
    // A four-component texture fades with the red value.
    EXPECT_EQ(glrec::Named("Color4f")[0].args, (std::vector<double>{0.5, 0.5, 0.5, 0.5}));

    glrec::Clear();
    RenderSprite(-4, pos, 20, 10, white, 180);
    ExpectRows(Args("Vertex3f"), {{20, 25, -500}, {0, 25, -500}, {0, 15, -500}, {20, 15, -500}});
}

// A turned sprite's corners are its corners turned by RotateVector and moved to the eye point, to the bit
// (the sign of a zero included).
TEST_F(Draw2DTest, TurnedSpriteCornersAreTheRotatedCornersToTheBit) {
    TurnCamera();
    const vec3_t pos = {110.3f, 220.7f, -500.1f}, white = {1, 1, 1};
    struct Case {
        float w, h, turn;
    } cases[] = {{20, 10, 37}, {20, 10, 180}, {3.7f, 55.1f, -90.5f}, {64, 64, 0.001f}, {0.3f, 1e4f, 271.25f}};
    for (const Case& c : cases) {
        glrec::Clear();
        RenderSprite(-4, pos, c.w, c.h, white, c.turn, 0, 0, 1, 1, 4);
        mat34_t m;
        EulerZToMatrix(c.turn, m);
        vec3_t eye;
        TransformVector(pos, g_mCameraMatrix, eye);
        const float hw = c.w / 2, hh = c.h / 2;
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        Rows want;
        for (const auto& corner : corners) {
            const vec3_t v = {corner[0], corner[1], 0};
            vec3_t o;
            RotateVector(v, m, o);
            want.push_back({o[0] + eye[0], o[1] + eye[1], o[2] + eye[2]});
        }
        const Rows got = Args("Vertex3f");
        ASSERT_EQ(got.size(), 4u) << c.turn;
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(0, std::memcmp(got[i].data(), want[i].data(), 3 * sizeof(double))) << c.turn << " corner " << i;
    }
}

// A run of sprites is its sprites drawn one by one, in one primitive and one bind: the same corners,
// cell and colours, turned or not.
TEST_F(Draw2DTest, ASpriteRunIsItsSpritesDrawnOneByOneInOnePrimitive) {
    g_vCameraPosition[0] = 100;
    g_vCameraPosition[1] = 200;
    g_vCameraPosition[2] = 0;
    SetCameraTransform();
    const vec3_t pos[3] = {{110, 220, -500}, {90, 240, -480}, {130, 205, -520}};
    const vec3_t colours[3] = {{0.5f, 0.25f, 1}, {0.125f, 0.75f, 0.5f}, {1, 1, 0}};
    for (float turn : {0.0f, 37.0f}) {
        glrec::Clear();
        for (int k = 0; k < 3; ++k) RenderSprite(-4, pos[k], 20, 10, colours[k], turn, 0.25f, 0.5f, 0.25f, 0.5f, 4);
        const auto corners = Args("Vertex3f"), cells = Args("TexCoord2f"), tints = Args("Color4f");
        EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 3);
        glrec::Clear();
        RenderSpriteRun(-4, pos, colours, 3, 20, 10, turn, 0.25f, 0.5f, 0.25f, 0.5f, 4);
        EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 1) << turn;
        ASSERT_EQ(corners.size(), 12u);
        EXPECT_EQ(Args("Vertex3f"), corners) << turn;
        EXPECT_EQ(Args("TexCoord2f"), cells) << turn;
        EXPECT_EQ(Args("Color4f"), tints) << turn;
        // Each sprite's tint comes before its corners.
        int seen = 0;
        for (const auto& c : glrec::Calls()) {
            if (c.name == "Color4f") EXPECT_EQ(seen % 4, 0) << "a tint between corners";
            if (c.name == "Vertex3f") ++seen;
        }
    }
    glrec::Clear();
    RenderSpriteRun(-4, pos, colours, 0, 20, 10, 0, 0, 0, 1, 1, 4);
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

// A long run, under a turned camera, is its sprites drawn one by one to the bit: every stretch of the
// run, the last one short, moves its middles to the eye as a single sprite does.
TEST_F(Draw2DTest, ALongRunUnderATurnedCameraIsItsSpritesToTheBit) {
    TurnCamera();
    constexpr int kCount = 71;
    vec3_t pos[kCount], colours[kCount];
    for (int k = 0; k < kCount; ++k) {
        pos[k][0] = 110.3f + 7.1f * k;
        pos[k][1] = 220.7f - 3.3f * k;
        pos[k][2] = -500.1f + 0.9f * k;
        colours[k][0] = colours[k][1] = colours[k][2] = k / 71.0f;
    }
    for (float turn : {0.0f, 33.5f}) {
        glrec::Clear();
        for (int k = 0; k < kCount; ++k) RenderSprite(-4, pos[k], 17, 9, colours[k], turn, 0, 0, 1, 1, 4);
        const auto corners = Args("Vertex3f");
        glrec::Clear();
        RenderSpriteRun(-4, pos, colours, kCount, 17, 9, turn, 0, 0, 1, 1, 4);
        const auto run = Args("Vertex3f");
        ASSERT_EQ(run.size(), 4u * kCount) << turn;
        for (size_t i = 0; i < run.size(); ++i)
            ASSERT_EQ(0, std::memcmp(run[i].data(), corners[i].data(), 3 * sizeof(double))) << turn << " corner " << i;
    }
}

TEST_F(Draw2DTest, NumberSpritesMissHitAndDigits) {
    SetCameraTransform();
    vec3_t pos = {0, 0, -300}, red = {1, 0, 0};

    RenderNumberSprite(pos, -2, red, 1, 10);
    auto binds = Args("BindTexture");
    ASSERT_EQ(binds.size(), 1u);
    EXPECT_EQ(glrec::Count("Begin"), 1);
    EXPECT_EQ(Args("Color4f")[0], (std::vector<double>{1, 0, 0, 1}));  // the hit picture keeps alpha 1
    ExpectRows(Args("Vertex3f"), {{-160, -100, -300}, {160, -100, -300}, {160, 100, -300}, {-160, 100, -300}});

    glrec::Clear();
    RenderNumberSprite(pos, -1, red, 0.5f, 10);
    ExpectRows(Args("TexCoord2f"), {{0, 1}, {0.125, 1}, {0.125, 0.53125}, {0, 0.53125}});
    EXPECT_EQ(Args("Color4f")[0], (std::vector<double>{1, 0, 0, 0.5}));

    glrec::Clear();
    RenderNumberSprite(pos, 42, red, 1, 16);
    EXPECT_EQ(glrec::Count("Begin"), 2);
    auto v = Args("Vertex3f");
    ASSERT_EQ(v.size(), 8u);
    // Start moved by -(2*5 + 2*16/8) in x and -(2*16/8) in y; each digit steps scale/2.
    EXPECT_FLOAT_EQ(v[0][0], -14 - 8);
    EXPECT_FLOAT_EQ(v[0][1], -4 - 8);
    EXPECT_FLOAT_EQ(v[4][0], -6 - 8);
    EXPECT_FLOAT_EQ(v[4][1], 4 - 8);
    auto t = Args("TexCoord2f");
    EXPECT_FLOAT_EQ(t[0][0], 4 / 16.0f);
    EXPECT_FLOAT_EQ(t[4][0], 2 / 16.0f);

    glrec::Clear();
    RenderNumberSprite(pos, -7, red, 1, 16);
    EXPECT_EQ(glrec::Count("Begin"), 0);
}

TEST_F(Draw2DTest, SpriteColourFollowsTheTexture) {
    // Registry entries from a JPEG container (3 components) and from a TGA container (4).
    char dir[] = "/tmp/vask_sprite_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    std::vector<uint8_t> rgb(4 * 4 * 3, 200), jpeg;
    ASSERT_TRUE(EncodeJpeg(4, 4, rgb.data(), 90, jpeg));
    std::vector<uint8_t> ozj(OZJ_HEAD_SIZE + jpeg.size(), 0);
    std::copy(jpeg.begin(), jpeg.end(), ozj.begin() + OZJ_HEAD_SIZE);
    std::ofstream(std::string(dir) + "/flat.OZJ", std::ios::binary).write(reinterpret_cast<char*>(ozj.data()), ozj.size());
    std::vector<uint8_t> ozt(4 + 18, 0);
    ozt[4 + 2] = 2;
    ozt[4 + 12] = 1;
    ozt[4 + 14] = 1;
    ozt[4 + 16] = 32;
    ozt.insert(ozt.end(), {1, 2, 3, 4});
    std::ofstream(std::string(dir) + "/blood.OZT", std::ios::binary).write(reinterpret_cast<char*>(ozt.data()), ozt.size());
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(32000, (std::string(dir) + "/flat.jpg").c_str(), GL_NEAREST, GL_REPEAT));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_BLOOD, (std::string(dir) + "/blood.tga").c_str(), GL_NEAREST, GL_REPEAT));
    ASSERT_EQ(g_GlobalBitmap.GetTexture(32000)->Components, 3);

    SetCameraTransform();
    vec3_t pos = {0, 0, -100}, grey = {0.25f, 0.5f, 0.75f};
    glrec::Clear();
    RenderSprite(32000, pos, 10, 10, grey);
    ExpectRows(Args("Color3f"), {{0.25, 0.5, 0.75}});
    EXPECT_EQ(glrec::Count("Color4f"), 0);
    glrec::Clear();
    RenderSprite(TEXTURE_BLOOD, pos, 10, 10, grey);
    ExpectRows(Args("Color4f"), {{0.25, 0.5, 0.75, 1}});

    g_GlobalBitmap.UnloadAllImages();
    EXPECT_EQ(std::system((std::string("rm -rf ") + dir).c_str()), 0);
}

TEST_F(Draw2DTest, Quad3DStandsOnTheDiagonal) {
    mat34_t m = {{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}};
    RenderQuad3D(2, 3, m);
    ExpectRows(Args("Vertex3f"), {{8, 18, 27}, {12, 22, 27}, {12, 22, 33}, {8, 18, 33}});
    ExpectRows(Args("TexCoord2f"), {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
}

}  // namespace

// ---- the picture itself, read back from a real context ----

namespace {

struct Rgba {
    int r, g, b, a;
};

// Pictures of one texture in a row go out in one draw, held back until any other call comes, which
// they never overtake. Quads with and without their own alpha share a draw: those without carry the
// current colour as their corners' own, those after a quad with alpha the white it left.
TEST_F(Draw2DTest, PicturesOfOneTextureInARowAreOneDrawThatNoOtherCallOvertakes) {
    RenderBitmap(-9, 0, 0, 10, 10);
    RenderBitmap(-9, 20, 0, 10, 10);
    RenderBitmap(-9, 40, 0, 10, 10);
    gl.Color4f(0.25f, 0.5f, 0.75f, 1.0f);  // a call of its own: the three quads go first
    RenderBitmap(-9, 60, 0, 10, 10);
    RenderBitmap(-8, 80, 0, 10, 10);  // another texture
    RenderBitmap(-8, 100, 0, 10, 10, 0, 0, 1, 1, true, true, 0.5f);  // its own alpha, in the same draw
    RenderBitmap(-8, 120, 0, 10, 10);
    EXPECT_EQ(glrec::ArrayDraws(), 3);
    std::vector<std::string> order;
    std::vector<double> lefts;
    std::vector<std::vector<double>> cornerColours;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "BindTexture") order.push_back("bind " + std::to_string(int(c.args[1])));
        if (c.name == "Color4f" && !c.array) order.push_back("colour");
        if (c.name == "Color4f" && c.array) cornerColours.push_back(c.args);
        if (c.name == "Begin") order.push_back("quad");
        if (c.name == "Vertex2f" && lefts.size() < 7 * 4) lefts.push_back(c.args[0]);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"bind 9", "quad", "quad", "quad", "colour", "quad", "bind 8", "quad",
                                               "quad", "quad", "colour", "colour"}));
    // The quads keep their corners in the order they were given: left edge first.
    ASSERT_EQ(lefts.size(), 28u);
    for (int q = 0; q < 7; ++q) EXPECT_NEAR(lefts[size_t(q) * 4], q * 20 * 1.6, 1e-3) << q;
    // Only the last draw has colours: the colour set before it, its own alpha, then white.
    ASSERT_EQ(cornerColours.size(), 12u);
    const std::vector<std::vector<double>> quadColours = {{0.25, 0.5, 0.75, 1}, {1, 1, 1, 0.5}, {1, 1, 1, 1}};
    for (size_t i = 0; i < cornerColours.size(); ++i) {
        ASSERT_EQ(cornerColours[i].size(), 4u);
        for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(cornerColours[i][k], quadColours[i / 4][k]) << "corner " << i;
    }
}

// A picture for the held-back draws to make: a texture, a place, its own alpha (0 for none), and
// before it, optionally, a blend state and a current colour.
struct Quad {
    int texture;
    float x, y, w, h, alpha;
    void (*blend)() = nullptr;
    const float* colour = nullptr;
};

class Draw2DPixelTest : public PixelWindowTest {
protected:
    void SetUp() override {
        PixelWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ResetRenderStateCache();
        gl.Disable(GL_DEPTH_TEST);
        gl.Disable(GL_CULL_FACE);
        gl.Disable(GL_BLEND);
        gl.Disable(GL_ALPHA_TEST);
        gl.Disable(GL_TEXTURE_2D);
        gl.Disable(GL_FOG);
        gl.TexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        // The camera of these pictures: the start-up lens, looking down -z from the origin.
        m_SavedFov = g_fCameraFOV;
        m_SavedNear = g_fCameraViewNear;
        m_SavedFar = g_fCameraViewFar;
        std::copy(&g_mCameraMatrix[0][0], &g_mCameraMatrix[0][0] + 12, &m_SavedCamera[0][0]);
        g_fCameraFOV = 55.0f;
        g_fCameraViewNear = 20.0f;
        g_fCameraViewFar = 2000.0f;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) g_mCameraMatrix[r][c] = r == c ? 1.0f : 0.0f;
    }
    void TearDown() override {
        for (GLuint t : textures) gl.DeleteTextures(1, &t);
        g_GlobalBitmap.UnloadAllImages();
        g_fCameraFOV = m_SavedFov;
        g_fCameraViewNear = m_SavedNear;
        g_fCameraViewFar = m_SavedFar;
        std::copy(&m_SavedCamera[0][0], &m_SavedCamera[0][0] + 12, &g_mCameraMatrix[0][0]);
        PixelWindowTest::TearDown();
    }
    void ClearTo(float r, float g, float b) {
        gl.DepthMask(GL_TRUE);  // clearing depth needs depth writes on
        g_bDepthMaskEnabled = true;
        gl.ClearColor(r, g, b, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // A texture of w x h RGBA texels (rows top first), bound by its OpenGL name through a negative id.
    int MakeTexture(int w, int h, const std::vector<uint8_t>& rgba) {
        GLuint t = 0;
        gl.GenTextures(1, &t);
        gl.BindTexture(GL_TEXTURE_2D, t);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        textures.push_back(t);
        g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;  // bound behind the cache's back
        return -static_cast<int>(t);
    }
    // Pixel at column x and row y counted from the top, as the interface counts.
    Rgba Pixel(int x, int yFromTop) {
        uint8_t p[4] = {};
        gl.Finish();
        gl.ReadPixels(x, H - 1 - yFromTop, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }
    static void ExpectColour(Rgba got, int r, int g, int b, const char* where) {
        EXPECT_NEAR(got.r, r, 10) << where;
        EXPECT_NEAR(got.g, g, 10) << where;
        EXPECT_NEAR(got.b, b, 10) << where;
    }
    // The quads drawn as pictures (held back) or each as the fan it was drawn as before, corner by corner;
    // the picture read back.
    std::vector<uint8_t> DrawQuads(const std::vector<Quad>& quads, bool oneByOne) {
        ClearTo(0.1f, 0.2f, 0.3f);
        Begin2DMode();
        EnableAlphaBlendNoDepth();
        gl.Color4f(0.8f, 0.9f, 1.0f, 1.0f);
        for (const Quad& q : quads) {
            if (q.blend) q.blend();
            if (q.colour) gl.Color4fv(q.colour);
            if (!oneByOne) {
                RenderBitmap(q.texture, q.x, q.y, q.w, q.h, 0, 0, 1, 1, true, true, q.alpha);
                continue;
            }
            EnableTexture2D();
            BindTexture(q.texture);
            const float x = ConvertX(q.x), y = ConvertY(q.y), w = ConvertX(q.w), h = ConvertY(q.h);
            const float pos[4][2] = {{x, H - y}, {x, H - y - h}, {x + w, H - y - h}, {x + w, H - y}};
            const float tex[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            gl.Begin(GL_TRIANGLE_FAN);
            for (int i = 0; i < 4; ++i) {
                if (q.alpha > 0) gl.Color4f(1, 1, 1, q.alpha);
                gl.TexCoord2f(tex[i][0], tex[i][1]);
                gl.Vertex2f(pos[i][0], pos[i][1]);
                if (q.alpha > 0) gl.Color4f(1, 1, 1, 1);
            }
            gl.End();
        }
        End2DMode();
        std::vector<uint8_t> picture(size_t(W) * H * 4);
        gl.Finish();
        gl.ReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, picture.data());
        return picture;
    }
    std::vector<GLuint> textures;
    float m_SavedFov = 0.0f, m_SavedNear = 0.0f, m_SavedFar = 0.0f;
    float m_SavedCamera[3][4] = {};
};

TEST_F(Draw2DPixelTest, ColourRectsLandScaledWithTheirBlending) {
    ClearTo(0, 0, 0);
    Begin2DMode();
    gl.Color4f(1, 0, 0, 1);
    RenderColorRect(100, 60, 200, 120);  // window x 50..150, y 30..90
    EndRenderColor();
    ExpectColour(Pixel(100, 60), 255, 0, 0, "inside");
    ExpectColour(Pixel(51, 31), 255, 0, 0, "top-left corner");
    ExpectColour(Pixel(148, 88), 255, 0, 0, "bottom-right corner");
    ExpectColour(Pixel(48, 60), 0, 0, 0, "left of it");
    ExpectColour(Pixel(100, 92), 0, 0, 0, "below it");

    // Half-transparent white over red, with and without blending.
    EnableAlphaBlendNoDepth();
    RenderColorRect(100, 60, 100, 120, 0.5f, 0);
    DisableAlphaBlend();
    RenderColorRect(200, 60, 100, 120, 0.5f, 0);
    EndRenderColor();
    ExpectColour(Pixel(75, 60), 255, 128, 128, "blended");
    ExpectColour(Pixel(125, 60), 255, 255, 255, "not blended");
    End2DMode();
}

TEST_F(Draw2DPixelTest, BitmapHalvesKeepTheirTexelsAndAlpha) {
    ClearTo(1, 0, 0);
    // Left texel opaque green, right texel half-transparent blue.
    int tex = MakeTexture(2, 1, {0, 255, 0, 255, 0, 0, 255, 128});
    Begin2DMode();
    EnableAlphaBlendNoDepth();
    RenderBitmap(tex, 320, 240, 160, 120);  // window x 160..240, y 120..180
    ExpectColour(Pixel(180, 150), 0, 255, 0, "left half");
    ExpectColour(Pixel(220, 150), 128, 0, 128, "right half over red");
    ExpectColour(Pixel(150, 150), 255, 0, 0, "outside");
    ExpectColour(Pixel(200, 185), 255, 0, 0, "below");

    // The same picture additively at the top-left, in window pixels (no scaling).
    EnableAdditiveBlend();
    RenderBitmap(tex, 10, 10, 40, 20, 0, 0, 1, 1, false, false);
    ExpectColour(Pixel(20, 15), 255, 255, 0, "additive green on red");
    End2DMode();
}

// The digit texture of the registry: digit d in the upper half has red 20 (d + 1).
void WriteDigitContainer(const std::string& path) {
    const int w = 256, h = 32;
    std::vector<uint8_t> f(4 + 18, 0);
    f[4 + 2] = 2;  // uncompressed true colour
    f[4 + 12] = w & 0xFF;
    f[4 + 13] = w >> 8;
    f[4 + 14] = h;
    f[4 + 16] = 32;
    for (int fileRow = 0; fileRow < h; ++fileRow) {
        int row = h - 1 - fileRow;  // bottom row first
        for (int x = 0; x < w; ++x) {
            int d = x / 16;
            bool upper = row < h / 2;
            uint8_t r = upper && d < 10 ? static_cast<uint8_t>(20 * (d + 1)) : 0;
            uint8_t g = upper ? 200 : 0, b = upper ? 0 : 255;
            f.insert(f.end(), {b, g, r, 255});
        }
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.data()), f.size());
}

TEST_F(Draw2DPixelTest, NumberDigitsLandWhereTheyAdvance) {
    char dir[] = "/tmp/vask_digits_XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    std::string tga = std::string(dir) + "/digits.tga";
    WriteDigitContainer(std::string(dir) + "/digits.OZT");
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(TEXTURE_DIGITS, tga.c_str(), GL_NEAREST, GL_CLAMP_TO_EDGE));
    ResetRenderStateCache();  // the loader bound the texture itself

    ClearTo(0, 0, 0.4f);
    Begin2DMode();
    DisableAlphaBlend();
    // 105 centred on x 320: digits at 272, 294.4 and 316.8, 32 wide (window halves of those).
    EXPECT_FLOAT_EQ(RenderNumber(320, 100, 105, 32, 32), 339.2f);
    ExpectColour(Pixel(141, 58), 40, 200, 0, "digit 1");
    ExpectColour(Pixel(152, 58), 20, 200, 0, "digit 0");
    ExpectColour(Pixel(168, 58), 120, 200, 0, "digit 5");
    ExpectColour(Pixel(133, 58), 0, 0, 102, "left of the number");
    ExpectColour(Pixel(168, 68), 0, 0, 102, "below the number");

    EnableAdditiveBlend();  // the same number again lower down, added to the background
    RenderNumber(320, 300, 7, 32, 32);
    ExpectColour(Pixel(160, 158), 160, 200, 102, "digit 7 added");
    End2DMode();
    std::remove((std::string(dir) + "/digits.OZT").c_str());
    rmdir(dir);
}

TEST_F(Draw2DPixelTest, SpriteFacesTheCameraAtItsProjectedPlace) {
    ClearTo(0, 0, 0);
    int tex = MakeTexture(1, 1, {0, 255, 0, 255});
    SetupCamera3D(0, 0, 640, 480);
    PushIdentityMatrix();
    DisableAlphaBlend();
    vec3_t ahead = {0, 0, -500}, white = {1, 1, 1};
    RenderSprite(tex, ahead, 100, 100, white);  // half side 50 at depth 500: about 23 pixels
    ExpectColour(Pixel(160, 120), 0, 255, 0, "centre");
    ExpectColour(Pixel(160 + 18, 120 - 18), 0, 255, 0, "near a corner");
    ExpectColour(Pixel(160 + 30, 120), 0, 0, 0, "right of it");

    // Grey fades a four-component sprite: colour and alpha both take the red value.
    vec3_t aside = {150, 0, -500}, grey = {0.5f, 0.5f, 0.5f};
    EnableAdditiveBlend();
    RenderSprite(tex, aside, 100, 100, grey);
    int px, py;
    ProjectPosition(aside, &px, &py);
    ExpectColour(Pixel(px / 2, py / 2), 0, 128, 0, "faded sprite");
    PopMatrix();
    EndCamera3D();
}

void ExpectSamePicture(const std::vector<uint8_t>& held, const std::vector<uint8_t>& single) {
    int differing = 0;
    for (size_t i = 0; i < held.size(); ++i) differing += held[i] != single[i];
    EXPECT_EQ(differing, 0);
    // Something was drawn: the background is not all there is.
    int background = 0;
    for (size_t i = 0; i < held.size(); i += 4) background += held[i] == single[0] && held[i + 1] == single[1];
    EXPECT_LT(background, int(held.size() / 4));
}

// The held-back draws make the same picture as drawing each quad by itself: runs of two textures,
// quads with and without their own alpha (in either order, and after a colour of their own), blended
// over a background.
TEST_F(Draw2DPixelTest, HeldBackQuadsMakeTheSamePictureAsQuadsDrawnOneByOne) {
    const int a = MakeTexture(2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 200, 255, 255, 255, 64});
    const int b = MakeTexture(2, 1, {30, 200, 90, 255, 250, 120, 10, 100});
    static const float kOrange[4] = {1.0f, 0.6f, 0.2f, 0.7f};
    const std::vector<Quad> quads = {{a, 10, 10, 100, 80, 0},   {a, 60, 40, 100, 80, 0},   {a, 90, 20, 60, 60, 0.6f},
                                     {a, 120, 50, 60, 60, 0},   {b, 200, 30, 120, 90, 0},  {b, 230, 60, 120, 90, 0.3f},
                                     {a, 400, 200, 150, 120, 0}, {b, 420, 220, 150, 120, 0}, {b, 300, 300, 200, 150, 0.9f},
                                     {b, 20, 300, 200, 120, 0, nullptr, kOrange},          {b, 80, 330, 200, 120, 0},
                                     {b, 140, 360, 200, 100, 0.5f}};
    ExpectSamePicture(DrawQuads(quads, false), DrawQuads(quads, true));
}


}  // namespace
