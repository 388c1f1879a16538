// The windows of the login scenes built so far: the system menu and its buttons, the message window's
// kinds, keys and exit countdown, the server notices, and the age-rating mark.
#include <gtest/gtest.h>

#include "core/error_report.h"
#include "data/text_table.h"
#include "net/net_test_support.h"
#include "platform/messages.h"
#include "ui/login/game_censorship.h"
#include "ui/login/login_fixture.h"
#include "ui/login/ui_mng.h"

using namespace login_test;
using VORN3A::CGameCensorship;

namespace {

class SceneWindowsTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        if (HasFatalFailure()) return;
        g_TextTable.Clear();
        g_TextTable.AddText(380, "Leaving in %d seconds.");
        g_TextTable.AddText(381, "Exit");
        g_TextTable.AddText(388, "Close");
        g_TextTable.AddText(403, "Enter your account.");
        g_TextTable.AddText(405, "The version differs.");
        g_TextTable.AddText(406, "Please update the game.");
        g_TextTable.AddText(1711, "Level %d and above cannot be deleted.");
        // The pictures at the sizes the windows are laid out by.
        LoadPictures({{31139, 128, 128}, {31140, 213, 64}, {31141, 213, 43}, {31142, 5, 8}, {31143, 5, 8},
                      {31767, 108, 120}, {31768, 213, 65}, {31136, 352, 113}, {31131, 54, 90}, {31132, 54, 90},
                      {31006, 54, 90}});
        if (HasFatalFailure()) return;
        g_iSceneState = 2;
        GetUIMng().CreateLoginScene();
    }
    void TearDown() override {
        g_TextTable.Clear();
        LoginTest::TearDown();
    }
    CUIMng& Mng() { return GetUIMng(); }
};

TEST_F(SceneWindowsTest, TheMenuButtonOpensTheSystemMenuWhoseCloseAndEscapeHideIt) {
    CUIMng& m = Mng();
    m.ShowWin(&m.m_LoginMainWin);
    Click(m.m_LoginMainWin.GetMenuButton());
    ASSERT_TRUE(m.m_SysMenuWin.IsShow());
    EXPECT_TRUE(m.IsEscapeToggled());
    EXPECT_STREQ(m.m_SysMenuWin.GetButton(SYSMENU_EXIT).GetText(), "Exit");
    // Join another server is disabled in the login scene and, without a disabled picture, not drawn:
    // the cover, the panel's five pieces and three buttons.
    EXPECT_FALSE(m.m_SysMenuWin.GetButton(SYSMENU_JOIN).IsEnable());
    EXPECT_EQ(m.m_SysMenuWin.GetPanel().GetHeight(), 64 + 6 * 8 + 43);
    glrec::Clear();
    m.m_SysMenuWin.Render();
    EXPECT_EQ(DrawnQuads().size(), 1u + 5u + 3u);

    Click(m.m_SysMenuWin.GetButton(SYSMENU_CLOSE));
    EXPECT_FALSE(m.m_SysMenuWin.IsShow());
    EXPECT_FALSE(m.IsEscapeToggled());
    EXPECT_EQ(m.GetTopWin(), &m.m_LoginMainWin);

    // Opened by the Menu button the toggle is on; the next Escape turns it off and the menu closes.
    Click(m.m_LoginMainWin.GetMenuButton());
    ASSERT_TRUE(m.m_SysMenuWin.IsShow());
    Step();
    Input().key = 27;
    Step();
    EXPECT_FALSE(m.m_SysMenuWin.IsShow());

    // Options: the menu gives way to the option window, which Escape closes.
    Click(m.m_LoginMainWin.GetMenuButton());
    Click(m.m_SysMenuWin.GetButton(SYSMENU_OPTIONS));
    EXPECT_FALSE(m.m_SysMenuWin.IsShow());
    EXPECT_TRUE(m.m_OptionWin.IsShow());
    EXPECT_EQ(m.GetTopWin(), &m.m_OptionWin);
    Step();
    Input().key = 27;
    Step();
    EXPECT_FALSE(m.m_OptionWin.IsShow());
    EXPECT_FALSE(m.IsEscapeToggled());
}

