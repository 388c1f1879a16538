// The image button of the message boxes: a picture of three stacked frames (normal, cursor over,
// pressed) chosen by the mouse state, and an optional centred caption.
#pragma once
#include <string>

namespace VORN3B {

// Frame sizes of the button pictures, by kind; any other kind takes the button's own size.
constexpr int MSGBOX_BUTTON_KIND_SMALL = 1;  // 54 x 30
constexpr int MSGBOX_BUTTON_KIND_WIDE = 2;   // 108 x 29
constexpr int MSGBOX_BUTTON_KIND_MIDDLE = 3; // 64 x 29
constexpr int MSGBOX_BUTTON_KIND_BIG = 4;    // 180 x 29

class CNewUIMessageBoxButton {
public:
    CNewUIMessageBoxButton() = default;
    ~CNewUIMessageBoxButton() = default;
    CNewUIMessageBoxButton(const CNewUIMessageBoxButton&) = default;
    CNewUIMessageBoxButton& operator=(const CNewUIMessageBoxButton&) = default;

    // Follows the left button; never posts anything itself: the boxes hit-test on their click message.
    virtual void UpdateMouseEvent();
    virtual void Render();

    void SetInfo(int image, float x, float y, float width, float height, int kind = MSGBOX_BUTTON_KIND_SMALL,
                 int pressShift = 0);
    void SetPos(float x, float y) {
        m_fX = x;
        m_fY = y;
    }
    void MoveY(float dy) { m_fY += dy; }
    void SetTextOffset(int x, int y) {
        m_iTextOffsetX = x;
        m_iTextOffsetY = y;
    }
    // An empty text keeps the caption.
    void SetText(const char* text);
    const std::string& GetText() const { return m_Caption; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    // Enabled and under the cursor.
    bool IsMouseIn() const;

    int GetState() const { return m_iMouseState; }
    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    float GetWidth() const { return m_fWidth; }
    float GetHeight() const { return m_fHeight; }
    float GetFrameWidth() const { return m_fFrameWidth; }
    float GetFrameHeight() const { return m_fFrameHeight; }
    int GetImage() const { return m_iImage; }

private:
    bool m_bEnabled = true;
    int m_iImage = 0;
    int m_iKind = MSGBOX_BUTTON_KIND_SMALL;
    std::string m_Caption;
    float m_fX = 0, m_fY = 0, m_fWidth = 0, m_fHeight = 0;
    float m_fFrameWidth = 0, m_fFrameHeight = 0;
    int m_iTextOffsetX = 0, m_iTextOffsetY = 0;
    int m_iPressShift = 0;
    int m_iMouseState = 0;
    bool m_bLeftDown = false;  // the left button from its press to its release (LeftDownSincePress)
};

}  // namespace VORN3B
