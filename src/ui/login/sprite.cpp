// The 2D textured rectangle of the older window system.
#include "ui/login/sprite.h"

#include <cstring>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

CSprite::~CSprite() { delete[] m_pFrameTable; }

void CSprite::Create(int width, int height, int texture, int frames, const int* frameTable, int offsetX, int offsetY,
                     int /*frameOption*/, int /*anchorFlags*/, float scaleX, float scaleY) {
    m_fWidth = static_cast<float>(width);
    m_fHeight = static_cast<float>(height);
    m_iTexture = texture;
    m_iOffsetX = offsetX;
    m_iOffsetY = offsetY;
    m_fScaleX = scaleX;
    m_fScaleY = scaleY;
    m_fX = m_fY = 0.0f;
    delete[] m_pFrameTable;
    m_pFrameTable = nullptr;
    m_iFrames = frames > 0 && frameTable ? frames : 0;
    if (m_iFrames) {
        m_pFrameTable = new int[m_iFrames];
        std::memcpy(m_pFrameTable, frameTable, sizeof(int) * static_cast<size_t>(m_iFrames));
    }
    m_fU = m_fV = 0.0f;
    if (texture >= 0) {
        BitmapEntry* e = g_GlobalBitmap.GetTexture(static_cast<uint32_t>(texture));
        if (e->Width > 0) m_fU = m_fWidth / e->Width;
        if (e->Height > 0) m_fV = m_fHeight / e->Height;
    }
    m_bShow = false;
}

void CSprite::SetPosition(int x, int y, int flags) {
    if (flags & 1) m_fX = static_cast<float>(x + m_iOffsetX);
    if (flags & 2) m_fY = static_cast<float>(y + m_iOffsetY);
}

void CSprite::Render() {
    if (!m_bShow) return;
    const float x = m_fX * m_fScaleX, y = m_fY * m_fScaleY;
    const float w = m_fWidth * m_fScaleX, h = m_fHeight * m_fScaleY;
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (m_iTexture < 0) {
        RenderColorRect(x, y, w, h);
        EndRenderColor();
        return;
    }
    EnableTexture2D();
    RenderBitmap(m_iTexture, x, y, w, h, 0.0f, 0.0f, m_fU, m_fV, false, false);
}
