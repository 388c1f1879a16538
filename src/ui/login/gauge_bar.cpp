// A horizontal bar whose tiled width shows a value against a maximum, over an optional background.
#include "ui/login/gauge_bar.h"

#include <cstdint>

#include "core/input.h"

// Shows a value as the width of a bar sprite, over a background that is a sprite, a bare size or
// absent. Create comes first and drops what an earlier Create made; its rectangle gives
// SetPosition the bar's offset and SetValue the full width. SetValue changes the bar alone, while
// the outer size and the cursor test follow the background, or the bar's rectangle when there is
// none.
void CGaugeBar::Create(int width, int height, int textureId, const GaugeRect* barRect, int backWidth, int backHeight,
                       int backTextureId, bool leftAnchored, float scaleX, float scaleY) {
    Release();
    m_Bar.Create(width, height, textureId, 0, nullptr, 0, 0, true, leftAnchored ? 0 : SPRITE_ANCHOR_RIGHT, scaleX,
                 scaleY);
    if (barRect) {
        m_BarRect = *barRect;
        m_Bar.SetSize(0, m_BarRect.bottom - m_BarRect.top, SPRITE_Y);
    } else {
        m_BarRect = {0, 0, width, height};
    }
    if (backTextureId >= 0) {
        m_pBack.reset(new CSprite());
        m_pBack->Create(backWidth, backHeight, backTextureId, 0, nullptr, 0, 0, false, 0, scaleX, scaleY);
    } else if (backWidth > 0 && backHeight > 0) {
        m_pBackSize.reset(new BackSize{backWidth, backHeight});
    }
    m_iX = m_iY = 0;
}

void CGaugeBar::Release() {
    m_Bar.Release();
    m_pBack.reset();
    m_pBackSize.reset();
}

void CGaugeBar::SetPosition(int x, int y) {
    if (m_pBack) m_pBack->SetPosition(x, y);
    m_Bar.SetPosition(x + m_BarRect.left, y + m_BarRect.top);
    m_iX = x;
    m_iY = y;
}

void CGaugeBar::SetValue(unsigned value, unsigned maximum) {
    // Avoids a division by zero; together with the clamp, a value of 5 against 0 shows a full bar
    // and 0 against 0 an empty one.
    if (maximum == 0) maximum = 1;
    if (value > maximum) value = maximum;
    const int64_t extent = m_BarRect.right - m_BarRect.left;
    // The product is taken in 64 bits because a large value times the width can pass 32 bits. The
    // division rounds down: an extent of 150 at 1 of 4 gives 37.
    int64_t length = extent * static_cast<int64_t>(value) / static_cast<int64_t>(maximum);
    // A right-anchored bar also counts the texture's width beyond the extent: with a texture 160
    // wide and an extent of 150, half the value gives 75 + 10 = 85.
    if (m_Bar.GetAnchor() & SPRITE_ANCHOR_RIGHT) length += m_Bar.GetTexWidth() - extent;
    // A texture narrower than the extent can make the sum negative: 100 against 150 at value 0
    // gives -50, held to 0.
    if (length < 0) length = 0;
    m_Bar.SetSize(static_cast<int>(length), 0, SPRITE_X);
}

void CGaugeBar::Show(bool show) {
    if (m_pBack) m_pBack->Show(show);
    m_Bar.Show(show);
}

void CGaugeBar::Render() const {
    if (m_pBack) m_pBack->Render();
    m_Bar.Render();
}

int CGaugeBar::GetWidth() const {
    // The order matches Create, which makes either the sprite or the bare size, never both.
    if (m_pBack) return m_pBack->GetWidth();
    if (m_pBackSize) return m_pBackSize->width;
    return m_BarRect.right - m_BarRect.left;
}

int CGaugeBar::GetHeight() const {
    if (m_pBack) return m_pBack->GetHeight();
    if (m_pBackSize) return m_pBackSize->height;
    return m_BarRect.bottom - m_BarRect.top;
}

bool CGaugeBar::CursorIn() const {
    if (!IsShow()) return false;
    if (m_pBack) return m_pBack->CursorInSprite();
    const float sx = m_Bar.GetScaleX(), sy = m_Bar.GetScaleY();
    int left, top, right, bottom;
    if (m_pBackSize) {
        left = static_cast<int>(static_cast<float>(m_iX) * sx);
        top = static_cast<int>(static_cast<float>(m_iY) * sy);
        right = static_cast<int>(static_cast<float>(m_iX + m_pBackSize->width) * sx);
        bottom = static_cast<int>(static_cast<float>(m_iY + m_pBackSize->height) * sy);
    } else {
        left = static_cast<int>(static_cast<float>(m_BarRect.left) * sx) + m_iX;
        top = static_cast<int>(static_cast<float>(m_BarRect.top) * sy) + m_iY;
        right = static_cast<int>(static_cast<float>(m_BarRect.right) * sx) + m_iX;
        bottom = static_cast<int>(static_cast<float>(m_BarRect.bottom) * sy) + m_iY;
    }
    const CInput& input = CInput::GetInstance();
    const int x = input.GetCursorX(), y = input.GetCursorY();
    // The right and bottom edges are outside, so two gauges that touch do not both claim the pixel
    // between them.
    return x >= left && x < right && y >= top && y < bottom;
}

void CGaugeBar::SetAlpha(uint8_t alpha) {
    if (m_pBack) m_pBack->SetAlpha(alpha);
    m_Bar.SetAlpha(alpha);
}
