// The modal message box of the login and character scenes: a message kind chooses its text, its
// buttons and what OK and Cancel do, over a half-transparent black cover of the whole screen.
#pragma once
#include <cstdint>

#include "ui/login/button.h"
#include "ui/login/win.h"

// Button layouts.
enum MsgWinLayout {
    MSGWIN_NO_BUTTON = 0,
    MSGWIN_CANCEL = 1,
    MSGWIN_OK = 2,
    MSGWIN_OK_CANCEL = 3,
    MSGWIN_CODE_INPUT = 4,
};

constexpr int MSGWIN_LINE_BYTES = 52;
constexpr int MSGWIN_KIND_EXIT_COUNTDOWN = 92;

class CMsgWin : public CWin {
public:
    void Create();
    // Kinds the window does not know leave it hidden with kind -1.
    void PopUp(int kind, const char* text = nullptr);
    // With a second text the two become the two lines; otherwise the text is wrapped into two.
    void SetText(int layout, const char* text, const char* secondText = nullptr);
    // Moves the box; the cover stays over the whole screen.
    void SetPosition(int x, int y) override;
    void Show(bool show) override;
    // Never dragged; the cover makes the whole screen the window.
    bool CursorInWin(int area) const override;
    void OnOK();
    void OnCancel();

    int GetKind() const { return m_iKind; }
    int GetLayout() const { return m_iLayout; }
    int GetLineCount() const { return m_iLines; }
    const char* GetLine(int i) const { return i >= 0 && i < 2 ? m_aszText[i] : ""; }
    int GetCountdown() const { return m_sCountdown; }
    const CButton& GetButton(int i) const { return m_aButton[i]; }
    const CSprite& GetBox() const { return m_sprBox; }

protected:
    void ReleaseControls() override;
    void UpdateWhileActive(double dt) override;
    void RenderControls() override;

private:
    enum { OK_BUTTON = 0, CANCEL_BUTTON = 1 };
    void PlaceButtons();
    void SetCountdownText();

    CSprite m_sprBox;
    CSprite m_sprInput;
    CButton m_aButton[2];
    char m_aszText[2][MSGWIN_LINE_BYTES] = {};
    int m_iLines = 0;
    int m_iKind = -1;
    int m_iLayout = MSGWIN_NO_BUTTON;
    int16_t m_sCountdown = -1;
    double m_dCountdownTime = 0.0;
};
