// The map-name banner's state.
#include "ui/login/ui_map_name.h"

#include "data/world_number.h"
#include "platform/clock.h"

CUIMapName* g_pUIMapName = nullptr;

void CUIMapName::Init() {
    m_bShowing = false;
    m_dwStartTime = platform::GetTickCount();
    m_fAlpha = 1.0f;
}

void CUIMapName::ShowMapName() {
    const int world = g_MapManager.WorldActive;
    if (world == 40 || world == m_iShownWorld) return;
    m_iShownWorld = world;
    m_bShowing = true;
    m_dwStartTime = platform::GetTickCount();
    m_fAlpha = 0.2f;
}
