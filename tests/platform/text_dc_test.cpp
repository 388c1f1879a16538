// The text memory context: extents add up, ink lands inside the measured box, clipping is safe.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/fonts.h"
#include "platform/text_dc.h"

using namespace platform;

namespace {

// Gives each test a 101 by 40 bitmap with a font already selected. The odd width makes a row of
// 303 bytes, so the row padding shows in the stride and in the pixel reads.
class TextContext : public ::testing::Test {
protected:
    void SetUp() override {
        m_pFont = CreateFont("Gulim", 16, false);
        ASSERT_NE(m_pFont, nullptr) << "no font with Korean coverage installed";
        m_pDC = CreateTextDC();
        ASSERT_TRUE(SetTextDCBitmap(m_pDC, 101, 40));
        // Selecting a font returns the one selected before, and a new context has none.
        EXPECT_EQ(SelectTextFont(m_pDC, m_pFont), nullptr);
    }
    void TearDown() override {
        // The context goes first, as it may still have the font selected.
        DeleteTextDC(m_pDC);
        DeleteFont(m_pFont);
    }
    // The pixel as 0x00BBGGRR.
    uint32_t Pixel(int x, int y) {
        // Rows start a stride apart, not width * 3: row 1 begins at byte 304. Nothing here checks
        // x and y, so callers must stay inside the bitmap.
        const uint8_t* p = TextDCPixels(m_pDC) + y * TextDCStride(m_pDC) + x * 3;
        // Bytes lie in memory as blue, green, red. Red goes to the low byte, which matches the
        // colours given to the setters: 0x0000FF is red.
        return static_cast<uint32_t>(p[2]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[0]) << 16);
    }
    Font* m_pFont = nullptr;
    TextDC* m_pDC = nullptr;
};

}  // namespace

TEST_F(TextContext, BitmapLayoutAndDefaults) {
    EXPECT_EQ(TextDCWidth(m_pDC), 101);
    EXPECT_EQ(TextDCStride(m_pDC), 304);  // 303 bytes padded to a multiple of 4
    EXPECT_EQ(Pixel(100, 39), 0u);
    // Each setter returns the value it replaces, so the first call to it reveals the default.
    EXPECT_EQ(SetTextDCTextColor(m_pDC, 0xFFFFFF), 0u);         // black by default
    EXPECT_EQ(SetTextDCBkColor(m_pDC, 0x000000), 0xFFFFFFu);    // white by default
    EXPECT_EQ(SetTextDCBkMode(m_pDC, kBkModeTransparent), kBkModeOpaque);
    EXPECT_FALSE(SetTextDCBitmap(m_pDC, 0, 10));
}

TEST_F(TextContext, ExtentsAddUpAndHangulIsMeasured) {
    TextSize ab, a, b, han, none;
    ASSERT_TRUE(GetTextExtentPoint32W(m_pDC, u"ab", 2, &ab));
    ASSERT_TRUE(GetTextExtentPoint32W(m_pDC, u"a", 1, &a));
    ASSERT_TRUE(GetTextExtentPoint32W(m_pDC, u"b", 1, &b));
    EXPECT_GT(a.cx, 0);
    // Widths are plain sums of the advances, with no kerning between letters.
    EXPECT_EQ(ab.cx, a.cx + b.cx);
    EXPECT_EQ(ab.cy, FontLineHeight(m_pFont));
    ASSERT_TRUE(GetTextExtentPoint32W(m_pDC, u"\uD55C\uAE00", 2, &han));
    EXPECT_GT(han.cx, ab.cx);
    // The count decides what is measured, not the text's end: 0 succeeds with no width, while a
    // negative count fails.
    ASSERT_TRUE(GetTextExtentPoint32W(m_pDC, u"abc", 0, &none));
    EXPECT_EQ(none.cx, 0);
    EXPECT_FALSE(GetTextExtentPoint32W(m_pDC, u"abc", -1, &none));
    SelectTextFont(m_pDC, nullptr);
    EXPECT_FALSE(GetTextExtentPoint32W(m_pDC, u"a", 1, &a));
}

