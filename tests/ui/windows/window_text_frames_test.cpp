// The texts of the guild creation window and the option window, in the sample's texts and the client's
// fonts at its window sizes: each stands inside its frame and clear of the buttons, boxes and wells
// drawn beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "data/text_table.h"
#include "platform/fonts.h"
#include "platform/text_dc.h"
#include "support/text_recorder.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/windows/social/guild_make_window.h"
#include "ui/windows/hud_fixture.h"
#include "ui/windows/hud/option_window.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// A text as drawn, in interface units.
struct Placed {
    int left, top, right, bottom;
};

class WindowTextFrames : public hud_test::HudTest {
protected:
    void SetUp() override {
        hud_test::HudTest::SetUp();
        if (HasFatalFailure()) return;
        // The sample's texts, as the client reads them (the captions windows take at their making too).
        ASSERT_TRUE(g_TextTable.Load(VASK_BINARY_DIR "/run/Data/Local/Text.bmd", TEXT_COUNTRY_MASK_STARTUP));
        m_SavedW = g_iWindowWidth;
        m_SavedH = g_iWindowHeight;
        m_pDC = platform::CreateTextDC();
        ASSERT_NE(m_pDC, nullptr);
    }
    void TearDown() override {
        VORN3B::CNewUIMessageBoxMng::GetInstance()->DeleteAllMsgBoxes();
        if (m_pDC) platform::DeleteTextDC(m_pDC);
        SetWindowSize(m_SavedW, m_SavedH);
        platform::SetFontPixelHeight(g_hFontNormal, 12);
        platform::SetFontPixelHeight(g_hFontBold, 12);
        ASSERT_TRUE(CUIRenderText::GetInstance()->Create(nullptr));
        hud_test::HudTest::TearDown();
    }
    // The client's window size and the fonts it makes for it.
    static void UseWindowSize(unsigned width) {
        SetWindowSize(width, width * 3 / 4);
        const int pixels = FontBaseSizeForWidth(width) - 1;
        ASSERT_TRUE(platform::SetFontPixelHeight(g_hFontNormal, pixels));
        ASSERT_TRUE(platform::SetFontPixelHeight(g_hFontBold, pixels));
    }
    // What the drawing wrote.
    static std::vector<textrec::Text> Drawn(void (*draw)()) {
        textrec::Install();
        draw();
        CUIRenderText::GetInstance()->Release();
        return textrec::Texts();
    }
    // The text as it shows, placed by its alignment and measured in its font, in interface units.
    Placed Measured(const textrec::Text& t) const {
        platform::SelectTextFont(m_pDC, t.font);
        platform::TextSize size{0, 0};
        GetLanguageHelper()->GetTextExtent(m_pDC, t.text.c_str(), 0, &size);
        const int w = static_cast<int>(size.cx / g_fScreenRateX + 0.5f);
        const int h = static_cast<int>(size.cy / g_fScreenRateY + 0.5f);
        const int left = t.alignment == 3 && t.boxWidth > 0 ? t.x + (t.boxWidth - w) / 2 : t.x;
        return {left, t.y, left + w, t.y + h};
    }
    // Each of the texts is drawn inside the frame and clear of every box beside it.
    void ExpectInside(const std::vector<textrec::Text>& drawn, const std::vector<std::string>& texts, Rect frame,
                      const std::vector<Rect>& beside) const {
        for (const std::string& text : texts) {
            SCOPED_TRACE("\"" + text + "\"");
            const textrec::Text* found = nullptr;
            for (const textrec::Text& d : drawn)
                if (d.text == text) found = &d;
            ASSERT_NE(found, nullptr) << "not drawn";
            const Placed p = Measured(*found);
            EXPECT_GE(p.left, frame.x) << "runs past the frame's left";
            EXPECT_LE(p.right, frame.x + frame.w) << "runs past the frame's right";
            EXPECT_GE(p.top, frame.y);
            EXPECT_LE(p.bottom, frame.y + frame.h);
            // A line's height holds its leading under the letters: a box may cover a quarter of it.
            for (const Rect& r : beside) {
                const int rows = std::min(p.bottom, r.y + r.h) - std::max(p.top, r.y);
                EXPECT_FALSE(p.left < r.x + r.w && r.x < p.right && rows * 4 > p.bottom - p.top)
                    << "under the box at " << r.x << "," << r.y;
            }
        }
    }
    // The table's texts of those numbers.
    static std::vector<std::string> Texts(std::initializer_list<int> numbers) {
        std::vector<std::string> texts;
        for (int number : numbers) texts.push_back(g_TextTable.GetText(number));
        return texts;
    }
    unsigned m_SavedW = 640, m_SavedH = 480;
    platform::TextDC* m_pDC = nullptr;
};

