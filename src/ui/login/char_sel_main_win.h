// The selection bar of the character scene and the name balloons over the five characters (least form:
// the bar's frame and the balloon manager's life; the buttons and balloons come with character selection).
#pragma once
#include "ui/login/win.h"

// A character of this level or higher cannot be deleted; the class-card message sets it.
extern int g_iDeleteLevelLimit;

class CCharSelMainWin : public CWin {
public:
    // (screen width - 266 + 4 x 54 + 6) x 30, without a background.
    void Create();
    // Never dragged.
    bool CursorInWin(int area) const override;
    void UpdateDisplay() {}
};

class CCharInfoBalloonMng {
public:
    virtual ~CCharInfoBalloonMng() = default;
    void Create() {}
    void Release() {}
    void UpdateDisplay() {}
    void Render() {}
};
