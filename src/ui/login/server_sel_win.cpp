// The server selection window of the login scene (least form: its frame and band, placed and shown as
// the server list arrives; the group and server buttons come with the server list).
#include "ui/login/server_sel_win.h"

namespace {
constexpr int kWidth = 465;
constexpr int kHeight = 452;
const SpriteImage kBand[WINEX_PIECES] = {
    {31013, 0, 0, 4, 4}, {31014, 0, 0, 512, 6}, {31014, 0, 6, 512, 6}, {31015, 0, 0, 3, 4}, {31015, 3, 0, 3, 4},
};
}  // namespace

void CServerSelWin::Create() {
    m_winBand.Create(kBand, 1, 10);
    m_winBand.SetLine(10);
    CWin::Create(kWidth, kHeight + m_winBand.GetHeight(), WIN_BACK_NONE);
}

void CServerSelWin::SetPosition(int x, int y) {
    CWin::SetPosition(x, y);
    m_winBand.SetPosition(x - (m_winBand.GetWidth() - kWidth) / 2, y + kHeight);
}

bool CServerSelWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CServerSelWin::ReleaseControls() { m_winBand.Release(); }

void CServerSelWin::RenderControls() { RenderButtons(); }
