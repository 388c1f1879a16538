// The notice lines of the common interface pass: one boxed, centred text per filled line, and the
// blink counter of server notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "hero/notices.h"
#include "platform/fonts.h"
#include "support/gl_recorder.h"
#include "ui/classic/ui_render_text.h"

namespace {

TEST(NoticeLines, EachFilledLineIsDrawnInItsBoxAndTheBlinkAdvances) {
    glrec::Install();
    platform::Font* savedBold = g_hFontBold;
    g_hFontBold = platform::CreateFont("Gulim", 12, true);
    ASSERT_NE(g_hFontBold, nullptr);
    CLanguageHelper helper("Eng");
    ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));

    const struct {
        std::vector<std::string> lines;
        int boxes;
    } cases[] = {{{}, 0}, {{"gate opens"}, 1}, {{"one", "", "two"}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes);
        ClearNoticeLines();
        for (const std::string& line : c.lines) AddNoticeLine(line.c_str(), 1);
        const int frame = g_iNoticeBlinkFrame;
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

}  // namespace
