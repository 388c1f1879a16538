// The classic UI manager's life: it owns the harmony and add-option tables that item rules read.
#include "ui/login/ui_manager.h"

#include "data/harmony_options.h"
#include "data/item_add_options.h"

CUIManager* g_pUIManager = nullptr;
bool g_bClassicInputBox = false;
bool g_bClassicInputSecond = false;

bool CUIManager::IsInputBlocked() { return g_bClassicInputBox || g_bClassicInputSecond; }

// STAND-IN (classic interface manager): the switchboard opens none of its window types yet.
bool CUIManager::IsOpen(int /*type*/) { return false; }

bool IsClassicUiWindowOpen(int type) { return CUIManager::IsOpen(type); }

CUIManager::CUIManager() {
    g_pJewelHarmonyInfo = CreateJewelHarmonyInfo();
    g_pItemAddOptioninfo = CreateItemAddOptionInfo();
}

CUIManager::~CUIManager() {
    delete g_pItemAddOptioninfo;
    g_pItemAddOptioninfo = nullptr;
    delete g_pJewelHarmonyInfo;
    g_pJewelHarmonyInfo = nullptr;
}
