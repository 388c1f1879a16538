// The one owner of the game scene's windows (least form: the mini-map window world loading asks for).
#include "ui/framework/new_ui_system.h"

#include "ui/windows/mini_map.h"

CNewUISystem::CNewUISystem() : m_pMiniMap(new CNewUIMiniMap) {}
CNewUISystem::~CNewUISystem() { delete m_pMiniMap; }

CNewUISystem* CNewUISystem::GetInstance() {
    static CNewUISystem s_system;
    return &s_system;
}

CNewUIMiniMap* CNewUISystem::GetNewUIMiniMap() { return m_pMiniMap; }

// No side window exists yet, so none is open.
int GetFreeScreenWidth() { return 640; }
