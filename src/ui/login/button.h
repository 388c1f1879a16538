// The push and check button of the login and character scenes: a sprite with one frame per state
// stacked in its texture, and an optional centred caption coloured by the state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/login/sprite.h"

// The state indexes of the frames and caption colours.
enum ButtonState {
    BUTTON_NORMAL = 0,
    BUTTON_PRESSED,
    BUTTON_HOVER,
    BUTTON_DISABLED,
    BUTTON_CHECKED,
    BUTTON_CHECKED_PRESSED,
    BUTTON_CHECKED_HOVER,
    BUTTON_CHECKED_DISABLED,
    BUTTON_STATE_COUNT
};

class CButton : public CSprite {
public:
    CButton() = default;
    ~CButton() override;

    // Frames i at texel (0, height * i). Negative pressed or hover frames mean frame 0; negative checked
    // pressed or hover frames mean the checked frame; a checked frame of -1 makes a plain push button;
    // a disabled frame of -1 hides the button while it is disabled.
    void Create(int width, int height, int textureId, int frameCount = 1, int pressedFrame = -1, int hoverFrame = -1,
                int disabledFrame = -1, int checkedFrame = -1, int checkedPressedFrame = -1,
                int checkedHoverFrame = -1, int checkedDisabledFrame = -1);
    // colours: normal, pressed, hover, disabled, and for a check button the same four when checked.
    void SetText(const char* caption, const uint32_t* colours);
    void ReleaseText();
    // One tick of the press, release and hover state machine.
    void Update();
    void Render() const;
    bool CursorInButton() const { return m_bActive && CursorInSprite(); }
    bool IsClicked() const { return m_bClicked; }
    void Show(bool show);
    void SetEnable(bool enable) { m_bEnable = enable; }
    bool IsEnable() const { return m_bEnable; }
    void SetCheck(bool check) { m_bCheck = check; }
    bool IsCheck() const { return m_bCheck; }
    void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    bool IsCheckButton() const { return m_aiFrame[BUTTON_CHECKED] >= 0; }
    const char* GetText() const { return m_bHasText ? m_strText.c_str() : nullptr; }
    uint32_t GetTextColor() const { return m_dwTextColor; }

private:
    void ApplyState(int index);

    bool m_bEnable = true;
    bool m_bActive = true;
    bool m_bClicked = false;
    bool m_bCheck = false;
    int m_aiFrame[BUTTON_STATE_COUNT] = {0, 0, 0, -1, -1, -1, -1, -1};
    bool m_bHasText = false;
    std::string m_strText;
    std::vector<uint32_t> m_TextColors;
    uint32_t m_dwTextColor = 0;
    float m_fTextShift = 0.5f;  // added to the caption's y in the 640 x 480 space
};

// The button that took the left press and has not seen the release yet; shared by all buttons so that
// a click needs press and release on the same one.
extern CButton* g_pPressedButton;
