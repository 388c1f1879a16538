// The text renderer: layout into the window-sized text bitmap, ink into the strip texture, strips on screen, lines kept.
#include "ui/classic/ui_render_text.h"

#include <algorithm>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/language_helper.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"
#include "ui/classic/text_placement.h"

// Draws text by laying it out white on black in a window-sized bitmap, cutting the ink into pieces
// up to 256 pixels wide and drawing each piece as a textured quad. CUIRenderText forwards calls to
// the implementation it owns; CUIRenderTextOriginal does the work in RenderText. A line drawn
// before with the same text and look is found among the kept lines and skips layout and upload.
// Otherwise every piece passes through the one shared strip buffer, so a piece must be uploaded
// before the next is written.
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
    // With pos -10, size 256 and a 256-wide texture, the start becomes 10.01 / 256, the size 246
    // and the position 0. The 0.01 keeps the coordinate just inside the wanted texel.
    if (pos < 0) {
        textureStart = (static_cast<float>(-pos) + 0.01f) / textureSize;
        size += pos;
        pos = 0;
    } else if (pos + size > window) {
        size = window - pos;
    }
}

constexpr size_t MAX_KEPT_LINES = 64;

// The strip's quad at (x, y) in device pixels, cut at the window, drawn with `texture`; `upload` first
// sends the strip buffer to texture 30002 (a kept strip has its pixels already).
void DrawFontStrip(int texture, bool upload, int x, int y, int width, int height) {
    BitmapEntry* e = g_GlobalBitmap.FindTexture(TEXTURE_FONT_STRIP);
    if (!e || !FontStripBuffer()) return;
    // The strip holds 32 rows: a taller quad would stretch its clamped last row over the rows below.
    height = std::min(height, FONT_STRIP_ROWS);
    width = std::min(width, FONT_STRIP_WIDTH);
    const int windowW = static_cast<int>(g_iWindowWidth), windowH = static_cast<int>(g_iWindowHeight);
    float uLeft = 0.0f, vTop = 0.0f;
    ClipToWindow(x, width, windowW, e->Width, uLeft);
    ClipToWindow(y, height, windowH, e->Height, vTop);
    // Clipping leaves a zero or negative size for a strip wholly outside: x -300 with width 256
    // gives -44, and x 700 in a 640-wide window gives -60.
    if (width <= 0 || height <= 0 || x + width <= 0 || y + height <= 0) return;
    // Binding comes before the upload because TexImage2D fills whichever texture is bound.
    BindTexture(texture);
    if (upload)
        gl.TexImage2D(GL_TEXTURE_2D, 0, e->Components, static_cast<GLsizei>(e->Width), static_cast<GLsizei>(e->Height),
                      0, GL_RGBA, GL_UNSIGNED_BYTE, e->Pixels);
    // The texture extents come from the clipped size, so one texel still covers one device pixel
    // after a cut.
    RenderBitmap(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                 static_cast<float>(height), uLeft, vTop, (static_cast<float>(width) + 0.01f) / e->Width,
                 (static_cast<float>(height) + 0.01f) / e->Height, false, false, 0.0f);
}

// The strip buffer as it is now into a texture of its own, sampled as texture 30002 is.
void UploadKeptStrip(uint32_t name) {
    BitmapEntry* e = g_GlobalBitmap.FindTexture(TEXTURE_FONT_STRIP);
    if (!e || !FontStripBuffer()) return;
    // Kept textures go to BindTexture as negated OpenGL names, which keeps them apart from
    // positive texture numbers such as 30002.
    BindTexture(-static_cast<int>(name));
    gl.TexImage2D(GL_TEXTURE_2D, 0, e->Components, static_cast<GLsizei>(e->Width), static_cast<GLsizei>(e->Height), 0,
                  GL_RGBA, GL_UNSIGNED_BYTE, e->Pixels);
    // OpenGL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this
    // filter the texture would be incomplete.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Gives the names back; a bound one leaves OpenGL's default bound.
void DeleteStripTextures(const std::vector<uint32_t>& names) {
    // OpenGL ignores zeros in this list, so KeepLine can pass a list that was filled only in part.
    gl.DeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    // OpenGL may hand out a deleted name again. The remembered binding is cleared so that it
    // cannot match a new texture under the old number.
    for (uint32_t name : names)
        if (g_iBoundTexture == -static_cast<int64_t>(name)) g_iBoundTexture = BOUND_TEXTURE_UNKNOWN;
}

}  // namespace

