// The strip at the foot of the login scene with its Menu button, which opens the system menu.
#include "ui/login/login_main_win.h"

#include "core/input.h"
#include "ui/login/ui_mng.h"

namespace {
constexpr int kMenuTexture = 31006;  // "Interface\server_menu_b_all.tga"
}

void CLoginMainWin::Create() {
    m_btnMenu.Create(54, 30, kMenuTexture, 3, 2, 1);
    const CInput input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth() - 60, m_btnMenu.GetHeight(), WIN_BACK_NONE);
    RegisterButton(&m_btnMenu);
}

void CLoginMainWin::SetPosition(int x, int y) {
    CWin::SetPosition(x, y);
    m_btnMenu.SetPosition(x, y);
}

void CLoginMainWin::Show(bool show) {
    CWin::Show(show);
    m_btnMenu.Show(show);
}

bool CLoginMainWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CLoginMainWin::UpdateWhileActive(double /*dt*/) {
    if (!m_btnMenu.IsClicked()) return;
    CUIMng& mng = GetUIMng();
    mng.ShowWin(&mng.m_SysMenuWin);
    mng.SetEscapeToggle(true);
}

void CLoginMainWin::RenderControls() { RenderButtons(); }
