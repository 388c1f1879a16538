// The notice lines of the common interface pass: one boxed, centred text per filled line, and the
// blink counter of server notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "hero/chat/notices.h"
#include "platform/fonts.h"
#include "support/gl_recorder.h"
#include "ui/classic/ui_render_text.h"

namespace {

// Counts notice boxes by their trace in the recorded GL calls: a Color4ub of (0, 0, 0, 128) stands
// for one box. The blink counter must advance by exactly one per render, even when the list is
// empty.
TEST(NoticeLines, EachFilledLineIsDrawnInItsBoxAndTheBlinkAdvances) {
    glrec::Install();
    platform::Font* savedBold = g_hFontBold;
    g_hFontBold = platform::CreateFont("Gulim", 12, true);
    ASSERT_NE(g_hFontBold, nullptr);
    CLanguageHelper helper("Eng");
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));

    // The last case adds three lines but expects two boxes: the empty middle line is added like
    // the others, yet gets no box.
    const struct {
        std::vector<std::string> lines;
        int boxes;
    } cases[] = {{{}, 0}, {{"gate opens"}, 1}, {{"one", "", "two"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        ClearNoticeLines();
        for (const std::string& line : c.lines) AddNoticeLine(line.c_str(), 1);
        // The counter runs on from case to case, so the check compares with the value read just
        // before rendering, not with a fixed number.
        const int frame = g_iNoticeBlinkFrame;
        // Emptied right before rendering; otherwise the boxes of the previous case would be
        // counted again.
        glrec::Calls().clear();
        RenderNoticeLines();
        int boxes = 0;
        for (const glrec::Call& call : glrec::Calls())
            if (call.name == "Color4ub" && call.args == std::vector<double>{0, 0, 0, 128}) ++boxes;
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(g_iNoticeBlinkFrame, frame + 1);
    }
    // The box does not stay on for the texts drawn after the notices.
    EXPECT_EQ(CUIRenderText::GetInstance()->GetBgColor(), 0u);
    ClearNoticeLines();
    CUIRenderText::GetInstance()->Release();
    platform::DeleteFont(g_hFontBold);
    g_hFontBold = savedBold;
    platform::LoadNullGlApi();
}

// Gives the list tests a bold font, a working text renderer and an empty list, and puts the shared
// font, count and timer back afterwards.
class NoticeList : public ::testing::Test {
protected:
    void SetUp() override {
        savedBold = g_hFontBold;
        g_hFontBold = platform::CreateFont("Gulim", 12, true);
        ASSERT_NE(g_hFontBold, nullptr);
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        savedCount = g_iNoticeLineCount;
        savedTimer = g_iNoticeTimer;
        ClearNoticeLines();
        // Clearing the list does not send the next notice back to the top, so the count is zeroed
        // by hand. Without this, a first notice could land below slot 0.
        g_iNoticeLineCount = 0;
    }
    void TearDown() override {
        ClearNoticeLines();
        g_iNoticeLineCount = savedCount;
        g_iNoticeTimer = savedTimer;
        CUIRenderText::GetInstance()->Release();
        platform::DeleteFont(g_hFontBold);
        g_hFontBold = savedBold;
    }
    // Copies the empty slots too, so a comparison checks where a notice stands as well as its
    // text.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const NoticeLine& line : g_NoticeLines) texts.emplace_back(line.text);
        return texts;
    }
    CLanguageHelper helper{"Eng"};
    platform::Font* savedBold = nullptr;
    int savedCount = 0, savedTimer = 0;
};

TEST_F(NoticeList, LinesFillDownwardAndASeventhPushesOutTheFirst) {
    for (const char* t : {"n1", "n2", "n3"}) AddNoticeLine(t, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"n1", "n2", "n3", "", "", ""}));
    EXPECT_EQ(g_iNoticeLineCount, 3);
    // n4 to n6 fill slots 3 to 5. n7 finds the list full, so the others move up one slot, n1 drops
    // out and the count stays at 6.
    for (const char* t : {"n4", "n5", "n6", "n7"}) AddNoticeLine(t, 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"n2", "n3", "n4", "n5", "n6", "n7"}));
    EXPECT_EQ(g_iNoticeLineCount, 6);
    EXPECT_EQ(g_NoticeLines[5].type, 1);
    // Cleared with a full list, the next notice shows on the bottom line.
    ClearNoticeLines();
    AddNoticeLine("after", 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "", "", "", "after"}));
    EXPECT_EQ(g_NoticeLines[5].type, 0);
}

TEST_F(NoticeList, QuietTicksPushEmptyLinesThatScrollTheNoticesAway) {
    AddNoticeLine("old", 1);
    for (int tick = 0; tick < NOTICE_CLEAR_TICKS; ++tick) UpdateNoticeTimer();
    EXPECT_EQ(g_iNoticeLineCount, 1);  // 300 quiet ticks are not enough
    UpdateNoticeTimer();
    EXPECT_EQ(g_iNoticeLineCount, 2);
    // The push comes on tick 301 and leaves the timer at its full value again, so the next empty
    // line needs another 301 ticks.
    EXPECT_EQ(g_iNoticeTimer, NOTICE_CLEAR_TICKS);
    // "old" stands in slot 0 and the count is already 2. Four more pushes raise it to 6, and the
    // fifth shifts the full list and drops "old".
    for (int push = 0; push < 5; ++push)
        for (int tick = 0; tick <= NOTICE_CLEAR_TICKS; ++tick) UpdateNoticeTimer();
    EXPECT_EQ(Texts(), std::vector<std::string>(6, ""));
}

TEST_F(NoticeList, ANoticeAsWideAsTheLimitGoesOnTwoLines) {
    // The longest run of words still narrower than the limit, and the same with one letter more.
    std::string narrow;
    platform::TextSize size{0, 0};
    // A space follows whenever the length leaves 4 on division by 5, giving "abxx xxxx xxxx":
    // words of four letters that offer places to split.
    for (std::string text = "ab";; text += (text.size() % 5 == 4 ? " " : "x")) {
        CUIRenderText::GetInstance()->SetFont(g_hFontBold);
        helper.GetTextExtent(CUIRenderText::GetInstance()->GetFontDC(), text.c_str(), 0, &size);
        if (size.cx >= NOTICE_SPLIT_WIDTH) break;
        narrow = text;
    }
    // More than 20 characters means at least four spaces, so the text is a real run of words.
    ASSERT_GT(narrow.size(), 20u);
    AddNoticeLine(narrow.c_str(), 1);
    EXPECT_EQ(g_iNoticeLineCount, 1);
    EXPECT_EQ(std::string(g_NoticeLines[0].text), narrow);
    // Repeats the loop's rule for the next character, which rebuilds the very text that reached
    // the limit and ended the loop.
    const std::string wide = narrow + (narrow.size() % 5 == 4 ? " " : "x");
    AddNoticeLine(wide.c_str(), 1);
    EXPECT_EQ(g_iNoticeLineCount, 3);
    // Joining both halves must give the whole text back, so the split may not swallow even the
    // space it breaks at.
    EXPECT_EQ(std::string(g_NoticeLines[1].text) + g_NoticeLines[2].text, wide);
    EXPECT_FALSE(std::string(g_NoticeLines[2].text).empty());
}

}  // namespace
