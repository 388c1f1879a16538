// The text renderer: the facade before and after Create, colour packing, and on a raster read back the
// alignment codes, the 256-pixel strips, the 32-row cut, the background, clipping and Hangul ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ui/classic/classic_fixture.h"
#include "core/draw_2d.h"

using namespace classic_test;

namespace {

platform::TextSize Extent(const char* text) {
    platform::TextSize s{0, 0};
    GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), text, 0, &s);
    return s;
}

// A Latin text exactly px pixels wide in the renderer's font, built from characters of known advance.
std::string TextOfWidth(int px) {
    const std::string pool = "0123456789abcdefghkmnopqrsuvwxyz.,:;'!|il";
    std::vector<int> from(static_cast<size_t>(px) + 1, -1), used(static_cast<size_t>(px) + 1, 0);
    from[0] = 0;
    for (int w = 1; w <= px; ++w)
        for (char c : pool) {
            char s[2] = {c, 0};
            int a = Extent(s).cx;
            if (a > 0 && a <= w && from[static_cast<size_t>(w - a)] >= 0) {
                from[static_cast<size_t>(w)] = w - a;
                used[static_cast<size_t>(w)] = c;
                break;
            }
        }
    if (from[static_cast<size_t>(px)] < 0) return std::string();
    std::string out;
    for (int w = px; w > 0; w = from[static_cast<size_t>(w)]) out += static_cast<char>(used[static_cast<size_t>(w)]);
    return out;
}

bool BitmapInk(int column, int row) {
    platform::TextDC* dc = CUIRenderText::GetInstance()->GetFontDC();
    if (column < 0 || column >= platform::TextDCWidth(dc)) return false;
    return CUIRenderText::GetInstance()->GetFontBuffer()[row * platform::TextDCStride(dc) + column * 3] == 0xFF;
}

}  // namespace

TEST(RenderTextFacade, BeforeCreateNothingIsTouchedAndRecreateAnswersFalse) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->Release();
    EXPECT_FALSE(r->IsCreated());
    EXPECT_FALSE(r->Recreate(nullptr));  // nothing to make again, and no implementation is reached
    EXPECT_FALSE(r->IsCreated());
    EXPECT_EQ(r->GetFontDC(), nullptr);
    EXPECT_EQ(r->GetFontBuffer(), nullptr);
    EXPECT_EQ(r->GetTextColor(), 0u);
    r->SetTextColorRGBA(1, 2, 3, 4);
    platform::TextSize size{-7, -7};
    r->RenderText(0, 0, "text", 100, 20, 1, &size);
    EXPECT_EQ(size.cx, -7);
    EXPECT_EQ(r->SetFont(nullptr), nullptr);
}

TEST_F(ClassicTest, RenderTextPacksColoursAndRecreateKeepsTheImplementationWithNewSize) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetTextColorRGBA(0x11, 0x22, 0x33, 0x44);
    EXPECT_EQ(r->GetTextColor(), 0x44332211u);
    r->SetBgColorRGBA(0xA0, 0xB0, 0xC0, 0xD0);
    EXPECT_EQ(r->GetBgColor(), 0xD0C0B0A0u);
    EXPECT_EQ(platform::TextDCWidth(r->GetFontDC()), 640);
    EXPECT_EQ(platform::TextDCHeight(r->GetFontDC()), 480);
    EXPECT_EQ(platform::TextDCStride(r->GetFontDC()), 1920);

    SetWindowSize(800, 600);
    ASSERT_TRUE(r->Recreate(nullptr));
    EXPECT_EQ(platform::TextDCWidth(r->GetFontDC()), 800);
    EXPECT_EQ(platform::TextDCHeight(r->GetFontDC()), 600);
    EXPECT_EQ(r->GetTextColor(), 0xFFFFFFFFu);  // back to white on no background
    EXPECT_EQ(r->GetBgColor(), 0u);
    EXPECT_EQ(platform::GetTextDCFont(r->GetFontDC()), g_hFontNormal);
    SetWindowSize(640, 480);

    // A window of no size makes no bitmap: Create reports it, and drawing touches nothing.
    SetWindowSize(0, 0);
    EXPECT_FALSE(r->Recreate(nullptr));
    EXPECT_EQ(r->GetFontBuffer(), nullptr);
    platform::TextSize size{-1, -1};
    r->RenderText(0, 0, "x", 0, 0, 1, &size);
    EXPECT_EQ(size.cx, -1);
    SetWindowSize(640, 480);
}

