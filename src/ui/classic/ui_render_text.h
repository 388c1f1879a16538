// The text renderer of the whole client: each text is laid out in the client font into a bitmap the
// size of the window, its ink copied into the 256 x 32 strip texture 30002, and drawn 256 pixels at a time.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/text_dc.h"

namespace platform {
struct Font;
}

constexpr uint32_t TEXTURE_FONT_STRIP = 30002;
constexpr int FONT_STRIP_WIDTH = 256;
constexpr int FONT_STRIP_ROWS = 32;

class IUIRenderText {
public:
    // Deleted through this interface by its owner, so the destructor is virtual.
    virtual ~IUIRenderText() = default;
    virtual bool Create(void* windowDC) = 0;
    virtual void Release() = 0;
    virtual platform::TextDC* GetFontDC() const = 0;
    virtual uint8_t* GetFontBuffer() const = 0;
    virtual uint32_t GetTextColor() const = 0;
    virtual uint32_t GetBgColor() const = 0;
    virtual void SetTextColor(uint32_t color) = 0;
    virtual void SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) = 0;
    virtual void SetBgColor(uint32_t color) = 0;
    virtual void SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) = 0;
    virtual platform::Font* SetFont(platform::Font* font) = 0;
    virtual void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                            platform::TextSize* size) = 0;
};

class CUIRenderTextOriginal : public IUIRenderText {
public:
    CUIRenderTextOriginal() = default;
    ~CUIRenderTextOriginal() override { Release(); }
    CUIRenderTextOriginal(const CUIRenderTextOriginal&) = delete;
    CUIRenderTextOriginal& operator=(const CUIRenderTextOriginal&) = delete;

    // A bitmap of the window's client size with the normal font selected; white text, no background.
    bool Create(void* windowDC) override;
    void Release() override;
    platform::TextDC* GetFontDC() const override { return m_pDC; }
    uint8_t* GetFontBuffer() const override { return m_pPixels; }
    uint32_t GetTextColor() const override { return m_TextColor; }
    uint32_t GetBgColor() const override { return m_BgColor; }
    void SetTextColor(uint32_t color) override { m_TextColor = color; }
    void SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
    void SetBgColor(uint32_t color) override { m_BgColor = color; }
    void SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) override;
    platform::Font* SetFont(platform::Font* font) override;
    // x, y: the text's top-left corner in virtual units. The box width clips (alignments 1 and 2),
    // centres (3, 8) or right-aligns (4, 7) it; 7 and 8 end or centre the box on x; the box height only
    // sizes the background. size gets what was drawn, in virtual units.
    void RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                    platform::TextSize* size) override;

private:
    // A drawn line's strips, kept while its text, font, colour and cut stay the same: drawing it again
    // binds them instead of laying the text out and uploading the strip texture per strip.
    struct KeptLine {
        std::string Text;
        platform::Font* Font;
        const void* Helper;  // the language helper that laid it out
        uint32_t Colour;
        int Width, Rows, Skip;
        std::vector<uint32_t> Names;  // GL texture names, one per strip
        uint64_t LastUse;
    };

    // Device pixels: the bitmap's ink from a source column into the strip texture, then the strip on screen.
    void WriteTextToTexture(int sourceColumn, int width, int height);
    void UploadAndRenderText(int x, int y, int width, int height);
    KeptLine* FindKeptLine(const char* text, int width, int rows, int skip);
    // Room for one more line (the least recently drawn goes) with a texture name per strip; null
    // when no names are given.
    KeptLine* KeepLine(const char* text, int width, int rows, int skip);
    void ForgetKeptLines();

    std::vector<KeptLine> m_KeptLines;
    uint64_t m_uDraws = 0;
    platform::Font* m_pFont = nullptr;
    platform::TextDC* m_pDC = nullptr;
    uint8_t* m_pPixels = nullptr;
    uint32_t m_TextColor = 0xFFFFFFFFu;
    uint32_t m_BgColor = 0;
};

