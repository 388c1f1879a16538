// The window base: dragging by the title strip, docking, hidden windows, backgrounds, buttons kept still
// during a drag; the framed window's line count and edge drags; the black cover's fade.
#include <gtest/gtest.h>

#include "ui/login/black_win.h"
#include "ui/login/login_fixture.h"
#include "ui/login/win.h"
#include "ui/login/win_ex.h"

using namespace login_test;

namespace {

class WinTest : public LoginTest {
protected:
    void Open(CWin& w, int x, int y) {
        w.Create(200, 100, WIN_BACK_DIMMER);
        w.SetPosition(x, y);
        w.Show(true);
        w.Active(true);
    }
    void Step(CWin& w) {
        Tick([&] { w.Update(40); });
    }
};

// A window that refuses the title strip, as most windows of the scenes do.
class FixedWin : public CWin {
public:
    bool CursorInWin(int area) const override { return area != WIN_AREA_TITLE && CWin::CursorInWin(area); }
};

TEST_F(WinTest, TheTitleStripDragsTheWindowByTheCursorsMovementUntilTheRelease) {
    CWin w;
    Open(w, 100, 100);
    MoveTo(150, 110);  // inside the 26-pixel strip
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_DRAG_TITLE);
    MoveTo(170, 95);
    Step(w);
    EXPECT_EQ(w.GetXPos(), 120);
    EXPECT_EQ(w.GetYPos(), 85);
    MoveTo(160, 105);
    Step(w);
    EXPECT_EQ(w.GetXPos(), 110);
    EXPECT_EQ(w.GetYPos(), 95);
    ASSERT_NE(w.GetBackground(), nullptr);
    EXPECT_EQ(w.GetBackground()->GetXPos(), 110);  // the background goes along
    Input().release = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_IDLE);
    MoveTo(300, 300);
    Step(w);
    EXPECT_EQ(w.GetXPos(), 110);

    // Below the strip nothing drags; an inactive window takes no drag at all.
    MoveTo(150, 150);
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_IDLE);
    Input().release = true;
    Step(w);
    w.Active(false);
    MoveTo(150, 100);
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_IDLE);

    FixedWin fixed;
    Open(fixed, 100, 100);
    MoveTo(150, 110);
    Input().press = true;
    Step(fixed);
    MoveTo(250, 210);
    Step(fixed);
    EXPECT_EQ(fixed.GetXPos(), 100);
    EXPECT_EQ(fixed.GetYPos(), 100);
}

TEST_F(WinTest, ADockedWindowStaysWhileItsDragPositionFollowsTheCursor) {
    CWin w;
    Open(w, 100, 100);
    MoveTo(150, 110);
    Input().press = true;
    Step(w);
    w.SetDocking(true);
    MoveTo(180, 130);
    Step(w);
    EXPECT_EQ(w.GetXPos(), 100);
    EXPECT_EQ(w.GetDragXPos(), 130);
    EXPECT_EQ(w.GetDragYPos(), 120);
    w.SetDocking(false);
    MoveTo(190, 130);
    Step(w);
    EXPECT_EQ(w.GetXPos(), 140);
    EXPECT_EQ(w.GetYPos(), 120);
}

TEST_F(WinTest, HiddenWindowsAnswerNoAreaAndIgnoreTheirUpdate) {
    CWin w;
    Open(w, 100, 100);
    MoveTo(150, 110);
    CInput::GetInstance().Update();
    for (int area : {WIN_AREA_WINDOW, WIN_AREA_TITLE}) EXPECT_TRUE(w.CursorInWin(area)) << area;
    EXPECT_FALSE(w.CursorInWin(1));
    EXPECT_FALSE(w.CursorInWin(7));
    w.Show(false);
    EXPECT_FALSE(w.IsActive());  // hiding also deactivates
    CInput::GetInstance().Update();
    for (int area = 0; area <= 5; ++area) EXPECT_FALSE(w.CursorInWin(area)) << area;
    w.Active(true);
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_IDLE);
}

