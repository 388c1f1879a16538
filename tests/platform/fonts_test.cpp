// Font lookup with a Korean-capable fallback, monochrome glyphs, and headless message boxes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/message_window.h"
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

// Ends the fresh process of a case: 0 when every check held, else 1 with what failed said.
[[noreturn]] void ExitWith(const std::string& failure) {
    if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
    std::exit(failure.empty() ? 0 : 1);
}

// No window system to show a box on: SDL's video on its dummy driver, and no display. Video can be had
// on the dummy driver only where nothing started it before (a window test leaves it up on the display
// for the rest of the process, as the client does), so each case runs in a fresh process of its own.
class UnseenBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"VASK_HEADLESS", "DISPLAY", "SDL_VIDEODRIVER"}) {
            const char* v = std::getenv(name);
            m_Saved.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
        }
        unsetenv("VASK_HEADLESS");
        unsetenv("DISPLAY");
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : m_Saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

// With video up but no window system to show a box on, the text is still said.
void SayABoxThatCannotBeShown() {
    // On any driver but the dummy one the box would open a window and wait for a click.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ExitWith(std::string("no video: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "dummy")
        ExitWith(std::string("video is not on the dummy driver but on ") + (driver ? driver : "none"));
    test_support::SaidBoxes said;
    said.Start();
    const int answer = platform::ShowMessageBox("Data missing", "Vask Online", platform::MB_OK | platform::MB_ICONERROR);
    const std::vector<std::string> texts = said.Texts();
    said.Stop();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (answer != platform::ID_OK) ExitWith("answered " + std::to_string(answer));
    if (texts != std::vector<std::string>{"Data missing"}) ExitWith("the text was not said once");
    ExitWith("");
}

TEST_F(UnseenBoxTest, ABoxThatCannotBeShownIsStillSaid) {
    EXPECT_EXIT(SayABoxThatCannotBeShown(), ::testing::ExitedWithCode(0), "");
}

// The box's own window, refused on a driver without a screen, leaves no video up that it started: a
// later start would find the dummy driver still counted up.
void RefuseAnOwnWindowBoxOnTheDummyDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) ExitWith("video was up before the box");
    const platform::BoxButton ok = {platform::ID_OK, "OK"};
    int answer = -1;
    if (platform::ShowMessageInOwnWindow("Vask Online", "Data missing", &ok, 1, &answer))
        ExitWith("a box was shown on the dummy driver");
    if (answer != -1) ExitWith("the answer was written");
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) ExitWith("video was left up");
    ExitWith("");
}

TEST_F(UnseenBoxTest, AnOwnWindowBoxLeavesNoVideoUp) {
    EXPECT_EXIT(RefuseAnOwnWindowBoxOnTheDummyDriver(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
