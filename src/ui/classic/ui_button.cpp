// The classic push button.
#include "ui/classic/ui_button.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/new_ui_friend_window.h"
#include "ui/classic/ui_render_text.h"
#include "ui/classic/ui_text_helpers.h"

namespace {
// Turns a press and release inside one rectangle into a click message for the parent window, and
// draws the frame and caption to match. A press claims g_iPressedButtonId, shared by all buttons,
// so only the button that took the press can complete the click; release, leaving or destruction
// gives the claim back. Render only reads the pressed flag that UpdateMouse keeps.
constexpr int kClickSound = 25;
}

CUIButton::CUIButton() { SetSize(70, 20); }

CUIButton::~CUIButton() {
    delete[] m_pszCaption;
    // Ids are not reused, so a claim left behind by a destroyed button would keep every other
    // button from being pressed.
    if (g_iPressedButtonId == m_iControlId) g_iPressedButtonId = 0;
}

void CUIButton::SetCaptionAndParam(int param, const char* caption) {
    m_iParam = param;
    SetCaption(caption);
}

void CUIButton::SetCaption(const char* caption) {
    if (!caption) return;
    if (m_pszCaption && std::strcmp(m_pszCaption, caption) == 0) return;
    const size_t n = std::strlen(caption);
    // The copy is made before the old buffer is freed, so a caption pointing into that buffer
    // still works.
    char* copy = new char[n + 1];
    std::memcpy(copy, caption, n + 1);
    delete[] m_pszCaption;
    m_pszCaption = copy;
}

int CUIButton::UpdateMouse() {
    if (m_iState == UI_STATE_DISABLED) return 0;
    if (IsMouseInBox(m_iX, m_iY, m_iWidth, m_iHeight, 1)) {
        g_bMouseOverInterface = true;
        // A press already claimed by another button is ignored here.
        if (g_bMouseLeftPressed && g_iPressedButtonId == 0) {
            m_bPressed = 1;
            g_iPressedButtonId = m_iControlId;
        }
        if (g_bMouseLeftReleased && g_iPressedButtonId == m_iControlId) {
            if (VORN3B::CNewUIFriendWindow* host = GetNewUIFriendWindow())
                host->SendUIMessageToWindow(m_iParentId, UI_MSG_BUTTON_CLICK, m_iParam, nullptr);
            // Using up the release keeps controls updated later from acting on the same one.
            g_bMouseLeftReleased = false;
            PlaySoundEffect(kClickSound);
            m_bPressed = 0;
            g_iPressedButtonId = 0;
            return 1;
        }
    } else if (m_bPressed == 1) {
        // Leaving while pressed cancels the click, and no other control sees that press.
        g_bMouseLeftHeld = false;
        g_bMouseLeftPressed = false;
        g_bMouseLeftReleased = false;
        g_iPressedButtonId = 0;
        m_bPressed = 0;
    }
    return 0;
}

void CUIButton::RenderCaption(int shiftX, int shiftY) {
    if (!m_pszCaption || !GetLanguageHelper()) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    platform::TextSize size{0, 0};
    GetLanguageHelper()->GetTextExtent(text->GetFontDC(), m_pszCaption, 0, &size);
    const float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight);
    // The measured text is in screen pixels and is divided by the screen rate to match the
    // button's units. A 60 pixel text at rate 2 is 30 wide, so on a 70 wide button it starts (70 -
    // 30 + 0.5) / 2 = 20.25, cut to 20, from the left.
    const int tx = static_cast<int>(static_cast<float>(m_iX + shiftX) +
                                    ((w - static_cast<float>(size.cx) / g_fScreenRateX) + 0.5f) / 2);
    const int ty = static_cast<int>(static_cast<float>(m_iY + 1 + shiftY) +
                                    ((h - static_cast<float>(size.cy) / g_fScreenRateY) + 0.5f) / 2);
    text->SetTextColorRGBA(230, 220, 200, 255);
    text->SetBgColor(0);
    text->RenderText(tx, ty, m_pszCaption, 0, 0, 1, nullptr);
}

void CUIButton::Render() {
    EnableAlphaBlend(true);
    const float x = static_cast<float>(m_iX), y = static_cast<float>(m_iY);
    const float w = static_cast<float>(m_iWidth), h = static_cast<float>(m_iHeight);
    if (m_iState == UI_STATE_DISABLED) {
        gl.Color4f(1.0f, 0.4f, 0.4f, 1.0f);
        RenderBitmap(TEXTURE_WIN_BUTTON, x, y, w, h, 0, 0, 0.765625f, 1.0f);
        RenderCaption(0, 0);
        gl.Color4f(1, 1, 1, 1);
        return;
    }
    const bool inside = IsMouseInBox(m_iX, m_iY, m_iWidth, m_iHeight, 1) != 0;
    const float shade = !inside ? 0.8f : m_bPressed ? 0.6f : 1.0f;
    gl.Color4f(shade, shade, shade, 1.0f);
    if (m_bPressed) {
        // Moved by one and made one smaller, so the right and bottom edges stay put while the
        // button looks pushed in.
        RenderBitmap(TEXTURE_WIN_BUTTON, x + 1, y + 1, w - 1, h - 1, 0, 0, 0.75f, 0.9375f);
        RenderCaption(1, 1);
    } else {
        RenderBitmap(TEXTURE_WIN_BUTTON, x, y, w, h, 0, 0, 0.765625f, 1.0f);
        RenderCaption(0, 0);
    }
    gl.Color4f(1, 1, 1, 1);
    DisableAlphaBlend();
}
