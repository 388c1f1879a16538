// The one owner of the game scene's windows (least form: the mini-map and the slide window).
#include "ui/framework/new_ui_system.h"

namespace {
NewUIWindowMakers s_Makers = {};
}  // namespace

void RegisterNewUIWindowMakers(const NewUIWindowMakers& makers) { s_Makers = makers; }

void CNewUISystem::CreateResidentWindows() {
    if (m_bResidentMade || !s_Makers.createResident) return;
    m_bResidentMade = true;
    s_Makers.createResident(m_Resident);
}

CNewUISystem::~CNewUISystem() {
    Release();
    // The inventory gives its items back to the item manager, which must still be there.
    if (m_bResidentMade && s_Makers.deleteResident) s_Makers.deleteResident(m_Resident);
    m_Resident = NewUIResidentWindows();
}

void CNewUISystem::Show(int id) {
    if (id >= 0 && id < MAX_INTERFACE_ID) m_bVisible[id] = true;
}

void CNewUISystem::Hide(int id) {
    if (id >= 0 && id < MAX_INTERFACE_ID) m_bVisible[id] = false;
}

void CNewUISystem::HideAll() {
    for (int id = 1; id < MAX_INTERFACE_ID; ++id) m_bVisible[id] = false;
}

bool CNewUISystem::IsVisible(int id) const { return id >= 0 && id < MAX_INTERFACE_ID && m_bVisible[id]; }

bool CNewUISystem::Create() {
    Release();
    if (s_Makers.createSlideWindow) m_pSlideWindow = s_Makers.createSlideWindow();
    return true;
}

void CNewUISystem::Release() {
    if (m_pSlideWindow && s_Makers.deleteSlideWindow) s_Makers.deleteSlideWindow(m_pSlideWindow);
    m_pSlideWindow = nullptr;
}

CNewUISlideWindow* CNewUISystem::GetNewUISlideWindow() { return m_pSlideWindow; }

CNewUISystem* CNewUISystem::GetInstance() {
    static CNewUISystem s_system;
    s_system.CreateResidentWindows();
    return &s_system;
}

CNewUIMiniMap* CNewUISystem::GetNewUIMiniMap() { return m_Resident.miniMap; }

// No side window exists yet, so none is open.
int GetFreeScreenWidth() { return 640; }