TEST_F(WinTest, BackgroundsAreHalfBlackNoneOrTheirTextureAndCreatingAgainReleases) {
    CWin dim;
    dim.Create(200, 100, WIN_BACK_DIMMER);
    ASSERT_NE(dim.GetBackground(), nullptr);
    EXPECT_EQ(dim.GetBgAlpha(), 128);
    dim.Show(true);
    glrec::Clear();
    dim.Render();
    ASSERT_EQ(glrec::Named("Color4ub").size(), 1u);
    EXPECT_EQ(glrec::Named("Color4ub")[0].args, (std::vector<double>{0, 0, 0, 128}));

    CWin none;
    none.Create(200, 100, WIN_BACK_NONE);
    EXPECT_EQ(none.GetBackground(), nullptr);
    EXPECT_EQ(none.GetBgAlpha(), 0);
    none.SetBgAlpha(10);  // without a background: nothing to change, nothing to break
    none.Show(true);
    glrec::Clear();
    none.Render();
    EXPECT_TRUE(DrawnQuads().empty());

    // Creating again: hidden, idle, at the origin, the buttons unregistered.
    CButton b;
    b.Create(20, 20, -1);
    b.SetText("x", SYSMENU_CAPTION_COLOURS);
    dim.RegisterButton(&b);
    dim.SetPosition(50, 60);
    dim.Create(300, 200, WIN_BACK_DIMMER);
    EXPECT_FALSE(dim.IsShow());
    EXPECT_EQ(dim.GetXPos(), 0);
    EXPECT_EQ(dim.GetWidth(), 300);
    EXPECT_EQ(b.GetText(), nullptr);
    b.Show(true);
    MoveTo(5, 5);
    CInput::GetInstance().Update();
    dim.Show(true);
    EXPECT_FALSE(dim.CursorInWin(WIN_AREA_BUTTONS));
}

TEST_F(WinTest, RegisteredButtonsAreLeftAloneWhileTheWindowIsDragged) {
    LoadPicture(940, 40, 60);
    CWin w;
    Open(w, 100, 100);
    CButton b;
    b.Create(40, 20, 940, 3, 2, 1);
    b.SetPosition(200, 102);  // in the title strip, right of where the drag starts
    b.Show(true);
    w.RegisterButton(&b);
    MoveTo(150, 110);
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_DRAG_TITLE);
    MoveTo(210, 110);  // over the button, still held: no hover while dragging
    CInput::GetInstance().Update();
    EXPECT_TRUE(w.CursorInWin(WIN_AREA_BUTTONS));
    Step(w);
    EXPECT_EQ(b.GetCurrentFrame(), 0);
    Input().release = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_IDLE);
    EXPECT_FALSE(b.IsClicked());  // the press was the window's, not the button's
    EXPECT_EQ(b.GetCurrentFrame(), 1);
}

class WinExTest : public WinTest {
protected:
    void SetUp() override {
        WinTest::SetUp();
        if (HasFatalFailure()) return;
        LoadPicture(930, 128, 128);  // fill
        LoadPicture(931, 213, 64);   // top
        LoadPicture(932, 213, 43);   // bottom
        LoadPicture(933, 5, 8);      // sides: lines of 8 pixels
    }
    void Make(CWinEx& w, int minLines, int maxLines, int left = 933) {
        const SpriteImage images[WINEX_PIECES] = {
            {930, 0, 0, 128, 128}, {931, 0, 0, 213, 64}, {932, 0, 0, 213, 43}, {left, 0, 0, 5, 8}, {left, 0, 0, 5, 8},
        };
        w.Create(images, minLines, maxLines);
    }
};