// The strip texture's 256 x 32 RGBA buffer (row stride 1024 bytes), null unless texture 30002 is
// loaded with exactly such a buffer.
uint8_t* FontStripBuffer();
// Fills the strip buffer's top-left width x height texels from a text bitmap, starting at a byte
// offset of the bitmap: texel(pixel, column, row) turns each blue-green-red pixel into a texel (red in
// the low byte). Copying stops altogether at the end of the bitmap or of the 32 rows; the texels not
// reached keep what they held.
template <typename TexelFn>
void CopyToFontStrip(platform::TextDC* dc, size_t sourceOffset, int width, int height, TexelFn texel) {
    uint8_t* strip = FontStripBuffer();
    const uint8_t* pixels = platform::TextDCPixels(dc);
    if (!strip || !pixels) return;
    const size_t stride = static_cast<size_t>(platform::TextDCStride(dc));
    const size_t end = stride * static_cast<size_t>(platform::TextDCHeight(dc));
    constexpr size_t kStripBytes = FONT_STRIP_WIDTH * FONT_STRIP_ROWS * 4;
    const int w = width < FONT_STRIP_WIDTH ? width : FONT_STRIP_WIDTH;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < w; ++c) {
            const size_t from = sourceOffset + static_cast<size_t>(r) * stride + 3 * static_cast<size_t>(c);
            const size_t to = static_cast<size_t>(r) * FONT_STRIP_WIDTH * 4 + 4 * static_cast<size_t>(c);
            if (from + 3 > end || to >= kStripBytes) return;
            const uint32_t t = texel(pixels + from, c, r);
            strip[to] = static_cast<uint8_t>(t);
            strip[to + 1] = static_cast<uint8_t>(t >> 8);
            strip[to + 2] = static_cast<uint8_t>(t >> 16);
            strip[to + 3] = static_cast<uint8_t>(t >> 24);
        }
    }
}
// Uploads the strip texture and draws its top-left width x height texels (at most 256 x 32) at (x, y)
// in window pixels, clipped to the window: a strip starting left of it starts inside the texture, one
// wholly outside is not drawn.
void UploadAndRenderFontStrip(int x, int y, int width, int height);

class CUIRenderText {
public:
    static CUIRenderText* GetInstance();
    ~CUIRenderText() { Release(); }
    CUIRenderText(const CUIRenderText&) = delete;
    CUIRenderText& operator=(const CUIRenderText&) = delete;

    // Replaces the implementation with a new one made for the window.
    bool Create(void* windowDC);
    // After a resolution change: the implementation makes its bitmap again. Before Create (or after
    // Release) there is nothing to make again, and it answers false.
    bool Recreate(void* windowDC);
    // Takes over an implementation made elsewhere (one that records what is drawn, say).
    void Adopt(IUIRenderText* renderText);
    void Release();
    bool IsCreated() const { return m_pRenderText != nullptr; }

    platform::TextDC* GetFontDC() const { return m_pRenderText ? m_pRenderText->GetFontDC() : nullptr; }
    uint8_t* GetFontBuffer() const { return m_pRenderText ? m_pRenderText->GetFontBuffer() : nullptr; }
    uint32_t GetTextColor() const { return m_pRenderText ? m_pRenderText->GetTextColor() : 0; }
    uint32_t GetBgColor() const { return m_pRenderText ? m_pRenderText->GetBgColor() : 0; }
    void SetTextColor(uint32_t color);
    void SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    void SetBgColor(uint32_t color);
    void SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    platform::Font* SetFont(platform::Font* font);
    void RenderText(int x, int y, const char* text, int boxWidth = 0, int boxHeight = 0, int alignment = 1,
                    platform::TextSize* size = nullptr);

private:
    CUIRenderText() = default;
    IUIRenderText* m_pRenderText = nullptr;
};