// The first window sizes of the client's resolution list.
constexpr unsigned kWindowWidths[] = {800, 1024, 1152};
// Inside a window's side pieces.
constexpr int kSide = 21;

void RenderGuildMake() { CNewUISystem::GetInstance()->GetNewUIGuildMakeWindow()->Render(); }

TEST_F(WindowTextFrames, TheGuildCreationTextsStandInsideTheFrameAndBesideTheNameWell) {
    CNewUIGuildMakeWindow* make = CNewUISystem::GetInstance()->GetNewUIGuildMakeWindow();
    ASSERT_NE(make, nullptr);
    const int x = make->GetX(), y = make->GetY();
    const Rect inside{x + kSide, y, 190 - 2 * kSide, 429};
    for (unsigned width : kWindowWidths) {
        SCOPED_TRACE(width);
        UseWindowSize(width);
        make->SetStep(0);
        ExpectInside(Drawn(RenderGuildMake), Texts({180, 181}), inside, {{x + 41, y + 100, 108, 29}});
        make->SetStep(1);
        ExpectInside(Drawn(RenderGuildMake), Texts({182, 183, 184}), {x + 10, y, 170, 429},
                     {{x + 45, y + 60, 108, 23}, {x + 16, y + 231, 23, 23}});
    }
    make->SetStep(0);
}

TEST_F(WindowTextFrames, TheOptionLabelsEndBeforeTheirCheckBoxesAndTheFrame) {
    CNewUIOptionWindow* options = GetNewUIOptionWindow();
    ASSERT_NE(options, nullptr);
    CNewUISystem::GetInstance()->Show(35);
    const int x = options->GetX(), y = options->GetY();
    const std::vector<Rect> boxes = {{x + 150, y + 43, 15, 15}, {x + 150, y + 65, 15, 15}, {x + 150, y + 127, 15, 15},
                                     {x + 33, y + 104, 124, 16}, {x + 25, y + 168, 141, 29}};
    for (unsigned width : kWindowWidths) {
        SCOPED_TRACE(width);
        UseWindowSize(width);
        const std::vector<textrec::Text> drawn = Drawn([] { GetNewUIOptionWindow()->Render(); });
        ExpectInside(drawn, Texts({386, 387, 389, 919, 1840}), {x + kSide, y, 190 - 2 * kSide, 269}, boxes);
        // The size in use inside the resolution box, clear of its list button.
        ExpectInside(drawn, {std::to_string(width) + "x" + std::to_string(width * 3 / 4)}, {x + 88, y + 207, 68, 21},
                     {{x + 140, y + 209, 15, 13}});
        std::vector<std::string> sizes;
        for (int i = 0; i < RESOLUTION_COUNT; ++i) {
            unsigned w = 0, h = 0;
            ResolutionSize(i, &w, &h);
            sizes.push_back(std::to_string(w) + "x" + std::to_string(h));
        }
        Click(options, x + 145, y + 214);  // the list button
        ASSERT_TRUE(options->IsResolutionListOpen());
        const std::vector<textrec::Text> listed = Drawn([] { GetNewUIOptionWindow()->Render(); });
        Click(options, x + 145, y + 214);
        // The list's labels inside the dark of its table frame.
        ExpectInside(listed, sizes, {x + 193, y, 63, 272}, {});
    }
    CNewUISystem::GetInstance()->Hide(35);
}

}  // namespace
