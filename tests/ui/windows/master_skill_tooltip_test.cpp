// The master skill tree's tooltip wrapper: texts wrapped at "#" and at the pixel width of a real font.
#include <gtest/gtest.h>

#include <string>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/items/tooltip_lines.h"
#include "data/upcalls.h"
#include "platform/fonts.h"
#include "ui/classic/ui_render_text.h"

namespace {

const char kLongText[] =
    "An old scroll that tells of the seven towers beyond the eastern sea and of those who guarded them#"
    "Read it twice";

class MasterSkillTooltip : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedFont = g_hFontNormal;
        g_hFontNormal = platform::CreateFont("Gulim", 14, false);
        ASSERT_NE(g_hFontNormal, nullptr);
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        ClearTooltipLines();
    }
    void TearDown() override {
        ClearTooltipLines();
        CUIRenderText::GetInstance()->Release();
        if (g_hFontNormal) platform::DeleteFont(g_hFontNormal);
        g_hFontNormal = m_SavedFont;
    }
    platform::Font* m_SavedFont = nullptr;
    CLanguageHelper m_Language{"Eng"};  // texts are measured (and wrapped) through it
};

TEST_F(MasterSkillTooltip, LongLinesWrapAtTwoHundredUnitsAndPercentSignsStay) {
    // Measured in a real font, as the text renderer measures.
    const int end = AddTooltipLines(kLongText, 1, 2, 0, 1, false);
    // Each piece begins with a blank, and its lines together give the piece back, each no wider than
    // 200 units.
    const std::string text = kLongText;
    const std::string first = " " + text.substr(0, text.find('#')), second = " " + text.substr(text.find('#') + 1);
    std::string joined;
    int i = 2;
    for (; i < end && joined.size() < first.size(); ++i) {
        joined += g_TooltipText[i];
        EXPECT_EQ(g_TooltipColor[i], 0);
        EXPECT_EQ(g_TooltipBold[i], 1);
        // What shows of the line: the blank a line breaks after is not seen.
        std::string shown = g_TooltipText[i];
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        platform::TextSize size{0, 0};
        GetLanguageHelper()->GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), shown.c_str(), 0, &size);
        EXPECT_LT(size.cx, static_cast<int>(200 * g_fScreenRateX - 5)) << g_TooltipText[i];
    }
    EXPECT_GT(i, 3) << "the first piece fits no line of 200 units";
    EXPECT_EQ(joined, first);
    ASSERT_LT(i, end);
    EXPECT_EQ(g_TooltipText[i], second);
    EXPECT_EQ(end, i + 1);
    // A text shown as it stands keeps its percent sign; without, "%%" shows as one.
    EXPECT_EQ(AddTooltipLines("Worth 25%", 1, end, 1, 1, true), end + 1);
    EXPECT_STREQ(g_TooltipText[end], " Worth 25%");
    EXPECT_EQ(AddTooltipLines("Worth 25%%", 1, end + 1, 1, 1, false), end + 2);
    EXPECT_STREQ(g_TooltipText[end + 1], " Worth 25%");
}

}  // namespace
