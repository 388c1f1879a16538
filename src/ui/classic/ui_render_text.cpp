// The text renderer (least form): the font context and the measuring of texts.
#include "ui/classic/ui_render_text.h"

#include "core/language_helper.h"
#include "core/screen_size.h"

namespace {

uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return static_cast<uint32_t>(r) | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b) << 16 |
           static_cast<uint32_t>(a) << 24;
}

}  // namespace

CUIRenderText* CUIRenderText::GetInstance() {
    static CUIRenderText s_Instance;
    return &s_Instance;
}

bool CUIRenderText::Create(void* /*windowDC*/) {
    Release();
    m_pDC = platform::CreateTextDC();
    if (!m_pDC) return false;
    m_pFont = g_hFontNormal;
    platform::SelectTextFont(m_pDC, m_pFont);
    m_TextColor = 0xFFFFFFFFu;
    m_BgColor = 0;
    return true;
}

bool CUIRenderText::Recreate(void* windowDC) {
    if (!m_pDC) return false;
    return Create(windowDC);
}

void CUIRenderText::Release() {
    if (m_pDC) platform::DeleteTextDC(m_pDC);
    m_pDC = nullptr;
    m_pFont = nullptr;
}

void CUIRenderText::SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { m_TextColor = Pack(r, g, b, a); }
void CUIRenderText::SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { m_BgColor = Pack(r, g, b, a); }

platform::Font* CUIRenderText::SetFont(platform::Font* font) {
    platform::Font* before = m_pFont;
    m_pFont = font;
    if (m_pDC) platform::SelectTextFont(m_pDC, font);
    return before;
}

void CUIRenderText::RenderText(int /*x*/, int /*y*/, const char* text, int /*boxWidth*/, int /*boxHeight*/,
                               int /*alignment*/, platform::TextSize* size) {
    platform::TextSize extent{0, 0};
    const CLanguageHelper* helper = GetLanguageHelper();
    if (m_pDC && text && helper) helper->GetTextExtent(m_pDC, text, 0, &extent);
    if (size) {
        size->cx = static_cast<int>(static_cast<float>(extent.cx) / g_fScreenRateX);
        size->cy = static_cast<int>(static_cast<float>(extent.cy) / g_fScreenRateY);
    }
}
