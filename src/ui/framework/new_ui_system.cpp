// The one owner of the game scene's windows: creation order, passes, and the opening and closing rules.
#include "ui/framework/new_ui_system.h"

#include <initializer_list>

#include "world/upcalls.h"

#include "core/camera.h"
#include "data/items/item_record.h"
#include "data/upcalls.h"
#include "platform/edit_field.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_3d_render.h"
#include "ui/framework/new_ui_empty_window.h"
#include "ui/framework/new_ui_manager.h"
#include "ui/framework/upcalls.h"

using VORN3B::CNewUI3DRenderMng;
using VORN3B::CNewUIManager;
using VORN3B::CNewUIMessageBoxMng;

namespace {
constexpr int kChatInputBoxId = 33;
constexpr int kItemManagerGoesAfter = 73;
NewUIWindowMakers s_Makers = {};
NewUIWindowStep s_Steps[NEW_UI_WINDOW_STEPS + 1] = {};

// The deletion order of the game scene's windows; the item manager goes between 73 and 75.
constexpr int kReleaseOrder[] = {36, 37, 38, 39, 34, 46, 26, 29, 40, 7,  5,  4,  16, 15, 14, 21, 6,  8,  9,  23,
                                 22, 24, 25, 12, 11, 13, 1,  33, 52, 55, 54, 3,  43, 20, 19, 44, 45, 10, 48, 2,
                                 85, 53, 56, 57, 32, 31, 30, 51, 58, 59, 60, 61, 62, 63, 50, 64, 65, 66, 67, 68,
                                 74, 69, 70, 71, 72, 73, 75, 76, 80, 81, 82, 83, 84};

}  // namespace

void RegisterNewUIWindowMakers(const NewUIWindowMakers& makers) { s_Makers = makers; }

void RegisterNewUIWindowStep(int step, const NewUIWindowStep& maker) {
    if (step >= 1 && step <= NEW_UI_WINDOW_STEPS) s_Steps[step] = maker;
}

void VisitMainSceneWindowPictures(AssetLoadVisitor& visitor) {
    for (int step = 1; step <= NEW_UI_WINDOW_STEPS; ++step)
        if (s_Steps[step].make && s_Steps[step].pictures) s_Steps[step].pictures(visitor);
}

bool CNewUISystem::CreateMainSceneWindows() {
    if (m_bMainSceneMade) return true;
    // The windows register with the managers, which start-up makes first; made here when it did not.
    if (!m_pNewUIMng) CreateManagers();
    m_bMainSceneMade = true;
    for (int id : {VORN3B::INTERFACE_MESSAGEBOX, 41, 42, 47}) m_pNewUIMng->Show(id, true);
    // The run's one item manager, which the item windows and the quest rewards share; not a window.
    m_MainScene.itemMng = CNewUIItemMng::GetInstance();
    for (int step = 1; step <= NEW_UI_WINDOW_STEPS; ++step) {
        const NewUIWindowStep& maker = s_Steps[step];
        if (!maker.make || maker.id <= 0 || maker.id >= MAX_INTERFACE_ID) continue;
        VORN3B::CNewUIEmptyWindow* window = maker.make(m_MainScene, m_pNewUIMng, m_pNewUI3DRenderMng);
        if (!window) return false;
        m_pMainSceneWindows[maker.id] = window;
        m_bOwned[maker.id] = maker.owned;
        // The chat input box's boxes took the keyboard: the game window gets it back.
        if (maker.id == kChatInputBoxId) platform::SetFocusEditField(nullptr);
    }
    return true;
}

