// The text renderer of the whole client (least form: the font context that texts are measured on; the
// drawing of the text strips comes with the classic controls).
#pragma once
#include <cstdint>

#include "platform/text_dc.h"

namespace platform {
struct Font;
}

class CUIRenderText {
public:
    static CUIRenderText* GetInstance();
    ~CUIRenderText() { Release(); }
    CUIRenderText(const CUIRenderText&) = delete;
    CUIRenderText& operator=(const CUIRenderText&) = delete;

    // A font context for the window with the normal font selected; white text, no background.
    bool Create(void* windowDC);
    // After a resolution change: the context is made again with the current normal font. Before
    // Create (or after Release) there is nothing to make again, and it answers false.
    bool Recreate(void* windowDC);
    void Release();
    bool IsCreated() const { return m_pDC != nullptr; }

    platform::TextDC* GetFontDC() const { return m_pDC; }
    uint32_t GetTextColor() const { return m_TextColor; }
    uint32_t GetBgColor() const { return m_BgColor; }
    void SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Selects the font for the texts that follow; answers the one selected before.
    platform::Font* SetFont(platform::Font* font);
    // Measures the text in the selected font; size gets its extent in virtual units.
    void RenderText(int x, int y, const char* text, int boxWidth = 0, int boxHeight = 0, int alignment = 1,
                    platform::TextSize* size = nullptr);

private:
    CUIRenderText() = default;
    platform::TextDC* m_pDC = nullptr;
    platform::Font* m_pFont = nullptr;
    uint32_t m_TextColor = 0xFFFFFFFFu;
    uint32_t m_BgColor = 0;
};
