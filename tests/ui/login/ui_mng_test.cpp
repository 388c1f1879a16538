// The scene window manager: z-order, raising and activation by clicks, button focus of the topmost
// window under the cursor, hiding, the Escape toggle, snapping of a dragged window to the screen and
// to other windows, the scene window sets and the title screen.
#include <gtest/gtest.h>

#include "ui/login/game_censorship.h"
#include "ui/login/login_fixture.h"
#include "ui/login/ui_mng.h"

using namespace login_test;

namespace {

class UIMngTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        g_iSceneState = 2;
        GetUIMng().CreateLoginScene();
    }
    void Step() {
        Tick([] { GetUIMng().Update(40); });
    }
    void Click(int x, int y) {
        MoveTo(x, y);
        Input().press = true;
        Step();
        Input().release = true;
        Step();
    }
    CUIMng& Mng() { return GetUIMng(); }
};

// The login strip (30, 526)-(770, 556) with its Menu button, and the invisible server window in the middle,
// both shown as the server list shows them.
TEST_F(UIMngTest, AClickRaisesTheWindowUnderItAndActivatesItOnTheNextTick) {
    CUIMng& m = Mng();
    m.ShowWin(&m.m_ServerSelWin);
    m.ShowWin(&m.m_LoginMainWin);
    EXPECT_EQ(m.GetTopWin(), &m.m_LoginMainWin);
    Step();
    EXPECT_TRUE(m.m_LoginMainWin.IsActive());
    EXPECT_FALSE(m.m_ServerSelWin.IsActive());

    MoveTo(400, 300);  // over the server window only
    Input().press = true;
    Step();
    EXPECT_EQ(m.GetTopWin(), &m.m_ServerSelWin);
    EXPECT_FALSE(m.m_LoginMainWin.IsActive());  // the old head at once
    EXPECT_FALSE(m.m_ServerSelWin.IsActive());  // the new one on the next tick
    EXPECT_TRUE(m.IsCursorOnWindow());
    Input().release = true;
    Step();
    EXPECT_TRUE(m.m_ServerSelWin.IsActive());

    // A click where no window is deactivates the head; the cursor is on no window.
    MoveTo(5, 5);
    Input().press = true;
    Step();
    EXPECT_FALSE(m.m_ServerSelWin.IsActive());
    EXPECT_EQ(m.GetTopWin(), &m.m_ServerSelWin);
    EXPECT_FALSE(m.IsCursorOnWindow());
}

TEST_F(UIMngTest, OnlyTheButtonsOfTheTopmostWindowUnderTheCursorReact) {
    CUIMng& m = Mng();
    m.ShowWin(&m.m_LoginMainWin);
    m.ShowWin(&m.m_SysMenuWin);  // its cover lies over the whole screen, the Menu button included
    Step();
    const CButton& menu = m.m_LoginMainWin.GetMenuButton();
    Click(40, 540);
    EXPECT_FALSE(menu.IsActive());
    EXPECT_FALSE(menu.IsClicked());
    EXPECT_TRUE(m.m_SysMenuWin.GetButton(SYSMENU_CLOSE).IsActive());
    EXPECT_TRUE(m.m_SysMenuWin.IsShow());

    // With the menu gone the strip's button works: a click opens the menu again and sets the toggle.
    m.HideWin(&m.m_SysMenuWin);
    m.SetEscapeToggle(false);
    Step();
    EXPECT_EQ(m.GetTopWin(), &m.m_LoginMainWin);
    Click(40, 540);
    EXPECT_TRUE(m.m_SysMenuWin.IsShow());
    EXPECT_EQ(m.GetTopWin(), &m.m_SysMenuWin);
    EXPECT_TRUE(m.IsEscapeToggled());
}

TEST_F(UIMngTest, HidingTheHeadActivatesTheNextShownWindowAndHiddenWindowsSinkToTheBottom) {
    CUIMng& m = Mng();
    m.ShowWin(&m.m_ServerSelWin);
    m.ShowWin(&m.m_LoginMainWin);
    Step();
    m.HideWin(&m.m_LoginMainWin);
    EXPECT_EQ(m.GetTopWin(), &m.m_ServerSelWin);
    EXPECT_EQ(m.GetWindowsTopFirst().back(), &m.m_LoginMainWin);
    EXPECT_FALSE(m.m_ServerSelWin.IsActive());
    Step();
    EXPECT_TRUE(m.m_ServerSelWin.IsActive());
    // A hidden window is not raised; every window is in the list once.
    m.SetTopWin(&m.m_LoginMainWin);
    EXPECT_EQ(m.GetTopWin(), &m.m_ServerSelWin);
    EXPECT_EQ(m.GetWindowsTopFirst().size(), 6u);
    // A window of no scene set is left alone.
    CWin stray;
    stray.Create(10, 10);
    stray.Show(true);
    m.HideWin(&stray);
    EXPECT_TRUE(stray.IsShow());
    m.ShowWin(&stray);
    EXPECT_EQ(m.GetWindowsTopFirst().size(), 6u);
}

