// The option window of the login and character scenes: automatic attack, whisper sound and slide
// help switches, the sound volume and the effect render level.
#pragma once
#include "ui/login/button.h"
#include "ui/login/slider.h"
#include "ui/login/win.h"
#include "ui/login/win_ex.h"

enum OptionCheck { OPTWIN_AUTO_ATTACK = 0, OPTWIN_WHISPER_SOUND, OPTWIN_SLIDE_HELP, OPTWIN_CHECKS };
enum OptionSlider { OPTWIN_VOLUME = 0, OPTWIN_RENDER_LEVEL, OPTWIN_SLIDERS };

// The number the window shows for a render level.
inline int RenderLevelNumber(int level) { return 2 * level + 5; }

class COptionWin : public CWin {
public:
    void Create();
    // Places the panel and its controls; the cover stays over the whole screen.
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged.
    bool CursorInWin(int area) const override;
    // The switches and sliders take the current settings.
    void UpdateDisplay();
    const CWinEx& GetPanel() const { return m_winPanel; }
    const CButton& GetCheck(int i) const { return m_aCheck[i]; }
    const CSlider& GetSlider(int i) const { return m_aSlider[i]; }

protected:
    void ReleaseControls() override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    CWinEx m_winPanel;
    CButton m_aCheck[OPTWIN_CHECKS];
    CButton m_btnClose;
    CSlider m_aSlider[OPTWIN_SLIDERS];
};
