// The classic push button: a textured frame with a centred caption; a click posts message 10 with the
// button's parameter to its window.
#pragma once

#include "ui/classic/ui_control.h"

constexpr int TEXTURE_WIN_BUTTON = 31218;  // "Interface\win_button.tga"

class CUIButton : public CUIControl {
public:
    CUIButton();
    ~CUIButton() override;
    CUIButton(const CUIButton&) = delete;
    CUIButton& operator=(const CUIButton&) = delete;

    void Render() override;
    // 1 on a click (press and release inside), else 0; state 6 is disabled.
    int UpdateMouse() override;
    virtual void SetCaptionAndParam(int param, const char* caption);
    // A null caption or the same caption again changes nothing.
    virtual void SetCaption(const char* caption);
    const char* GetCaption() const { return m_pszCaption; }
    int GetParam() const { return m_iParam; }
    bool IsPressed() const { return m_bPressed != 0; }

private:
    void RenderCaption(int shiftX, int shiftY);
    int m_iParam = 0;
    char* m_pszCaption = nullptr;
    int m_bPressed = 0;
};
