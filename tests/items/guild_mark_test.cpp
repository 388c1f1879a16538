// Guild marks: the palette written into the mark texture, the framed flag, the editor's swatches.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "assets/texture_registry.h"
#include "data/guild_mark_cache.h"
#include "items/guild_mark.h"
#include "platform/gl_api.h"
#include "support/counted_pictures.h"

namespace {

// Checks the guild mark pictures by the bytes they leave in the texture registry and by the
// uploads they cause. The fixture loads flat pictures filled with 9 and then puts RecordUpload
// into the gl table, so a test body can count and inspect its own uploads. Pixel values are read
// back from the registry entry, because the recorder does not keep the pixel pointer.
struct Upload {
    GLint internalFormat;
    GLsizei width, height;
    GLenum layout;
};
// Global because the gl table holds plain function pointers, which cannot carry a fixture pointer;
// SetUp empties it so that the counts start at zero for each test.
std::vector<Upload> g_Uploads;

void RecordUpload(GLenum, GLint, GLint format, GLsizei w, GLsizei h, GLint, GLenum layout, GLenum, const GLvoid*) {
    g_Uploads.push_back({format, w, h, layout});
}

using Rgba = std::array<int, 4>;

class GuildMarkTest : public ::testing::Test {
protected:
    static constexpr int kTallFlag = 32470;

    void SetUp() override {
        m_SavedGl = gl;
        // The tests write into mark slot 5 of the global cache, so its bytes are kept here and
        // copied back in TearDown.
        std::memcpy(&m_SavedSlot, &g_GuildMarks[5], sizeof m_SavedSlot);
        fixtures::UseCountedTextureNames(100);
        fixtures::LoadFlatPictures("guild_mark_8_", {GUILD_MARK_TEXTURE}, 8, 8, {9, 9, 9, 9});
        fixtures::LoadFlatPictures("guild_mark_64_", {GUILD_FLAG_TEXTURE}, 64, 64, {9, 9, 9, 9});
        fixtures::LoadFlatPictures("guild_mark_128_", {kTallFlag}, 128, 128, {9, 9, 9, 9});
        // Installed after the pictures are loaded, so that loading them does not count as an
        // upload of the test.
        gl.TexImage2D = RecordUpload;
        g_Uploads.clear();
    }
    void TearDown() override {
        // The pictures go while the test's gl table is still in place; the saved table returns
        // last.
        g_GlobalBitmap.UnloadAllImages();
        std::memcpy(&g_GuildMarks[5], &m_SavedSlot, sizeof m_SavedSlot);
        gl = m_SavedGl;
    }
    // Rows follow each other without padding, four bytes a pixel: row 6, column 2 of an 8 wide
    // picture starts at byte 4 x 50 = 200. The texture must be loaded, as the lookup result is
    // dereferenced at once.
    static Rgba Pixel(int texture, int row, int column) {
        const BitmapEntry& e = *g_GlobalBitmap.FindTexture(texture);
        const uint8_t* p = e.Pixels + 4 * (row * static_cast<int>(e.Width) + column);
        return {p[0], p[1], p[2], p[3]};
    }

