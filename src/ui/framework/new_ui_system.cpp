// The one owner of the game scene's windows (least form: the managers, the mini-map and the slide window).
#include "ui/framework/new_ui_system.h"

#include "core/camera.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_manager.h"

using VORN3B::CNewUI3DRenderMng;
using VORN3B::CNewUIManager;
using VORN3B::CNewUIMessageBoxMng;

namespace {
NewUIWindowMakers s_Makers = {};
void (*s_CreateHelperWindows)(NewUIMainSceneWindows&) = nullptr;
void (*s_DeleteHelperWindows)(NewUIMainSceneWindows&) = nullptr;
}  // namespace

void RegisterNewUIWindowMakers(const NewUIWindowMakers& makers) { s_Makers = makers; }

void RegisterNewUIHelperWindowMakers(void (*create)(NewUIMainSceneWindows&), void (*destroy)(NewUIMainSceneWindows&)) {
    s_CreateHelperWindows = create;
    s_DeleteHelperWindows = destroy;
}

bool CNewUISystem::CreateMainSceneWindows() {
    if (m_bMainSceneMade) return true;
    if (!s_Makers.createMainScene) return false;
    m_bMainSceneMade = true;
    s_Makers.createMainScene(m_MainScene);
    if (s_CreateHelperWindows) s_CreateHelperWindows(m_MainScene);
    return true;
}

void CNewUISystem::ReleaseMainSceneWindows() {
    if (!m_bMainSceneMade) return;
    if (s_DeleteHelperWindows) s_DeleteHelperWindows(m_MainScene);
    if (s_Makers.deleteMainScene) s_Makers.deleteMainScene(m_MainScene);
    m_MainScene = NewUIMainSceneWindows();
    m_bMainSceneMade = false;
}

void CNewUISystem::CreateResidentWindows() {
    if (m_bResidentMade || !s_Makers.createResident) return;
    m_bResidentMade = true;
    s_Makers.createResident(m_Resident);
}

CNewUISystem::~CNewUISystem() {
    Release();
    ReleaseMainSceneWindows();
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
    m_pNewUIMng = new CNewUIManager();
    m_pNewUI3DRenderMng = new CNewUI3DRenderMng();
    m_pNewUI3DRenderMng->SetUIManager(m_pNewUIMng);
    if (s_Makers.createSlideWindow) m_pSlideWindow = s_Makers.createSlideWindow();
    return CNewUIMessageBoxMng::GetInstance()->Create(m_pNewUIMng);
}

void CNewUISystem::Release() {
    if (m_pSlideWindow && s_Makers.deleteSlideWindow) s_Makers.deleteSlideWindow(m_pSlideWindow);
    m_pSlideWindow = nullptr;
    // The boxes leave the 3D render manager and the manager leaves the window manager: both must
    // still be there.
    // Found through the registry rather than its instance, which may be gone already at exit.
    if (m_pNewUIMng)
        if (auto* boxes = dynamic_cast<CNewUIMessageBoxMng*>(m_pNewUIMng->FindUIObj(VORN3B::INTERFACE_MESSAGEBOX)))
            boxes->Release();
    delete m_pNewUI3DRenderMng;
    m_pNewUI3DRenderMng = nullptr;
    if (m_pNewUIMng) m_pNewUIMng->RemoveAllUIObjs();
    delete m_pNewUIMng;
    m_pNewUIMng = nullptr;
}

bool CNewUISystem::Update() {
    if (!m_pNewUIMng) return false;
    m_pNewUIMng->UpdateMouseEvent();
    m_pNewUIMng->UpdateKeyEvent();
    return m_pNewUIMng->Update();
}

bool CNewUISystem::Render() {
    if (!m_pNewUIMng) return false;
    Begin2DMode();
    m_pNewUIMng->Render();
    End2DMode();
    return true;
}

bool CNewUISystem::IsMouseUsedByUI() const { return m_pNewUIMng && m_pNewUIMng->GetActiveMouseUIObj(); }

CNewUISlideWindow* CNewUISystem::GetNewUISlideWindow() { return m_pSlideWindow; }

CNewUISystem* CNewUISystem::GetInstance() {
    static CNewUISystem s_system;
    s_system.CreateResidentWindows();
    return &s_system;
}

CNewUIMiniMap* CNewUISystem::GetNewUIMiniMap() { return m_Resident.miniMap; }

int GetPersonalShopWindowKind() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(14)) return 1;
    if (ui->IsVisible(15)) return 2;
    return -1;
}

// No side window exists yet, so none is open.
int GetFreeScreenWidth() { return 640; }
