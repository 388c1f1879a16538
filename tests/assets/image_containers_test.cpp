// Picture containers: TGA and JPEG readers against bytes built from the layouts, an outside JPEG,
// damaged and oversized input, the converter, the light map and the JPEG writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "asset_fixtures.h"
#include "assets/image_containers.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "support/counted_pictures.h"

namespace {

// Builds small pictures with known pixels, wraps them as container files in a scratch directory
// and loads them through the shared registry g_GlobalBitmap, then reads size and pixels back from
// the entry. Other tests call the decoders, converter, light map reader and JPEG writer directly.
// Row order is the recurring concern: texture buffers hold the top row first, while the light map
// and WriteJpeg buffers hold the bottom row first. The registry outlives each test, so teardown
// empties it, and each test gets a directory under its own name.
class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::UseCountedTextureNames(1);
        dir = fixtures::ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { g_GlobalBitmap.UnloadAllImages(); }
    std::string dir;
};

// Packs the pixels as three bytes each with no padding between rows, so pixel (x, y) starts at (y
// * w + x) * 3; the tests that paint bands rely on this.
std::vector<uint8_t> SolidRgb(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> v;
    for (int i = 0; i < w * h; ++i) v.insert(v.end(), {r, g, b});
    return v;
}

TEST_F(ContainerTest, TgaPixelsSwapRedBlueAndMirrorRows) {
    // Stored row 0 (the bottom) holds 10, 20, 30, 40 at x 0; everything else is 1, 2, 3, 4.
    auto pix = [](int x, int y) {
        return x == 0 && y == 0 ? std::array<uint8_t, 4>{{10, 20, 30, 40}} : std::array<uint8_t, 4>{{1, 2, 3, 4}};
    };
    // The file is written as .OZT but asked for as .tga: callers use the picture's name and the
    // loader finds the container.
    fixtures::WriteBytes(dir + "/p.OZT", fixtures::MakeOzt(3, 5, 32, pix));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31600, (dir + "/p.tga").c_str(), GL_NEAREST, GL_CLAMP));
    BitmapEntry* e = g_GlobalBitmap.GetTexture(31600);
    // Sides grow to the next power of two: 3 becomes 4 and 5 becomes 8.
    EXPECT_EQ(e->Width, 4.0f);
    EXPECT_EQ(e->Height, 8.0f);
    EXPECT_EQ(e->Components, 4);
    // The stride is the padded width of 4 pixels, not the picture's 3, so row 4 begins at byte 4 *
    // 4 * 4 = 64. Stored 10, 20, 30, 40 is blue, green, red, alpha and reads back as 30, 20, 10,
    // 40.
    const uint8_t* bottom = e->Pixels + (5 - 1) * 4 * 4;  // buffer row height - 1
    EXPECT_EQ(bottom[0], 30);
    EXPECT_EQ(bottom[1], 20);
    EXPECT_EQ(bottom[2], 10);
    EXPECT_EQ(bottom[3], 40);
    EXPECT_EQ(e->Pixels[0], 3);  // top row, stored B=1 R=3
}

TEST_F(ContainerTest, TgaSizeAndDepthLimits) {
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{0, 0, 0, 0}}; };
    // Each refused case breaks one limit only: 1025 is one past the widest accepted side, and 16 x
    // 16 fails on its 24-bit depth alone.
    struct Case {
        int w, h, depth;
        bool ok;
    } cases[] = {{1024, 1024, 32, true}, {1025, 16, 32, false}, {16, 16, 24, false}, {1, 1, 32, true}};
    uint32_t id = 31700;
    for (const Case& c : cases) {
        std::string base = dir + "/t" + std::to_string(id);
        fixtures::WriteBytes(base + ".OZT", fixtures::MakeOzt(c.w, c.h, c.depth, pix));
        EXPECT_EQ(g_GlobalBitmap.LoadImage(id, (base + ".tga").c_str(), GL_NEAREST, GL_CLAMP), c.ok) << c.w;
        EXPECT_EQ(g_GlobalBitmap.FindTexture(id) != nullptr, c.ok);
        // The id moves on after refused pictures too, so the fourth case, 1 x 1, ends up at 31703.
        ++id;
    }
    EXPECT_EQ(g_GlobalBitmap.GetTexture(31700)->Width, 1024.0f);
    EXPECT_EQ(g_GlobalBitmap.GetTexture(31703)->Width, 1.0f);
}

