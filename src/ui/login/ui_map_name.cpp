// The map-name banner: the worlds' pictures, their loading, the fade and the drawing.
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

CUIMapName::CUIMapName() {
    InitMapNameTable();
    Reset();
}

void CUIMapName::InitMapNameTable() {
    const struct {
        const char* file;
        int first, last;
    } ranges[] = {
        {"dedizuve.tga", 0, 0},          {"dungeon.tga", 1, 1},
        {"vedozi.tga", 2, 2},            {"ravor.tga", 3, 3},
        {"vidovired.tga", 4, 4},         {"stadium.tga", 6, 6},
        {"atlans.tga", 7, 7},            {"Tarvos.tga", 8, 8},
        {"devilsquare.tga", 9, 9},       {"Ivaros.tga", 10, 10},
        {"bloodcastle.tga", 11, 17},     {"bloodcastle.tga", 52, 52},
        {"chaoscastle.tga", 18, 23},     {"chaoscastle.tga", 53, 53},
        {"Korvath.tga", 24, 29},         {"Korvath.tga", 36, 36},
        {"ValleyofLurem.tga", 30, 30},   {"LandofTrial.tga", 31, 31},
        {"edrin.tga", 33, 33},           {"zozavuzfortress.tga", 34, 34},
        {"Zedivez.tga", 37, 39},         {"ZoruraBarrack.tga", 41, 41},
        {"ZoruraRefuge.tga", 42, 42},    {"IllusionTemple.tga", 45, 50},
        {"Zazerudu.tga", 51, 51},        {"SwampOfCalmness.tga", 56, 56},
        {"Rezedaz.tga", 57, 57},         {"RezedazBoss.tga", 58, 58},
        {"santatown.tga", 62, 62},       {"Vulkesh.tga", 63, 63},
        {"duelarena.tga", 64, 64},       {"DoubleGoer.tga", 65, 68},
        {"ImperialGuardian.tga", 69, 72}, {"LuremMarket.tga", 79, 79},
    };
    m_mapImagePath.clear();
    for (const auto& r : ranges)
        for (int world = r.first; world <= r.last; ++world)
            m_mapImagePath[world] = std::string("Interface\\ImgsMapName\\") + r.file;
}

std::string CUIMapName::FindImagePath(int world) const {
    const auto it = m_mapImagePath.find(world);
    return it == m_mapImagePath.end() ? std::string() : it->second;
}

void CUIMapName::Reset() {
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
    if (world == m_iShownWorld) return;  // its picture is loaded already
    DeleteBitmap(TEXTURE_MAP_NAME);
    m_iShownWorld = static_cast<int16_t>(world);
    // A world without a picture shows no banner rather than ending the client on an empty file name.
    const std::string path = FindImagePath(world);
    if (path.empty()) return;
    LoadBitmap(path.c_str(), TEXTURE_MAP_NAME, GL_NEAREST, GL_CLAMP_TO_EDGE, true);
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
    // A world without a picture: no empty box.
    if (m_iState == HIDDEN || !g_GlobalBitmap.FindTexture(TEXTURE_MAP_NAME)) return;
    EnableAlphaBlend(true);
    gl.Color4f(1.0f, 1.0f, 1.0f, m_fAlpha);
    // Window pixels: the picture keeps its size at every resolution, centred over the free width.
    const float x = (static_cast<float>(GetFreeScreenWidth()) * g_fScreenRateX - MAP_NAME_BANNER_WIDTH) / 2.0f;
    const float w = MAP_NAME_BANNER_WIDTH, h = MAP_NAME_BANNER_HEIGHT;
    RenderBitmap(TEXTURE_MAP_NAME, x, 220.0f * g_fScreenRateY, w, h, 0.0f, 0.0f, w / MAP_NAME_PICTURE_WIDTH,
                 h / MAP_NAME_PICTURE_HEIGHT, false, false);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
}