    platform::GlApi m_SavedGl{};
    GuildMarkSlot m_SavedSlot{};
};

TEST_F(GuildMarkTest, TheMarkTextureTakesThePaletteColourOfEachIndex) {
    for (int i = 0; i < 64; ++i) g_GuildMarks[5].emblem[i] = static_cast<uint8_t>(i % 16);
    // Index 0 is the one row where the flag matters: its alpha is 0 when transparent and 128 when
    // not.
    const struct {
        int index;
        Rgba clear, dark;  // transparent, not transparent
    } colours[] = {
        {0, {0, 0, 0, 0}, {0, 0, 0, 128}},  {1, {0, 0, 0, 255}, {0, 0, 0, 255}},
        {2, {128, 128, 128, 255}, {128, 128, 128, 255}}, {5, {255, 128, 0, 255}, {255, 128, 0, 255}},
        {11, {0, 128, 255, 255}, {0, 128, 255, 255}},   {15, {255, 0, 128, 255}, {255, 0, 128, 255}},
    };
    for (bool transparent : {true, false}) {
        CreateGuildMarkTexture(5, transparent);
        for (const auto& c : colours) {
            // Index i stands at pixel i and again at pixel i + 48 (row 6).
            EXPECT_EQ(Pixel(GUILD_MARK_TEXTURE, 0, c.index), transparent ? c.clear : c.dark) << c.index;
            // Columns above 7 run on into the next row on purpose: row 6, column 15 is pixel 63,
            // the last one.
            EXPECT_EQ(Pixel(GUILD_MARK_TEXTURE, 6, c.index), transparent ? c.clear : c.dark) << c.index;
        }
    }
    ASSERT_EQ(g_Uploads.size(), 2u);
    EXPECT_EQ(g_Uploads[0].internalFormat, 4);
    EXPECT_EQ(g_Uploads[0].width, 8);
    EXPECT_EQ(g_Uploads[0].height, 8);
    EXPECT_EQ(g_Uploads[0].layout, static_cast<GLenum>(GL_RGBA));

    // Valid slots end at MAX_GUILD_MARKS - 1. A rejected slot shows in the upload count, which
    // must stay at 2.
    CreateGuildMarkTexture(MAX_GUILD_MARKS, true);  // no such slot
    CreateGuildMarkTexture(-1, true);
    EXPECT_EQ(g_Uploads.size(), 2u);
}

TEST_F(GuildMarkTest, TheFlagHoldsTheMarkInsideAGradedFrame) {
    uint8_t mark[64];
    // Values run from 1 to 15 and skip index 0, whose colour depends on the transparent flag.
    for (int i = 0; i < 64; ++i) mark[i] = static_cast<uint8_t>(1 + i % 15);
    CreateGuildMarkTextureFromData(GUILD_FLAG_TEXTURE, mark, false);
    uint8_t colour[4];
    // Returns a copy, because the next call overwrites the shared colour buffer.
    auto palette = [&colour](int index) {
        GetGuildMarkColor(index, false, colour);
        return Rgba{colour[0], colour[1], colour[2], colour[3]};
    };
    const Rgba frame20 = {101, 82, 0, 255};  // row 20: 0.2 x 255 + 50, 0.2 x 160 + 50
    // The mark fills rows and columns 16 to 47, each index a block of 4 x 4 pixels: row 31, column
    // 40 is mark row (31 - 16) / 4 = 3, column (40 - 16) / 4 = 6. Around it lies a grey equal to
    // the row number, and outside that the frame, three columns wide at the sides and ten rows
    // high at the top.
    const struct {
        int row, column;
        Rgba colour;
    } cases[] = {
        {16, 16, palette(mark[0])},       {16, 19, palette(mark[0])},  {16, 20, palette(mark[1])},
        {20, 16, palette(mark[8])},       {47, 47, palette(mark[63])}, {31, 40, palette(mark[3 * 8 + 6])},
        {20, 0, frame20},                 {20, 2, frame20},            {20, 61, frame20},
        {20, 63, frame20},                {20, 3, {20, 20, 20, 255}},  {20, 15, {20, 20, 20, 255}},
        {20, 48, {20, 20, 20, 255}},      {20, 60, {20, 20, 20, 255}}, {9, 30, {73, 64, 0, 255}},
        {10, 30, {10, 10, 10, 255}},      {54, 30, {54, 54, 54, 255}}, {55, 30, {190, 138, 0, 255}},
        {0, 0, {50, 50, 0, 255}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pixel(GUILD_FLAG_TEXTURE, c.row, c.column), c.colour) << c.row << "," << c.column;
    ASSERT_EQ(g_Uploads.size(), 1u);
    EXPECT_EQ(g_Uploads[0].internalFormat, 3);  // the flag drops the alpha
    EXPECT_EQ(g_Uploads[0].width, 64);
    EXPECT_EQ(g_Uploads[0].layout, static_cast<GLenum>(GL_RGBA));
}

TEST_F(GuildMarkTest, TheFrameRedStopsAtFullOnTallFlags) {
    uint8_t mark[64] = {};
    CreateGuildMarkTextureFromData(kTallFlag, mark, true);
    // Row 100: red would be 305 and run over into green as 49 with green 211.
    EXPECT_EQ(Pixel(kTallFlag, 100, 0), (Rgba{255, 210, 0, 255}));
    EXPECT_EQ(Pixel(kTallFlag, 127, 127), (Rgba{255, 253, 0, 255}));
    // The last row below the limit: 0.8 x 255 + 50 = 254, while row 81 would already pass 255.
    EXPECT_EQ(Pixel(kTallFlag, 80, 1), (Rgba{254, 178, 0, 255}));
    EXPECT_EQ(Pixel(kTallFlag, 64, 64), (Rgba{0, 0, 0, 0}));  // the mark, clear
}

TEST_F(GuildMarkTest, ANullMarkLeavesTheFlagAsItWas) {
    CreateGuildMarkTextureFromData(GUILD_FLAG_TEXTURE, nullptr, false);
    EXPECT_EQ(Pixel(GUILD_FLAG_TEXTURE, 20, 0), (Rgba{9, 9, 9, 9}));
    EXPECT_EQ(Pixel(GUILD_FLAG_TEXTURE, 30, 30), (Rgba{9, 9, 9, 9}));
    EXPECT_TRUE(g_Uploads.empty());
}

TEST_F(GuildMarkTest, TheSwatchOfIndexZeroIsBlackWithAGreyX) {
    RenderGuildMarkColorBox(10, 20, 16, 16, 0);
    const Rgba black = {0, 0, 0, 255}, grey = {128, 128, 128, 255};
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            EXPECT_EQ(Pixel(GUILD_MARK_TEXTURE, row, column), row == column || row + column == 7 ? grey : black)
                << row << "," << column;
    // The second call must also overwrite the X left by the first, so all 64 pixels are compared.
    RenderGuildMarkColorBox(10, 20, 16, 16, 7);
    for (int i = 0; i < 64; ++i) EXPECT_EQ(Pixel(GUILD_MARK_TEXTURE, i / 8, i % 8), (Rgba{128, 255, 0, 255})) << i;
    EXPECT_EQ(g_Uploads.size(), 2u);
}

}  // namespace