TEST_F(SceneWindowsTest, ExitCountsDownFiveSecondsThenLogsAndClosesTheClient) {
    nettest::TestLog log("login_exit.log");
    CUIMng& m = Mng();
    m.ShowWin(&m.m_LoginMainWin);
    Click(m.m_LoginMainWin.GetMenuButton());
    Click(m.m_SysMenuWin.GetButton(SYSMENU_EXIT));
    ASSERT_EQ(m.GetMsgWinKind(), MSGWIN_KIND_EXIT_COUNTDOWN);
    EXPECT_EQ(m.GetTopWin(), &m.m_MsgWin);
    EXPECT_EQ(m.m_MsgWin.GetLayout(), MSGWIN_NO_BUTTON);
    EXPECT_STREQ(m.m_MsgWin.GetLine(0), "Leaving in 5 seconds.");
    Posted();
    std::vector<std::string> texts;
    int ticks = 0;
    while (Posted().empty() && ticks < 200) {
        // Enter and Escape do nothing without buttons.
        Input().key = ticks == 3 ? 13 : ticks == 4 ? 27 : 0;
        Step();
        ++ticks;
        if (texts.empty() || texts.back() != m.m_MsgWin.GetLine(0)) texts.push_back(m.m_MsgWin.GetLine(0));
        if (log.Contains("Exit game")) break;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Leaving in 5 seconds.", "Leaving in 4 seconds.",
                                               "Leaving in 3 seconds.", "Leaving in 2 seconds.",
                                               "Leaving in 1 seconds."}));
    // Five seconds of 40-ms ticks, each second once past 1000 ms; the Enter and Escape ticks count nothing.
    EXPECT_EQ(ticks, 5 * 26 + 2);
    EXPECT_TRUE(log.Contains("> Menu - Exit game."));
    EXPECT_TRUE(m.m_MsgWin.IsShow());
}

TEST_F(SceneWindowsTest, EachKindChoosesItsTextButtonsAndWhatOkAndCancelDo) {
    CUIMng& m = Mng();
    struct Kind {
        int kind;
        int layout;
        const char* line0;
        const char* line1;
    };
    const Kind kinds[] = {
        {100, MSGWIN_OK, "Enter your account.", ""},
        {26, MSGWIN_OK, "The version differs.", "Please update the game."},
        {131, MSGWIN_OK, "Level 400 and above cannot be deleted.", ""},
        {170, MSGWIN_OK, "Max Account Conected 3", ""},
        {93, MSGWIN_NO_BUTTON, "", ""},
    };
    for (const Kind& k : kinds) {
        m.PopUpMsgWin(k.kind);
        EXPECT_EQ(m.GetMsgWinKind(), k.kind);
        EXPECT_EQ(m.m_MsgWin.GetLayout(), k.layout) << k.kind;
        EXPECT_STREQ(m.m_MsgWin.GetLine(0), k.line0) << k.kind;
        EXPECT_STREQ(m.m_MsgWin.GetLine(1), k.line1) << k.kind;
        EXPECT_TRUE(m.m_MsgWin.IsShow());
    }
    // A kind the window does not know shows nothing.
    m.CloseMsgWin();
    EXPECT_FALSE(m.m_MsgWin.IsShow());
    m.PopUpMsgWin(1);
    EXPECT_EQ(m.GetMsgWinKind(), 0);
    EXPECT_FALSE(m.m_MsgWin.IsShow());

    // One OK button in the middle of the box's row; Enter is OK: the login window comes back, step 2.
    g_iSceneStep = 19;
    m.PopUpMsgWin(100);
    const CButton& ok = m.m_MsgWin.GetButton(0);
    EXPECT_TRUE(ok.IsShow());
    EXPECT_FALSE(m.m_MsgWin.GetButton(1).IsShow());
    EXPECT_EQ(ok.GetXPos(), m.m_MsgWin.GetBox().GetXPos() + 149);
    EXPECT_EQ(ok.GetYPos(), m.m_MsgWin.GetBox().GetYPos() + 72);
    Step();
    Input().key = 13;
    Step();
    EXPECT_FALSE(m.m_MsgWin.IsShow());
    EXPECT_TRUE(m.m_LoginWin.IsShow());
    EXPECT_EQ(g_iSceneStep, 2);

    // Escape on a layout with only OK acts as OK and leaves the toggle off; kind 112's OK ends the client.
    Posted();
    m.PopUpMsgWin(112);
    Step();
    m.SetEscapeToggle(false);  // the manager turns it on with the press, the window off again
    Input().key = 27;
    Step();
    EXPECT_FALSE(m.m_MsgWin.IsShow());
    EXPECT_FALSE(m.IsEscapeToggled());
    EXPECT_EQ(Posted(), std::vector<uint32_t>{platform::MSG_CLOSE});
    // Clicking OK does the same as Enter.
    m.PopUpMsgWin(111);
    Click(m.m_MsgWin.GetButton(0));
    EXPECT_EQ(Posted(), std::vector<uint32_t>{platform::MSG_CLOSE});

    // The cover makes the whole screen the message window: it is never dragged.
    m.PopUpMsgWin(100);
    MoveTo(5, 5);
    CInput::GetInstance().Update();
    EXPECT_TRUE(m.m_MsgWin.CursorInWin(WIN_AREA_WINDOW));
    EXPECT_FALSE(m.m_MsgWin.CursorInWin(WIN_AREA_TITLE));
}

