// The system menu of the login and character scenes: leave the game, join another server, options,
// close; a framed panel over a half-transparent cover of the whole screen.
#pragma once
#include "ui/login/button.h"
#include "ui/login/win.h"
#include "ui/login/win_ex.h"

enum SysMenuButton { SYSMENU_EXIT = 0, SYSMENU_JOIN, SYSMENU_OPTIONS, SYSMENU_CLOSE, SYSMENU_BUTTONS };

// The panel of the system menu: stone fill, top and bottom pieces, tiled sides (the option window
// has a top piece of its own).
inline constexpr SpriteImage SYSMENU_PANEL[WINEX_PIECES] = {
    {31139, 0, 0, 128, 128}, {31140, 0, 0, 213, 64}, {31141, 0, 0, 213, 43}, {31142, 0, 0, 5, 8}, {31143, 0, 0, 5, 8},
};
// The caption colours of their buttons: normal, pressed, hover, disabled.
inline constexpr uint32_t SYSMENU_CAPTION_COLOURS[4] = {0xFFE2E2E2u, 0xFFE2E2E2u, 0xFFFFFFFFu, 0x00000000u};

class CSysMenuWin : public CWin {
public:
    // Join another server is disabled in the login scene, where the panel has 6 lines (10 otherwise).
    void Create();
    // Places the panel and its buttons; the cover stays over the whole screen.
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    const CWinEx& GetPanel() const { return m_winPanel; }
    const CButton& GetButton(int i) const { return m_aButton[i]; }

protected:
    void ReleaseControls() override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    CWinEx m_winPanel;
    CButton m_aButton[SYSMENU_BUTTONS];
};
