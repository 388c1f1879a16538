// The system menu of the login and character scenes: leave the game, join another server, options,
// close; a framed panel over a half-transparent cover of the whole screen.
#include "ui/login/sys_menu_win.h"

#include "assets/sound_effects.h"
#include "core/error_report.h"
#include "core/input.h"
#include "core/scene_state.h"
#include "data/text_table.h"
#include "ui/framework/logout_requests.h"
#include "ui/login/msg_win.h"
#include "ui/login/ui_mng.h"

namespace {
constexpr int kButtonTexture = 31767;  // "Interface\op1_b_all.tga"
constexpr int kCaptions[SYSMENU_BUTTONS] = {381, 382, 385, 388};
constexpr int kClickSound = 25;
}  // namespace

void CSysMenuWin::Create() {
    const CInput input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth(), input.GetScreenHeight(), WIN_BACK_DIMMER);
    m_winPanel.Create(SYSMENU_PANEL, 1, 10);
    for (int i = 0; i < SYSMENU_BUTTONS; ++i) {
        m_aButton[i].Create(108, 30, kButtonTexture, 4, 2, 1);
        m_aButton[i].SetText(g_TextTable.GetText(kCaptions[i]), SYSMENU_CAPTION_COLOURS);
        RegisterButton(&m_aButton[i]);
    }
    const bool loginScene = g_iSceneState == 2;
    m_aButton[SYSMENU_JOIN].SetEnable(!loginScene);
    m_winPanel.SetLine(loginScene ? 6 : 10);
    SetPosition((input.GetScreenWidth() - m_winPanel.GetWidth()) / 2,
                (input.GetScreenHeight() - m_winPanel.GetHeight()) / 2);
}

void CSysMenuWin::SetPosition(int x, int y) {
    m_winPanel.SetPosition(x, y);
    const int w = m_winPanel.GetWidth(), h = m_winPanel.GetHeight();
    const int c = x + (w - 108) / 2;
    m_aButton[SYSMENU_EXIT].SetPosition(c, y + 33);
    m_aButton[SYSMENU_JOIN].SetPosition(c, y + 67);
    m_aButton[SYSMENU_OPTIONS].SetPosition(c, y + h - 30 - 56);
    m_aButton[SYSMENU_CLOSE].SetPosition(c, y + h - 52);
}

void CSysMenuWin::Show(bool show) {
    CWin::Show(show);
    m_winPanel.Show(show);
    for (CButton& b : m_aButton) b.Show(show);
}

bool CSysMenuWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CSysMenuWin::ReleaseControls() { m_winPanel.Release(); }

void CSysMenuWin::UpdateWhileActive(double /*dt*/) {
    CUIMng& mng = GetUIMng();
    if (m_aButton[SYSMENU_EXIT].IsClicked()) {
        mng.PopUpMsgWin(MSGWIN_KIND_EXIT_COUNTDOWN);
    } else if (m_aButton[SYSMENU_JOIN].IsClicked()) {
        g_ErrorReport.Write("> Menu - Join another server.");
        WriteCurrentTime(true);
        SendRequestLogOut(LOGOUT_KIND_SERVER_SELECT);
        mng.HideWin(this);
        mng.HideWin(&mng.m_CharSelMainWin);
    } else if (m_aButton[SYSMENU_OPTIONS].IsClicked()) {
        mng.HideWin(this);
        mng.ShowWin(&mng.m_OptionWin);
    } else if (m_aButton[SYSMENU_CLOSE].IsClicked()) {
        mng.SetEscapeToggle(false);
        mng.HideWin(this);
    } else if (CInput::GetInstance().IsKeyPressed(27) && !mng.IsEscapeToggled()) {
        PlaySoundEffect(kClickSound);
        mng.HideWin(this);
    }
}

void CSysMenuWin::RenderControls() {
    m_winPanel.Render();
    RenderButtons();
}
