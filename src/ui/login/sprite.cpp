// The drawing primitive of the login and character scenes: one textured or plain quad in window pixels.
#include "ui/login/sprite.h"

#include "assets/texture_registry.h"
#include "core/input.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "platform/gl_api.h"

namespace {

// The texture is looked up at each use: the registry may have unloaded it since.
const BitmapEntry* FindEntry(int textureId) {
    // A negative id means no texture; the cast alone would turn -1 into a huge id and look that
    // up.
    return textureId >= 0 ? g_GlobalBitmap.FindTexture(static_cast<uint32_t>(textureId)) : nullptr;
}

}  // namespace

// Corners are kept in unscaled units with y growing upward from the window's bottom; Render and
// CursorIn apply the scale. Size, texture coordinates, frames and anchor are all set anew, so a
// sprite can be created again, and it stays hidden until it is shown.
void CSprite::Create(int width, int height, int textureId, int frameCount, const SpritePoint* frames, int offsetX,
                     int offsetY, bool tiled, int anchor, float scaleX, float scaleY) {
    Release();
    m_fWidth = static_cast<float>(width);
    m_fHeight = static_cast<float>(height);
    m_iTextureId = textureId;
    m_fScaleX = scaleX;
    m_fScaleY = scaleY;
    // The window's top edge in unscaled units: a height of 1080 at scale 1.5 gives 720, and a
    // sprite without offset at y 100 then has its top at 620, drawn at 930.
    m_fTop = scaleY != 0.0f ? static_cast<float>(g_iWindowHeight) / scaleY : 0.0f;

    m_Vertex[TL] = {0.0f, m_fTop};
    m_Vertex[BL] = {0.0f, m_fTop - m_fHeight};
    m_Vertex[BR] = {m_fWidth, m_fTop - m_fHeight};
    m_Vertex[TR] = {m_fWidth, m_fTop};

    // A texture the registry does not hold draws as a plain quad, like one without a texture.
    const BitmapEntry* e = FindEntry(textureId);
    m_bTextured = e && e->Width > 0 && e->Height > 0;
    if (m_bTextured) {
        const float W = e->Width, H = e->Height;
        // Coordinates run between texel centres, half a texel inside the edge, so that filtering
        // does not blend in neighbours: 32 pixels of a 64 wide texture span 0.5/64 to 31.5/64.
        m_TexCoord[TL] = {0.5f / W, 0.5f / H};
        m_TexCoord[BL] = {0.5f / W, (m_fHeight - 0.5f) / H};
        m_TexCoord[BR] = {(m_fWidth - 0.5f) / W, (m_fHeight - 0.5f) / H};
        m_TexCoord[TR] = {(m_fWidth - 0.5f) / W, 0.5f / H};
        if (frameCount > 0 && frames) {
            m_iFrameCount = frameCount;
            m_Frames.resize(static_cast<size_t>(frameCount));
            for (int i = 0; i < frameCount; ++i)
                m_Frames[static_cast<size_t>(i)] = {(static_cast<float>(frames[i].x) + 0.5f) / W,
                                                    (static_cast<float>(frames[i].y) + 0.5f) / H};
            m_iStartFrame = m_iEndFrame = 0;
            // SetFrame ignores the current frame and indexes outside the range, so the range is
            // opened to 0 and the current frame set to none first. The frame size it keeps comes
            // from the coordinates set above.
            m_iCurFrame = -1;
            SetFrame(0);
            m_bTiled = false;
        } else {
            m_iFrameCount = 0;
            m_iStartFrame = m_iEndFrame = -1;
            m_bTiled = tiled;
        }
    } else {
        for (Vertex& t : m_TexCoord) t = {0.0f, 0.0f};
        m_iFrameCount = 0;
        m_iStartFrame = m_iEndFrame = -1;
        m_bTiled = false;
    }

    m_byAlpha = m_byRed = m_byGreen = m_byBlue = 255;
    m_fOffsetX = static_cast<float>(offsetX);
    m_fOffsetY = static_cast<float>(offsetY);
    m_iAnchor = anchor;
    m_bLoop = false;
    m_dFrameInterval = 0.0;
    m_dElapsed = 0.0;
    m_iCurFrame = -1;
    m_bShow = false;
}

