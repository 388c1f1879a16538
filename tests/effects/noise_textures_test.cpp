// The spark and glitter textures: fade, point paths, brightened copies, uploads, and pictures too small.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/texture_registry.h"
#include "core/random.h"
#include "core/render_state.h"
#include "effects/noise_textures.h"
#include "platform/gl_api.h"
#include "support/counted_pictures.h"

namespace {

// What one TexImage2D call was given: format is the internal format argument, layout the pixel
// format.
struct Upload {
    GLint format;
    GLsizei width, height;
    GLenum layout;
};
// The fakes are plain functions put into the GL table and have no access to the fixture, so they
// record into these globals, which SetUp empties for each test.
std::vector<Upload> g_Uploads;
std::vector<GLuint> g_Deleted;
std::vector<GLint> g_Parameters;
void FakeDelete(GLsizei n, const GLuint* t) { g_Deleted.insert(g_Deleted.end(), t, t + n); }
void FakeImage(GLenum, GLint, GLint fmt, GLsizei w, GLsizei h, GLint, GLenum f, GLenum, const GLvoid*) {
    g_Uploads.push_back({fmt, w, h, f});
}
// Keeps the values in call order without the parameter names, so the tests compare the order as
// well.
void FakeParameter(GLenum, GLenum, GLint v) { g_Parameters.push_back(v); }

class NoiseTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Texture names come from a counter here, so loading and later renaming a texture need no
        // real GL.
        fixtures::UseCountedTextureNames(100);
        gl.DeleteTextures = FakeDelete;
        const std::string dir = fixtures::ScratchDir(
            std::string("noise_textures_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        auto pix = [](int, int) { return std::array<uint8_t, 4>{{0, 0, 0, 255}}; };
        // Small 4 x 4 files give the three ids real registry entries; Picture() then replaces
        // their pixels with the size a test needs.
        for (int id : {kSpark, kSource, kTarget}) {
            const std::string base = dir + "/t" + std::to_string(id);
            fixtures::WriteBytes(base + ".OZT", fixtures::MakeOzt(4, 4, 32, pix));
            ASSERT_TRUE(g_GlobalBitmap.LoadImage(id, (base + ".tga").c_str(), GL_NEAREST, GL_CLAMP));
        }
        // The image and parameter fakes go in after the loads, and the lists are cleared, so what
        // they hold comes from the update under test.
        gl.TexImage2D = FakeImage;
        gl.TexParameteri = FakeParameter;
        g_Uploads.clear();
        g_Deleted.clear();
        g_Parameters.clear();
        for (SparkPoint& p : g_SparkPoints) p = SparkPoint{};
        // With no script left from an earlier test, the seeded generator supplies the draws and
        // each run sees the same ones.
        SetRandomScript({});
        SeedRandom(99);
    }
    void TearDown() override {
        g_GlobalBitmap.UnloadAllImages();
        ResetRenderStateCache();
        for (SparkPoint& p : g_SparkPoints) p = SparkPoint{};
    }
    // Gives the entry an RGB picture of its own (or none), filled with one value.
    static BitmapEntry& Picture(int id, int side, int value, bool none = false) {
        // The id must be one that SetUp loaded, since the result is used without a check. The
        // entry owns its pixels as a new[] array, so the old ones are freed here and the new ones
        // are left for the registry to free.
        BitmapEntry& e = *g_GlobalBitmap.FindTexture(id);
        delete[] e.Pixels;
        e.Pixels = nullptr;
        e.Width = e.Height = static_cast<float>(side);
        e.Components = 3;
        if (!none) {
            const size_t n = static_cast<size_t>(side) * side * 3;
            e.Pixels = new uint8_t[n];
            std::memset(e.Pixels, value, n);
        }
        return e;
    }
    static constexpr int kSpark = 32460, kSource = 32461, kTarget = 32462;
};

TEST_F(NoiseTextureTest, FirstSparkCallMakesAFadedPictureAndNewPoints) {
    BitmapEntry& e = Picture(kSpark, 4, 0, true);
    // Kept before the update, which deletes this texture and gives the entry a new name.
    const GLuint oldName = e.TextureName;
    UpdateSparkTexture(kSpark);
    ASSERT_NE(e.Pixels, nullptr);
    EXPECT_EQ(e.Width, 128.0f);
    EXPECT_EQ(e.Height, 128.0f);
    // The fade stops at 10, and a point that starts its life in this call is not drawn yet, so all
    // 49152 bytes must be 10.
    int notTen = 0;
    for (int i = 0; i < 128 * 128 * 3; ++i) notTen += e.Pixels[i] != 10;
    EXPECT_EQ(notTen, 0);  // no point is painted in its first call
    for (const SparkPoint& p : g_SparkPoints) {
        EXPECT_GE(p.Life, 16);
        EXPECT_LE(p.Life, 31);
        EXPECT_LT(p.X, 128);
        EXPECT_LT(p.Y, 128);
    }
    ASSERT_EQ(g_Uploads.size(), 1u);
    EXPECT_EQ(g_Uploads[0].format, 3);
    EXPECT_EQ(g_Uploads[0].width, 128);
    EXPECT_EQ(g_Uploads[0].layout, static_cast<GLenum>(GL_RGB));
    EXPECT_EQ(g_Deleted, std::vector<GLuint>{oldName});
    EXPECT_NE(e.TextureName, oldName);
    EXPECT_EQ(g_Parameters, (std::vector<GLint>{GL_REPEAT, GL_REPEAT, GL_LINEAR, GL_LINEAR}));
}

TEST_F(NoiseTextureTest, FadeAndPointPaths) {
    BitmapEntry& e = Picture(kSpark, 128, 0);
    // Row comes first: (120, 7) is byte (120 * 128 + 7) * 3 = 46101. No point lands on row 120 in
    // this call, so that pixel shows the fade alone.
    auto px = [&e](int row, int col) { return e.Pixels + (row * 128 + col) * 3; };
    // The fade takes 6 off but not below 10: 16 gives 10, 15 would give 9 and is held at 10, and
    // 255 gives 249.
    px(120, 7)[0] = 16;
    px(120, 7)[1] = 15;
    px(120, 7)[2] = 255;
    // The fields are life, x and y. Each call takes y to four fifths, cut to a whole number: 100
    // becomes 80, 127 becomes 101 and 1 becomes 0.
    g_SparkPoints[0] = {5, 50, 1};
    g_SparkPoints[1] = {3, 60, 100};
    for (int i = 2; i < MAX_SPARK_POINTS; ++i) g_SparkPoints[i] = {1, 127, 127};
    UpdateSparkTexture(kSpark);
    EXPECT_EQ(px(120, 7)[0], 10);
    EXPECT_EQ(px(120, 7)[1], 10);
    EXPECT_EQ(px(120, 7)[2], 249);
    // y 1 truncates to 0, so x moves in the same call.
    EXPECT_EQ(g_SparkPoints[0].Life, 4);
    EXPECT_EQ(g_SparkPoints[0].Y, 0);
    EXPECT_EQ(g_SparkPoints[0].X, 40);
    EXPECT_EQ(px(0, 40)[1], 255);
    EXPECT_EQ(g_SparkPoints[1].Y, 80);
    EXPECT_EQ(g_SparkPoints[1].X, 60);
    EXPECT_EQ(px(80, 60)[2], 255);
    EXPECT_EQ(g_SparkPoints[2].Y, 101);
    EXPECT_EQ(px(101, 127)[0], 255);
    // The next call fades the trail by 6.
    UpdateSparkTexture(kSpark);
    EXPECT_EQ(px(80, 60)[2], 249);
}

TEST_F(NoiseTextureTest, PicturesTooSmallAreLeftAlone) {
    // 64 x 64 RGB cannot hold the 128-wide spark picture.
    BitmapEntry& small = Picture(kSpark, 64, 40);
    // A live point shows that a refused update stops before moving the points: its life must still
    // be 5.
    g_SparkPoints[0] = {5, 127, 127};
    UpdateSparkTexture(kSpark);
    for (int i = 0; i < 64 * 64 * 3; ++i) ASSERT_EQ(small.Pixels[i], 40) << i;
    EXPECT_EQ(g_SparkPoints[0].Life, 5);
    // An entry claiming more than it holds is refused as well: 128 x 128 with one component.
    BitmapEntry& thin = Picture(kSpark, 128, 40);
    thin.Components = 1;
    UpdateSparkTexture(kSpark);
    UpdateSparkTexture(31999);  // not in the registry
    // Each picture in turn is too small while the other is 256 wide, so both sizes have to be
    // checked.
    Picture(kSource, 256, 200);
    Picture(kTarget, 128, 0);
    UpdateGlitterTexture(kSource, kTarget);
    Picture(kSource, 128, 200);
    Picture(kTarget, 256, 0);
    UpdateGlitterTexture(kSource, kTarget);
    // Covers all five calls above: two poor spark pictures, one unknown id and two glitter pairs.
    EXPECT_TRUE(g_Uploads.empty());
}

TEST_F(NoiseTextureTest, GlitterCopiesBrightPixelsWithNoise) {
    BitmapEntry& source = Picture(kSource, 256, 0);
    BitmapEntry& target = Picture(kTarget, 256, 7);
    // The first byte decides whether a pixel is copied: 96 passes, while 95 fails even with 255 in
    // the other two.
    const uint8_t bright[3] = {96, 0, 0}, dim[3] = {95, 255, 255}, capped[3] = {250, 10, 200};
    std::memcpy(source.Pixels, bright, 3);
    std::memcpy(source.Pixels + 3, dim, 3);
    std::memcpy(source.Pixels + 6, capped, 3);
    // Each copied byte takes one draw modulo 64: 197 gives 5, so 96 becomes 101. The dim pixel
    // takes none, so 10, 20 and 63 go to the third pixel, where 250 + 10 and 200 + 63 are capped
    // at 255.
    SetRandomScript({64 * 3 + 5, 63, 1, 10, 20, 63});
    UpdateGlitterTexture(kSource, kTarget);
    const uint8_t* t = target.Pixels;
    EXPECT_EQ(t[0], 101);
    EXPECT_EQ(t[1], 63);
    EXPECT_EQ(t[2], 1);
    // The 7 the target was filled with stays wherever the source pixel was too dark.
    for (int c = 3; c < 6; ++c) EXPECT_EQ(t[c], 7) << c;
    EXPECT_EQ(t[6], 255);
    EXPECT_EQ(t[7], 30);
    EXPECT_EQ(t[8], 255);
    EXPECT_EQ(t[9], 7);
    ASSERT_EQ(g_Uploads.size(), 1u);
    EXPECT_EQ(g_Uploads[0].format, 3);
    EXPECT_EQ(g_Uploads[0].width, 256);
    // Unlike the spark update, this one sets no wrap or filter values.
    EXPECT_TRUE(g_Parameters.empty());
}

}  // namespace
