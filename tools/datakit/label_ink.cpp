// Labels drawn into sample pictures with the client's own font lookup.
#include "datakit/label_ink.h"

#include <cstdint>
#include <utility>

#include "platform/fonts.h"

namespace datakit {

namespace {

// Draws text into an RGB byte picture by copying glyph bitmaps pixel by pixel. DrawLabel decodes
// the UTF-8 text to code points, shapes them into glyphs with a total width at a size that fits,
// then walks a pen along the baseline and writes the ink colour. DrawLabelStretched has DrawLabel
// fill a small picture of its own and enlarges what was inked there. The opened fonts sit in a
// static table that is filled without a lock, so labels are to be drawn from one thread at a time.
std::vector<uint32_t> CodePoints(const std::string& s) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        uint32_t cp = extra ? (c & (0x3F >> extra)) : c;
        size_t k = 1;
        for (; k <= static_cast<size_t>(extra) && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += k;
    }
    return out;
}

// The face the client's fixed font asks for, at 12 pixels and the smaller sizes a long label steps
// down to; each kept open for the whole build.
constexpr int kLabelSizes[] = {12, 11, 10, 9};
platform::Font* LabelFont(int step) {
    // A size that could not be opened stays null here and is tried again at the next call.
    static platform::Font* fonts[4] = {};
    if (!fonts[step]) fonts[step] = platform::CreateFont("Gulim", kLabelSizes[step], true);
    return fonts[step];
}

// The label's glyphs and their width at one size.
int Shape(platform::Font* font, const std::string& text, std::vector<platform::GlyphBitmap>& glyphs) {
    glyphs.clear();
    int width = 0;
    for (uint32_t cp : CodePoints(text)) {
        platform::GlyphBitmap g;
        // A glyph that does not render is left out and adds nothing to the width, so the rest
        // closes up and stays centred.
        if (!platform::RenderGlyph(font, cp, &g)) continue;
        width += g.advance;
        glyphs.push_back(std::move(g));
    }
    return width;
}

}  // namespace

bool DrawLabel(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh, const std::string& text,
               const int ink[3]) {
    // A label wider than its rectangle steps down in size rather than losing its ends.
    platform::Font* font = nullptr;
    std::vector<platform::GlyphBitmap> glyphs;
    int width = 0;
    for (int step = 0; step < 4; ++step) {
        platform::Font* f = LabelFont(step);
        if (!f) continue;
        font = f;
        width = Shape(font, text, glyphs);
        // One pixel is kept free on each side: with rw 85 a width of 83 still fits. When no size
        // fits, the glyphs of the last font that opened are used and the clipping below cuts them.
        if (width <= rw - 2) break;
    }
    if (!font) return false;
    const int ascent = platform::FontAscent(font);
    // For a label still too wide this starts left of x, so both ends lose about the same: rw 80
    // and width 90 give x - 5.
    int pen = x + (rw - width) / 2;
    const int baseline = y + (rh - platform::FontLineHeight(font)) / 2 + ascent;
    for (const platform::GlyphBitmap& glyph : glyphs) {
        const platform::GlyphBitmap* g = &glyph;
        for (int gy = 0; gy < g->height; ++gy)
            for (int gx = 0; gx < g->width; ++gx) {
                // Ink is all or nothing: a nonzero value paints the full colour, with no blending.
                if (!g->ink[static_cast<size_t>(gy) * g->width + gx]) continue;
                const int px = pen + g->left + gx, py = baseline - g->top + gy;
                if (px < x || py < y || px >= x + rw || py >= y + rh || px < 0 || py < 0 || px >= w || py >= h)
                    continue;
                unsigned char* p = &rgb[(static_cast<size_t>(py) * w + px) * 3];
                for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(ink[i]);
            }
        pen += g->advance;
    }
    return true;
}

bool DrawLabelScaled(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh,
                     const std::string& text, const int ink[3], int scale) {
    if (scale <= 1) return DrawLabel(rgb, w, h, x, y, rw, rh, text, ink);
    return DrawLabelStretched(rgb, w, h, x, y, rw, rh, text, ink, scale, scale);
}

bool DrawLabelStretched(std::vector<unsigned char>& rgb, int w, int h, int x, int y, int rw, int rh,
                        const std::string& text, const int ink[3], int scaleX, int scaleY) {
    if (scaleX < 1 || scaleY < 1) return false;
    // Drawn small on black with white ink, then each inked pixel copied up as a block.
    const int sw = rw / scaleX, sh = rh / scaleY;
    // The division drops the remainder: 66 rows at scaleY 4 give 16 small rows, which cover 64. A
    // rectangle smaller than one block has no small picture, hence false.
    if (sw <= 0 || sh <= 0) return false;
    std::vector<unsigned char> small(static_cast<size_t>(sw) * sh * 3, 0);
    static const int kWhite[3] = {255, 255, 255};
    if (!DrawLabel(small, sw, sh, 0, 0, sw, sh, text, kWhite)) return false;
    for (int sy = 0; sy < sh; ++sy)
        for (int sx = 0; sx < sw; ++sx) {
            // The first channel is enough to test, since the small picture holds only black and
            // white.
            if (!small[(static_cast<size_t>(sy) * sw + sx) * 3]) continue;
            for (int py = y + sy * scaleY; py < y + (sy + 1) * scaleY; ++py)
                for (int px = x + sx * scaleX; px < x + (sx + 1) * scaleX; ++px) {
                    if (px < 0 || py < 0 || px >= w || py >= h) continue;
                    unsigned char* p = &rgb[(static_cast<size_t>(py) * w + px) * 3];
                    for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(ink[i]);
                }
        }
    return true;
}

}  // namespace datakit