void CNewUISystem::ReleaseMainSceneWindows() {
    if (!m_bMainSceneMade) return;
    if (m_pNewUIMng) m_pNewUIMng->ShowAll(false);
    for (int id : kReleaseOrder) {
        VORN3B::CNewUIEmptyWindow*& window = m_pMainSceneWindows[id];
        if (window && m_bOwned[id]) delete window;
        // A singleton that ended before the system (at exit) has left the manager already.
        else if (window && m_pNewUIMng && m_pNewUIMng->IsRegistered(window)) window->Release();
        window = nullptr;
        // The windows that hold items have gone by now; the manager itself is the run's.
        if (id == kItemManagerGoesAfter) m_MainScene.itemMng = nullptr;
    }
    m_MainScene = NewUIMainSceneWindows();
    m_bMainSceneMade = false;
}

VORN3B::CNewUIEmptyWindow* CNewUISystem::GetNewUIWindow(int id) const {
    if (!m_pNewUIMng) return nullptr;
    return dynamic_cast<VORN3B::CNewUIEmptyWindow*>(m_pNewUIMng->FindUIObj(id));
}

CNewUISystem::~CNewUISystem() { Release(); }

bool CNewUISystem::Create() {
    Release();
    CreateManagers();
    if (s_Makers.createStartupWindows && !s_Makers.createStartupWindows(m_Startup, m_pNewUIMng)) return false;
    if (s_Makers.createSlideWindow) m_pSlideWindow = s_Makers.createSlideWindow(m_pNewUIMng);
    return CNewUIMessageBoxMng::GetInstance()->Create(m_pNewUIMng);
}

void CNewUISystem::CreateManagers() {
    m_pNewUIMng = new CNewUIManager();
    m_pNewUI3DRenderMng = new CNewUI3DRenderMng();
    m_pNewUI3DRenderMng->SetUIManager(m_pNewUIMng);
}

void CNewUISystem::Release() {
    ReleaseMainSceneWindows();
    if (m_pSlideWindow && s_Makers.deleteSlideWindow) s_Makers.deleteSlideWindow(m_pSlideWindow);
    m_pSlideWindow = nullptr;
    if (m_pNewUIMng && s_Makers.releaseStartupWindows) s_Makers.releaseStartupWindows(m_Startup, m_pNewUIMng);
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
    if (m_MainScene.itemMng) m_MainScene.itemMng->Update();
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
    return &s_system;
}

void ShowWindow(int id) { CNewUISystem::GetInstance()->Show(id); }
void HideWindow(int id) { CNewUISystem::GetInstance()->Hide(id); }
void HideAllWindows() { CNewUISystem::GetInstance()->HideAll(); }
bool IsWindowVisible(int id) { return CNewUISystem::GetInstance()->IsVisible(id); }

int GetPersonalShopWindowKind() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    if (ui->IsVisible(14)) return 1;
    if (ui->IsVisible(15)) return 2;
    return -1;
}

namespace {
bool AnyVisible(const CNewUISystem* ui, std::initializer_list<int> ids) {
    for (int id : ids)
        if (ui->IsVisible(id)) return true;
    return false;
}
}  // namespace

int GetFreeScreenWidth() {
    const CNewUISystem* ui = CNewUISystem::GetInstance();
    int width;
    if (ui->IsVisible(13) && AnyVisible(ui, {16, 12, 8, 9, 7, 14, 15, 61}))
        width = 260;
    else if ((ui->IsVisible(16) && (ui->IsVisible(70) || ui->IsVisible(11))) || ui->IsVisible(27))
        width = 260;
    else if (AnyVisible(ui, {13, 16, 3, 21, 6, 22, 23, 24, 4, 18, 10, 5, 25, 26, 19, 20, 59, 60, 63, 74, 69, 70,
                             71, 67, 76, 75}))
        width = 450;
    else if (!ui->IsVisible(80))
        width = 640;
    else
        width = ui->IsVisible(81) ? 260 : 450;
    // The inventory expansion stands left of the inventory, and of its companion window when one is open.
    if (ui->IsVisible(84)) return IsBesideWindowOpen() ? 70 : 260;
    if (ui->IsVisible(77)) return 70;
    return width;
}
