// The castle owner's mark message: its 32 bytes of nibbles painted into the castle flag.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "assets/texture_registry.h"
#include "items/guild_mark.h"
#include "platform/gl_api.h"
#include "receive/siege_handlers.h"
#include "support/counted_pictures.h"

namespace {

using Rgba = std::array<int, 4>;

// Paints the owner's mark into a flag picture held in memory and compares single pixels with the
// guild palette. This empty function takes the place of the texture upload, so the handler can run
// to its end without a graphics context. The flag starts out flat, which makes an untouched cell
// easy to tell from a painted one.
void NoUpload(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const GLvoid*) {}

class CastleOwnerMark : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedGl = gl;
        fixtures::UseCountedTextureNames(100);
        fixtures::LoadFlatPictures("castle_flag_", {GUILD_FLAG_TEXTURE}, 64, 64, {9, 9, 9, 9});
        gl.TexImage2D = NoUpload;
    }
    void TearDown() override {
        g_GlobalBitmap.UnloadAllImages();
        gl = m_SavedGl;
    }
    // The colour of a cell of the 8 x 8 mark, each cell 4 x 4 pixels in the middle of the 64 x 64 flag.
    static Rgba Cell(int index) {
        const BitmapEntry& e = *g_GlobalBitmap.FindTexture(GUILD_FLAG_TEXTURE);
        // The mark covers 8 x 4 = 32 pixels, which leaves a border of (64 - 32) / 2 = 16. Cell 62
        // is row 7, column 6, so its first pixel is at row 44, column 40.
        const int row = 16 + (index / 8) * 4, column = 16 + (index % 8) * 4;
        const uint8_t* p = e.Pixels + 4 * (row * static_cast<int>(e.Width) + column);
        return {p[0], p[1], p[2], p[3]};
    }
    static Rgba Colour(int index) {
        uint8_t c[4];
        GetGuildMarkColor(index, true, c);
        return {c[0], c[1], c[2], c[3]};
    }
    platform::GlApi m_SavedGl{};
};

TEST_F(CastleOwnerMark, TheHighNibbleOfEachByteComesFirst) {
    std::vector<uint8_t> frame = {0xC1, 36, 0xB9, 0x02, 0x1F};
    frame.resize(36, 0x00);
    // The last of the 32 mark bytes, which follow a 4-byte header: byte 31 of the mark holds cells
    // 62 and 63.
    frame[35] = 0x7A;
    ReceiveCastleOwnerMark(frame.data());
    EXPECT_EQ(Cell(0), Colour(1));
    EXPECT_EQ(Cell(1), Colour(15));
    EXPECT_EQ(Cell(2), Colour(0));
    EXPECT_EQ(Cell(62), Colour(7));
    EXPECT_EQ(Cell(63), Colour(10));
}

TEST_F(CastleOwnerMark, AShortFrameLeavesTheFlagAsItWas) {
    std::vector<uint8_t> frame = {0xC1, 20, 0xB9, 0x02, 0x1F};
    frame.resize(20, 0x11);
    ReceiveCastleOwnerMark(frame.data());
    EXPECT_EQ(Cell(0), (Rgba{9, 9, 9, 9}));
}

}  // namespace
