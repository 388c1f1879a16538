// The frame every game-scene window stands on: registration, position, empty steps.
#include "ui/framework/new_ui_empty_window.h"

#include "ui/framework/new_ui_manager.h"

namespace VORN3B {

namespace {
// The HUD of the game scene: bottom frame, hot keys, logs, slide ticker, hero position, party list,
// names, endurance icons and buffs start shown; every other window waits to be opened.
bool IsShownOnCreate(int id) {
    switch (id) {
    case 41: case 42: case 43: case 47: case 48: case 49: case 52: case 54: case 56: case 57: case 85:
        return true;
    default:
        return false;
    }
}
}  // namespace

bool CNewUIEmptyWindow::Create(CNewUIManager* manager, int x, int y) {
    if (!manager) return false;
    CNewUIEmptyWindow::Release();  // only the registration: a window's own state outlives a new Create
    m_pNewUIMng = manager;
    m_pNewUIMng->AddUIObj(GetInterfaceId(), this);
    SetPos(x, y);
    Show(IsShownOnCreate(GetInterfaceId()));
    return true;
}

bool CNewUIEmptyWindow::Create(CNewUIManager* manager, CNewUI3DRenderMng* renderMng, int x, int y) {
    m_pNewUI3DRenderMng = renderMng;
    return Create(manager, x, y);
}

void CNewUIEmptyWindow::Release() {
    if (!m_pNewUIMng) return;
    m_pNewUIMng->RemoveUIObj(this);
    m_pNewUIMng = nullptr;
}

}  // namespace VORN3B
