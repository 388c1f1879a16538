// Push buttons of the game-scene windows: state from the left mouse key, pictures, caption, tooltip.
#include "ui/framework/new_ui_button.h"

#include "core/language_helper.h"
#include "core/screen_size.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"
#include "ui/framework/key_state_table.h"

namespace VORN3B {

namespace {
// Turns the left key and the mouse position into a button state once per mouse pass, and draws the
// picture row, caption and tooltip that go with it. UpdateMouseEvent asks UpdateMouseState for the
// new state and, when it changed, copies that state's entry from the image map into the current
// picture, row and tint. Render only reads those current values, so a picture change shows after
// the next mouse pass. Images must be registered before states can be tinted.
constexpr int VK_LBUTTON = 1;
}

// The helper measures in screen pixels and the screen rates bring that back to virtual units: 200
// pixels at a rate of 2 give 100. Without a language helper the extent is 0 by 0.
void GetVirtualTextExtent(platform::Font* font, const std::string& text, float* width, float* height) {
    CUIRenderText* r = CUIRenderText::GetInstance();
    r->SetFont(font);
    platform::TextSize size{0, 0};
    if (const CLanguageHelper* helper = GetLanguageHelper())
        helper->GetTextExtent(r->GetFontDC(), text.c_str(), static_cast<int>(text.size()), &size);
    *width = static_cast<float>(size.cx) / g_fScreenRateX;
    *height = static_cast<float>(size.cy) / g_fScreenRateY;
}

bool CNewUIBaseButton::IsInside() const { return IsMouseInRect(m_iX, m_iY, m_iWidth, m_iHeight); }

bool CNewUIBaseButton::UpdateMouseState() {
    const bool inside = IsInside();
    if (IsKeyUp(VK_LBUTTON) && inside) {
        m_iState = 2;
        return false;
    }
    if (IsKeyHeld(VK_LBUTTON) && inside) {
        m_iState = 1;
        return false;
    }
    // Reached when the mouse is outside or the key is neither up nor held, so the state is already
    // 0 on the tick that reports the click.
    m_iState = 0;
    return IsKeyReleased(VK_LBUTTON) && inside;
}

bool CNewUIBaseButton::UpdateMouseToggle() {
    if (!IsKeyPressed(VK_LBUTTON) || !IsInside()) return false;
    m_iState = m_iState == 0 ? 1 : 0;
    return m_iState == 1;
}

// Both fonts are copied from the global here, so a later change of the global does not reach an
// existing button.
CNewUIButton::CNewUIButton() : m_pCaptionFont(g_hFontNormal), m_pToolTipFont(g_hFontNormal) {}

void CNewUIButton::SetButtonRect(int x, int y, int width, int height, int imageWidth, int imageHeight,
                                 int renderKind) {
    SetPos(x, y);
    SetSize(width, height);
    SetImageSize(imageWidth, imageHeight);
    m_byRenderKind = static_cast<uint8_t>(renderKind);
}

void CNewUIButton::SetImageStates(bool usePictures, int picture, bool withOverRow, bool /*flag*/, bool pressShift) {
    m_bPressShift = pressShift;
    if (!usePictures) return;
    RegisterImageState(0, picture, 0);
    // With an over row the picture holds normal, over, pressed from the top; without one it holds
    // normal, pressed. State 2 then gets no entry from this call.
    if (withOverRow) {
        RegisterImageState(2, picture, 1);
        RegisterImageState(1, picture, 2);
    } else {
        RegisterImageState(1, picture, 1);
    }
    SetImage(picture, 0);
}

void CNewUIButton::RegisterImageState(int state, int picture, int row) {
    // Starts from a fresh entry, so registering a state again resets its tint to opaque white;
    // SetStateColor has to come afterwards.
    ButtonStateImage image;
    image.picture = picture;
    image.row = row;
    m_StateImages[state] = image;
}

void CNewUIButton::SetStateColor(int state, uint32_t colour) {
    auto it = m_StateImages.find(state);
    if (it == m_StateImages.end()) return;
    it->second.colour = colour;
    if (state == m_iState) m_dwPictureColour = colour;
}

void CNewUIButton::SetAlphaF(float alpha, bool captionToo) {
    // The fraction is cut off and only the top byte is replaced: 0.5 gives 127, turning 0xFFFFFFFF
    // into 0x7FFFFFFF.
    const uint32_t a = static_cast<uint32_t>(255.0f * alpha) & 0xFFu;
    m_dwPictureColour = (m_dwPictureColour & 0x00FFFFFFu) | (a << 24);
    if (captionToo) m_dwCaptionColour = (m_dwCaptionColour & 0x00FFFFFFu) | (a << 24);
}

bool CNewUIButton::UpdateMouseEvent() {
    if (m_bLocked) return false;
    const int before = m_iState;
    const bool click = UpdateMouseState();
    // A state without an entry leaves the last picture, row and tint in place.
    if (m_iState != before) {
        auto it = m_StateImages.find(m_iState);
        if (it != m_StateImages.end()) {
            m_iPicture = it->second.picture;
            m_iRow = it->second.row;
            m_dwPictureColour = it->second.colour;
        }
    }
    return click;
}

// For a button at x 600, 40 wide, and a 60 wide text, centring gives 590; with the 6 units of box
// margin that would end at 656, so x becomes 574.
void CNewUIButton::GetToolTipPos(float tooltipWidth, float tooltipHeight, float* x, float* y) const {
    *x = m_iX + m_iWidth / 2.0f - tooltipWidth / 2.0f;
    // A tooltip that would pass the right edge ends at 640 instead.
    if (*x + tooltipWidth + 6 > 640) *x = 634 - tooltipWidth;
    *y = m_bToolTipAbove ? m_iY - tooltipHeight - 2 : static_cast<float>(m_iY + m_iHeight + 2);
}

bool CNewUIButton::Render() {
    if (!m_StateImages.empty()) {
        // Kind 1 steps rows by the image height and scales to the button's size, without the tint;
        // other kinds step by the button's own height, so row 2 of a 30 high button starts at 60.
        if (m_byRenderKind == 1)
            RenderImageRow3(m_iPicture, static_cast<float>(m_iX), static_cast<float>(m_iY),
                            static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), 0,
                            static_cast<float>(m_iRow * m_iImageHeight), static_cast<float>(m_iImageWidth),
                            static_cast<float>(m_iImageHeight));
        else
            RenderImageColored(m_iPicture, static_cast<float>(m_iX), static_cast<float>(m_iY),
                               static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), 0,
                               static_cast<float>(m_iRow * m_iHeight), m_dwPictureColour);
    }
    if (!m_Caption.empty()) {
        float w = 0, h = 0;
        GetVirtualTextExtent(m_pCaptionFont, m_Caption, &w, &h);
        const int shift = m_bPressShift && m_iState == 1 ? 1 : 0;
        const int x = static_cast<int>(m_iX + m_iWidth / 2.0f - w / 2.0f) + shift + m_iCaptionOffsetX;
        const int y = static_cast<int>(m_iY + m_iHeight / 2.0f - h / 2.0f) + shift + m_iCaptionOffsetY;
        RenderTextColored(m_Caption.c_str(), x, y, m_iWidth, 0, m_pCaptionFont, m_dwCaptionColour,
                          m_dwCaptionBackColour, 1);
    }
    // Tests the mouse position itself, not the state, so a locked button still shows its tooltip.
    if (!m_ToolTip.empty() && IsInside()) {
        float w = 0, h = 0, x = 0, y = 0;
        GetVirtualTextExtent(m_pToolTipFont, m_ToolTip, &w, &h);
        GetToolTipPos(w, h, &x, &y);
        RenderTextColored(m_ToolTip.c_str(), static_cast<int>(x), static_cast<int>(y), static_cast<int>(w) + 6, 0,
                          m_pToolTipFont, m_dwToolTipColour, MakeColorRGBA(0, 0, 0, 180), 3);
    }
    return true;
}

}  // namespace VORN3B
