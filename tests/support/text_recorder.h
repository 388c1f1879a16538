// Test helper: a text renderer that draws nothing and records each text with its place, colour and font.
#pragma once
#include <string>
#include <vector>

#include "support/gl_recorder.h"
#include "ui/classic/ui_render_text.h"

namespace textrec {

struct Text {
    int x, y, boxWidth, alignment;
    std::string text;
    uint32_t colour;  // red in the low byte
    platform::Font* font;
    size_t glCall;  // how many gl calls were recorded before it, to order texts among them
    uint32_t background;
};

inline std::vector<Text>& Texts() {
    static std::vector<Text> texts;
    return texts;
}

inline uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}

class Recorder : public IUIRenderText {
public:
    bool Create(void*) override { return true; }
    void Release() override {}
    platform::TextDC* GetFontDC() const override { return nullptr; }
    uint8_t* GetFontBuffer() const override { return nullptr; }
    uint32_t GetTextColor() const override { return m_Text; }
    uint32_t GetBgColor() const override { return m_Bg; }
    void SetTextColor(uint32_t c) override { m_Text = c; }
    void SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override { m_Text = Rgba(r, g, b, a); }
    void SetBgColor(uint32_t c) override { m_Bg = c; }
    void SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override { m_Bg = Rgba(r, g, b, a); }
    platform::Font* SetFont(platform::Font* font) override {
        platform::Font* old = m_Font;
        m_Font = font;
        return old;
    }
    void RenderText(int x, int y, const char* text, int boxWidth, int, int alignment, platform::TextSize*) override {
        Texts().push_back({x, y, boxWidth, alignment, text ? text : "", m_Text, m_Font, glrec::Calls().size(), m_Bg});
    }

private:
    uint32_t m_Text = 0xFFFFFFFFu;
    uint32_t m_Bg = 0;
    platform::Font* m_Font = nullptr;
};

// The text renderer now records; Release on the instance ends it.
inline void Install() {
    Texts().clear();
    CUIRenderText::GetInstance()->Adopt(new Recorder());
}

}  // namespace textrec
