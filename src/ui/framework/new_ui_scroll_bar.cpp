// The vertical scroll bar and the digit-strip number renderer.
#include "ui/framework/new_ui_scroll_bar.h"

#include <cstdio>
#include <cstring>

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/mouse_state.h"
#include "core/render_state.h"
#include "platform/gl_api.h"
#include "ui/classic/interface_drawing.h"
#include "ui/framework/key_state_table.h"

namespace VORN3B {

namespace {
// Turns a position from 0 to 1 into a thumb place and an integer value, and draws numbers from a
// strip of digits. Create stores the height and SetPos derives the track from it; after that
// SetPercent is the one place where position, value and thumb change together. UpdateMouseEvent
// starts and ends a drag, and Update moves the thumb while the drag lasts, so both must run each
// tick. The number renderer is a single shared object reached through RenderUINumber.
constexpr int GL_NEAREST_FILTER = 0x2600;
constexpr int GL_LINEAR_FILTER = 0x2601;
constexpr int GL_CLAMP_TO_EDGE_WRAP = 0x812F;
constexpr int kThumbWidth = 15, kThumbHeight = 30, kTrackWidth = 7;
}  // namespace

bool CNewUIScrollBar::Create(int x, int y, int height) {
    // Must come before SetPos, which computes the track length and the middle pieces from the
    // height.
    m_iHeight = height;
    SetPos(x, y);
    LoadBitmap("Interface\\newui_scrollbar_up.tga", TEXTURE_SCROLLBAR_UP, GL_NEAREST_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scrollbar_m.tga", TEXTURE_SCROLLBAR_MIDDLE, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scrollbar_down.tga", TEXTURE_SCROLLBAR_DOWN, GL_NEAREST_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scroll_on.tga", TEXTURE_SCROLL_ON, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    LoadBitmap("Interface\\newui_scroll_off.tga", TEXTURE_SCROLL_OFF, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
    m_bTexturesLoaded = true;
    Show(true);
    m_bScrollEnabled = true;
    return true;
}

void CNewUIScrollBar::Release() {
    // The flag lets the destructor call this again after an explicit Release without deleting the
    // textures twice.
    if (!m_bTexturesLoaded) return;
    m_bTexturesLoaded = false;
    // Relies on the five texture ids being consecutive, from TEXTURE_SCROLLBAR_UP to
    // TEXTURE_SCROLL_OFF.
    for (int id = TEXTURE_SCROLLBAR_UP; id <= TEXTURE_SCROLL_OFF; ++id) DeleteBitmap(static_cast<uint32_t>(id));
}

void CNewUIScrollBar::SetPos(int x, int y) {
    m_iX = x;
    m_iY = y;
    // The thumb is 15 wide and the track 7, so 4 to the left centres it. The thumb returns to the
    // top here while the position and value stay, so a SetPercent has to follow to bring them
    // together.
    m_iThumbHomeX = m_iThumbX = x - 4;
    m_iThumbHomeY = m_iThumbY = y;
    // The thumb's top can travel the height less the thumb: 70 for a height of 100. At least 1,
    // because the mouse code divides by it.
    m_iTrackLength = m_iHeight - kThumbHeight < 1 ? 1 : m_iHeight - kThumbHeight;
    // The two end caps take 3 each. A height of 100 leaves 94, which is 6 pieces of 15 and a rest
    // of 4.
    m_iMiddleSegments = (m_iHeight - 6) / 15;
    m_iMiddleRest = (m_iHeight - 6) % 15;
}

void CNewUIScrollBar::SetPercent(float position) {
    if (position < 0.0f) position = 0.0f;
    if (position > 1.0f) position = 1.0f;
    m_fPosition = position;
    // The fraction is cut off: a maximum of 9 at position 0.5 gives 4.
    m_iCurrentValue = static_cast<int>(static_cast<float>(m_iMaxValue) * position);
    m_iThumbY = m_iThumbHomeY + static_cast<int>(static_cast<float>(m_iTrackLength) * position);
}

bool CNewUIScrollBar::UpdateMouseEvent() {
    // Checked before the enabled flag, so a drag also ends on a bar that was disabled meanwhile.
    if (IsKeyReleased(1)) {
        m_iDragState = 0;
        m_iDragOffset = 0;
        return false;
    }
    if (!IsKeyPressed(1) || !m_bScrollEnabled) return false;
    // Tested before the track, which the thumb overlaps; otherwise grabbing the thumb would make
    // it jump.
    if (IsMouseInRect(m_iThumbX, m_iThumbY, kThumbWidth, kThumbHeight)) {
        // Remembers where on the thumb the cursor took hold, so that Update moves it without a
        // jump.
        m_iDragOffset = g_iMouseY - m_iThumbY;
        m_iDragState = 2;
        return true;
    }
    // The thumb's top goes to the cursor: with a track length of 70, a press 35 below the top
    // gives 0.5, and one at 80 is clamped to 1.
    if (IsMouseInRect(m_iX, m_iY, kTrackWidth, m_iHeight))
        SetPercent(static_cast<float>(g_iMouseY - m_iY) / static_cast<float>(m_iTrackLength));
    return false;
}

bool CNewUIScrollBar::Update() {
    // With a track length of 70 and a thumb grabbed 10 below its top, a cursor 45 below the bar's
    // top gives (45 - 10) / 70 = 0.5.
    if (m_iDragState == 2)
        SetPercent(static_cast<float>(g_iMouseY - m_iDragOffset - m_iY) / static_cast<float>(m_iTrackLength));
    return true;
}

bool CNewUIScrollBar::Render() {
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float x = static_cast<float>(m_iX);
    RenderImage(TEXTURE_SCROLLBAR_UP, x, static_cast<float>(m_iY), kTrackWidth, 3);
    float y = static_cast<float>(m_iY + 3);
    for (int i = 0; i < m_iMiddleSegments; ++i, y += 15) RenderImage(TEXTURE_SCROLLBAR_MIDDLE, x, y, kTrackWidth, 15);
    // The loop left y just below the last full piece, so the rest closes the gap down to the lower
    // cap.
    if (m_iMiddleRest > 0) RenderImage(TEXTURE_SCROLLBAR_MIDDLE, x, y, kTrackWidth, static_cast<float>(m_iMiddleRest));
    RenderImage(TEXTURE_SCROLLBAR_DOWN, x, static_cast<float>(m_iY + m_iHeight - 3), kTrackWidth, 3);
    if (m_bScrollEnabled) {
        if (m_iDragState == 2) gl.Color4f(0.7f, 0.7f, 0.7f, 1.0f);
        RenderImage(TEXTURE_SCROLL_ON, static_cast<float>(m_iThumbX), static_cast<float>(m_iThumbY), kThumbWidth,
                    kThumbHeight);
        // Undoes the darker tint of a dragged thumb, which would otherwise colour whatever is
        // drawn next.
        gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    } else {
        RenderImage(TEXTURE_SCROLL_OFF, static_cast<float>(m_iThumbX), static_cast<float>(m_iThumbY), kThumbWidth,
                    kThumbHeight);
    }
    DisableAlphaBlend();
    return true;
}

CNewUIRenderNumber::CNewUIRenderNumber() {
    LoadBitmap("Interface\\newui_number1.tga", TEXTURE_NUMBER_STRIP, GL_LINEAR_FILTER, GL_CLAMP_TO_EDGE_WRAP);
}

CNewUIRenderNumber::~CNewUIRenderNumber() { DeleteBitmap(TEXTURE_NUMBER_STRIP); }

CNewUIRenderNumber* CNewUIRenderNumber::GetInstance() {
    // Built on the first call, which loads the strip, so textures must be loadable by then.
    static CNewUIRenderNumber s_Instance;
    return &s_Instance;
}

float CNewUIRenderNumber::RenderNumber(float x, float y, int number, float scale) {
    EnableAlphaBlend(true);
    if (scale <= 0.3f) return x;
    // A scale of 1.0 gives digits 8.4 wide and 11.2 high.
    const float width = (scale - 0.3f) * 12.0f, height = (scale - 0.3f) * 16.0f;
    char text[16];
    std::snprintf(text, sizeof(text), "%d", number);
    const int length = static_cast<int>(std::strlen(text));
    x -= static_cast<float>(length) * width / 2.0f;
    // Each digit is a cell of 12 in a strip 128 wide, so 7 starts at 84 / 128. Any other character
    // draws nothing but still moves x on. The step is 0.8 of the width, so neighbouring cells
    // overlap.
    for (int i = 0; i < length; ++i) {
        // A minus sign has no picture in the strip.
        if (text[i] >= '0' && text[i] <= '9')
            RenderBitmap(TEXTURE_NUMBER_STRIP, x, y, width, height, static_cast<float>(text[i] - '0') * 12.0f / 128.0f,
                         0.0f, 12.0f / 128.0f, 0.875f);
        x += width * 0.8f;
    }
    return x;
}

}  // namespace VORN3B

float RenderUINumber(float x, float y, int number, float scale) {
    return VORN3B::CNewUIRenderNumber::GetInstance()->RenderNumber(x, y, number, scale);
}