TEST_F(ContainerTest, TruncatedContainersAreRefused) {
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{9, 9, 9, 9}}; };
    std::vector<uint8_t> tga = fixtures::MakeOzt(8, 8, 32, pix);
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(EncodeJpeg(16, 16, SolidRgb(16, 16, 200, 10, 10).data(), 90, jpeg));
    std::vector<uint8_t> ozj = fixtures::WrapOzj(jpeg);
    DecodedPicture pic;
    // Every cut of the TGA short of its pixels, and every cut of the JPEG stream, is refused.
    for (size_t n = 0; n < tga.size(); n += 7) EXPECT_FALSE(DecodeTgaContainer(tga.data(), n, pic)) << n;
    EXPECT_TRUE(DecodeTgaContainer(tga.data(), tga.size(), pic));
    // Stops before the cut that drops only the last two bytes, the JPEG end marker, because all
    // the picture data would still be present there.
    for (size_t n = 0; n < ozj.size() - 2; n += 13) EXPECT_FALSE(DecodeJpegContainer(ozj.data(), n, 1024, pic)) << n;
    EXPECT_TRUE(DecodeJpegContainer(ozj.data(), ozj.size(), 1024, pic));
    // A header whose sizes claim more than the file holds.
    tga[16] = 0xFF;
    // Read low byte first, the two bytes give a width of 0x03FF = 1023. That is within the 1024
    // limit, so the refusal has to come from comparing the claimed pixels with the bytes present.
    tga[17] = 0x03;
    EXPECT_FALSE(DecodeTgaContainer(tga.data(), tga.size(), pic));
}

TEST_F(ContainerTest, JpegTexturePaddingAndRows) {
    // 300 x 200: red in the first 16 rows, green in the next 16, blue below (bands of whole JPEG
    // blocks, so chroma subsampling keeps the colours).
    std::vector<uint8_t> rgb = SolidRgb(300, 200, 0, 0, 255);
    // Only the first 32 rows are repainted; the others keep the blue of the fill.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 300; ++x) {
            uint8_t* p = &rgb[(y * 300 + x) * 3];
            p[0] = y < 16 ? 255 : 0, p[1] = y < 16 ? 0 : 255, p[2] = 0;
        }
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(EncodeJpeg(300, 200, rgb.data(), 100, jpeg));
    fixtures::WriteBytes(dir + "/pic.OZJ", fixtures::WrapOzj(jpeg));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31800, (dir + "/pic.jpg").c_str(), GL_LINEAR, GL_CLAMP));
    BitmapEntry* e = g_GlobalBitmap.GetTexture(31800);
    // 300 x 200 pads to 512 x 256, so a buffer row takes 512 * 3 = 1536 bytes.
    EXPECT_EQ(e->Width, 512.0f);
    EXPECT_EQ(e->Height, 256.0f);
    EXPECT_EQ(e->Components, 3);
    EXPECT_STREQ(e->FileName, (dir + "/pic.jpg").c_str());
    const uint8_t* row0 = e->Pixels + 150 * 3;
    // A copy that advanced by the picture's 300 pixels instead of 512 would put this row in the
    // wrong place. The colour checks use wide margins because JPEG is lossy.
    const uint8_t* row1 = e->Pixels + 512 * 3 + 150 * 3;  // the second picture row
    const uint8_t* row20 = e->Pixels + 20 * 512 * 3 + 150 * 3;
    EXPECT_GT(row0[0], 200);
    EXPECT_LT(row0[1], 60);
    EXPECT_GT(row1[0], 200);
    EXPECT_GT(row20[1], 200);
    EXPECT_LT(row20[0], 60);
    EXPECT_EQ(e->Pixels[512 * 3 * 3 + 400 * 3], 0);  // padding right of the picture stays clear
}

