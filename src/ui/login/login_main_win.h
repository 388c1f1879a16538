// The strip at the foot of the login scene with its Menu button, which opens the system menu.
#pragma once
#include "ui/login/button.h"
#include "ui/login/win.h"

class CLoginMainWin : public CWin {
public:
    void Create();
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    const CButton& GetMenuButton() const { return m_btnMenu; }

protected:
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    CButton m_btnMenu;
};
