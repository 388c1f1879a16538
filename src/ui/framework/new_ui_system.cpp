// The one owner of the game scene's windows (least form: the mini-map and the slide window).
#include "ui/framework/new_ui_system.h"

#include "ui/windows/chat_log_window.h"
#include "data/item_record.h"
#include "ui/windows/mini_map.h"
#include "ui/windows/my_inventory.h"
#include "ui/windows/quest_progress.h"
#include "ui/windows/slide_window.h"

CNewUISystem::CNewUISystem()
    : m_pMiniMap(new CNewUIMiniMap),
      m_pItemMng(CNewUIItemMng::GetInstance()),  // made first, so it outlives the inventory
      m_pMyInventory(new CNewUIMyInventory),
      m_pQuestProgress(new CNewUIQuestProgress),
      m_pQuestProgressByEtc(new CNewUIQuestProgressByEtc),
      m_pChatLog(new CNewUIChatLogWindow) {}
CNewUISystem::~CNewUISystem() {
    Release();
    delete m_pChatLog;
    delete m_pQuestProgressByEtc;
    delete m_pQuestProgress;
    delete m_pMyInventory;  // gives its items back to the item manager
    delete m_pMiniMap;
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
