// A black cover of the whole client area that fades out and hides itself (nothing makes one yet).
#include "ui/login/black_win.h"

#include "core/input.h"
#include "ui/login/ui_mng.h"

void CBlackWin::Create() {
    const CInput input = CInput::GetInstance();
    CWin::Create(input.GetScreenWidth(), input.GetScreenHeight(), WIN_BACK_DIMMER);
}

bool CBlackWin::CursorInWin(int area) const {
    if (!m_bShow || area == WIN_AREA_TITLE) return false;
    return CWin::CursorInWin(area);
}

void CBlackWin::UpdateWhileActive(double dt) {
    const int alpha = GetBgAlpha();
    const int step = static_cast<int>(255.0 * dt / 1000.0);
    if (alpha - step <= 0) {
        SetBgAlpha(0);
        GetUIMng().HideWin(this);
    } else {
        SetBgAlpha(static_cast<uint8_t>(alpha - step));
    }
}