TEST_F(ClassicTest, RenderTextSizesByAlignmentAndSkipsNullAndEmptyTexts) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    const std::string t300 = TextOfWidth(300), t100 = TextOfWidth(100);
    ASSERT_EQ(Extent(t300.c_str()).cx, 300);
    ASSERT_EQ(Extent(t100.c_str()).cx, 100);
    const int lineHeight = Extent("0").cy;
    struct Case {
        const std::string* text;
        int box, alignment, width;
    } cases[] = {{&t300, 200, 0, 300}, {&t300, 200, 1, 200}, {&t300, 200, 2, 200}, {&t300, 200, 3, 200},
                 {&t300, 200, 4, 200}, {&t100, 200, 1, 100}, {&t100, 200, 3, 100}, {&t300, 0, 1, 300}};
    for (const Case& c : cases) {
        platform::TextSize size{0, 0};
        r->RenderText(10, 10, c.text->c_str(), c.box, 0, c.alignment, &size);
        EXPECT_EQ(size.cx, c.width) << "alignment " << c.alignment << " box " << c.box;
        EXPECT_EQ(size.cy, lineHeight);
    }
    platform::TextSize size{-1, -1};
    r->RenderText(10, 10, nullptr, 100, 0, 1, &size);
    r->RenderText(10, 10, "", 0, 0, 1, &size);
    EXPECT_EQ(size.cx, -1);  // neither wrote the size
    r->RenderText(10, 10, "", 50, 0, 1, &size);
    EXPECT_EQ(size.cx, Extent("0").cx);  // an empty box measures "0"
    EXPECT_EQ(size.cy, lineHeight);
    r->RenderText(10, 10, "\nabc", 0, 0, 1, &size);
    EXPECT_EQ(size.cx, Extent("\nabc").cx);
}

TEST_F(ClassicTest, RenderTextDrawsOneStripPer256PixelsAndEmptyTextsDrawNone) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    struct Case {
        int width, strips, lastWidth;
    } cases[] = {{256, 1, 256}, {257, 2, 1}, {600, 3, 88}};
    for (const Case& c : cases) {
        const std::string text = TextOfWidth(c.width);
        ASSERT_EQ(Extent(text.c_str()).cx, c.width);
        glrec::Clear();
        r->RenderText(0, 0, text.c_str(), 0, 0, 0, nullptr);
        EXPECT_EQ(glrec::Count("Begin"), c.strips) << c.width;
        // The last strip's quad is as wide as its share of the text.
        std::vector<glrec::Call> v = glrec::Named("Vertex2f");
        ASSERT_GE(v.size(), 4u);
        const double left = std::min({v[v.size() - 4].args[0], v[v.size() - 3].args[0], v[v.size() - 2].args[0]});
        const double right = std::max({v[v.size() - 4].args[0], v[v.size() - 3].args[0], v[v.size() - 2].args[0]});
        EXPECT_NEAR(right - left, c.lastWidth, 0.01) << c.width;
    }
    // A text after another: the empty one and the one opening with a line feed draw no strip, so the
    // earlier text left in the bitmap never shows.
    for (const char* text : {"", "\nhidden"}) {
        r->RenderText(0, 0, "earlier text", 0, 0, 1, nullptr);
        glrec::Clear();
        r->RenderText(0, 0, text, 80, 0, 1, nullptr);
        EXPECT_EQ(glrec::Count("Begin"), 0) << "'" << text << "'";
        r->SetBgColor(0x80000001u);
        glrec::Clear();
        r->RenderText(0, 0, text, 80, 0, 1, nullptr);
        EXPECT_EQ(glrec::Count("Begin"), 1) << "only the background, '" << text << "'";
        r->SetBgColor(0);
    }
}