TEST_F(UIMngTest, EscapeFlipsTheToggleOncePerPressAndStartUpClearsTheState) {
    CUIMng& m = Mng();
    m.ShowWin(&m.m_LoginMainWin);
    for (bool expected : {true, false, true}) {
        Input().key = 27;
        Step();
        EXPECT_EQ(m.IsEscapeToggled(), expected);
        Step();  // no new press
        EXPECT_EQ(m.IsEscapeToggled(), expected);
    }
    // The scene's set again: the toggle starts off.
    m.CreateLoginScene();
    EXPECT_FALSE(m.IsEscapeToggled());
    m.ResetState();
    EXPECT_EQ(m.GetSceneKind(), UIMNG_NONE);
    Input().key = 27;
    Step();  // no scene: nothing runs
    EXPECT_FALSE(m.IsEscapeToggled());
}

// The snapping: the scene windows all refuse the title strip, so plain windows are put in the z-order.
class SnapTest : public UIMngTest {
protected:
    // The dragged windows live in the fixture: the manager keeps them in its list until TearDown
    // releases it, after the test body's own locals are gone.
    CWin m_Win[2];
    // A shown 200 x 100 window at the top of the z-order.
    void Add(CWin& w, int x, int y) {
        w.Create(200, 100, WIN_BACK_NONE);
        Mng().AddWin(&w, x, y);
        w.Show(true);
        Mng().SetTopWin(&w);
    }
    // Grabs the head's title strip at (x, y), once the head is active.
    void Grab(int x, int y) {
        MoveTo(x, y);
        Step();
        Input().press = true;
        Step();
    }
};

TEST_F(SnapTest, ADraggedWindowSnapsToAScreenEdgeWithinNinePixelsAndLetsGoOneTickAfterTen) {
    CWin& w = m_Win[0];
    Add(w, 100, 300);
    Grab(150, 310);
    ASSERT_EQ(w.GetState(), WIN_DRAG_TITLE);
    struct Beat {
        int cursorX;
        int x;
        bool docked;
    };
    // Drag positions 9, 10, 10, 30: held at the edge, then one tick late to follow.
    for (const Beat& b : {Beat{59, 0, true}, Beat{60, 0, false}, Beat{60, 10, false}, Beat{80, 30, false}}) {
        MoveTo(b.cursorX, 310);
        Step();
        EXPECT_EQ(w.GetXPos(), b.x) << b.cursorX;
        EXPECT_EQ(w.IsDocked(), b.docked) << b.cursorX;
        EXPECT_EQ(w.GetYPos(), 300);
    }
    // Towards the top-left corner: drag position (6, 6).
    MoveTo(56, 16);
    Step();
    EXPECT_EQ(w.GetXPos(), 0);
    EXPECT_EQ(w.GetYPos(), 0);
    // The bottom-right corner of the screen: drag position (595, 495).
    MoveTo(645, 505);
    Step();
    EXPECT_EQ(w.GetXPos(), 600);
    EXPECT_EQ(w.GetYPos(), 500);
    EXPECT_TRUE(Mng().IsCursorOnWindow());
}

TEST_F(SnapTest, ADraggedWindowSnapsToTheCornersAndEdgesOfAnotherWindow) {
    CWin& other = m_Win[0];
    CWin& w = m_Win[1];
    Add(other, 400, 200);
    Add(w, 100, 400);
    Grab(110, 410);
    // The dragged window's top-right square over the other's top-left corner: left of it, tops aligned.
    MoveTo(110 + 105, 410 - 205);  // drag position (205, 195)
    Step();
    EXPECT_EQ(w.GetXPos(), 200);
    EXPECT_EQ(w.GetYPos(), 200);
    EXPECT_TRUE(w.IsDocked());
    // Under the other window's bottom edge where the two overlap side by side.
    MoveTo(430, 315);  // drag position (420, 305)
    Step();
    EXPECT_EQ(w.GetXPos(), 420);
    EXPECT_EQ(w.GetYPos(), 300);
    // Against its left edge, beside it.
    MoveTo(213, 260);  // drag position (203, 250)
    Step();
    EXPECT_EQ(w.GetXPos(), 200);
    EXPECT_EQ(w.GetYPos(), 250);
    // A hidden window does not attract.
    Mng().HideWin(&other);
    MoveTo(215, 205);  // drag position (205, 195)
    Step();
    Step();
    EXPECT_EQ(w.GetXPos(), 205);
    EXPECT_EQ(w.GetYPos(), 195);
}