void UploadAndRenderFontStrip(int x, int y, int width, int height) {
    DrawFontStrip(static_cast<int>(TEXTURE_FONT_STRIP), true, x, y, width, height);
}

// Colour and alpha are part of the key because they are written into the texels, so a text whose
// alpha changes needs a new entry. The screen position is not part of it, so a scrolling text
// keeps matching. The text itself is compared last, after the cheap fields.
CUIRenderTextOriginal::KeptLine* CUIRenderTextOriginal::FindKeptLine(const char* text, int width, int rows,
                                                                      int skip) {
    for (KeptLine& k : m_KeptLines)
        if (k.Width == width && k.Rows == rows && k.Skip == skip && k.Colour == m_TextColor && k.Font == m_pFont &&
            k.Helper == GetLanguageHelper() && k.Text == text)
            return &k;
    return nullptr;
}

CUIRenderTextOriginal::KeptLine* CUIRenderTextOriginal::KeepLine(const char* text, int width, int rows, int skip) {
    // Rounds up: a width of 300 needs (300 + 255) / 256 = 2 strips, and a width of 256 needs one.
    const int strips = (width + FONT_STRIP_WIDTH - 1) / FONT_STRIP_WIDTH;
    // Evicting before the insertion holds the list at 64 lines. The textures must be deleted
    // explicitly, since erasing the entry frees only the numbers.
    if (m_KeptLines.size() >= MAX_KEPT_LINES) {
        auto oldest = std::min_element(m_KeptLines.begin(), m_KeptLines.end(),
                                       [](const KeptLine& a, const KeptLine& b) { return a.LastUse < b.LastUse; });
        DeleteStripTextures(oldest->Names);
        m_KeptLines.erase(oldest);
    }
    // The initialisers follow the field order of KeptLine, so reordering that struct means
    // changing this line too.
    KeptLine k{text, m_pFont, GetLanguageHelper(), m_TextColor, width, rows, skip, {}, m_uDraws};
    // The names start at zero so that a GenTextures call that writes nothing is recognised below.
    k.Names.assign(static_cast<size_t>(strips), 0u);
    gl.GenTextures(static_cast<GLsizei>(strips), k.Names.data());
    // Without texture names (no context) the line is drawn through the strip texture each time.
    if (std::find(k.Names.begin(), k.Names.end(), 0u) != k.Names.end()) {
        DeleteStripTextures(k.Names);
        return nullptr;
    }
    m_KeptLines.push_back(std::move(k));
    // The pointer goes into the vector and holds only until a line is next added or removed.
    // RenderText finishes with it within the same call.
    return &m_KeptLines.back();
}

void CUIRenderTextOriginal::ForgetKeptLines() {
    for (KeptLine& k : m_KeptLines) DeleteStripTextures(k.Names);
    m_KeptLines.clear();
}