class RenderTextPixels : public ClassicPixelTest {
protected:
    void SetUp() override {
        ClassicPixelTest::SetUp();
        if (HasFatalFailure()) return;
        Begin2DMode();
        EnableAlphaBlend(true);
    }
    void TearDown() override {
        End2DMode();
        ClassicPixelTest::TearDown();
    }
    bool Ink(const std::vector<uint8_t>& f, int x, int y) { return At(f, x, y)[0] > 200 && At(f, x, y)[1] > 200; }
    // Every pixel of rows y-2 .. y+rows+1: ink exactly where the bitmap's columns skip.. shown land at
    // x0 .. x0 + width, and nowhere else.
    void ExpectDrawn(const std::vector<uint8_t>& f, int x0, int y0, int skip, int width, int rows, const char* what) {
        int wrong = 0, ink = 0;
        for (int y = std::max(0, y0 - 2); y < std::min(480, y0 + rows + 2); ++y)
            for (int x = 0; x < 640; ++x) {
                const bool inside = x >= x0 && x < x0 + width && y >= y0 && y < y0 + std::min(rows, FONT_STRIP_ROWS);
                const bool expected = inside && BitmapInk(skip + x - x0, y - y0);
                ink += expected;
                if (Ink(f, x, y) != expected) ++wrong;
            }
        EXPECT_GT(ink, 50) << what;
        EXPECT_EQ(wrong, 0) << what;
    }
};

TEST_F(RenderTextPixels, AlignmentsShowTheLeftRightOrMiddleOfAWideTextAndPlaceANarrowOne) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    const std::string t300 = TextOfWidth(300), t100 = TextOfWidth(100);
    const int rows = Extent("0").cy;
    struct Case {
        const std::string* text;
        int x, alignment, drawnAt, skip, width;
    } cases[] = {
        {&t300, 100, 1, 100, 0, 200},   // the left 200 pixels
        {&t300, 100, 2, 100, 100, 200}, // the right 200
        {&t300, 100, 3, 100, 50, 200},  // the middle 200
        {&t100, 100, 3, 150, 0, 100},   // centred: 50 into the box
        {&t100, 100, 4, 200, 0, 100},   // right-aligned: 100 into the box
        {&t100, 300, 7, 200, 0, 100},   // as 4 with the box ending at x
        {&t100, 300, 8, 250, 0, 100},   // as 3 with the box centred on x
        {&t300, 100, 0, 100, 0, 300},   // no alignment: the whole text over the box
    };
    for (const Case& c : cases) {
        ClearTo(0, 0, 0.5f);
        r->SetTextColorRGBA(255, 255, 255, 255);
        r->RenderText(c.x, 40, c.text->c_str(), 200, 0, c.alignment, nullptr);
        std::string what = "alignment " + std::to_string(c.alignment);
        ExpectDrawn(ReadFrame(), c.drawnAt, 40, c.skip, c.width, rows, what.c_str());
    }
}

TEST_F(RenderTextPixels, InkTakesThePackedColourAndTallTextsLoseRowsPast32) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    ClearTo(0, 0, 0);
    r->SetTextColorRGBA(255, 128, 0, 255);  // orange: red in the low byte
    r->RenderText(20, 20, "Orange", 0, 0, 1, nullptr);
    std::vector<uint8_t> f = ReadFrame();
    int found = 0;
    for (int y = 20; y < 40; ++y)
        for (int x = 20; x < 100; ++x)
            if (At(f, x, y)[0] > 200) {
                EXPECT_NEAR(At(f, x, y)[1], 128, 3);
                EXPECT_LT(At(f, x, y)[2], 10);
                ++found;
            }
    EXPECT_GT(found, 20);
    // The texels' colour is stored as it is packed.
    const uint8_t* strip = FontStripBuffer();
    bool texel = false;
    for (int i = 0; i < FONT_STRIP_WIDTH * FONT_STRIP_ROWS && !texel; ++i)
        texel = strip[i * 4] == 255 && strip[i * 4 + 1] == 128 && strip[i * 4 + 2] == 0 && strip[i * 4 + 3] == 255;
    EXPECT_TRUE(texel);

    platform::Font* big = platform::CreateFont("Gulim", 44, true);
    ASSERT_NE(big, nullptr);
    platform::Font* old = r->SetFont(big);
    EXPECT_EQ(old, g_hFontNormal);
    const int rows = Extent("Wg").cy;
    ASSERT_GT(rows, 40);
    ClearTo(0, 0, 0);
    r->SetTextColorRGBA(255, 255, 255, 255);
    r->RenderText(50, 100, "Wg", 0, 0, 1, nullptr);
    f = ReadFrame();
    bool belowInBitmap = false;
    for (int y = 32; y < rows; ++y)
        for (int x = 0; x < 60; ++x) belowInBitmap |= BitmapInk(x, y);
    EXPECT_TRUE(belowInBitmap) << "the g reaches below row 32";
    int drawnBelow = 0, drawnAbove = 0;
    for (int y = 100; y < 100 + rows; ++y)
        for (int x = 50; x < 110; ++x) (y < 132 ? drawnAbove : drawnBelow) += Ink(f, x, y);
    EXPECT_GT(drawnAbove, 50);
    EXPECT_EQ(drawnBelow, 0);
    r->SetFont(old);
    platform::DeleteFont(big);
}

