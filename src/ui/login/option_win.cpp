// The option window of the login and character scenes (least form: its panel and Close; the check
// boxes and the two sliders come with the option settings they edit).
#include "ui/login/option_win.h"

#include "assets/sound_effects.h"
#include "core/input.h"
#include "data/text_table.h"
#include "ui/login/sys_menu_win.h"
#include "ui/login/ui_mng.h"

namespace {
constexpr int kClickSound = 25;
constexpr int kCloseCaption = 388;
constexpr SpriteImage kPanel[WINEX_PIECES] = {
    SYSMENU_PANEL[WINEX_FILL], {31768, 0, 0, 213, 65}, SYSMENU_PANEL[WINEX_BOTTOM], SYSMENU_PANEL[WINEX_LEFT],
    SYSMENU_PANEL[WINEX_RIGHT],
};
}  // namespace

void COptionWin::Create() {
    const CInput input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth(), input.GetScreenHeight(), WIN_BACK_DIMMER);
    m_winPanel.Create(kPanel, 1, 30);
    m_winPanel.SetLine(30);
    m_btnClose.Create(108, 30, 31767, 4, 2, 1);
    m_btnClose.SetText(g_TextTable.GetText(kCloseCaption), SYSMENU_CAPTION_COLOURS);
    RegisterButton(&m_btnClose);
    SetPosition((input.GetScreenWidth() - m_winPanel.GetWidth()) / 2,
                (input.GetScreenHeight() - m_winPanel.GetHeight()) / 2);
}

void COptionWin::SetPosition(int x, int y) {
    m_winPanel.SetPosition(x, y);
    m_btnClose.SetPosition(x + (m_winPanel.GetWidth() - 108) / 2, y + 301);
}

void COptionWin::Show(bool show) {
    CWin::Show(show);
    m_winPanel.Show(show);
    m_btnClose.Show(show);
}

bool COptionWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void COptionWin::ReleaseControls() { m_winPanel.Release(); }

void COptionWin::UpdateWhileActive(double /*dt*/) {
    CUIMng& mng = GetUIMng();
    if (m_btnClose.IsClicked()) {
        mng.HideWin(this);
        mng.SetEscapeToggle(false);
    } else if (CInput::GetInstance().IsKeyPressed(27)) {
        PlaySoundEffect(kClickSound);
        mng.HideWin(this);
        mng.SetEscapeToggle(false);
    }
}

void COptionWin::RenderControls() {
    m_winPanel.Render();
    RenderButtons();
}
