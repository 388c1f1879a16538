// The selection bar of the character scene and the name balloons over the five characters (least form:
// the bar's frame and the balloon manager's life; the buttons and balloons come with character selection).
#include "ui/login/char_sel_main_win.h"

#include "core/input.h"

int g_iDeleteLevelLimit = 400;

void CCharSelMainWin::Create() {
    const CInput input = CInput::GetInstance();
    const int barWidth = input.GetScreenWidth() - 266;
    CWin::Create(barWidth + 4 * 54 + 6, 30, WIN_BACK_NONE);
}

bool CCharSelMainWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}