TEST_F(RenderTextPixels, HangulAndLatinLinesInkWhereTheGlyphsAreAndNowhereAround) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    ClearTo(0, 0, 0.5f);
    r->SetTextColorRGBA(255, 255, 255, 255);
    const char* hangul = "\xC7\xD1\xB1\xDB \xB1\xDB\xB2\xC3";  // "한글 글꼴" in code page 949
    const char* latin = "Latin line";
    EXPECT_TRUE(platform::FontHasGlyph(g_hFontNormal, 0xD55C));
    platform::TextSize hs{0, 0}, ls{0, 0};
    r->RenderText(40, 60, hangul, 0, 0, 1, &hs);
    r->RenderText(40, 120, latin, 0, 0, 1, &ls);
    // The bytes are read in code page 949: the line is as wide as its Hangul, not as Latin-1 letters.
    platform::TextSize wide{0, 0};
    GetLanguageHelper()->GetTextExtentW(r->GetFontDC(), u"\uD55C\uAE00 \uAE00\uAF34", 5, &wide);
    EXPECT_EQ(hs.cx, wide.cx);
    std::vector<uint8_t> f = ReadFrame();
    struct Line {
        int x, y;
        platform::TextSize size;
        const char* what;
    } lines[] = {{40, 60, hs, "hangul"}, {40, 120, ls, "latin"}};
    for (const Line& l : lines) {
        int inside = 0, outside = 0;
        for (int y = l.y - 10; y < l.y + l.size.cy + 10; ++y)
            for (int x = l.x - 10; x < l.x + l.size.cx + 10; ++x) {
                const bool in = x >= l.x && x < l.x + l.size.cx && y >= l.y && y < l.y + l.size.cy;
                (in ? inside : outside) += Ink(f, x, y);
            }
        EXPECT_GT(inside, 40) << l.what;
        EXPECT_EQ(outside, 0) << l.what;
        // Non-ink texels are transparent: the blue background shows between the glyphs.
        EXPECT_GT(At(f, l.x + l.size.cx / 2, l.y + l.size.cy - 1)[2], 100) << l.what;
    }
    // Two different syllables give different pictures (no box for a missing glyph).
    auto columnInk = [&](int x0, int x1) {
        std::vector<int> ink;
        for (int x = x0; x < x1; ++x) {
            int n = 0;
            for (int y = 60; y < 60 + hs.cy; ++y) n += Ink(f, x, y);
            ink.push_back(n);
        }
        return ink;
    };
    const int syllable = Extent("\xC7\xD1").cx;
    EXPECT_NE(columnInk(40, 40 + syllable), columnInk(40 + syllable, 40 + 2 * syllable));
}

TEST_F(RenderTextPixels, BackgroundCoversTheBoxAndAUnitEachSideAndStripsClipAtTheWindow) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    ClearTo(0, 0, 0);
    r->SetBgColorRGBA(0, 255, 0, 255);
    r->SetTextColorRGBA(255, 0, 0, 255);
    r->RenderText(100, 200, "ab", 120, 30, 1, nullptr);
    r->SetBgColor(0);
    std::vector<uint8_t> f = ReadFrame();
    EXPECT_EQ(At(f, 99, 215)[1], 255);    // one unit left of the box
    EXPECT_EQ(At(f, 220, 215)[1], 255);   // one unit right
    EXPECT_EQ(At(f, 200, 229)[1], 255);   // the box height sizes the background
    EXPECT_EQ(At(f, 222, 215)[1], 0);
    EXPECT_EQ(At(f, 200, 231)[1], 0);
    EXPECT_EQ(At(f, 98, 215)[1], 0);

    // Off the left edge: the strip starts inside the texture; off the right edge it is not drawn.
    const std::string text = TextOfWidth(100);
    ClearTo(0, 0, 0);
    r->SetTextColorRGBA(255, 255, 255, 255);
    r->RenderText(-40, 300, text.c_str(), 0, 0, 1, nullptr);
    r->RenderText(700, 300, text.c_str(), 0, 0, 1, nullptr);
    f = ReadFrame();
    const int rows = Extent("0").cy;
    ExpectDrawn(f, 0, 300, 40, 60, rows, "clipped at the left edge");
}

