// The popup box: its refusals, its height, the result its closing reports, its keys, a callback that
// keeps it open, and the deadline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_calls.h"
#include "ui/login/ui_popup.h"

namespace {

std::vector<int> s_results;
int s_keepOpen = 0;  // what the callback answers: 0 keeps the popup open
int Callback(int result) {
    s_results.push_back(result);
    return s_keepOpen ? 0 : 1;
}

class Popup : public ::testing::Test {
protected:
    void SetUp() override {
        s_results.clear();
        s_keepOpen = 0;
    }
    uint32_t Open(int flags, int count = 1) { return m_popup.SetPopup(m_lines[0], count, 8, flags, Callback, 0); }
    char m_lines[11][8] = {"one", "two", "", "four", "5", "6", "7", "8", "9", "10", "11"};
    CUIPopup m_popup;
};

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
        EXPECT_STREQ(m_popup.GetLine(2), "");
    }
}

TEST_F(Popup, ClosingReportsTheFirstLayoutBitsResultOnceAndForgetsTheCallback) {
    const struct {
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
    m_popup.SetTimeLimit(0);
    ASSERT_NE(Open(POPUP_TWO_BUTTONS | POPUP_TIME_LIMIT), 0u);
    EXPECT_TRUE(m_popup.IsTimeUp());
    m_popup.Update();
    EXPECT_FALSE(m_popup.IsOpen());
    EXPECT_EQ(s_results, (std::vector<int>{32}));
    // Without the time-limit bit the deadline means nothing.
    s_results.clear();
    ASSERT_NE(Open(POPUP_TWO_BUTTONS), 0u);
    EXPECT_FALSE(m_popup.IsTimeUp());
    m_popup.Update();
    EXPECT_TRUE(m_popup.IsOpen());
    EXPECT_TRUE(s_results.empty());
}

}  // namespace
