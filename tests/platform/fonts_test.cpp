// Font lookup with a Korean-capable fallback, monochrome glyphs, and headless message boxes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <stdlib.h>

#include <algorithm>
#include <string>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "support/said_boxes.h"

namespace {

int InkCount(const platform::GlyphBitmap& g) { return static_cast<int>(std::count(g.ink.begin(), g.ink.end(), 1)); }

TEST(Fonts, GulimFallsBackToAFaceWithHangulAndRendersBinaryInk) {
    platform::Font* normal = platform::CreateFont("Gulim", 12, false);
    platform::Font* bold = platform::CreateFont("Gulim", 12, true);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_FALSE(platform::FontFilePath(normal).empty());
    EXPECT_EQ(platform::FontPixelHeight(normal), 12);
    EXPECT_TRUE(platform::FontIsBold(bold));
    EXPECT_GT(platform::FontLineHeight(normal), 0);

    EXPECT_TRUE(platform::FontHasGlyph(normal, 0xAC00)) << "no Hangul in " << platform::FontFilePath(normal);
    EXPECT_TRUE(platform::FontHasGlyph(normal, 0xD7A3));
    platform::GlyphBitmap hangul, hangulBold, letter;
    ASSERT_TRUE(platform::RenderGlyph(normal, 0xAC00, &hangul));  // the first Hangul syllable
    ASSERT_TRUE(platform::RenderGlyph(bold, 0xAC00, &hangulBold));
    ASSERT_TRUE(platform::RenderGlyph(normal, 'A', &letter));
    EXPECT_GT(InkCount(hangul), 0);
    EXPECT_GT(InkCount(hangulBold), InkCount(hangul));
    EXPECT_GT(InkCount(letter), 0);
    EXPECT_EQ(hangul.ink.size(), static_cast<size_t>(hangul.width * hangul.height));
    for (char c : hangul.ink) EXPECT_TRUE(c == 0 || c == 1);
    EXPECT_GT(hangul.advance, 0);

    platform::DeleteFont(normal);
    platform::DeleteFont(bold);
    EXPECT_EQ(platform::CreateFont("Gulim", 0, false), nullptr);
}


// The glyph kept with the font is the rendered one, and a second ask returns the same glyph.
TEST(Fonts, CachedGlyphMatchesTheRenderedOneAndIsKept) {
    platform::Font* font = platform::CreateFont("Gulim", 14, false);
    ASSERT_NE(font, nullptr);
    for (uint32_t c : {0x41u, 0xAC00u, 0x20u}) {
        platform::GlyphBitmap fresh;
        ASSERT_TRUE(platform::RenderGlyph(font, c, &fresh));
        const platform::GlyphBitmap* kept = platform::CachedGlyph(font, c);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->ink, fresh.ink) << c;
        EXPECT_EQ(kept->advance, fresh.advance) << c;
        EXPECT_EQ(platform::CachedGlyph(font, c), kept) << c;
    }
    EXPECT_EQ(platform::CachedGlyph(nullptr, 0x41), nullptr);

    // Resized in place, the font draws its glyphs anew at the new height.
    const int smallHeight = platform::CachedGlyph(font, 0x41)->height;
    ASSERT_TRUE(platform::SetFontPixelHeight(font, 28));
    EXPECT_EQ(platform::FontPixelHeight(font), 28);
    platform::GlyphBitmap large;
    ASSERT_TRUE(platform::RenderGlyph(font, 0x41, &large));
    EXPECT_GT(large.height, smallHeight);
    EXPECT_EQ(platform::CachedGlyph(font, 0x41)->ink, large.ink);
    EXPECT_FALSE(platform::SetFontPixelHeight(font, 0));
    EXPECT_EQ(platform::FontPixelHeight(font), 28);
    platform::DeleteFont(font);
}

TEST(MessageBox, HeadlessSaysTheTextAndAnswersTheDefault) {
    setenv("VASK_HEADLESS", "1", 1);
    test_support::SaidBoxes said;
    said.Start();
    EXPECT_EQ(platform::ShowMessageBox("Close Game?", "Vask Online", platform::MB_OKCANCEL), platform::ID_OK);
    EXPECT_EQ(platform::ShowMessageBox("Sure?", "Q", platform::MB_YESNO), platform::ID_YES);
    EXPECT_EQ(platform::ShowMessageBox(nullptr, nullptr, platform::MB_OK | platform::MB_ICONWARNING), platform::ID_OK);
    EXPECT_EQ(said.Texts(), (std::vector<std::string>{"Close Game?", "Sure?", ""}));
}

// With video up but no window system to show a box on, the text is still said.
TEST(MessageBox, ABoxThatCannotBeShownIsStillSaid) {
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("VASK_HEADLESS");
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    test_support::SaidBoxes said;
    said.Start();
    const int answer = platform::ShowMessageBox("Data missing", "Vask Online", platform::MB_OK | platform::MB_ICONERROR);
    const std::vector<std::string> texts = said.Texts();
    said.Stop();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    setenv("VASK_HEADLESS", "1", 1);
    EXPECT_EQ(answer, platform::ID_OK);
    EXPECT_EQ(texts, std::vector<std::string>{"Data missing"});
}

}  // namespace