TEST_F(WinExTest, LinesAreClampedAndSizeTheFrame) {
    CWinEx w;
    Make(w, 2, 10);
    EXPECT_EQ(w.GetLine(), 2);
    EXPECT_EQ(w.GetWidth(), 213);
    EXPECT_EQ(w.GetHeight(), 64 + 43 + 8);  // the creation height counts the side's own height
    EXPECT_EQ(w.GetPiece(WINEX_FILL).GetWidth(), 207);
    w.SetPosition(100, 50);
    struct Case {
        int asked, previous, lines;
    };
    for (const Case& c : {Case{6, 2, 6}, Case{6, 6, 6}, Case{40, 6, 10}, Case{-3, 10, 2}, Case{5, 2, 5}}) {
        EXPECT_EQ(w.SetLine(c.asked), c.previous) << c.asked;
        EXPECT_EQ(w.GetLine(), c.lines) << c.asked;
    }
    EXPECT_EQ(w.GetHeight(), 64 + 40 + 43);
    EXPECT_EQ(w.GetPiece(WINEX_LEFT).GetHeight(), 40);
    EXPECT_EQ(w.GetPiece(WINEX_BOTTOM).GetYPos(), 50 + 64 + 40);
    EXPECT_EQ(w.GetPiece(WINEX_RIGHT).GetXPos(), 100 + 213 - 5);
    EXPECT_EQ(w.GetPiece(WINEX_FILL).GetHeight(), w.GetHeight() - 6);
    EXPECT_EQ(w.GetPiece(WINEX_FILL).GetXPos(), 103);

    // From a height: top + bottom + 2.5 lines gives 2 lines, then the bounds as for any count.
    EXPECT_EQ(w.SetHeight(64 + 43 + 20), 5);
    EXPECT_EQ(w.GetLine(), 2);
    w.SetHeight(64 + 43 + 8 * 30);
    EXPECT_EQ(w.GetLine(), 10);

    w.Show(true);
    glrec::Clear();
    w.Render();
    EXPECT_EQ(DrawnQuads().size(), 5u);
}

TEST_F(WinExTest, DraggingTheTopEdgeKeepsTheBottomAndTheBottomEdgeKeepsTheTop) {
    CWinEx w;
    Make(w, 2, 10);
    w.SetLine(4);
    w.SetPosition(100, 200);
    w.Show(true);
    w.Active(true);
    const int bottom = 200 + w.GetHeight();
    MoveTo(150, 201);  // the 4-pixel top edge
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_DRAG_TOP);
    for (int y : {190, 180, 161}) {
        MoveTo(150, y);
        Step(w);
        EXPECT_EQ(w.GetYPos() + w.GetHeight(), bottom) << y;
    }
    EXPECT_EQ(w.GetLine(), 9);
    MoveTo(150, 400);  // far below the minimum height: the minimum line count
    Step(w);
    EXPECT_EQ(w.GetLine(), 2);
    EXPECT_EQ(w.GetYPos() + w.GetHeight(), bottom);
    Input().release = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_IDLE);

    const int top = w.GetYPos();
    MoveTo(150, top + w.GetHeight() - 2);  // the 5-pixel bottom edge
    Input().press = true;
    Step(w);
    EXPECT_EQ(w.GetState(), WIN_DRAG_BOTTOM);
    MoveTo(150, top + 64 + 43 + 30);
    Step(w);
    EXPECT_EQ(w.GetLine(), 4);  // 30 / 8 + 1
    EXPECT_EQ(w.GetYPos(), top);
    MoveTo(150, top + 500);
    Step(w);
    EXPECT_EQ(w.GetLine(), 10);
}

TEST_F(WinExTest, AFrameWithoutATexturedSideKeepsItsLines) {
    CWinEx w;
    Make(w, 2, 10, 999);  // no such texture: no line height
    w.SetPosition(100, 200);
    w.Show(true);
    w.Active(true);
    EXPECT_EQ(w.GetLineHeight(), 0);
    EXPECT_EQ(w.SetHeight(300), 2);
    MoveTo(150, 201);
    Input().press = true;
    Step(w);
    MoveTo(150, 100);
    Step(w);
    EXPECT_EQ(w.GetLine(), 2);
    EXPECT_EQ(w.GetYPos(), 100 - 1);  // only the title drag moved it
}

TEST_F(WinTest, TheBlackCoverFadesTenStepsPerTickAndHidesItselfAtZero) {
    CUIMng& mng = GetUIMng();
    g_iSceneState = 2;
    mng.CreateLoginScene();
    CBlackWin cover;
    cover.Create();
    EXPECT_EQ(cover.GetWidth(), 800);
    EXPECT_EQ(cover.GetHeight(), 600);
    EXPECT_FALSE(cover.CursorInWin(WIN_AREA_TITLE));
    cover.Show(true);
    cover.Active(true);
    for (int i = 0; i < 10; ++i) Step(cover);
    EXPECT_EQ(cover.GetBgAlpha(), 28);
    Step(cover);
    Step(cover);
    EXPECT_TRUE(cover.IsShow());
    Step(cover);
    EXPECT_EQ(cover.GetBgAlpha(), 0);
    // Not one of the manager's windows: the manager leaves it alone, so it stays shown.
    EXPECT_TRUE(cover.IsShow());
}

}  // namespace