TEST_F(SnapTest, ASnapThatWouldPutTheWindowOffTheScreenIsRefused) {
    CWin& other = m_Win[0];
    CWin& w = m_Win[1];
    Add(other, 0, 200);
    Add(w, 100, 400);
    Grab(290, 410);  // the right end of the strip
    MoveTo(0, 305);  // drag position (-190, 295): its top-right square holds the other's bottom-left corner
    Step();
    EXPECT_FALSE(w.IsDocked());
    EXPECT_EQ(w.GetXPos(), -190);
    EXPECT_EQ(w.GetYPos(), 295);
}

TEST_F(UIMngTest, TheSceneSetsArePlacedHiddenAndTheCharacterSceneShowsItsSelectionBar) {
    CUIMng& m = Mng();
    EXPECT_EQ(m.GetSceneKind(), UIMNG_LOGIN);
    for (CWin* w : m.GetWindowsTopFirst()) EXPECT_FALSE(w->IsShow());
    // Created in order, the last at the top.
    const std::vector<CWin*> login = {&m.m_LoginWin, &m.m_ServerSelWin, &m.m_LoginMainWin,
                                      &m.m_OptionWin, &m.m_SysMenuWin,  &m.m_MsgWin};
    EXPECT_EQ(m.GetWindowsTopFirst(), login);
    EXPECT_EQ(m.m_MsgWin.GetBox().GetXPos(), 224);
    EXPECT_EQ(m.m_MsgWin.GetBox().GetYPos(), 243);
    EXPECT_EQ(m.m_MsgWin.GetWidth(), 800);  // the cover
    EXPECT_EQ(m.m_LoginMainWin.GetXPos(), 30);
    EXPECT_EQ(m.m_LoginMainWin.GetYPos(), 526);
    EXPECT_EQ(m.m_LoginMainWin.GetWidth(), 740);
    EXPECT_EQ(m.m_LoginWin.GetXPos(), 235);
    EXPECT_EQ(m.m_LoginWin.GetYPos(), 236);
    EXPECT_EQ(m.m_ServerSelWin.GetXPos(), (800 - 465) / 2);
    EXPECT_EQ(m.m_ServerSelWin.GetYPos(), (600 - m.m_ServerSelWin.GetHeight()) / 2);
    const CWinEx& panel = m.m_SysMenuWin.GetPanel();
    EXPECT_EQ(panel.GetLine(), 6);
    EXPECT_EQ(panel.GetXPos(), (800 - panel.GetWidth()) / 2);
    EXPECT_FALSE(m.m_SysMenuWin.GetButton(SYSMENU_JOIN).IsEnable());

    // The message window shows in the login and character scenes only.
    for (int state : {1, 3, 5}) {
        g_iSceneState = state;
        m.PopUpMsgWin(112);
        EXPECT_EQ(m.GetMsgWinKind(), 0) << state;
    }
    g_iSceneState = 2;
    m.PopUpMsgWin(112);
    EXPECT_EQ(m.GetMsgWinKind(), 112);
    EXPECT_EQ(m.GetTopWin(), &m.m_MsgWin);
    const int notices = m.m_ServerMsgWin.GetLineCount();
    m.AddServerMsg("not in the login scene");
    EXPECT_EQ(m.m_ServerMsgWin.GetLineCount(), notices);

    g_iSceneState = 4;
    m.CreateCharacterScene();
    EXPECT_EQ(m.GetSceneKind(), UIMNG_CHARACTER);
    EXPECT_EQ(m.GetMsgWinKind(), 0);
    EXPECT_EQ(m.GetTopWin(), &m.m_CharSelMainWin);
    EXPECT_TRUE(m.m_CharSelMainWin.IsShow());
    EXPECT_EQ(m.GetWindowsTopFirst().size(), 6u);
    EXPECT_EQ(m.m_CharSelMainWin.GetXPos(), 22);
    EXPECT_EQ(m.m_CharSelMainWin.GetYPos(), 567 - 30 - 11);
    EXPECT_EQ(m.m_ServerMsgWin.GetXPos(), 10);
    EXPECT_EQ(m.m_ServerMsgWin.GetYPos(), 41);
    EXPECT_EQ(m.m_CharMakeWin.GetInner().GetXPos(), (800 - 454) / 2);
    EXPECT_EQ(m.m_CharMakeWin.GetInner().GetYPos(), (600 - 406) / 2);
    EXPECT_EQ(m.m_SysMenuWin.GetPanel().GetLine(), 10);
    EXPECT_TRUE(m.m_SysMenuWin.GetButton(SYSMENU_JOIN).IsEnable());
    EXPECT_FALSE(m.m_LoginMainWin.IsShow());
    m.AddServerMsg("a notice");
    EXPECT_EQ(m.m_ServerMsgWin.GetLineCount(), 1);

    m.CreateMainScene();
    EXPECT_EQ(m.GetSceneKind(), UIMNG_MAIN);
    EXPECT_TRUE(m.GetWindowsTopFirst().empty());
    g_iSceneState = 5;
    m.PopUpMsgWin(170);
    EXPECT_EQ(m.GetMsgWinKind(), 0);
    glrec::Clear();
    m.Render();
    EXPECT_TRUE(DrawnQuads().empty());
}