// Can be called again on a live object, as Recreate does: the old bitmap and all kept lines go
// first. The virtual screen is 640 x 480, so a horizontal rate of 2 gives a bitmap 1280 pixels
// wide.
bool CUIRenderTextOriginal::Create(void* /*windowDC*/) {
    Release();
    m_pDC = platform::CreateTextDC();
    m_pFont = g_hFontNormal;
    const int width = static_cast<int>(640 * g_fScreenRateX), height = static_cast<int>(480 * g_fScreenRateY);
    // On failure both pointers end up null, which RenderText takes as the sign to draw nothing.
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

// Also run by the destructor and at the start of Create. Clearing the pointers makes a repeated
// call do nothing further.
void CUIRenderTextOriginal::Release() {
    ForgetKeptLines();
    if (m_pDC) platform::DeleteTextDC(m_pDC);
    m_pDC = nullptr;
    m_pPixels = nullptr;
}

void CUIRenderTextOriginal::SetTextColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Red lies in the low byte: (255, 128, 0, 255) packs to 0xFF0080FF. CopyToFontStrip writes the
    // low byte first, which gives the RGBA order that the upload declares.
    m_TextColor = r | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

void CUIRenderTextOriginal::SetBgColorRGBA(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    // Same packing as the text colour, and RenderText unpacks it in this order. The value 0 means
    // no background; opaque black is 0xFF000000 and is drawn.
    m_BgColor = r | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(a) << 24);
}

platform::Font* CUIRenderTextOriginal::SetFont(platform::Font* font) {
    // The pointer is remembered as well as selected because FindKeptLine compares it.
    m_pFont = font;
    return platform::SelectTextFont(m_pDC, font);
}

void CUIRenderTextOriginal::WriteTextToTexture(int sourceColumn, int width, int height) {
    const int bitmapWidth = platform::TextDCWidth(m_pDC);
    const uint32_t colour = m_TextColor;
    // The bitmap has three bytes per pixel, so the source column is multiplied by 3 to get a byte
    // offset.
    CopyToFontStrip(m_pDC, 3 * static_cast<size_t>(sourceColumn), width, height,
                    [&](const uint8_t* pixel, int column, int) -> uint32_t {
                        // Ink is a pixel whose first byte is full; anything fainter becomes fully
                        // transparent, so edges are hard. The column test matters because
                        // CopyToFontStrip checks only the end of the whole bitmap: past the right
                        // edge it would read on into the following row.
                        return sourceColumn + column < bitmapWidth && pixel[0] == 0xFF ? colour : 0u;
                    });
}

void CUIRenderTextOriginal::UploadAndRenderText(int x, int y, int width, int height) {
    UploadAndRenderFontStrip(x, y, width, height);
}

