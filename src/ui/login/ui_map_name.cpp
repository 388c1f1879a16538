// The map-name banner's state.
#include "ui/login/ui_map_name.h"

#include "platform/clock.h"

CUIMapName* g_pUIMapName = nullptr;

void CUIMapName::Init() {
    m_bShowing = false;
    m_dwStartTime = platform::GetTickCount();
    m_fAlpha = 1.0f;
}
