// The framed window's moving and resizing inside the 640 x 480 interface, its limits, its title
// buttons and its maximize.
#include <gtest/gtest.h>

#include "ui/classic/classic_fixture.h"
#include "ui/classic/ui_window_mgr.h"

namespace {

// The tests write the global mouse state and call UpdateMouse on one window directly, so windows
// left from earlier cases take no part. The manager is emptied before and after each test.
class BaseWindowTest : public classic_test::ClassicTest {
protected:
    void SetUp() override {
        ClassicTest::SetUp();
        // A fatal failure in the base SetUp ends that function alone, so it is checked here before
        // going on.
        if (HasFatalFailure()) return;
        m_pMgr = FriendWindow().GetWindowMgr();
        m_pMgr->Reset();
    }
    void TearDown() override {
        m_pMgr->Reset();
        ClassicTest::TearDown();
    }
    // The manager keeps the window, so the pointer must not be used after its Reset.
    CUIBaseWindow* Window(int x, int y, int w, int h) {
        CUIBaseWindow* window = m_pMgr->GetWindow(m_pMgr->AddWindow(0, x, y, "w", 0, 1));
        window->SetSize(w, h);
        return window;
    }
    // Presses at `from`, drags to `to` and lets go, one tick each, as the window's update sees it.
    static void Drag(CUIBaseWindow* w, int fx, int fy, int tx, int ty) {
        g_iMouseX = fx, g_iMouseY = fy;
        g_bMouseLeftHeld = g_bMouseLeftPressed = true;
        Tick(w);
        // The press lasts one tick and the hold two, so the second tick sees a move with the
        // button down.
        g_bMouseLeftPressed = false;
        g_iMouseX = tx, g_iMouseY = ty;
        Tick(w);
        g_bMouseLeftHeld = false;
        Tick(w);
    }
    static void Tick(CUIBaseWindow* w) {
        // A hover id left from the last tick would make the window take the mouse for another
        // control's.
        g_iHoverControlId = 0;
        w->UpdateMouse();
    }
    CUIWindowMgr* m_pMgr = nullptr;
};

// Each axis is clamped by itself: the largest x is 640 - 200 = 440, the largest y 480 - 150 = 330.
// The release must also end the drag state and the capture.
TEST_F(BaseWindowTest, DraggingTheTitleKeepsTheWindowInsideTheInterface) {
    struct Case {
        int dx, dy, x, y;
    } cases[] = {{30, 40, 130, 140}, {-500, -500, 0, 0}, {1000, 10, 440, 110}, {10, 1000, 110, 330}};
    for (const Case& c : cases) {
        CUIBaseWindow* w = Window(100, 100, 200, 150);
        Drag(w, 150, 105, 150 + c.dx, 105 + c.dy);
        EXPECT_EQ(w->GetX(), c.x) << c.dx << "," << c.dy;
        EXPECT_EQ(w->GetY(), c.y) << c.dx << "," << c.dy;
        EXPECT_EQ(w->GetState(), 0);
        EXPECT_EQ(g_iCaptureControlId, 0);
    }
}

// A maximum of 0 sets no limit, so the window at 100,100 can grow to 640 - 100 = 540 by 480 - 100
// = 380.
TEST_F(BaseWindowTest, TheBottomRightCornerResizesWithinTheEdgesAndLimits) {
    struct Case {
        int dx, dy, maxW, maxH, w, h;
    } cases[] = {
        {50, 30, 0, 0, 250, 180},     {-500, -500, 0, 0, 120, 110},  // the minimum holds
        {900, 900, 0, 0, 540, 380},                                   // the right and bottom edges
        {900, 900, 260, 170, 260, 170},                               // the maximum
    };
    for (const Case& c : cases) {
        CUIBaseWindow* w = Window(100, 100, 200, 150);
        w->SetSizeLimits(120, 110, c.maxW, c.maxH);
        Drag(w, 100 + 200 - 5, 100 + 150 - 5, 295 + c.dx, 245 + c.dy);
        EXPECT_EQ(w->GetWidth(), c.w) << c.dx;
        EXPECT_EQ(w->GetHeight(), c.h) << c.dx;
        EXPECT_EQ(w->GetX(), 100);
    }
}

// A step out of bounds is refused whole, not clamped: 150,100 would leave 50 x 50, under the
// minimum of 100, and -200,-200 would put the corner at -100,-100. The first case passes the
// maximum of 210 x 160.
TEST_F(BaseWindowTest, TheTopLeftCornerStopsAtTheMinimumAndTheEdgesAndIgnoresTheMaximum) {
    struct Case {
        int dx, dy, x, y, w, h;
    } cases[] = {{-30, -20, 70, 80, 230, 170}, {150, 100, 100, 100, 200, 150}, {-200, -200, 100, 100, 200, 150}};
    for (const Case& c : cases) {
        CUIBaseWindow* w = Window(100, 100, 200, 150);
        w->SetSizeLimits(100, 100, 210, 160);
        Drag(w, 102, 102, 102 + c.dx, 102 + c.dy);
        EXPECT_EQ(w->GetX(), c.x) << c.dx;
        EXPECT_EQ(w->GetY(), c.y) << c.dx;
        EXPECT_EQ(w->GetWidth(), c.w) << c.dx;
        EXPECT_EQ(w->GetHeight(), c.h) << c.dx;
    }
}

// With title, frame and minimize alone, the minimize button moves from 38 to 27, where the
// maximize button stands under 63.
TEST_F(BaseWindowTest, TitleButtonsPostTheirRequestsOnARelease) {
    struct Case {
        int options, offset, message;  // offset from the right edge of the button's box
    } cases[] = {{63, 16, WINDOW_MSG_CLOSE}, {63, 27, WINDOW_MSG_MAXIMIZE}, {63, 38, WINDOW_MSG_MINIMIZE},
                 {WINDOW_OPT_TITLE | WINDOW_OPT_FRAME | WINDOW_OPT_MINIMIZE, 27, WINDOW_MSG_MINIMIZE}};
    for (const Case& c : cases) {
        m_pMgr->Reset();
        CUIBaseWindow* w = Window(100, 100, 200, 150);
        w->SetOption(c.options);
        g_iMouseX = 100 + 200 - c.offset + 4, g_iMouseY = 112;
        g_bMouseLeftReleased = true;
        Tick(w);
        ASSERT_TRUE(m_pMgr->HasUIMessage()) << c.offset;
        m_pMgr->FetchUIMessage();
        EXPECT_EQ(m_pMgr->GetMessageId(), c.message) << c.offset;
        EXPECT_EQ(m_pMgr->GetMessageParam(), w->GetControlId());
        EXPECT_FALSE(g_bMouseLeftReleased);  // the release is used up
    }
    // A release another control already took does nothing.
    m_pMgr->Reset();
    CUIBaseWindow* w = Window(100, 100, 200, 150);
    g_iMouseX = 100 + 200 - 16 + 4, g_iMouseY = 112;
    g_bMouseLeftReleased = true;
    g_iHoverControlId = 999999;
    // Called directly, since Tick would clear the hover id just set.
    w->UpdateMouse();
    EXPECT_FALSE(m_pMgr->HasUIMessage());
    g_bMouseLeftReleased = false;
}

TEST_F(BaseWindowTest, MaximizeSavesThePlaceAndAResizeForgetsIt) {
    CUIBaseWindow* w = Window(100, 120, 200, 150);
    w->ToggleMaximize();
    EXPECT_EQ(w->GetY(), 0);
    EXPECT_EQ(w->GetHeight(), 432);
    w->ToggleMaximize();
    EXPECT_EQ(w->GetY(), 120);
    EXPECT_EQ(w->GetHeight(), 150);
    w->ToggleMaximize();
    // Maximized, the window ends at 0 + 432, so 295,427 lies 5 units inside its corner at 300,432.
    Drag(w, 295, 427, 290, 420);  // a resize clears the flag
    EXPECT_FALSE(w->IsMaximized());
}

}  // namespace
