// The popup box: its refusals, its height, the result its closing reports, its keys, a callback that
// keeps it open, the deadline, and its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "fakes/fake_calls.h"
#include "platform/gl_api.h"
#include "support/gl_recorder.h"
#include "support/text_recorder.h"
#include "ui/login/ui_manager.h"
#include "ui/login/ui_popup.h"

namespace {

// Checks the popup through what its callback is told, the calls logged by the fakes, and the
// recorded drawing. The tests open a popup over a shared block of text rows, then close it by
// call, key or deadline and compare the reported results. The drawing tests add GL and text
// recorders and work out the expected positions from the popup's own height. Since one open popup
// blocks the next, the loops close or hide it between cases.
std::vector<int> s_results;
int s_keepOpen = 0;  // what the callback answers: 0 keeps the popup open
int Callback(int result) {
    s_results.push_back(result);
    // The answer is the reverse of the variable: s_keepOpen = 1 returns 0 and the popup stays,
    // s_keepOpen = 0 returns 1 and it may close.
    return s_keepOpen ? 0 : 1;
}

class Popup : public ::testing::Test {
protected:
    // Both variables live at file scope and outlast a fixture, so results of one test would
    // otherwise show up in the next.
    void SetUp() override {
        s_results.clear();
        s_keepOpen = 0;
    }
    // The text is passed as one flat block with a stride of 8, which must equal the row width of
    // m_lines: the third line starts at byte 16.
    uint32_t Open(int flags, int count = 1) { return m_popup.SetPopup(m_lines[0], count, 8, flags, Callback, 0); }
    // Eleven rows, one above the limit, so the refused count of 11 still describes real memory.
    // The empty third row serves the height test.
    char m_lines[11][8] = {"one", "two", "", "four", "5", "6", "7", "8", "9", "10", "11"};
    CUIPopup m_popup;
};

// The log tells the two refusals apart. Too many lines are refused silently even while a popup is
// open, so the count is judged first; an acceptable request during an open popup logs one line.
// Both return 0 and leave the open popup's text, count and flags alone.
TEST_F(Popup, MoreThanTenLinesOrAnOpenPopupIsRefused) {
    EXPECT_EQ(Open(POPUP_ONE_BUTTON, 11), 0u);
    EXPECT_FALSE(m_popup.IsOpen());
    EXPECT_EQ(fakes::Count("AddSystemLogLine"), 0);
    ASSERT_NE(Open(POPUP_TWO_BUTTONS, 2), 0u);
    EXPECT_EQ(Open(POPUP_ONE_BUTTON, 11), 0u);  // silently, the open one as it was
    EXPECT_EQ(fakes::Count("AddSystemLogLine"), 0);
    EXPECT_EQ(Open(POPUP_ONE_BUTTON, 1), 0u);
    EXPECT_EQ(fakes::Calls(), (std::vector<std::string>{"AddSystemLogLine SetPopup kind 3"}));
    EXPECT_EQ(m_popup.GetLineCount(), 2);
    EXPECT_EQ(m_popup.GetFlags(), POPUP_TWO_BUTTONS);
    EXPECT_STREQ(m_popup.GetLine(1), "two");
}

TEST_F(Popup, ItsHeightAddsTheLinesTheButtonRowTheGaugeAndTheInputLine) {
    // No font is measured here: each non-empty line adds its 2 units of spacing alone.
    const struct {
        // The fixed part is 43, so one line gives 2 + 43 = 45. A button row adds 20 once, however
        // many layout bits are set; the gauge and the input line add 17 each.
        int flags, count, height;
    } cases[] = {{0, 1, 45},
                 {POPUP_ONE_BUTTON, 4, 3 * 2 + 43 + 20},  // the empty third line adds nothing
                 {POPUP_ONE_BUTTON | POPUP_TWO_BUTTONS | POPUP_OTHER_TWO_BUTTONS, 1, 2 + 43 + 20},
                 {POPUP_TIME_LIMIT | POPUP_INPUT_LINE, 1, 2 + 43 + 17 + 17}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        m_popup.Hide();
        ASSERT_NE(Open(c.flags, c.count), 0u);
        EXPECT_EQ(m_popup.GetHeight(), c.height);
        EXPECT_EQ(m_popup.GetWidth(), 213);
        // Index 2 is the empty row when four lines were given and lies past the end when one was;
        // both read as an empty string.
        EXPECT_STREQ(m_popup.GetLine(2), "");
    }
}

TEST_F(Popup, ClosingReportsTheFirstLayoutBitsResultOnceAndForgetsTheCallback) {
    const struct {
        // The layout bits are tried in the order one button, two buttons, other two buttons, and
        // the first one set decides. With none of them the result is 1, time limit or not.
        int flags, result;
    } cases[] = {{POPUP_ONE_BUTTON, 2},
                 {POPUP_ONE_BUTTON | POPUP_TWO_BUTTONS, 2},
                 {POPUP_TWO_BUTTONS | POPUP_OTHER_TWO_BUTTONS, 4},
                 {POPUP_OTHER_TWO_BUTTONS, 16},
                 {POPUP_TIME_LIMIT, 1},
                 {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        s_results.clear();
        ASSERT_NE(Open(c.flags), 0u);
        m_popup.ClosePopup();
        EXPECT_FALSE(m_popup.IsOpen());
        m_popup.ClosePopup();  // closed: nothing is called
        EXPECT_EQ(s_results, (std::vector<int>{c.result}));
    }
}

TEST_F(Popup, EscapeAlwaysAndEnterOnlyWithAnInputLineGiveAResult) {
    const struct {
        int flags, key;
        bool used;
        // Escape gives the result of ClosePopup for the same layout plus 64: 2 becomes 66, 16
        // becomes 80, and 1 without buttons becomes 65. Enter has results of its own and is
        // ignored without an input line.
        int result;
    } cases[] = {{POPUP_ONE_BUTTON, 27, true, 66},
                 {POPUP_TWO_BUTTONS, 27, true, 68},
                 {POPUP_OTHER_TWO_BUTTONS, 27, true, 80},
                 {0, 27, true, 65},
                 {POPUP_OTHER_TWO_BUTTONS, 13, false, 0},
                 {POPUP_OTHER_TWO_BUTTONS | POPUP_INPUT_LINE, 13, true, 8},
                 {POPUP_TWO_BUTTONS | POPUP_INPUT_LINE, 13, true, 2},
                 {POPUP_INPUT_LINE, 13, true, 1},
                 {POPUP_ONE_BUTTON, 32, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " key " << c.key);
        s_results.clear();
        // A case whose key was ignored leaves its popup open, which would refuse the next one.
        // Hiding comes after the clearing, so the exact comparison below also shows that Hide
        // reports no result.
        m_popup.Hide();
        ASSERT_NE(Open(c.flags), 0u);
        EXPECT_EQ(m_popup.PressKey(c.key), c.used);
        EXPECT_EQ(m_popup.IsOpen(), !c.used);
        EXPECT_EQ(s_results, c.used ? std::vector<int>{c.result} : std::vector<int>{});
    }
    m_popup.Hide();
    EXPECT_FALSE(m_popup.PressKey(27));
    EXPECT_FALSE(m_popup.PressKey(13));
}

// Escape twice gives 66 twice: the first answer of 0 must leave the callback in place as well as
// the popup, or the second key would report nothing.
TEST_F(Popup, ACallbackAnsweringZeroKeepsThePopupAndItselfForTheNextKey) {
    ASSERT_NE(Open(POPUP_ONE_BUTTON), 0u);
    s_keepOpen = 1;
    EXPECT_TRUE(m_popup.PressKey(27));
    EXPECT_TRUE(m_popup.IsOpen());
    s_keepOpen = 0;
    EXPECT_TRUE(m_popup.PressKey(27));
    EXPECT_FALSE(m_popup.IsOpen());
    EXPECT_EQ(s_results, (std::vector<int>{66, 66}));
}

TEST_F(Popup, APassedDeadlineReportsTimeUpWithoutAskingTheButtons) {
    // A limit of 0 has run out as soon as the popup opens, so the test needs no control over the
    // clock.
    m_popup.SetTimeLimit(0);
    ASSERT_NE(Open(POPUP_TWO_BUTTONS | POPUP_TIME_LIMIT), 0u);
    EXPECT_TRUE(m_popup.IsTimeUp());
    m_popup.Update();
    EXPECT_FALSE(m_popup.IsOpen());
    // Time up has its own result, 32, rather than the 4 that ClosePopup reports for two buttons.
    EXPECT_EQ(s_results, (std::vector<int>{32}));
    // Without the time-limit bit the deadline means nothing.
    s_results.clear();
    ASSERT_NE(Open(POPUP_TWO_BUTTONS), 0u);
    EXPECT_FALSE(m_popup.IsTimeUp());
    m_popup.Update();
    EXPECT_TRUE(m_popup.IsOpen());
    EXPECT_TRUE(s_results.empty());
}

// Draws over the GL and text recorders in a 640 x 480 window, where interface units are pixels.
class PopupDrawing : public Popup {
protected:
    void SetUp() override {
        Popup::SetUp();
        glrec::Install();
        // The cache is reset once the recorder is in place, and again in TearDown, so that state
        // remembered from one GL table is not taken as set in the other.
        ResetRenderStateCache();
        textrec::Install();
        m_savedW = g_iWindowWidth;
        m_savedH = g_iWindowHeight;
        SetWindowSize(640, 480);
    }
    void TearDown() override {
        CUIRenderText::GetInstance()->Release();
        SetWindowSize(m_savedW, m_savedH);
        ResetRenderStateCache();
        platform::LoadNullGlApi();
        // Update writes this global, so it is cleared for the tests that follow.
        g_bMouseOverInterface = false;
    }
    // The top and bottom of everything drawn since the last clear, in interface units.
    static std::pair<double, double> Span() {
        // GL counts y from the bottom, hence 480 - y. With nothing drawn the start values remain,
        // a top far below the bottom, and the comparisons fail.
        double top = 1e9, bottom = -1e9;
        for (const glrec::Call& v : glrec::Named("Vertex2f")) {
            top = std::min(top, 480 - v.args[1]);
            bottom = std::max(bottom, 480 - v.args[1]);
        }
        return {top, bottom};
    }
    unsigned m_savedW = 0, m_savedH = 0;
};

TEST_F(PopupDrawing, TheFrameBoxCoversItsHeightFromACentredTopNeverAboveForty) {
    const struct {
        // A top of -1 asks for centring around 130 with whole-number halving: 111 gives 130 - 55 =
        // 75, while 200 would give 30 and is held at 40. A given top is used as it stands, even
        // 10.
        int height, top, expectedTop;
    } cases[] = {{111, -1, 75}, {200, -1, 40}, {40, -1, 110}, {111, 10, 10}, {95, -1, 83}};  // 95: a part strip
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.top);
        glrec::Clear();
        int left = 0, top = 0;
        CUIManager::RenderFrameBox(c.height, c.top, &left, &top);
        EXPECT_EQ(left, 214);
        EXPECT_EQ(top, c.expectedTop);
        const auto [drawnTop, drawnBottom] = Span();
        EXPECT_DOUBLE_EQ(drawnTop, c.expectedTop);
        EXPECT_NEAR(drawnBottom, c.expectedTop + c.height, 1e-3);
        EXPECT_EQ(g_iBlendState, 0);
    }
}