TEST_F(SceneWindowsTest, TheSixthNoticeScrollsTheFirstOutAndTheFrameStopsAtTwentyFiveLines) {
    CUIMng& m = Mng();
    g_iSceneState = 4;
    m.CreateCharacterScene();
    CServerMsgWin& w = m.m_ServerMsgWin;
    EXPECT_FALSE(w.IsShow());
    const char* notices[] = {"one", "two", "three", "four", "five", "six"};
    const int lines[] = {5, 10, 15, 20, 25, 25};
    for (int i = 0; i < 6; ++i) {
        m.AddServerMsg(notices[i]);
        EXPECT_EQ(w.GetLine(), lines[i]) << i;
    }
    EXPECT_TRUE(w.IsShow());
    EXPECT_EQ(w.GetLineCount(), 5);
    EXPECT_STREQ(w.GetNotice(0), "two");
    EXPECT_STREQ(w.GetNotice(4), "six");
    // Never picked by the mouse.
    MoveTo(w.GetXPos() + 5, w.GetYPos() + 5);
    CInput::GetInstance().Update();
    EXPECT_FALSE(w.CursorInWin(WIN_AREA_WINDOW));
    const std::string longNotice(200, 'x');
    m.AddServerMsg(longNotice.c_str());
    EXPECT_EQ(std::string(w.GetNotice(4)), std::string(SERVER_MSG_LINE_BYTES - 1, 'x'));
}

TEST_F(SceneWindowsTest, TheAgeMarkLaysOutByKindTimesOutAndIsNeverDrawnByTheScenes) {
    CGameCensorship& mark = CGameCensorship::GetInstance();
    mark.SetKind(0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mark.GetMark(i).GetXPos(), 550 + 50 * i) << i;
        EXPECT_EQ(mark.GetMark(i).GetYPos(), 62) << i;
        EXPECT_EQ(mark.GetMark(i).GetWidth(), 50);
        EXPECT_EQ(mark.GetMark(i).GetHeight(), 58);
    }
    mark.SetKind(1);
    EXPECT_EQ(mark.GetMark(1).GetYPos(), 62);  // the first two keep their places
    for (int i = 2; i < 5; ++i) EXPECT_EQ(mark.GetMark(i).GetYPos(), 0) << i;
    mark.SetKind(7);  // stored, nothing moves
    EXPECT_EQ(mark.GetKind(), 7);
    EXPECT_EQ(mark.GetMark(2).GetYPos(), 0);

    // Kinds 1 and 2 draw the age-18 and violence marks with a gap; kind 3 fills it with fear.
    struct Drawn {
        int kind;
        std::vector<double> lefts;
    };
    mark.SetVisible(true);
    for (const Drawn& d : {Drawn{1, {650, 750}}, Drawn{2, {650, 750}}, Drawn{3, {650, 700, 750}}, Drawn{9, {}}}) {
        mark.SetKind(d.kind);
        glrec::Clear();
        mark.Render();
        std::vector<double> lefts;
        for (const Quad& q : DrawnQuads()) lefts.push_back(q.x[0]);
        EXPECT_EQ(lefts, d.lefts) << d.kind;
    }

    // Switched on, it goes off 4000 ms later; switching it on again starts the count anew.
    mark.SetVisible(true);
    platform::ManualClockAdvance(3000);
    mark.SetVisible(true);
    platform::ManualClockAdvance(3999);
    mark.Update();
    EXPECT_TRUE(mark.IsVisible());
    platform::ManualClockAdvance(1);
    mark.Update();
    EXPECT_FALSE(mark.IsVisible());
    glrec::Clear();
    mark.Render();
    EXPECT_TRUE(DrawnQuads().empty());
    // Off, however long ago it was switched on, it stays off.
    platform::ManualClockAdvance(100000);
    mark.Update();
    EXPECT_FALSE(mark.IsVisible());

    // The login scene switches it off (the title screen, which has it on, draws only its own sprites).
    mark.SetVisible(true);
    Mng().CreateLoginScene();
    EXPECT_FALSE(mark.IsVisible());
}

TEST(AgeMark, AMissingPictureEndsTheClientAtItsFirstUse) {
    EXPECT_EXIT(
        {
            setenv("VASK_HEADLESS", "1", 1);
            platform::LoadNullGlApi();
            const std::string dir = test_support::ProcessScratchDir("login_missing_mark");
            if (dir.empty() || std::system(("mkdir -p '" + dir + "/Data/Interface'").c_str()) != 0) std::exit(3);
            for (const char* f : kMarkFiles)
                if (std::string(f) != "gamecensorship_fear") WriteWhiteOzt(dir + "/Data/Interface/" + f + ".OZT", 99, 116);
            if (chdir(dir.c_str()) != 0) std::exit(3);
            CGameCensorship::GetInstance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "LoadBittmap Failed: Data.Interface.gamecensorship_fear.tga");
}

}  // namespace
