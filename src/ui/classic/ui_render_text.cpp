// The text renderer: layout into the window-sized text bitmap, ink into the strip texture, strips on screen.
#include "ui/classic/ui_render_text.h"

#include <algorithm>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"

uint8_t* FontStripBuffer() {
    BitmapEntry* e = g_GlobalBitmap.FindTexture(TEXTURE_FONT_STRIP);
    if (!e || !e->Pixels || e->Components != 4 || e->Width != FONT_STRIP_WIDTH || e->Height != FONT_STRIP_ROWS)
        return nullptr;
    return e->Pixels;
}

namespace {

// One axis of a strip against the window: a start before 0 moves into the texture, an end past the
// window is cut.
void ClipToWindow(int& pos, int& size, int window, float textureSize, float& textureStart) {
    if (pos < 0) {
        textureStart = (static_cast<float>(-pos) + 0.01f) / textureSize;
        size += pos;
        pos = 0;
    } else if (pos + size > window) {
        size = window - pos;
    }
}

}  // namespace

void UploadAndRenderFontStrip(int x, int y, int width, int height) {
    BitmapEntry* e = g_GlobalBitmap.FindTexture(TEXTURE_FONT_STRIP);
    if (!e || !FontStripBuffer()) return;
    // The strip holds 32 rows: a taller quad would stretch its clamped last row over the rows below.
    height = std::min(height, FONT_STRIP_ROWS);
    width = std::min(width, FONT_STRIP_WIDTH);
    const int windowW = static_cast<int>(g_iWindowWidth), windowH = static_cast<int>(g_iWindowHeight);
    float uLeft = 0.0f, vTop = 0.0f;
    ClipToWindow(x, width, windowW, e->Width, uLeft);
    ClipToWindow(y, height, windowH, e->Height, vTop);
    if (width <= 0 || height <= 0 || x + width <= 0 || y + height <= 0) return;
    BindTexture(static_cast<int>(TEXTURE_FONT_STRIP));
    gl.TexImage2D(GL_TEXTURE_2D, 0, e->Components, static_cast<GLsizei>(e->Width), static_cast<GLsizei>(e->Height), 0,
                  GL_RGBA, GL_UNSIGNED_BYTE, e->Pixels);
    RenderBitmap(static_cast<int>(TEXTURE_FONT_STRIP), static_cast<float>(x), static_cast<float>(y),
                 static_cast<float>(width), static_cast<float>(height), uLeft, vTop,
                 (static_cast<float>(width) + 0.01f) / e->Width, (static_cast<float>(height) + 0.01f) / e->Height, false,
                 false, 0.0f);
}

bool CUIRenderTextOriginal::Create(void* /*windowDC*/) {
    Release();
    m_pDC = platform::CreateTextDC();
    const int width = static_cast<int>(640 * g_fScreenRateX), height = static_cast<int>(480 * g_fScreenRateY);
    if (!platform::SetTextDCBitmap(m_pDC, width, height)) {
        Release();
        return false;
    }
    m_pPixels = platform::TextDCPixels(m_pDC);
    platform::SelectTextFont(m_pDC, g_hFontNormal);
    m_BgColor = 0;
    m_TextColor = 0xFFFFFFFFu;
    return true;
}

void CUIRenderTextOriginal::Release() {
    if (m_pDC) platform::DeleteTextDC(m_pDC);
    m_pDC = nullptr;
    m_pPixels = nullptr;
}

void CUIRenderTextOriginal::SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    m_TextColor = r | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

void CUIRenderTextOriginal::SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    m_BgColor = r | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

platform::Font* CUIRenderTextOriginal::SetFont(platform::Font* font) { return platform::SelectTextFont(m_pDC, font); }

void CUIRenderTextOriginal::WriteTextToTexture(int sourceColumn, int width, int height) {
    const int bitmapWidth = platform::TextDCWidth(m_pDC);
    const uint32_t colour = m_TextColor;
    CopyToFontStrip(m_pDC, 3 * static_cast<size_t>(sourceColumn), width, height,
                    [&](const uint8_t* pixel, int column, int) -> uint32_t {
                        return sourceColumn + column < bitmapWidth && pixel[0] == 0xFF ? colour : 0u;
                    });
}

void CUIRenderTextOriginal::UploadAndRenderText(int x, int y, int width, int height) {
    UploadAndRenderFontStrip(x, y, width, height);
}

