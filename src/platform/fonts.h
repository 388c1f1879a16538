// Client fonts through fontconfig and FreeType: face lookup (Korean-capable fallback), sizes, glyphs.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct Font;  // an opened face at one pixel height and weight

// Opens the face that best matches the family (matched for Korean text, so a fallback has Hangul)
// at the pixel height; bold picks the bold style or emboldens. Null when no font is available.
Font* CreateFont(const char* family, int pixelHeight, bool bold);
void DeleteFont(Font* font);
// The same font at another pixel height (its glyphs drawn anew); whoever holds it keeps a live font.
bool SetFontPixelHeight(Font* font, int pixelHeight);
// The file the face came from, its pixel height and whether it is bold.
std::string FontFilePath(const Font* font);
int FontPixelHeight(const Font* font);
bool FontIsBold(const Font* font);

// One glyph rendered monochrome: ink is 0 or 1 per pixel, rows top to bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;     // pen offset to the bitmap's left edge
    int top = 0;      // baseline to the bitmap's top edge
    int advance = 0;  // pen advance in pixels
    std::string ink;  // width * height bytes of 0 or 1
};
bool RenderGlyph(Font* font, uint32_t codePoint, GlyphBitmap* out);
// The same glyph kept with the font: text is measured and drawn again every frame, and rendering
// through FreeType costs microseconds. The pointer stays valid until the font is deleted (past the
// per-font limit it points to a per-thread scratch glyph, valid until the next call). Null when
// the glyph cannot be rendered.
const GlyphBitmap* CachedGlyph(Font* font, uint32_t codePoint);
// True when the face has its own glyph for the code point (not the missing-glyph box).
bool FontHasGlyph(const Font* font, uint32_t codePoint);
// The line's ascent and total height in pixels.
int FontAscent(const Font* font);
int FontLineHeight(const Font* font);

}  // namespace platform