namespace {

// Texture names handed out, uploads made and names given back, under the recorder.
struct TextureCounts {
    static int& Generated() { static int n = 0; return n; }
    static int& Uploads() { static int n = 0; return n; }
    static int& Deleted() { static int n = 0; return n; }
    static void Gen(GLsizei n, GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) names[i] = static_cast<GLuint>(1000 + ++Generated());
    }
    static void Upload(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) { ++Uploads(); }
    static void Delete(GLsizei n, const GLuint*) { Deleted() += n; }
    static void Install() {
        Generated() = Uploads() = Deleted() = 0;
        gl.GenTextures = Gen;
        gl.TexImage2D = Upload;
        gl.DeleteTextures = Delete;
    }
};

// What a draw showed: each quad's bound texture, corners and texture coordinates.
std::vector<std::vector<double>> DrawnQuads() {
    std::vector<std::vector<double>> out;
    double bound = -1;
    for (const glrec::Call& c : glrec::Calls()) {
        if (c.name == "BindTexture") bound = c.args[1];
        if (c.name == "Begin") out.push_back({bound});
        if ((c.name == "Vertex2f" || c.name == "TexCoord2f") && !out.empty())
            out.back().insert(out.back().end(), c.args.begin(), c.args.end());
    }
    return out;
}

}  // namespace

TEST_F(ClassicTest, ALineDrawnAgainUnchangedShowsItsKeptStripsWithoutLayingItOutAgain) {
    TextureCounts::Install();
    CUIRenderText* r = CUIRenderText::GetInstance();
    const std::string wide = TextOfWidth(600), other = TextOfWidth(100);
    r->SetTextColorRGBA(255, 200, 100, 255);
    glrec::Clear();
    r->RenderText(20, 30, wide.c_str(), 0, 0, 0, nullptr);
    const std::vector<std::vector<double>> first = DrawnQuads();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(TextureCounts::Uploads(), 3);
    EXPECT_EQ(TextureCounts::Generated(), 3);
    // The same line again: the same quads on the same textures, nothing uploaded.
    glrec::Clear();
    r->RenderText(20, 30, wide.c_str(), 0, 0, 0, nullptr);
    EXPECT_EQ(DrawnQuads(), first);
    EXPECT_EQ(TextureCounts::Uploads(), 3);
    // Elsewhere on the screen it still needs no upload.
    r->RenderText(20, 300, wide.c_str(), 0, 0, 0, nullptr);
    EXPECT_EQ(TextureCounts::Uploads(), 3);
    // Each change of what the strips hold lays the line out anew: colour, text, cut, font.
    struct Change {
        const char* what;
        void (*apply)(CUIRenderText*);
        const std::string* text;
        int box, alignment, uploads;
    } changes[] = {
        {"colour", [](CUIRenderText* t) { t->SetTextColorRGBA(255, 200, 101, 255); }, &wide, 0, 0, 3},
        {"text", [](CUIRenderText*) {}, &other, 0, 0, 1},
        {"cut", [](CUIRenderText*) {}, &wide, 200, 2, 1},
        {"font", [](CUIRenderText* t) { t->SetFont(g_hFontBold); }, &other, 0, 0, 1},
    };
    for (const Change& c : changes) {
        c.apply(r);
        const int before = TextureCounts::Uploads();
        r->RenderText(20, 30, c.text->c_str(), c.box, 0, c.alignment, nullptr);
        EXPECT_EQ(TextureCounts::Uploads() - before, c.uploads) << c.what;
        r->RenderText(20, 30, c.text->c_str(), c.box, 0, c.alignment, nullptr);
        EXPECT_EQ(TextureCounts::Uploads() - before, c.uploads) << c.what << ", drawn again";
    }
    EXPECT_EQ(TextureCounts::Deleted(), 0);
    r->SetFont(g_hFontNormal);
}

