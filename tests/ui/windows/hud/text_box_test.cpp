// The embedded text area: its rows from the measured font, paragraph wrapping, scrolling and drawing.
#include <gtest/gtest.h>

#include <string>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "items/tooltip_box.h"
#include "platform/fonts.h"
#include "support/text_recorder.h"
#include "ui/classic/ui_render_text.h"
#include "ui/windows/hud/text_box.h"

namespace {

// The '#' ends a paragraph. The first paragraph is long enough to need several rows at 120 units,
// while the second fits on one, so the last row is known exactly.
const char kStory[] =
    "The ferryman counts the lanterns on the far bank every night and never the same number twice#"
    "Ask him why";

// Each test runs with its own font in g_hFontNormal, because row heights and wrapping depend on
// what that font measures; the earlier font returns afterwards.
class TextBox : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedFont = g_hFontNormal;
        g_hFontNormal = platform::CreateFont("Gulim", 14, false);
        ASSERT_NE(g_hFontNormal, nullptr);
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
    }
    void TearDown() override {
        // The renderer is released while the font still exists. TearDown also runs after a failed
        // SetUp, hence the null check before the font is deleted.
        CUIRenderText::GetInstance()->Release();
        textrec::Texts().clear();
        if (g_hFontNormal) platform::DeleteFont(g_hFontNormal);
        g_hFontNormal = m_SavedFont;
    }
    platform::Font* m_SavedFont = nullptr;
    // As a member it is built before SetUp and outlives TearDown, so it covers the whole test.
    CLanguageHelper m_Language{"Eng"};
};

TEST_F(TextBox, RowsComeFromTheHeightAndTheMeasuredLine) {
    const int line = GetTooltipLineHeight();
    ASSERT_GT(line, 0);
    VORN3B::CNewUITextBox box;
    ASSERT_TRUE(box.Create(10, 20, 120, 60));
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(box.GetLineStep(), line + 2);
    // Whole rows only: with a line of 14 the step is 16, and a height of 60 gives 3 rows with 12
    // units left over.
    EXPECT_EQ(box.GetVisibleLines(), 60 / (line + 2));
    // Before it is placed a row takes one unit.
    VORN3B::CNewUITextBox unplaced;
    EXPECT_EQ(unplaced.GetLineStep(), 1);
}

TEST_F(TextBox, ParagraphsWrapToTheWidthEachBehindABlank) {
    VORN3B::CNewUITextBox box;
    box.Create(0, 0, 120, 200);
    box.AddText("north#south");
    ASSERT_EQ(box.GetLineCount(), 2);
    EXPECT_STREQ(box.GetLineText(0), " north");
    EXPECT_STREQ(box.GetLineText(1), " south");
    // An index just outside either end yields an empty string, not null.
    for (int outside : {-1, 2}) EXPECT_STREQ(box.GetLineText(outside), "");
    EXPECT_EQ(box.GetMaxScroll(), 0) << "fewer lines than rows";

    box.ClearText();
    box.AddText(kStory);
    const std::string story = kStory;
    const std::string first = " " + story.substr(0, story.find('#'));
    EXPECT_GT(box.GetLineCount(), 2) << "the long paragraph fits no single row of 120 units";
    // Joining the rows restores each paragraph in full: wrapping loses no character, only a
    // paragraph's first row gains a blank, and the '#' itself is dropped.
    EXPECT_EQ(box.GetFullText(), first + " Ask him why");
    EXPECT_STREQ(box.GetLineText(box.GetLineCount() - 1), " Ask him why");

    // A short text after the long one keeps nothing of it.
    box.ClearText();
    box.AddText("east");
    ASSERT_EQ(box.GetLineCount(), 1);
    EXPECT_EQ(box.GetFullText(), " east");
}

TEST_F(TextBox, TheScrollPositionPicksTheRowsDrawnAndTheRangeEndsAtTheLastFullPage) {
    const int step = GetTooltipLineHeight() + 2;
    VORN3B::CNewUITextBox box;
    box.Create(30, 40, 120, step * 2);  // two rows
    box.AddText(kStory);
    const int lines = box.GetLineCount();
    ASSERT_GT(lines, 2);
    EXPECT_EQ(box.GetMaxScroll(), lines - 2);

    box.SetScrollPos(1);
    // The recorder has to be in place before Render, or the two draws would go uncounted.
    textrec::Install();
    box.Render();
    ASSERT_EQ(textrec::Texts().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const textrec::Text& t = textrec::Texts()[static_cast<size_t>(i)];
        EXPECT_EQ(t.text, box.GetLineText(1 + i));
        EXPECT_EQ(t.x, 30);
        EXPECT_EQ(t.y, 40 + i * step);
        EXPECT_EQ(t.boxWidth, 120);
        EXPECT_EQ(t.alignment, 1);
        EXPECT_EQ(t.colour, textrec::Rgba(255, 255, 255, 255));
        EXPECT_EQ(t.font, g_hFontNormal);
    }
    // Scrolled to the end, the rows past the last line draw nothing.
    textrec::Texts().clear();
    box.SetScrollPos(lines - 1);
    box.Render();
    ASSERT_EQ(textrec::Texts().size(), 1u);
    EXPECT_EQ(textrec::Texts()[0].text, box.GetLineText(lines - 1));
}

}  // namespace
