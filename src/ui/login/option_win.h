// The option window of the login and character scenes (least form: its panel and Close; the check
// boxes and the two sliders come with the option settings they edit).
#pragma once
#include "ui/login/button.h"
#include "ui/login/win.h"
#include "ui/login/win_ex.h"

class COptionWin : public CWin {
public:
    void Create();
    // Places the panel and its controls; the cover stays over the whole screen.
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    const CWinEx& GetPanel() const { return m_winPanel; }

protected:
    void ReleaseControls() override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    CWinEx m_winPanel;
    CButton m_btnClose;
};