void CSprite::CreateFromImage(const SpriteImage& image, int offsetX, int offsetY, bool tiled, int anchor, float scaleX,
                              float scaleY) {
    const SpritePoint frame = {image.srcX, image.srcY};
    // A source at 0, 0 needs no frame table. Another source becomes a table of one frame, and
    // since Create does not tile framed sprites, the tiled flag then has no effect.
    const bool framed = image.srcX != 0 || image.srcY != 0;
    Create(image.width, image.height, image.textureId, framed ? 1 : 0, framed ? &frame : nullptr, offsetX, offsetY,
           tiled, anchor, scaleX, scaleY);
}

void CSprite::Release() {
    m_bTextured = false;
    m_Frames.clear();
    m_iFrameCount = 0;
}

void CSprite::SetPosition(int x, int y, int which) {
    // The size comes from the corners, not from m_fWidth and m_fHeight, so a size set by SetSize
    // survives a move.
    const float w = m_Vertex[TR].x - m_Vertex[TL].x;
    const float h = m_Vertex[TL].y - m_Vertex[BL].y;
    if (which & SPRITE_X) {
        float left, right;
        if (m_iAnchor & SPRITE_ANCHOR_RIGHT) {
            // The right edge is that of the created width: created 100 wide and resized to 40, a
            // sprite without offset at x 10 spans 70 to 110.
            right = static_cast<float>(x) + m_fWidth - m_fOffsetX;
            left = right - w;
        } else {
            left = static_cast<float>(x) - m_fOffsetX;
            right = left + w;
        }
        m_Vertex[TL].x = m_Vertex[BL].x = left;
        m_Vertex[TR].x = m_Vertex[BR].x = right;
    }
    if (which & SPRITE_Y) {
        float top, bottom;
        if (m_iAnchor & SPRITE_ANCHOR_BOTTOM) {
            bottom = m_fTop - static_cast<float>(y) - m_fHeight + m_fOffsetY;
            top = bottom + h;
        } else {
            // The caller's y grows downward and the corners' upward, so y is subtracted and the
            // offset added.
            top = m_fTop - static_cast<float>(y) + m_fOffsetY;
            bottom = top - h;
        }
        m_Vertex[TL].y = m_Vertex[TR].y = top;
        m_Vertex[BL].y = m_Vertex[BR].y = bottom;
    }
}

void CSprite::SetSize(int width, int height, int which) {
    // The anchored edge stays and the opposite one moves. A tiled sprite gets its coordinates in
    // proportion, so 256 pixels over a 64 wide texture make them span 4; without tiling they stay
    // and the picture is stretched.
    const BitmapEntry* e = m_bTiled ? FindEntry(m_iTextureId) : nullptr;
    const bool tile = e && e->Width > 0 && e->Height > 0;
    if (which & SPRITE_X) {
        const float w = static_cast<float>(width);
        if (m_iAnchor & SPRITE_ANCHOR_RIGHT) {
            m_Vertex[TL].x = m_Vertex[BL].x = m_Vertex[TR].x - w;
            if (tile) m_TexCoord[TL].x = m_TexCoord[BL].x = m_TexCoord[TR].x - w / e->Width;
        } else {
            m_Vertex[TR].x = m_Vertex[BR].x = m_Vertex[TL].x + w;
            if (tile) m_TexCoord[TR].x = m_TexCoord[BR].x = w / e->Width;
        }
    }
    if (which & SPRITE_Y) {
        const float h = static_cast<float>(height);
        if (m_iAnchor & SPRITE_ANCHOR_BOTTOM) {
            m_Vertex[TL].y = m_Vertex[TR].y = m_Vertex[BL].y + h;
            if (tile) m_TexCoord[TL].y = m_TexCoord[TR].y = m_TexCoord[BL].y - h / e->Height;
        } else {
            m_Vertex[BL].y = m_Vertex[BR].y = m_Vertex[TL].y - h;
            if (tile) m_TexCoord[BL].y = m_TexCoord[BR].y = h / e->Height;
        }
    }
}

