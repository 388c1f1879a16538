// The push and check button of the login and character scenes: a sprite with one frame per state
// stacked in its texture, and an optional centred caption coloured by the state.
#include "ui/login/button.h"

#include <cstring>

#include "assets/sound_effects.h"
#include "core/input.h"
#include "core/language_helper.h"
#include "core/screen_size.h"
#include "ui/classic/ui_render_text.h"

// Turns the mouse state of one tick into a click flag, a check mark and the frame and caption
// colour to draw. Create fills the frame table, SetText adds the caption after it, Update picks
// the state, and Render draws what Update left behind. The buttons share one pointer to the
// pressed button, so the outcome of one Update depends on the presses that other buttons recorded.
CButton* g_pPressedButton = nullptr;

namespace {
constexpr int kClickSound = 25;
}

// The shared pointer must not outlive the button it points to.
CButton::~CButton() {
    if (g_pPressedButton == this) g_pPressedButton = nullptr;
}

void CButton::Create(int width, int height, int textureId, int frameCount, int pressedFrame, int hoverFrame,
                     int disabledFrame, int checkedFrame, int checkedPressedFrame, int checkedHoverFrame,
                     int checkedDisabledFrame) {
    // A second Create drops the caption, so SetText has to follow it again.
    ReleaseText();
    std::vector<SpritePoint> table(static_cast<size_t>(frameCount > 0 ? frameCount : 0));
    // With height 30 and three frames the rows start at y 0, 30 and 60.
    for (size_t i = 0; i < table.size(); ++i) table[i] = {0, height * static_cast<int>(i)};
    CSprite::Create(width, height, textureId, frameCount, table.empty() ? nullptr : table.data());
    SetFrameRange(0, frameCount - 1, 0.0, true);

    m_aiFrame[BUTTON_NORMAL] = 0;
    m_aiFrame[BUTTON_PRESSED] = pressedFrame < 0 ? 0 : pressedFrame;
    m_aiFrame[BUTTON_HOVER] = hoverFrame < 0 ? 0 : hoverFrame;
    m_aiFrame[BUTTON_DISABLED] = disabledFrame;
    m_aiFrame[BUTTON_CHECKED] = checkedFrame;
    m_aiFrame[BUTTON_CHECKED_PRESSED] = checkedPressedFrame < 0 ? checkedFrame : checkedPressedFrame;
    m_aiFrame[BUTTON_CHECKED_HOVER] = checkedHoverFrame < 0 ? checkedFrame : checkedHoverFrame;
    m_aiFrame[BUTTON_CHECKED_DISABLED] = checkedDisabledFrame;
    m_bCheck = m_bClicked = false;
    m_bActive = m_bEnable = true;
}

void CButton::SetText(const char* caption, const uint32_t* colours) {
    ReleaseText();
    if (!caption) return;
    m_bHasText = true;
    m_strText = caption;
    // Reads eight colours when a checked frame is set and four otherwise; the caller's array must
    // hold that many, and Create must have run first.
    if (colours) m_TextColors.assign(colours, colours + (IsCheckButton() ? 8 : 4));
    m_dwTextColor = m_TextColors.empty() ? 0 : m_TextColors[0];
}

void CButton::ReleaseText() {
    m_bHasText = false;
    m_strText.clear();
    m_TextColors.clear();
}

void CButton::ApplyState(int index) {
    SetFrame(m_aiFrame[index]);
    // A state beyond the colours given keeps the last caption colour.
    if (m_bHasText && static_cast<size_t>(index) < m_TextColors.size())
        m_dwTextColor = m_TextColors[static_cast<size_t>(index)];
}

void CButton::Update() {
    if (!IsShow()) return;
    m_fTextShift = 0.5f;
    const CInput& input = CInput::GetInstance();
    if (!m_bEnable) {
        m_bClicked = false;
        if (input.IsLButtonUp() && g_pPressedButton == this) g_pPressedButton = nullptr;
        ApplyState(m_bCheck ? BUTTON_CHECKED_DISABLED : BUTTON_DISABLED);
        return;
    }
    if (CursorInButton() && input.IsLButtonDown()) g_pPressedButton = this;
    // A click lasts one tick: it is cleared here before the release is tested.
    m_bClicked = false;
    if (input.IsLButtonUp()) {
        if (CursorInButton() && g_pPressedButton == this) {
            m_bClicked = true;
            PlaySoundEffect(kClickSound);
            if (IsCheckButton()) m_bCheck = !m_bCheck;
        }
        // Cleared before the state is chosen, so a button just clicked shows its hover frame in
        // the same tick.
        if (g_pPressedButton == this) g_pPressedButton = nullptr;
    }
    const bool over = CursorInButton();
    int index = m_bCheck ? BUTTON_CHECKED : BUTTON_NORMAL;
    // While another button holds the press, this one shows no hover.
    if (over && !g_pPressedButton) {
        index = m_bCheck ? BUTTON_CHECKED_HOVER : BUTTON_HOVER;
    } else if (over && g_pPressedButton == this) {
        index = m_bCheck ? BUTTON_CHECKED_PRESSED : BUTTON_PRESSED;
        m_fTextShift = 1.5f;
    }
    ApplyState(index);
}

void CButton::Render() const {
    if (!IsShow()) return;
    if (!m_bEnable && m_aiFrame[m_bCheck ? BUTTON_CHECKED_DISABLED : BUTTON_DISABLED] < 0) return;
    CSprite::Render();
    if (!m_bHasText) return;
    CUIRenderText* text = CUIRenderText::GetInstance();
    text->SetFont(g_hFontFixed);
    text->SetTextColor(m_dwTextColor);
    text->SetBgColor(0);
    platform::TextSize size = {0, 0};
    const CLanguageHelper* language = GetLanguageHelper();
    if (language)
        language->GetTextExtent(text->GetFontDC(), m_strText.c_str(), static_cast<int>(m_strText.size()), &size);
    const float x = static_cast<float>(GetXPos()) / g_fScreenRateX;
    // Pixels become 640 x 480 units: y 100, height 26, text height 12 and rate 2 give 107 / 2 +
    // 0.5 = 54, or 55 while pressed.
    const float y = static_cast<float>(GetYPos() + (GetHeight() - size.cy) / 2) / g_fScreenRateY + m_fTextShift;
    text->RenderText(static_cast<int>(x), static_cast<int>(y), m_strText.c_str(),
                     static_cast<int>(static_cast<float>(GetWidth()) / g_fScreenRateX), 0, 3);
}

void CButton::Show(bool show) {
    CSprite::Show(show);
    // Update returns early on a hidden button, so a pending click would otherwise stay set.
    if (!show) m_bClicked = false;
}
