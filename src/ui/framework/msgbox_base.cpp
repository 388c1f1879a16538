// The base of every message box.
#include "ui/framework/msgbox_base.h"

#include "core/draw_2d.h"
#include "core/render_state.h"
#include "platform/gl_api.h"

namespace VORN3B {

namespace {
// The dim layer stops above the bottom frame, which stays lit.
constexpr float DIM_WIDTH = 640.0f;
constexpr float DIM_HEIGHT = 430.0f;
}  // namespace

// The handlers are left untouched, which lets derived boxes add theirs before calling this.
bool CNewUIMessageBoxBase::Create(int x, int y, int width, int height, float depth) {
    SetPos(x, y);
    SetSize(width, height);
    m_fDepth = depth;
    m_fDimAlpha = 0.5f;
    return true;
}

void CNewUIMessageBoxBase::Release() {
    m_iX = m_iY = m_iWidth = m_iHeight = 0;
    m_fDepth = 0;
    m_bMouseThrough = false;
    m_bAnswersOutliveClose = false;
    // A box created again after its release needs its handlers added anew.
    m_Handlers.clear();
}

void CNewUIMessageBoxBase::SetPos(int x, int y) {
    m_iX = x;
    m_iY = y;
}

void CNewUIMessageBoxBase::SetSize(int width, int height) {
    m_iWidth = width;
    m_iHeight = height;
}

MsgBoxCallback CNewUIMessageBoxBase::FindMsgHandler(int id) const {
    auto it = m_Handlers.find(id);
    // An id without a handler gives null, so test the result before calling it.
    return it == m_Handlers.end() ? nullptr : it->second;
}

void CNewUIMessageBoxBase::RenderDimBackground(bool on) {
    if (!on) return;
    EnableAlphaBlend(true);
    gl.Color4f(0.0f, 0.0f, 0.0f, m_fDimAlpha);
    RenderColorRect(0, 0, DIM_WIDTH, DIM_HEIGHT);
    // Textures and white are restored after the plain black rectangle, and blending is left on for
    // what is drawn next. With the dimming off, none of these states is touched.
    EnableTexture2D();
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
    EnableAlphaBlend(true);
}

}  // namespace VORN3B