TEST_F(TextContext, InkLandsInsideTheMeasuredBox) {
    SetTextDCTextColor(m_pDC, 0x0000FF);  // red
    // Transparent mode leaves the background at 0, so every nonzero pixel found below is ink.
    SetTextDCBkMode(m_pDC, kBkModeTransparent);
    TextSize size;
    ASSERT_TRUE(GetTextExtentPoint32W(m_pDC, u"\uD55CA", 2, &size));
    ASSERT_TRUE(TextOutW(m_pDC, 5, 3, u"\uD55CA", 2));
    int ink = 0;
    for (int y = 0; y < TextDCHeight(m_pDC); ++y) {
        for (int x = 0; x < TextDCWidth(m_pDC); ++x) {
            uint32_t p = Pixel(x, y);
            if (!p) continue;
            ++ink;
            // Ink has the exact text colour; an edge blended with the background, such as
            // 0x000080, would fail here.
            EXPECT_EQ(p, 0x0000FFu);
            EXPECT_GE(x, 5);
            EXPECT_LT(x, 5 + size.cx);
            EXPECT_GE(y, 3);
            EXPECT_LT(y, 3 + size.cy);
        }
    }
    EXPECT_GT(ink, 20);
    // Opaque mode fills the cells with the background colour.
    SetTextDCBkMode(m_pDC, kBkModeOpaque);
    SetTextDCBkColor(m_pDC, 0x00FF00);
    // A space has no ink, and x = 0 lies left of the earlier text, so green here can only come
    // from the background fill.
    ASSERT_TRUE(TextOutW(m_pDC, 0, 20, u" ", 1));
    EXPECT_EQ(Pixel(0, 20), 0x00FF00u);
}

TEST_F(TextContext, DrawingFarOutsideIsClipped) {
    // At (95, 35) only 6 columns and 5 rows are left for the text. The INT_MIN and INT_MAX spots
    // would overflow an int if an offset were added or taken away carelessly. Drawing still
    // reports success when nothing lands.
    const int spots[][2] = {{-50, -50}, {95, 35}, {INT_MIN, 0}, {INT_MAX, INT_MAX}, {0, INT_MIN}};
    for (const auto& s : spots) EXPECT_TRUE(TextOutW(m_pDC, s[0], s[1], u"WWW\uD55C", 4));
    TextDC* bare = CreateTextDC();  // no bitmap: measuring works, drawing draws nowhere
    SelectTextFont(bare, m_pFont);
    TextSize size;
    EXPECT_TRUE(GetTextExtentPoint32W(bare, u"x", 1, &size));
    EXPECT_TRUE(TextOutW(bare, 0, 0, u"x", 1));
    DeleteTextDC(bare);
}

// One context serves all four fonts, so widths remembered from a deleted font would show up as a
// wrong sum. Height 12 comes back after 30 to catch a mix-up in either direction.
TEST(TextContextCache, AFontMadeAfterAnotherIsMeasuredByItsOwnGlyphs) {
    TextDC* dc = CreateTextDC();
    for (int height : {12, 30, 12, 20}) {
        Font* font = CreateFont("Gulim", height, height == 20);
        ASSERT_NE(font, nullptr);
        SelectTextFont(dc, font);
        int expected = 0;
        GlyphBitmap g;
        for (char16_t c : std::u16string(u"WiW\uD55C")) {
            // The expected width is summed from glyphs rendered straight from the font, without
            // the context and what it remembers.
            ASSERT_TRUE(RenderGlyph(font, c, &g));
            expected += g.advance;
        }
        for (int pass = 0; pass < 2; ++pass) {  // the second pass comes from the cache
            TextSize size;
            ASSERT_TRUE(GetTextExtentPoint32W(dc, u"WiW\uD55C", 4, &size));
            EXPECT_EQ(size.cx, expected) << height;
        }
        // The font is deselected before it is deleted, so the context is not left holding a dead
        // pointer.
        SelectTextFont(dc, nullptr);
        DeleteFont(font);  // the next font may well get the same address
    }
    DeleteTextDC(dc);
}