TEST_F(ContainerTest, JpegAboveTextureLimitIsRefused) {
    std::vector<uint8_t> jpeg;
    // The height of 8 is small, so the width alone causes the refusal; no entry may remain under
    // the id afterwards.
    ASSERT_TRUE(EncodeJpeg(2048, 8, SolidRgb(2048, 8, 1, 2, 3).data(), 50, jpeg));
    fixtures::WriteBytes(dir + "/big.OZJ", fixtures::WrapOzj(jpeg));
    EXPECT_FALSE(g_GlobalBitmap.LoadImage(31801, (dir + "/big.jpg").c_str(), GL_LINEAR, GL_CLAMP));
    EXPECT_EQ(g_GlobalBitmap.FindTexture(31801), nullptr);
}

TEST_F(ContainerTest, JpegFromImageMagickLoads) {
    const std::string src = dir + "/magick.jpg";
    const std::string cmd = "convert -size 96x40 xc:'rgb(0,0,255)' -fill 'rgb(255,255,0)' -draw 'rectangle 0,0 47,39' "
                            "-quality 95 '" + src + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "ImageMagick convert failed (scripts/deps.sh installs it)";
    ASSERT_TRUE(CGlobalBitmap::ConvertImageFile(src.c_str()));
    const std::vector<uint8_t> container = fixtures::ReadBytes(dir + "/magick.OZJ");
    const std::vector<uint8_t> original = fixtures::ReadBytes(src);
    ASSERT_EQ(container.size(), original.size() + 24);
    // The 24 added bytes repeat the first 24 of the JPEG, so the container's start equals what
    // follows it.
    EXPECT_TRUE(std::equal(container.begin(), container.begin() + 24, container.begin() + 24));
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31802, src.c_str(), GL_LINEAR, GL_CLAMP));
    BitmapEntry* e = g_GlobalBitmap.GetTexture(31802);
    EXPECT_EQ(e->Width, 128.0f);
    EXPECT_EQ(e->Height, 64.0f);
    // Row 20 is mid-height; x 10 lies in the yellow half (0 to 47) and x 80 in the blue half (48
    // to 95). Swapped red and blue would turn the yellow into cyan and fail the check.
    const uint8_t* left = e->Pixels + (20 * 128 + 10) * 3;
    const uint8_t* right = e->Pixels + (20 * 128 + 80) * 3;
    EXPECT_GT(left[0], 230);
    EXPECT_GT(left[1], 230);
    EXPECT_LT(left[2], 40);
    EXPECT_LT(right[0], 30);
    EXPECT_LT(right[1], 30);
    EXPECT_GT(right[2], 220);
}

TEST_F(ContainerTest, ConverterHeadsAndExtensions) {
    std::vector<uint8_t> src(100);
    // Bytes 0 to 99 are all different, so a head or body copied from the wrong offset shows. They
    // are no valid picture: the converter copies without decoding.
    for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint8_t>(i);
    struct Case {
        const char *name, *container;
        size_t head;
    } cases[] = {{"x.JPG", "x.OZJ", 24}, {"y.tga", "y.OZT", 4}, {"z.Bmp", "z.OZB", 4}};
    for (const Case& c : cases) {
        fixtures::WriteBytes(dir + "/" + c.name, src);
        ASSERT_TRUE(CGlobalBitmap::ConvertImageFile((dir + "/" + c.name).c_str())) << c.name;
        std::vector<uint8_t> out = fixtures::ReadBytes(dir + "/" + c.container);
        ASSERT_EQ(out.size(), src.size() + c.head);
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + c.head, src.begin()));
        EXPECT_TRUE(std::equal(out.begin() + c.head, out.end(), src.begin()));
    }
    // The same bytes were accepted under the other names, so this refusal rests on the extension.
    fixtures::WriteBytes(dir + "/w.png", src);
    EXPECT_FALSE(CGlobalBitmap::ConvertImageFile((dir + "/w.png").c_str()));
    EXPECT_FALSE(CGlobalBitmap::ConvertImageFile((dir + "/missing.jpg").c_str()));
}