TEST_F(PopupDrawing, LinesInputLineGaugeAndButtonsStandDownTheBoxByItsLayout) {
    // No font measures here: each line adds 2 to the height and is centred on 320.
    const struct {
        int flags;
        int buttons[2];   // the layout's buttons, -1 none
        int buttonX[2];
        int inputLineY;   // where the input line's text stands, -1 none
    } cases[] = {{POPUP_ONE_BUTTON, {0, -1}, {295, 0}, -1},
                 {POPUP_TWO_BUTTONS, {0, 1}, {260, 330}, -1},
                 {POPUP_OTHER_TWO_BUTTONS | POPUP_INPUT_LINE, {2, 3}, {260, 330}, 0},
                 {POPUP_ONE_BUTTON | POPUP_TIME_LIMIT, {0, -1}, {295, 0}, -1},
                 {0, {-1, -1}, {0, 0}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        m_popup.Hide();
        // Positions of -1 mark the buttons as untouched, so the check at the end also proves that
        // Render places only those of the current layout.
        for (int b = 0; b < 4; ++b) m_popup.GetButton(b).SetPosition(-1, -1);
        m_popup.SetInputLine(120, 20, 0);
        ASSERT_NE(Open(c.flags, 2), 0u);
        // For one button and two lines the height is 4 + 43 + 20 = 67, so the top is 130 - 33 =
        // 97, the lines stand at 117 and 132 and the button at 97 + 50 + 9 = 156.
        const int top = std::max(130 - m_popup.GetHeight() / 2, 40);
        // The fake's calls add up over the cases, so each case compares with the count taken just
        // before its own Render.
        const int inputLines = fakes::Count("RenderChatInputLine");
        textrec::Texts().clear();
        m_popup.Render();
        std::vector<std::string> lines;
        for (const textrec::Text& t : textrec::Texts())
            if (t.text == "one" || t.text == "two") {
                lines.push_back(t.text);
                EXPECT_EQ(t.x, 320);
                EXPECT_EQ(t.y, top + 20 + 15 * static_cast<int>(lines.size() - 1));
            }
        EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
        int y = top + 20 + 2 * 15;
        if (c.flags & POPUP_INPUT_LINE) {
            // The input line takes 7 + 10 = 17 in all, the same as the gauge and as its share of
            // the height.
            y += 7;
            EXPECT_EQ(fakes::Count("RenderChatInputLine"), inputLines + 1);
            EXPECT_EQ(fakes::Calls().back(), "RenderChatInputLine 265 " + std::to_string(y - 2) + " 0");
            y += 10;
        } else {
            EXPECT_EQ(fakes::Count("RenderChatInputLine"), inputLines);
        }
        if (c.flags & POPUP_TIME_LIMIT) y += 17;
        y += 9;
        for (int b = 0; b < 4; ++b) {
            // Turns the button number into its column in buttonX; the -1 entries match no b, so
            // such a button must still be at -1.
            const int slot = b == c.buttons[0] ? 0 : b == c.buttons[1] ? 1 : -1;
            SCOPED_TRACE(b);
            EXPECT_EQ(m_popup.GetButton(b).GetX(), slot < 0 ? -1 : c.buttonX[slot]);
            EXPECT_EQ(m_popup.GetButton(b).GetY(), slot < 0 ? -1 : y);
        }
    }
    m_popup.Hide();
    textrec::Texts().clear();
    m_popup.Render();
    EXPECT_TRUE(textrec::Texts().empty()) << "a closed popup draws nothing";
}

TEST_F(PopupDrawing, TheMouseOverTheCentredBoxIsOverTheInterfaceWhateverThePlacement) {
    ASSERT_NE(m_popup.SetPopup(m_lines[0], 1, 8, POPUP_ONE_BUTTON, Callback, 10), 0u);
    // 130 - 65 / 2 = 98 is the centred top, although the popup was opened with a placement of 10.
    // The point (320, 20) checks that the placement does not move the tested area.
    const int h = m_popup.GetHeight();  // 65: the box spans x 214..426 and y 98..162
    ASSERT_EQ(h, 65);
    const struct {
        int x, y;
        bool over;
    } cases[] = {{320, 130, true}, {214, 98, true}, {426, 162, true}, {427, 130, false}, {320, 97, false}, {320, 20, false}};
    const int savedX = g_iMouseX, savedY = g_iMouseY;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Cleared before each Update, so a hit from the previous case cannot pass for one of this
        // case.
        g_bMouseOverInterface = false;
        g_iMouseX = c.x, g_iMouseY = c.y;
        m_popup.Update();
        EXPECT_EQ(g_bMouseOverInterface, c.over);
    }
    g_iMouseX = savedX, g_iMouseY = savedY;
}

TEST_F(Popup, HidingAnInputPopupGivesTheFirstChatLineBackItsTenCharacters) {
    for (int flags : {POPUP_ONE_BUTTON, POPUP_ONE_BUTTON | POPUP_INPUT_LINE}) {
        SCOPED_TRACE(flags);
        // The count runs on over both flag sets, so only the difference is checked: one reset with
        // an input line, none without, and a second Hide adds nothing.
        const int before = fakes::Count("ResetFirstChatInputLine 10");
        ASSERT_NE(Open(flags), 0u);
        m_popup.Hide();
        EXPECT_EQ(fakes::Count("ResetFirstChatInputLine 10") - before, flags & POPUP_INPUT_LINE ? 1 : 0);
        m_popup.Hide();  // closed already: nothing more
        EXPECT_EQ(fakes::Count("ResetFirstChatInputLine 10") - before, flags & POPUP_INPUT_LINE ? 1 : 0);
    }
}

}  // namespace
