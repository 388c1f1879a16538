// A memory device context for text: a 24-bit top-down bitmap, the selected font and the text colours.
#include "platform/text_dc.h"

#include <algorithm>
#include <vector>

#include "platform/fonts.h"

namespace platform {

// Draws and measures text in a pixel buffer in memory, using cached glyph bitmaps from the font
// code. SetTextDCBitmap has to give the context a buffer before drawing leaves a mark, and
// SelectTextFont a font before text can be measured or drawn. GetTextExtentPoint32W and TextOutW
// walk the text alike, through NextCodePoint and CachedGlyph, so measured and drawn widths agree.
// Pixels are written through PutPixel, which does the clipping. The context points to its font
// without owning it.
struct TextDC {
    std::vector<uint8_t> pixels;
    int width = 0;
    int height = 0;
    int stride = 0;
    Font* font = nullptr;
    uint32_t textColor = 0x000000;
    uint32_t bkColor = 0xFFFFFF;
    int bkMode = kBkModeOpaque;
};

namespace {

// The next code point of a UTF-16 text; a lone surrogate stands for itself.
uint32_t NextCodePoint(const char16_t* text, int count, int& i) {
    // Moves `i` on by one unit, or by two for a surrogate pair, and so drives the callers' loops.
    // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The test against count keeps a pair
    // cut off at the end from being read past the text.
    uint32_t c = text[i++];
    if (c >= 0xD800 && c <= 0xDBFF && i < count && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<uint32_t>(text[i++]) - 0xDC00);
    return c;
}

// Coordinates are 64-bit so that a far-off position never overflows while it is clipped away.
void PutPixel(TextDC* dc, int64_t x, int64_t y, uint32_t color) {
    if (x < 0 || y < 0 || x >= dc->width || y >= dc->height) return;
    // Rows are stride bytes apart, not width * 3. In a bitmap 5 wide the stride is 16, so pixel
    // (2, 1) starts at 16 + 6 = 22.
    uint8_t* p = &dc->pixels[static_cast<size_t>(y) * dc->stride + static_cast<size_t>(x) * 3];
    p[0] = static_cast<uint8_t>(color >> 16);  // blue
    p[1] = static_cast<uint8_t>(color >> 8);   // green
    p[2] = static_cast<uint8_t>(color);        // red
}

}  // namespace

TextDC* CreateTextDC() { return new TextDC(); }
void DeleteTextDC(TextDC* dc) { delete dc; }

bool SetTextDCBitmap(TextDC* dc, int width, int height) {
    // The upper limit keeps the stride arithmetic well inside an int. A refused size leaves the
    // old bitmap as it was.
    if (!dc || width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
    dc->width = width;
    dc->height = height;
    // Rounds the row up to whole 32-bit words: 5 pixels are 120 bits, rounded to 128, which makes
    // 16 bytes with one of padding.
    dc->stride = ((width * 24 + 31) & ~31) / 8;
    dc->pixels.assign(static_cast<size_t>(dc->stride) * static_cast<size_t>(height), 0);
    return true;
}

// The pointer holds until the next SetTextDCBitmap or DeleteTextDC, since either may free the
// storage.
uint8_t* TextDCPixels(TextDC* dc) { return dc && !dc->pixels.empty() ? dc->pixels.data() : nullptr; }
int TextDCWidth(const TextDC* dc) { return dc ? dc->width : 0; }
int TextDCHeight(const TextDC* dc) { return dc ? dc->height : 0; }
int TextDCStride(const TextDC* dc) { return dc ? dc->stride : 0; }

// Stores the pointer only: the font must outlive its selection, and DeleteTextDC does not free it.
// Passing null deselects.
Font* SelectTextFont(TextDC* dc, Font* font) {
    if (!dc) return nullptr;
    Font* old = dc->font;
    dc->font = font;
    return old;
}

Font* GetTextDCFont(const TextDC* dc) { return dc ? dc->font : nullptr; }
uint32_t GetTextDCTextColor(const TextDC* dc) { return dc ? dc->textColor : 0; }
uint32_t GetTextDCBkColor(const TextDC* dc) { return dc ? dc->bkColor : 0; }

void FillTextDCRect(TextDC* dc, int x, int y, int width, int height, uint32_t color) {
    if (!dc || dc->pixels.empty() || width <= 0 || height <= 0) return;
    const int64_t x0 = std::max<int64_t>(x, 0), y0 = std::max<int64_t>(y, 0);
    // Widened before the addition, so that x + width cannot overflow. With x = -10 and width 30
    // the columns run from 0 to 19; a rectangle wholly outside leaves an empty range.
    const int64_t x1 = std::min<int64_t>(static_cast<int64_t>(x) + width, dc->width);
    const int64_t y1 = std::min<int64_t>(static_cast<int64_t>(y) + height, dc->height);
    for (int64_t row = y0; row < y1; ++row)
        for (int64_t col = x0; col < x1; ++col) PutPixel(dc, col, row, color);
}

uint32_t SetTextDCTextColor(TextDC* dc, uint32_t color) {
    if (!dc) return 0;
    uint32_t old = dc->textColor;
    // Drops the top byte, which is not part of the colour, so it does not come back as the old
    // value later.
    dc->textColor = color & 0xFFFFFF;
    return old;
}

uint32_t SetTextDCBkColor(TextDC* dc, uint32_t color) {
    if (!dc) return 0;
    uint32_t old = dc->bkColor;
    dc->bkColor = color & 0xFFFFFF;
    return old;
}

int SetTextDCBkMode(TextDC* dc, int mode) {
    // 0 is neither of the two modes, so callers can tell a refusal from a previous mode.
    if (!dc || (mode != kBkModeTransparent && mode != kBkModeOpaque)) return 0;
    int old = dc->bkMode;
    dc->bkMode = mode;
    return old;
}

bool GetTextExtentPoint32W(TextDC* dc, const char16_t* text, int count, TextSize* size) {
    // Cleared before the checks, so a failed call does not leave an old size behind.
    if (size) *size = TextSize{0, 0};
    if (!dc || !dc->font || !size || count < 0 || (count > 0 && !text)) return false;
    int cx = 0;
    // No step in the loop head: NextCodePoint advances `i`. A code point without a glyph adds no
    // width, just as TextOutW skips it. An empty text is 0 wide but still one line high.
    for (int i = 0; i < count;) {
        if (const GlyphBitmap* glyph = CachedGlyph(dc->font, NextCodePoint(text, count, i))) cx += glyph->advance;
    }
    *size = TextSize{cx, FontLineHeight(dc->font)};
    return true;
}

bool TextOutW(TextDC* dc, int x, int y, const char16_t* text, int count) {
    // A missing bitmap is no failure: the text is walked, nothing is drawn and the result is true.
    if (!dc || !dc->font || count < 0 || (count > 0 && !text)) return false;
    const int64_t ascent = FontAscent(dc->font);
    const int64_t lineHeight = FontLineHeight(dc->font);
    int64_t pen = x;
    for (int i = 0; i < count;) {
        const GlyphBitmap* found = CachedGlyph(dc->font, NextCodePoint(text, count, i));
        if (!found) continue;
        const GlyphBitmap& glyph = *found;
        if (dc->bkMode == kBkModeOpaque && !dc->pixels.empty()) {
            // The cell covers the advance and the full line height, not just the inked box, so
            // neighbouring cells join without gaps. It is filled before this glyph's ink, which it
            // would otherwise cover.
            for (int64_t row = y; row < y + lineHeight; ++row)
                for (int64_t col = pen; col < pen + glyph.advance; ++col) PutPixel(dc, col, row, dc->bkColor);
        }
        if (!dc->pixels.empty()) {
            // glyph.top is the height of the glyph's first row above the baseline. With y = 100,
            // ascent 12 and top 9, drawing begins at row 103.
            const int64_t top = y + ascent - glyph.top;
            for (int row = 0; row < glyph.height; ++row)
                for (int col = 0; col < glyph.width; ++col)
                    if (glyph.ink[static_cast<size_t>(row) * glyph.width + col])
                        PutPixel(dc, pen + glyph.left + col, top + row, dc->textColor);
        }
        pen += glyph.advance;
    }
    return true;
}

}  // namespace platform
