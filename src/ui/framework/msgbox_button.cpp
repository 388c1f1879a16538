// The image button of the message boxes.
#include "ui/framework/msgbox_button.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/classic/ui_render_text.h"

namespace VORN3B {

namespace {
// Render multiplies the state by the frame height to find the row of the picture, so these values
// must follow the order of the stacked frames.
constexpr int STATE_NONE = 0;
constexpr int STATE_OVER = 1;
constexpr int STATE_PRESSED = 2;
}  // namespace

// The given width and height are the size on screen and the hit area. The frame size set from the
// kind only says how much of the picture one frame covers, so a button can be drawn larger or
// smaller than its frame.
void CNewUIMessageBoxButton::SetInfo(int image, float x, float y, float width, float height, int kind,
                                     int pressShift) {
    m_iImage = image;
    m_fX = x;
    m_fY = y;
    m_fWidth = width;
    m_fHeight = height;
    m_iKind = kind;
    m_iPressShift = pressShift;
    switch (kind) {
    case MSGBOX_BUTTON_KIND_SMALL: m_fFrameWidth = 54, m_fFrameHeight = 30; break;
    case MSGBOX_BUTTON_KIND_WIDE: m_fFrameWidth = 108, m_fFrameHeight = 29; break;
    case MSGBOX_BUTTON_KIND_MIDDLE: m_fFrameWidth = 64, m_fFrameHeight = 29; break;
    case MSGBOX_BUTTON_KIND_BIG: m_fFrameWidth = 180, m_fFrameHeight = 29; break;
    default: m_fFrameWidth = width, m_fFrameHeight = height; break;
    }
}

void CNewUIMessageBoxButton::SetText(const char* text) {
    if (text && *text) m_Caption = text;
}

// The casts drop the fraction, so a button at x 10.7 is tested from 10. A disabled button never
// counts as hit.
bool CNewUIMessageBoxButton::IsMouseIn() const {
    return m_bEnabled && IsMouseInRect(static_cast<int>(m_fX), static_cast<int>(m_fY), static_cast<int>(m_fWidth),
                                       static_cast<int>(m_fHeight));
}

// Makes at most one state change per call. A press shows only from STATE_OVER, so the cursor must
// have been seen over the button with the left button up beforehand. After a release the state
// goes to STATE_NONE, even with the cursor still inside, and the next call brings STATE_OVER back.
void CNewUIMessageBoxButton::UpdateMouseEvent() {
    if (!m_bEnabled) return;
    m_bLeftDown = LeftDownSincePress(m_bLeftDown);
    const bool leftDown = m_bLeftDown;
    // A press that starts outside never shows the button pressed; one that starts on it shows it
    // pressed until the release, wherever the cursor goes.
    if (m_iMouseState == STATE_NONE && !leftDown && IsMouseIn()) m_iMouseState = STATE_OVER;
    else if (m_iMouseState == STATE_OVER && !leftDown && !IsMouseIn()) m_iMouseState = STATE_NONE;
    else if (m_iMouseState == STATE_OVER && leftDown && IsMouseIn()) m_iMouseState = STATE_PRESSED;
    else if (m_iMouseState == STATE_PRESSED && !leftDown) m_iMouseState = STATE_NONE;
}

void CNewUIMessageBoxButton::Render() {
    if (m_bEnabled) gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    else gl.Color4f(0.8f, 0.8f, 0.8f, 0.9f);
    BitmapEntry* e = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(m_iImage));
    // A size of zero becomes 1 so that the divisions below stay defined.
    const float tw = e->Width > 0 ? e->Width : 1.0f, th = e->Height > 0 ? e->Height : 1.0f;
    // For a small button pressed, top is 2 * 30 = 60. The half-texel inset samples rows 60.5 to
    // 89.5, which keeps filtering from blending in the neighbouring frame.
    const float top = static_cast<float>(m_iMouseState) * m_fFrameHeight;
    RenderBitmap(m_iImage, m_fX, m_fY, m_fWidth, m_fHeight, 0.5f / tw, (top + 0.5f) / th, (m_fFrameWidth - 1.0f) / tw,
                 (m_fFrameHeight - 1.0f) / th);
    // Must come before the early return, or the grey of a disabled button would tint what is drawn
    // next.
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (m_Caption.empty()) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontNormal);
    if (m_bEnabled) text->SetTextColorRGBA(255, 255, 255, 255);
    else text->SetTextColorRGBA(128, 128, 128, 255);
    text->SetBgColor(0);
    platform::TextSize size{0, 0};
    // Without a helper the size stays zero and the caption starts at the button's centre instead
    // of being centred on it.
    if (const CLanguageHelper* helper = GetLanguageHelper())
        helper->GetTextExtent(text->GetFontDC(), m_Caption.c_str(), static_cast<int>(m_Caption.size()), &size);
    const float cw = static_cast<float>(size.cx) / g_fScreenRateX, ch = static_cast<float>(size.cy) / g_fScreenRateY;
    const int shift = m_iPressShift == 1 && m_iMouseState == STATE_PRESSED ? 1 : 0;
    // With x 100, width 54 and a caption 30 wide, the text starts at 100 + 27 - 15 = 112, or at
    // 113 while pressed with a press shift of 1.
    const int x = static_cast<int>(m_fX + m_fWidth / 2 - cw / 2) + m_iTextOffsetX + shift;
    const int y = static_cast<int>(m_fY + m_fHeight / 2 - ch / 2) + m_iTextOffsetY + shift;
    text->RenderText(x, y, m_Caption.c_str(), 0, 0, 1, nullptr);
}

}  // namespace VORN3B