void CSprite::SetFrame(int index) {
    if (m_iFrameCount <= 0 || index == m_iCurFrame || index < m_iStartFrame || index > m_iEndFrame) return;
    if (index < 0 || index >= m_iFrameCount) return;  // a range wider than the table
    m_iCurFrame = index;
    // Only the origin moves: width and height of the picked area are kept, so all frames have the
    // same size.
    const float du = m_TexCoord[TR].x - m_TexCoord[TL].x;
    const float dv = m_TexCoord[BL].y - m_TexCoord[TL].y;
    const Vertex f = m_Frames[static_cast<size_t>(index)];
    m_TexCoord[TL] = {f.x, f.y};
    m_TexCoord[BL] = {f.x, f.y + dv};
    m_TexCoord[BR] = {f.x + du, f.y + dv};
    m_TexCoord[TR] = {f.x + du, f.y};
}

void CSprite::SetFrameRange(int first, int last, double interval, bool loop) {
    if (m_iFrameCount <= 1) return;
    m_iCurFrame = m_iStartFrame = first;
    m_iEndFrame = last;
    m_dFrameInterval = interval;
    m_bLoop = loop;
}

void CSprite::Update(double dt) {
    if (!m_bShow || m_iFrameCount <= 1) return;
    m_dElapsed += dt;
    if (m_dElapsed < m_dFrameInterval) return;
    int next = m_iCurFrame + 1;
    if (next > m_iEndFrame) next = m_bLoop ? m_iStartFrame : m_iEndFrame;
    SetFrame(next);
    // The excess is dropped, so a call moves on by one frame at most, however long dt is.
    m_dElapsed = 0.0;
}

void CSprite::SetColor(uint8_t red, uint8_t green, uint8_t blue) {
    m_byRed = red;
    m_byGreen = green;
    m_byBlue = blue;
}

int CSprite::GetXPos() const { return static_cast<int>(m_Vertex[TL].x); }
int CSprite::GetYPos() const { return static_cast<int>(m_fTop - m_Vertex[TL].y); }
int CSprite::GetWidth() const { return static_cast<int>(m_Vertex[TR].x - m_Vertex[TL].x); }
int CSprite::GetHeight() const { return static_cast<int>(m_Vertex[TL].y - m_Vertex[BL].y); }

int CSprite::GetTexWidth() const {
    const BitmapEntry* e = FindEntry(m_iTextureId);
    return e ? static_cast<int>(e->Width) : 0;
}

int CSprite::GetTexHeight() const {
    const BitmapEntry* e = FindEntry(m_iTextureId);
    return e ? static_cast<int>(e->Height) : 0;
}

bool CSprite::CursorIn(int x, int y) const {
    if (!m_bShow) return false;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // The cursor comes in window pixels, so the corners are scaled first. Right and bottom edges
    // count as outside, so sprites side by side do not both claim the cursor.
    const float left = m_Vertex[TL].x * m_fScaleX, right = m_Vertex[BR].x * m_fScaleX;
    const float top = (m_fTop - m_Vertex[TL].y) * m_fScaleY, bottom = (m_fTop - m_Vertex[BR].y) * m_fScaleY;
    return fx >= left && fx < right && fy >= top && fy < bottom;
}

bool CSprite::CursorInSprite() const {
    const CInput& input = CInput::GetInstance();
    return CursorIn(input.GetCursorX(), input.GetCursorY());
}

void CSprite::Render() const {
    if (!m_bShow) return;
    if (m_bTextured) {
        EnableTexture2D();
        BindTexture(m_iTextureId);
    } else {
        // Texturing left on by an earlier draw would otherwise apply to this plain quad.
        DisableTexture2D();
    }
    gl.Begin(GL_TRIANGLE_FAN);
    gl.Color4ub(m_byRed, m_byGreen, m_byBlue, m_byAlpha);
    // A triangle fan needs the corners in order around the quad, and each texture coordinate has
    // to be set before the vertex it belongs to.
    for (int i = 0; i < 4; ++i) {
        if (m_bTextured) gl.TexCoord2f(m_TexCoord[i].x, m_TexCoord[i].y);
        gl.Vertex2f(m_Vertex[i].x * m_fScaleX, m_Vertex[i].y * m_fScaleY);
    }
    gl.End();
}
