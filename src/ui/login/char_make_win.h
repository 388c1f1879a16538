// The character creation window (least form: its 454 x 406 frame; the class buttons, the name box and
// the preview come with character creation).
#pragma once
#include "ui/login/win.h"

class CCharMakeWin : public CWin {
public:
    void Create() { CWin::Create(454, 406, WIN_BACK_NONE); }
    // Never dragged.
    bool CursorInWin(int area) const override { return m_bShow && area != WIN_AREA_TITLE && CWin::CursorInWin(area); }
};