void CUIRenderTextOriginal::RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                                       platform::TextSize* size) {
    if (!text) return;
    if (!*text && boxWidth == 0) return;
    const CLanguageHelper* helper = GetLanguageHelper();
    // Without its bitmap (or the language helper) the renderer draws and measures nothing.
    if (!m_pDC || !m_pPixels || !helper) return;

    platform::TextSize extent{0, 0};
    helper->GetTextExtent(m_pDC, *text ? text : "0", 0, &extent);
    float w = static_cast<float>(extent.cx), h = static_cast<float>(extent.cy);
    float px = static_cast<float>(x) * g_fScreenRateX, py = static_cast<float>(y) * g_fScreenRateY;
    float bw = static_cast<float>(boxWidth) * g_fScreenRateX, bh = static_cast<float>(boxHeight) * g_fScreenRateY;
    if (bw == 0) bw = w;
    if (bh == 0) bh = h;

    int offset = 0, skip = 0;
    switch (alignment) {
    case 1:
        if (w > bw) w = bw;
        break;
    case 2:
        if (w > bw) {
            skip = static_cast<int>(w - bw);
            w = bw;
        }
        break;
    case 3:
    case 8:
        if (w > bw) {
            skip = static_cast<int>((w - bw) / 2);
            w = bw;
        } else {
            offset = static_cast<int>((bw - w) / 2);
        }
        if (alignment == 8) px -= bw / 2;
        break;
    case 4:
    case 7:
        if (w > bw) {
            skip = static_cast<int>(w - bw);
            w = bw;
        } else {
            offset = static_cast<int>(bw - w);
        }
        if (alignment == 7) px -= bw;
        break;
    default: break;
    }

    if (m_BgColor != 0) {
        EnableAlphaBlend(true);
        gl.Color4ub(static_cast<GLubyte>(m_BgColor), static_cast<GLubyte>(m_BgColor >> 8),
                    static_cast<GLubyte>(m_BgColor >> 16), static_cast<GLubyte>(m_BgColor >> 24));
        RenderColorRect(px / g_fScreenRateX - 1, py / g_fScreenRateY, bw / g_fScreenRateX + 2, bh / g_fScreenRateY);
        EndRenderColor();
    }

    // An empty text and one that starts with a line feed lay out nothing, so no strip is drawn: the
    // bitmap still holds the previous text there.
    if (*text && text[0] != '\n') {
        platform::SetTextDCBkColor(m_pDC, 0x000000);
        platform::SetTextDCTextColor(m_pDC, 0xFFFFFF);
        helper->TextOut(m_pDC, 0, 0, text, 0);
        const int drawnWidth = static_cast<int>(w), rows = static_cast<int>(h);
        const int strips = drawnWidth > 0 ? (drawnWidth + FONT_STRIP_WIDTH - 1) / FONT_STRIP_WIDTH : 0;
        for (int i = 0; i < strips; ++i) {
            const int stripWidth = i == strips - 1 ? drawnWidth - FONT_STRIP_WIDTH * (strips - 1) : FONT_STRIP_WIDTH;
            WriteTextToTexture(FONT_STRIP_WIDTH * i + skip, stripWidth, rows);
            UploadAndRenderText(static_cast<int>(static_cast<float>(FONT_STRIP_WIDTH * i) + px + static_cast<float>(offset)),
                                static_cast<int>(py), stripWidth, rows);
        }
    }

    if (size) {
        size->cx = static_cast<int>(w / g_fScreenRateX);
        size->cy = static_cast<int>(h / g_fScreenRateY);
    }
}

CUIRenderText* CUIRenderText::GetInstance() {
    static CUIRenderText s_Instance;
    return &s_Instance;
}

bool CUIRenderText::Create(void* windowDC) {
    Release();
    m_pRenderText = new CUIRenderTextOriginal();
    return m_pRenderText->Create(windowDC);
}

bool CUIRenderText::Recreate(void* windowDC) { return m_pRenderText ? m_pRenderText->Create(windowDC) : false; }

void CUIRenderText::Adopt(IUIRenderText* renderText) {
    Release();
    m_pRenderText = renderText;
}

void CUIRenderText::Release() {
    delete m_pRenderText;
    m_pRenderText = nullptr;
}

void CUIRenderText::SetTextColor(uint32_t color) {
    if (m_pRenderText) m_pRenderText->SetTextColor(color);
}

void CUIRenderText::SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (m_pRenderText) m_pRenderText->SetTextColorRGBA(r, g, b, a);
}

void CUIRenderText::SetBgColor(uint32_t color) {
    if (m_pRenderText) m_pRenderText->SetBgColor(color);
}

void CUIRenderText::SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (m_pRenderText) m_pRenderText->SetBgColorRGBA(r, g, b, a);
}

platform::Font* CUIRenderText::SetFont(platform::Font* font) {
    return m_pRenderText ? m_pRenderText->SetFont(font) : nullptr;
}

void CUIRenderText::RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                               platform::TextSize* size) {
    if (m_pRenderText) m_pRenderText->RenderText(x, y, text, boxWidth, boxHeight, alignment, size);
}
