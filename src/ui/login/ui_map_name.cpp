// The map-name banner's fade and drawing.
#include "ui/login/ui_map_name.h"

#include "assets/texture_registry.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "core/screen_size.h"
#include "data/world_number.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "ui/framework/new_ui_system.h"

CUIMapName* g_pUIMapName = nullptr;

void CUIMapName::Init() {
    m_iState = HIDDEN;
    m_iShownWorld = -1;
    m_dwLastTick = platform::TimeGetTime();
    m_dwHoldTime = 0;
    m_fAlpha = 1.0f;
}

void CUIMapName::ShowMapName() {
    m_iState = FADING_IN;
    m_fAlpha = 0.2f;
    m_dwHoldTime = 0;
    const int world = g_MapManager.WorldActive;
    if (world == 40) {
        m_iState = HIDDEN;
        return;
    }
    m_iShownWorld = world;
}

void CUIMapName::UpdateFade() {
    const uint32_t now = platform::TimeGetTime();
    const uint32_t elapsed = now - m_dwLastTick;
    if (m_iState == FADING_IN) {
        m_fAlpha += 0.015f;
        if (m_fAlpha >= 1.0f) {
            m_fAlpha = 1.0f;
            m_iState = HOLDING;
        }
    } else if (m_iState == HOLDING) {
        m_dwHoldTime += elapsed;
        if (m_dwHoldTime > 5000) {
            m_dwHoldTime = 0;
            m_iState = FADING_OUT;
        }
    } else if (m_iState == FADING_OUT) {
        m_fAlpha -= 0.015f;
        if (m_fAlpha <= 0.0f) {
            m_fAlpha = 0.0f;
            m_iState = HIDDEN;
        }
    }
    m_dwLastTick = now;
}

void CUIMapName::Render() {
    UpdateFade();
    // The worlds' pictures are not loaded into the banner's texture yet: without one, no empty box.
    if (m_iState == HIDDEN || !g_GlobalBitmap.FindTexture(TEXTURE_MAP_NAME)) return;
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, m_fAlpha);
    // Window pixels: the picture keeps its size at every resolution, centred over the free width.
    const float x = (static_cast<float>(GetFreeScreenWidth()) * g_fScreenRateX - 166.0f) / 2.0f;
    RenderBitmap(TEXTURE_MAP_NAME, x, 220.0f * g_fScreenRateY, 166.0f, 90.0f, 0.0f, 0.0f, 166.0f / 256.0f,
                 90.0f / 128.0f, false, false);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
}
