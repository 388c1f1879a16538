// A black cover of the whole client area that fades out and hides itself (nothing makes one yet).
#pragma once
#include "ui/login/win.h"

class CBlackWin : public CWin {
public:
    ~CBlackWin() override = default;
    // Black at alpha 128 over the input object's screen size.
    void Create();
    // Never dragged.
    bool CursorInWin(int area) const override;

protected:
    // Loses 255 alpha steps per second while shown and active; at 0 the manager hides it.
    void UpdateWhileActive(double dt) override;
};