void CUIRenderTextOriginal::RenderText(int x, int y, const char* text, int boxWidth, int boxHeight, int alignment,
                                       platform::TextSize* size) {
    if (!text) return;
    // An empty text with a box width goes on, so that its background can still be drawn.
    if (!*text && boxWidth == 0) return;
    const CLanguageHelper* helper = GetLanguageHelper();
    // Without its bitmap (or the language helper) the renderer draws and measures nothing.
    if (!m_pDC || !m_pPixels || !helper) return;

    platform::TextSize extent{0, 0};
    // An empty text is measured as "0" to give the background a line height.
    helper->GetTextExtent(m_pDC, *text ? text : "0", 0, &extent);
    float w = static_cast<float>(extent.cx), h = static_cast<float>(extent.cy);
    float px = static_cast<float>(x) * g_fScreenRateX, py = static_cast<float>(y) * g_fScreenRateY;
    float bw = static_cast<float>(boxWidth) * g_fScreenRateX, bh = static_cast<float>(boxHeight) * g_fScreenRateY;
    // A box size of zero takes the text's own size, so nothing is cut or shifted on that axis.
    if (bw == 0) bw = w;
    if (bh == 0) bh = h;

    int offset = 0, skip = 0;
    // skip is how many pixels of the text are cut off at the left, offset how far a shorter text
    // moves into the box. In a box of 100, a text of 140 gets skip 0 for alignment 1, 40 for 2, 4
    // and 7, and 20 for 3 and 8. A text of 60 gets offset 20 when centred and 40 when
    // right-aligned. Other alignments leave the text uncut.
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

    // Drawn before the text so that it lies underneath. It spans the whole box, not just the text,
    // plus one virtual unit on each side.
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
        const int drawnWidth = static_cast<int>(w), rows = static_cast<int>(h);
        const int strips = drawnWidth > 0 ? (drawnWidth + FONT_STRIP_WIDTH - 1) / FONT_STRIP_WIDTH : 0;
        ++m_uDraws;
        KeptLine* kept = strips > 0 && FontStripBuffer() ? FindKeptLine(text, drawnWidth, rows, skip) : nullptr;
        const bool laidOut = kept == nullptr;
        if (laidOut) {
            // White on black is what the ink test in WriteTextToTexture relies on; the real colour
            // is applied there.
            platform::SetTextDCBkColor(m_pDC, 0x000000);
            platform::SetTextDCTextColor(m_pDC, 0xFFFFFF);
            helper->TextOut(m_pDC, 0, 0, text, 0);
            if (strips > 0 && FontStripBuffer()) kept = KeepLine(text, drawnWidth, rows, skip);
        }
        for (int i = 0; i < strips; ++i) {
            // The last strip takes the remainder: a width of 600 gives strips of 256, 256 and 88.
            const int stripWidth = i == strips - 1 ? drawnWidth - FONT_STRIP_WIDTH * (strips - 1) : FONT_STRIP_WIDTH;
            const int sx = static_cast<int>(static_cast<float>(FONT_STRIP_WIDTH * i) + px + static_cast<float>(offset));
            if (laidOut) WriteTextToTexture(FONT_STRIP_WIDTH * i + skip, stripWidth, rows);
            // Without a kept entry, each strip is uploaded to the shared texture and drawn before
            // the next one overwrites the buffer.
            if (!kept) {
                UploadAndRenderText(sx, static_cast<int>(py), stripWidth, rows);
                continue;
            }
            const uint32_t name = kept->Names[static_cast<size_t>(i)];
            // Pixels are sent only when the line was just laid out; a line found again already has
            // them in its textures.
            if (laidOut) UploadKeptStrip(name);
            DrawFontStrip(-static_cast<int>(name), false, sx, static_cast<int>(py), stripWidth, rows);
        }
        if (kept) kept->LastUse = m_uDraws;
        // Reported for kept lines too. The last value is the full text width before any cut.
        NotifyTextPlaced({text, (px + static_cast<float>(offset)) / g_fScreenRateX, py / g_fScreenRateY, w / g_fScreenRateX,
                          h / g_fScreenRateY, static_cast<float>(extent.cx) / g_fScreenRateX});
    }

    // The size is the cut width, not the box width, converted to virtual units and truncated.
    if (size) {
        size->cx = static_cast<int>(w / g_fScreenRateX);
        size->cy = static_cast<int>(h / g_fScreenRateY);
    }
}

CUIRenderText* CUIRenderText::GetInstance() {
    // Built on the first call and destroyed at program exit, when its destructor releases the
    // implementation.
    static CUIRenderText s_Instance;
    return &s_Instance;
}

bool CUIRenderText::Create(void* windowDC) {
    Release();
    m_pRenderText = new CUIRenderTextOriginal();
    // If this fails, the implementation stays in place, so IsCreated answers true and Recreate can
    // try again.
    return m_pRenderText->Create(windowDC);
}

bool CUIRenderText::Recreate(void* windowDC) { return m_pRenderText ? m_pRenderText->Create(windowDC) : false; }

// Takes ownership: the object is later removed with delete, so it must come from new. It must not
// be the one already held, because that is deleted first.
void CUIRenderText::Adopt(IUIRenderText* renderText) {
    Release();
    m_pRenderText = renderText;
}

void CUIRenderText::Release() {
    delete m_pRenderText;
    m_pRenderText = nullptr;
}

void CUIRenderText::SetTextColor(uint32_t color) {
    // Without an implementation the colour is dropped, not stored for a later Create.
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
