// The one owner of the game scene's windows (least form: the mini-map and the slide window).
#include "ui/framework/new_ui_system.h"

#include "ui/windows/mini_map.h"
#include "ui/windows/slide_window.h"

CNewUISystem::CNewUISystem() : m_pMiniMap(new CNewUIMiniMap) {}
CNewUISystem::~CNewUISystem() {
    Release();
    delete m_pMiniMap;
}

bool CNewUISystem::Create() {
    Release();
    m_pSlideWindow = new CNewUISlideWindow();
    return true;
}

void CNewUISystem::Release() {
    delete m_pSlideWindow;
    m_pSlideWindow = nullptr;
}

CNewUISlideWindow* CNewUISystem::GetNewUISlideWindow() { return m_pSlideWindow; }

CNewUISystem* CNewUISystem::GetInstance() {
    static CNewUISystem s_system;
    return &s_system;
}

CNewUIMiniMap* CNewUISystem::GetNewUIMiniMap() { return m_pMiniMap; }

// No side window exists yet, so none is open.
int GetFreeScreenWidth() { return 640; }
