// Push buttons of the game-scene windows: the shared rectangle, mouse state and lock, and the picture
// button with its frame rows, caption and tooltip.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace platform {
struct Font;
}

namespace VORN3B {

// The text's extent in the font, in the virtual 640 x 480 space.
void GetVirtualTextExtent(platform::Font* font, const std::string& text, float* width, float* height);

class CNewUIBaseButton {
public:
    virtual ~CNewUIBaseButton() = default;
    void SetPos(int x, int y) { SetPointXY(&m_iX, &m_iY, x, y); }
    void SetSize(int width, int height) { SetPointXY(&m_iWidth, &m_iHeight, width, height); }
    void SetImageSize(int width, int height) { SetPointXY(&m_iImageWidth, &m_iImageHeight, width, height); }
    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    int GetState() const { return m_iState; }
    void Lock() { m_bLocked = true; }
    void Unlock() { m_bLocked = false; }
    bool IsLocked() const { return m_bLocked; }
    // Push buttons: 2 over, 1 held inside, 0 otherwise; true on a release inside.
    bool UpdateMouseState();
    // Radio buttons: a press inside flips 0 and 1; true when it turned on.
    bool UpdateMouseToggle();

protected:
    static void SetPointXY(int* px, int* py, int x, int y) {
        *px = x;
        *py = y;
    }
    bool IsInside() const;

    int m_iX = 0, m_iY = 0;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iImageWidth = 0, m_iImageHeight = 0;
    uint8_t m_byRenderKind = 0;
    int m_iState = 0;
    bool m_bLocked = false;
};

// Picture, frame row and tint of one state.
struct ButtonStateImage {
    int picture = 0;
    int row = 0;
    uint32_t colour = 0xFFFFFFFFu;
};

class CNewUIButton : public CNewUIBaseButton {
public:
    CNewUIButton();
    ~CNewUIButton() override { m_StateImages.clear(); }

    void SetButtonRect(int x, int y, int width, int height, int imageWidth, int imageHeight, int renderKind);
    void SetImageStates(bool usePictures, int picture, bool withOverRow, bool flag, bool pressShift);
    void RegisterImageState(int state, int picture, int row);
    void ClearImageStates() { m_StateImages.clear(); }
    void SetStateColor(int state, uint32_t colour);
    void SetImage(int picture, int row) {
        m_iPicture = picture;
        m_iRow = row;
    }
    void SetAlphaF(float alpha, bool captionToo);
    void ChangeText(const std::string& caption) { m_Caption = caption; }
    void ChangeTextColor(uint32_t colour) { m_dwCaptionColour = colour; }
    void SetCaptionFont(platform::Font* font) { m_pCaptionFont = font; }
    void SetCaptionOffset(int x, int y) { SetPointXY(&m_iCaptionOffsetX, &m_iCaptionOffsetY, x, y); }
    void SetToolTipText(const std::string& text, bool above) {
        m_ToolTip = text;
        m_bToolTipAbove = above;
    }
    // A locked button keeps its state and never clicks.
    bool UpdateMouseEvent();
    bool Render();

    int GetPicture() const { return m_iPicture; }
    int GetRow() const { return m_iRow; }
    uint32_t GetPictureColor() const { return m_dwPictureColour; }
    uint32_t GetCaptionColor() const { return m_dwCaptionColour; }
    // Where the tooltip box is drawn (its left edge and top), for the text's own extent.
    void GetToolTipPos(float tooltipWidth, float tooltipHeight, float* x, float* y) const;

private:
    std::map<int, ButtonStateImage> m_StateImages;
    std::string m_Caption;
    std::string m_ToolTip;
    platform::Font* m_pCaptionFont;
    platform::Font* m_pToolTipFont;
    uint32_t m_dwCaptionColour = 0xFFFFFFFFu;
    uint32_t m_dwCaptionBackColour = 0;
    uint32_t m_dwToolTipColour = 0xFFFFFFFFu;
    int m_iPicture = 0;
    int m_iRow = 0;
    uint32_t m_dwPictureColour = 0xFFFFFFFFu;
    bool m_bToolTipAbove = false;
    bool m_bPressShift = false;
    int m_iCaptionOffsetX = 0, m_iCaptionOffsetY = 0;
};

}  // namespace VORN3B