TEST_F(ClassicTest, KeptLinesPastSixtyFourGiveUpTheLeastRecentlyDrawnAndAllGoOnRelease) {
    TextureCounts::Install();
    CUIRenderText* r = CUIRenderText::GetInstance();
    std::vector<std::string> lines;
    for (int i = 0; i < 65; ++i) lines.push_back("line " + std::to_string(i));
    for (int i = 0; i < 64; ++i) r->RenderText(0, 0, lines[static_cast<size_t>(i)].c_str(), 0, 0, 0, nullptr);
    EXPECT_EQ(TextureCounts::Deleted(), 0);
    r->RenderText(0, 0, lines[0].c_str(), 0, 0, 0, nullptr);  // line 0 drawn last: line 1 is the oldest
    r->RenderText(0, 0, lines[64].c_str(), 0, 0, 0, nullptr);
    EXPECT_EQ(TextureCounts::Deleted(), 1);
    const int uploads = TextureCounts::Uploads();
    r->RenderText(0, 0, lines[0].c_str(), 0, 0, 0, nullptr);
    EXPECT_EQ(TextureCounts::Uploads(), uploads) << "line 0 is still kept";
    r->RenderText(0, 0, lines[1].c_str(), 0, 0, 0, nullptr);
    EXPECT_EQ(TextureCounts::Uploads(), uploads + 1) << "line 1 was given up";
    r->Release();
    EXPECT_EQ(TextureCounts::Deleted(), TextureCounts::Generated());
    ASSERT_TRUE(r->Create(nullptr));
}

// OpenGL hands a deleted name out again; the line that gets it must bind it before uploading into it,
// though the bind cache last saw that name bound.
TEST_F(ClassicTest, AStripNameGivenBackAndHandedOutAgainIsBoundBeforeItsUpload) {
    TextureCounts::Install();
    static std::vector<GLuint> s_Free;
    s_Free.clear();
    gl.GenTextures = [](GLsizei n, GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) {
            if (s_Free.empty()) {
                names[i] = static_cast<GLuint>(1000 + ++TextureCounts::Generated());
                continue;
            }
            names[i] = s_Free.back();
            s_Free.pop_back();
        }
    };
    gl.DeleteTextures = [](GLsizei n, const GLuint* names) { s_Free.insert(s_Free.end(), names, names + n); };
    gl.TexImage2D = [](GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {
        glrec::Log("TexImage2D");
    };
    CUIRenderText* r = CUIRenderText::GetInstance();
    auto line = [](int i) { return "line " + std::to_string(i); };
    for (int i = 1; i < 64; ++i) r->RenderText(0, 0, line(i).c_str(), 0, 0, 0, nullptr);
    r->RenderText(0, 0, line(0).c_str(), 0, 0, 0, nullptr);  // name 1064, bound last
    // The others drawn again below the window bind nothing: line 0 is now the least recently drawn
    // and its name still the bound one; it gives the name up and the new line gets it.
    for (int i = 1; i < 64; ++i) r->RenderText(0, 1000, line(i).c_str(), 0, 0, 0, nullptr);
    glrec::Clear();
    r->RenderText(0, 0, "line 64", 0, 0, 0, nullptr);
    const std::vector<glrec::Call>& calls = glrec::Calls();
    const auto upload = std::find_if(calls.begin(), calls.end(), [](const glrec::Call& c) { return c.name == "TexImage2D"; });
    ASSERT_NE(upload, calls.end());
    const auto bind = std::find_if(calls.begin(), upload, [](const glrec::Call& c) { return c.name == "BindTexture"; });
    ASSERT_NE(bind, upload) << "no bind before the upload";
    EXPECT_EQ(bind->args[1], 1064.0);
}

TEST_F(RenderTextPixels, ALineFromItsKeptStripsLooksAsWhenItWasLaidOut) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    const std::string wide = TextOfWidth(300);
    r->SetTextColorRGBA(255, 255, 255, 255);
    ClearTo(0, 0, 0.5f);
    r->RenderText(100, 40, wide.c_str(), 200, 0, 3, nullptr);
    const std::vector<uint8_t> laidOut = ReadFrame();
    ExpectDrawn(laidOut, 100, 40, 50, 200, Extent("0").cy, "laid out");
    // Another text goes through the strip buffer and the bitmap between the two draws.
    r->RenderText(10, 200, "something else in between", 0, 0, 0, nullptr);
    ClearTo(0, 0, 0.5f);
    r->RenderText(100, 40, wide.c_str(), 200, 0, 3, nullptr);
    const std::vector<uint8_t> kept = ReadFrame();
    EXPECT_TRUE(kept == laidOut);
}
