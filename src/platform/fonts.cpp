// Font lookup through fontconfig and monochrome glyphs through FreeType.
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <mutex>
#include <unordered_map>

namespace platform {

// Turns a family name, pixel height and weight into an opened FreeType face, and that face into
// one-byte-per-pixel glyphs. CreateFont asks fontconfig for a file, opens it and records whether
// boldness has to be drawn in. CachedGlyph then serves glyphs from the font's own map and calls
// RenderGlyph on a miss. Each Font owns its face until DeleteFont, while the FreeType library
// handle is shared by them all. A change of height empties the map, since its bitmaps belong to
// the old size.
struct Font {
    FT_Face face;
    std::string path;
    int pixelHeight;
    bool bold;
    bool embolden;  // the file has no bold style of its own
    std::mutex glyphLock;
    std::unordered_map<uint32_t, GlyphBitmap> glyphs;  // element addresses survive inserts
};

namespace {

FT_Library s_Library = nullptr;
// Bounds a font's memory: glyphs already stored are still served from the map, later ones are
// rendered on each call.
constexpr size_t kMaxGlyphsPerFont = 4096;

bool EnsureLibrary() {
    if (s_Library) return true;
    return FT_Init_FreeType(&s_Library) == 0;
}

// Asks fontconfig for the family with Korean coverage; the best match is a real file.
bool MatchFont(const char* family, bool bold, std::string* path, int* index, bool* isBold) {
    if (!FcInit()) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family ? family : "sans"));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>("ko"));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern holds its own copy of the language set, so this one is released here.
    FcLangSetDestroy(langs);
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Fontconfig wants both substitutions, user configuration first and then defaults, before
    // FcFontMatch.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    // The string belongs to the match, so it is copied into path before the match is destroyed.
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file;
    if (ok) {
        *path = reinterpret_cast<const char*>(file);
        // Picks the face inside a collection file; stays 0 when the match names none.
        int idx = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &idx);
        *index = idx;
        // The weight found, not the one asked for: a family with only a regular file gives false
        // even for a bold request, and CreateFont then emboldens.
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        *isBold = weight >= FC_WEIGHT_DEMIBOLD;
    }
    FcPatternDestroy(match);
    return ok;
}

}  // namespace

Font* CreateFont(const char* family, int pixelHeight, bool bold) {
    if (pixelHeight <= 0 || !EnsureLibrary()) return nullptr;
    std::string path;
    int index = 0;
    bool fileBold = false;
    if (!MatchFont(family, bold, &path, &index, &fileBold)) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(s_Library, path.c_str(), index, &face) != 0) return nullptr;
    // Width 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight));
    Font* font = new Font();
    font->face = face;
    font->path = path;
    font->pixelHeight = pixelHeight;
    font->bold = bold;
    font->embolden = bold && !fileBold;
    return font;
}

void DeleteFont(Font* font) {
    if (!font) return;
    // The face goes first, while the Font still holds its handle. Pointers from CachedGlyph end
    // with the delete.
    FT_Done_Face(font->face);
    delete font;
}

bool SetFontPixelHeight(Font* font, int pixelHeight) {
    if (!font || pixelHeight <= 0) return false;
    std::lock_guard<std::mutex> hold(font->glyphLock);
    if (FT_Set_Pixel_Sizes(font->face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) return false;
    font->pixelHeight = pixelHeight;
    // Pointers that CachedGlyph returned from the map before this end here; fetch them again after
    // a resize.
    font->glyphs.clear();
    return true;
}

std::string FontFilePath(const Font* font) { return font ? font->path : std::string(); }
int FontPixelHeight(const Font* font) { return font ? font->pixelHeight : 0; }
// Tells the weight asked for, so a regular file emboldened here also answers true.
bool FontIsBold(const Font* font) { return font && font->bold; }

int FontAscent(const Font* font) {
    // Metrics are in 1/64 pixel: 832 >> 6 is 13. They follow the face's current size.
    return font ? static_cast<int>(font->face->size->metrics.ascender >> 6) : 0;
}

int FontLineHeight(const Font* font) {
    return font ? static_cast<int>(font->face->size->metrics.height >> 6) : 0;
}

bool FontHasGlyph(const Font* font, uint32_t codePoint) {
    return font && FT_Get_Char_Index(font->face, codePoint) != 0;
}

const GlyphBitmap* CachedGlyph(Font* font, uint32_t codePoint) {
    if (!font) return nullptr;
    std::lock_guard<std::mutex> hold(font->glyphLock);  // the face itself is not thread-safe either
    auto it = font->glyphs.find(codePoint);
    if (it != font->glyphs.end()) return &it->second;
    GlyphBitmap glyph;
    // A failure is not stored, so the next call tries again.
    if (!RenderGlyph(font, codePoint, &glyph)) return nullptr;
    if (font->glyphs.size() >= kMaxGlyphsPerFont) {
        // One scratch per thread, shared by all fonts: the next glyph past a limit on this thread
        // overwrites it.
        thread_local GlyphBitmap s_Scratch;
        s_Scratch = std::move(glyph);
        return &s_Scratch;
    }
    return &font->glyphs.emplace(codePoint, std::move(glyph)).first->second;
}

// Takes no lock, because CachedGlyph calls it with glyphLock held and a std::mutex cannot be
// locked twice by one thread. A glyph without pixels, such as a space, succeeds with empty ink and
// its advance set.
bool RenderGlyph(Font* font, uint32_t codePoint, GlyphBitmap* out) {
    if (!font || !out) return false;
    FT_Face face = font->face;
    // Index 0, for a code point the face lacks, is not refused: the missing-glyph shape is drawn.
    FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return false;
    // Must come between loading and rendering, while the glyph is still an outline; embedded
    // bitmaps are left as they are. The strength, 1 << 6, is one pixel in 1/64 units.
    if (font->embolden && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
        FT_Outline_Embolden(&face->glyph->outline, 1 << 6);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    out->width = static_cast<int>(bm.width);
    out->height = static_cast<int>(bm.rows);
    out->left = face->glyph->bitmap_left;
    out->top = face->glyph->bitmap_top;
    out->advance = static_cast<int>(face->glyph->advance.x >> 6);
    out->ink.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    for (int y = 0; y < out->height; ++y) {
        // Rows are pitch bytes apart, which can be more than the width needs. Bits run from the
        // highest down: x = 9 reads byte 1, shifted right by 6.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        for (int x = 0; x < out->width; ++x)
            out->ink[static_cast<size_t>(y) * out->width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return true;
}

}  // namespace platform
