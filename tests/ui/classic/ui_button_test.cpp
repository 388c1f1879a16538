// The classic push button: a click is a press and a release inside; leaving cancels it; disabled
// buttons ignore the mouse; the captions and the look of each state.
#include <gtest/gtest.h>

#include "ui/classic/classic_fixture.h"
#include "ui/classic/ui_button.h"

using namespace classic_test;

namespace {

class ButtonTest : public ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        if (HasFatalFailure()) return;
        CUIWindowMgr* mgr = FriendWindow().GetWindowMgr();
        m_iWindow = mgr->AddWindow(0, 0, 0, "w");
        m_Button.SetParentId(m_iWindow);
        m_Button.SetPosition(100, 100);  // 70 x 20
        m_Button.SetCaptionAndParam(42, "OK");
    }
    // One tick: the frame loop clears the hover id, the owner updates the button.
    int Tick(int x, int y) {
        g_iMouseX = x;
        g_iMouseY = y;
        g_iHoverControlId = 0;
        return m_Button.Update();
    }
    void Press() {
        g_bMouseLeftPressed = g_bMouseLeftHeld = true;
        g_bMouseLeftReleased = false;
    }
    void Release() {
        g_bMouseLeftPressed = g_bMouseLeftHeld = false;
        g_bMouseLeftReleased = true;
    }
    // The clicks the window received, by parameter.
    std::vector<int> Clicks() {
        std::vector<int> out;
        CUIBaseWindow* w = FriendWindow().GetUIWindow(m_iWindow);
        while (w->HasUIMessage()) {
            w->FetchUIMessage();
            if (w->GetMessageId() == UI_MSG_BUTTON_CLICK) out.push_back(w->GetMessageParam());
        }
        return out;
    }
    int m_iWindow = 0;
    CUIButton m_Button;
};

}  // namespace

TEST_F(ButtonTest, PressAndReleaseInsidePostsTheParameterToTheWindowOnce) {
    EXPECT_EQ(m_Button.GetWidth(), 70);
    EXPECT_EQ(m_Button.GetHeight(), 20);
    Press();
    EXPECT_EQ(Tick(110, 110), 0);
    EXPECT_TRUE(m_Button.IsPressed());
    EXPECT_EQ(g_iPressedButtonId, m_Button.GetControlId());
    EXPECT_TRUE(g_bMouseOverInterface);
    Release();
    EXPECT_EQ(Tick(110, 110), 1);
    EXPECT_FALSE(g_bMouseLeftReleased);  // taken by the button
    EXPECT_FALSE(m_Button.IsPressed());
    EXPECT_EQ(g_iPressedButtonId, 0);
    EXPECT_EQ(Clicks(), std::vector<int>{42});
    EXPECT_EQ(Tick(110, 110), 0);
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(ButtonTest, LeavingWhilePressedCancelsAndAPressFromOutsideNeverClicks) {
    Press();
    Tick(110, 110);
    Tick(300, 300);  // out while held
    EXPECT_FALSE(m_Button.IsPressed());
    EXPECT_FALSE(g_bMouseLeftPressed || g_bMouseLeftHeld || g_bMouseLeftReleased);  // nobody else sees it
    EXPECT_EQ(g_iPressedButtonId, 0);
    Release();
    Tick(110, 110);
    EXPECT_TRUE(Clicks().empty());

    Press();
    Tick(300, 300);
    g_bMouseLeftPressed = false;  // the press was taken elsewhere; the button is still held
    Tick(110, 110);
    Release();
    EXPECT_EQ(Tick(110, 110), 0);
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(ButtonTest, OverlappingButtonsTheFirstToSeeThePressOwnsItAndDisabledOnesIgnoreIt) {
    CUIButton other;
    other.SetParentId(m_iWindow);
    other.SetPosition(120, 105);
    other.SetCaptionAndParam(7, "Other");
    Press();
    g_iMouseX = 130;
    g_iMouseY = 110;
    g_iHoverControlId = 0;
    other.Update();
    m_Button.Update();
    EXPECT_TRUE(other.IsPressed());
    EXPECT_FALSE(m_Button.IsPressed());
    Release();
    g_iHoverControlId = 0;
    other.Update();
    m_Button.Update();
    EXPECT_EQ(Clicks(), std::vector<int>{7});

    m_Button.SetState(UI_STATE_DISABLED);
    Press();
    EXPECT_EQ(Tick(110, 110), 0);
    EXPECT_FALSE(m_Button.IsPressed());
    Release();
    EXPECT_EQ(Tick(110, 110), 0);
    EXPECT_TRUE(g_bMouseLeftReleased);
    EXPECT_TRUE(Clicks().empty());
}

TEST_F(ButtonTest, CaptionsAreCopiedOnceAndEachStateHasItsLook) {
    const char* held = m_Button.GetCaption();
    m_Button.SetCaption("OK");  // the same text: not copied again
    EXPECT_EQ(m_Button.GetCaption(), held);
    m_Button.SetCaption(nullptr);
    EXPECT_STREQ(m_Button.GetCaption(), "OK");
    m_Button.SetCaption("Cancel");
    EXPECT_STREQ(m_Button.GetCaption(), "Cancel");

    // The frame's shade: 0.8 outside, 1.0 inside, 0.6 pressed; red for a disabled button.
    auto shade = [&] {
        glrec::Clear();
        m_Button.Render();
        std::vector<glrec::Call> c = glrec::Named("Color4f");
        return c.empty() ? std::vector<double>{} : c.front().args;
    };
    auto firstVertex = [&] {
        std::vector<glrec::Call> v = glrec::Named("Vertex2f");
        return v.empty() ? std::vector<double>{} : v.front().args;
    };
    g_iMouseX = g_iMouseY = 300;
    EXPECT_EQ(shade(), (std::vector<double>{0.8f, 0.8f, 0.8f, 1}));
    const std::vector<double> frame = firstVertex();
    g_iMouseX = g_iMouseY = 110;
    EXPECT_EQ(shade(), (std::vector<double>{1, 1, 1, 1}));
    Press();
    Tick(110, 110);
    EXPECT_EQ(shade(), (std::vector<double>{0.6f, 0.6f, 0.6f, 1}));
    const std::vector<double> pressedFrame = firstVertex();
    ASSERT_EQ(frame.size(), 2u);
    ASSERT_EQ(pressedFrame.size(), 2u);
    EXPECT_EQ(pressedFrame[0], frame[0] + 1);  // one unit right and down
    EXPECT_EQ(pressedFrame[1], frame[1] - 1);  // (the quad's y runs upward from the bottom)
    m_Button.SetState(UI_STATE_DISABLED);
    EXPECT_EQ(shade(), (std::vector<double>{1.0f, 0.4f, 0.4f, 1.0f}));
    EXPECT_EQ(firstVertex(), frame);  // no pressed offset when disabled
}