TEST_F(ContainerTest, LightMapFloatsBottomRowFirst) {
    // Top eight rows 255, 0, 51; the rest black.
    std::vector<uint8_t> rgb = SolidRgb(16, 16, 0, 0, 0);
    // Counts pixels across rows: 16 * 8 = 128 of them are the top eight rows.
    for (int x = 0; x < 16 * 8; ++x) rgb[x * 3] = 255, rgb[x * 3 + 2] = 51;
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(EncodeJpeg(16, 16, rgb.data(), 100, jpeg));
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/Data/World2'").c_str()), 0);
    fixtures::WriteBytes(dir + "/Data/World2/TerrainLight.OZJ", fixtures::WrapOzj(jpeg));
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::vector<float> buffer(16 * 16 * 3, -1.0f);
    // The name is relative to Data under the working directory, and the size counts floats, here
    // 16 * 16 * 3 = 768. The -1 fill lies outside the 0 to 1 output range, so untouched floats can
    // be told apart.
    EXPECT_TRUE(ReadLightMapJpeg("World2\\TerrainLight.jpg", buffer.data(), buffer.size()));
    // A picture larger than the buffer is refused and the buffer is left alone.
    std::vector<float> small(10, -1.0f);
    EXPECT_FALSE(ReadLightMapJpeg("World2\\TerrainLight.jpg", small.data(), small.size()));
    std::filesystem::current_path(saved);
    const float* top = &buffer[15 * 16 * 3];  // the picture's top row is the buffer's last
    EXPECT_NEAR(top[0], 1.0f, 0.02f);
    EXPECT_NEAR(top[1], 0.0f, 0.02f);
    // Bytes are scaled by 1/255, so 51 becomes 0.2.
    EXPECT_NEAR(top[2], 0.2f, 0.02f);
    EXPECT_NEAR(buffer[0], 0.0f, 0.02f);
    EXPECT_EQ(small[0], -1.0f);
}

TEST_F(ContainerTest, MissingLightMapIsReportedAndRefused) {
    float buffer[3] = {-1, -1, -1};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ReadLightMapJpeg("World99\\NoSuchLight.jpg", buffer, 3));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Data\\World99\\NoSuchLight.OZJ - File not exist."), std::string::npos) << err;
    EXPECT_EQ(buffer[0], -1.0f);
}

TEST_F(ContainerTest, WriteJpegStoresBottomRowFirst) {
    std::vector<uint8_t> rgb = SolidRgb(16, 16, 0, 0, 0);
    for (int x = 0; x < 16 * 8; ++x) rgb[x * 3] = 255;  // buffer rows 0 to 7 red
    const std::string path = dir + "/shot.jpg";
    ASSERT_TRUE(WriteJpeg(path.c_str(), 16, 16, rgb.data(), 100));
    std::vector<uint8_t> bytes = fixtures::ReadBytes(path);
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(DecodeJpegStream(bytes.data(), bytes.size(), 0, w, h, back));
    ASSERT_EQ(w, 16);
    ASSERT_EQ(h, 16);
    // The decoder returns rows in file order, top first, so buffer rows 0 to 7 come back as rows 8
    // to 15; row 15 is sampled at x 8.
    EXPECT_GT(back[(15 * 16 + 8) * 3], 200);  // the file's bottom rows are red
    EXPECT_LT(back[8 * 3], 40);                // its top row is black
    // The target directory does not exist, so the file cannot be opened and the writer returns
    // false.
    EXPECT_FALSE(WriteJpeg((dir + "/no/such/dir/x.jpg").c_str(), 16, 16, rgb.data(), 100));
}

}  // namespace