TEST_F(UIMngTest, RenderDrawsFromTheBottomWindowToTheTop) {
    CUIMng& m = Mng();
    m.ShowWin(&m.m_LoginWin);    // its background picture
    m.ShowWin(&m.m_SysMenuWin);  // the cover, then its panel of five pieces, then its buttons
    glrec::Clear();
    m.Render();
    const std::vector<Quad> q = DrawnQuads();
    ASSERT_GE(q.size(), 7u);
    EXPECT_EQ(q[0].x[0], 235);  // the login window first, with its boxes and buttons
    size_t cover = 1;
    while (cover < q.size() && !(q[cover].x[0] == 0 && q[cover].x[2] == 800)) {
        EXPECT_GE(q[cover].x[0], 235);
        EXPECT_LE(q[cover].x[2], 235 + 329);
        ++cover;
    }
    ASSERT_LT(cover, q.size()) << "no cover over the whole screen";  // then the cover
    EXPECT_GE(q.size() - cover, 6u);
}

TEST_F(UIMngTest, TheTitleScreenLaysOutItsSpritesAndSwitchesTheAgeMarkOnUntilItIsReleased) {
    CUIMng& m = Mng();
    m.Create();
    EXPECT_EQ(m.GetSceneKind(), UIMNG_TITLE);
    EXPECT_TRUE(VORN3A::CGameCensorship::GetInstance().IsVisible());
    EXPECT_EQ(VORN3A::CGameCensorship::GetInstance().GetKind(), 0);
    ASSERT_TRUE(m.HasTitle());
    for (int i = 0; i < TITLE_SPRITES; ++i) EXPECT_EQ(m.GetTitleSprite(i)->IsShow(), i != 3) << i;
    // Sprite 9 in the 1280 x 1024 space at (1024, 119); the logo scaled by the width alone.
    EXPECT_EQ(m.GetTitleSprite(9)->GetXPos(), 1024);
    EXPECT_EQ(m.GetTitleSprite(9)->GetYPos(), 119);
    EXPECT_FLOAT_EQ(m.GetTitleSprite(9)->GetScaleY(), 600.0f / 1024.0f);
    EXPECT_EQ(m.GetTitleSprite(2)->GetYPos(), 663);
    EXPECT_FLOAT_EQ(m.GetTitleSprite(2)->GetScaleY(), 800.0f / 1280.0f);
    EXPECT_EQ(m.GetTitleGauge()->GetBar().GetXPos(), 72);

    glrec::Clear();
    m.RenderTitleProgress(nullptr, 4, 11);
    EXPECT_EQ(m.GetTitleGauge()->GetBar().GetWidth(), 656 * 4 / 11);
    EXPECT_EQ(DrawnQuads().size(), 13u);
    m.ReleaseTitle();
    EXPECT_FALSE(m.HasTitle());
    EXPECT_FALSE(VORN3A::CGameCensorship::GetInstance().IsVisible());
    EXPECT_EQ(m.GetSceneKind(), UIMNG_NONE);

    // At a width of exactly 1280 the logo moves down to 716.
    SetWindowSize(1280, 1024);
    m.Create();
    EXPECT_EQ(m.GetTitleSprite(2)->GetYPos(), 716);
    EXPECT_FLOAT_EQ(m.GetTitleSprite(2)->GetScaleX(), 1.0f);
    m.ReleaseTitle();
}

}  // namespace
