// The classic UI manager's life, its reset, the old window types' switchboard and the keyboard test.
#include "ui/login/ui_manager.h"

#include <algorithm>

#include "assets/sound_effects.h"
#include "core/draw_2d.h"
#include "core/render_state.h"
#include "data/items/harmony_options.h"
#include "data/items/item_add_options.h"
#include "platform/edit_field.h"
#include "platform/gl_api.h"
#include "platform/window.h"
#include "ui/framework/logout_requests.h"
#include "ui/login/ui_popup.h"
#include "ui/login/upcalls.h"

CUIManager* g_pUIManager = nullptr;
bool g_bOldWinTextInput = false;
bool g_bGuildMakeDialog = false;
bool g_bOldType14Open = false;

namespace {
constexpr int kOldType = 14;
constexpr int kLastType = 31;

constexpr int TEXTURE_FRAME_MIDDLE = 31044;
constexpr int TEXTURE_FRAME_EDGE = 31045;
constexpr int kFrameWidth = 213;

void PlayOpenCloseSounds() {
    PlaySoundEffect(25, nullptr, 0);
    PlaySoundEffect(28, nullptr, 0);
}
}  // namespace

CUIManager::CUIManager() {
    CreateGateKeeper();
    g_pUIPopup = new CUIPopup();
    g_pJewelHarmonyInfo = CreateJewelHarmonyInfo();
    g_pItemAddOptioninfo = CreateItemAddOptionInfo();
    Reset();
}

CUIManager::~CUIManager() {
    delete g_pItemAddOptioninfo;
    g_pItemAddOptioninfo = nullptr;
    delete g_pJewelHarmonyInfo;
    g_pJewelHarmonyInfo = nullptr;
    DeleteGateKeeper();
    delete g_pUIPopup;
    g_pUIPopup = nullptr;
}

void CUIManager::Reset() {
    if (g_pUIPopup) g_pUIPopup->Reset();
    ResetPetInfo();
    ResetItemUiState();
}

bool CUIManager::IsInputBlocked() {
    if (g_bOldWinTextInput || g_bGuildMakeDialog) return true;
    if (g_pUIPopup && g_pUIPopup->IsInputPopupOpen()) return true;
    // A text box holds the keyboard inside the window, as a child window would hold the focus.
    return !platform::IsMainWindowFocused() || platform::GetFocusEditField() != nullptr;
}

bool CUIManager::IsOpen(int type) { return (type == 0 || type == kOldType) && g_bOldType14Open; }

bool IsClassicUiWindowOpen(int type) { return CUIManager::IsOpen(type); }

void EndGuildMakeDialog() { g_bGuildMakeDialog = false; }

bool CUIManager::CanOpen(int /*type*/) { return true; }

bool CUIManager::IsReserved(uint32_t /*value*/) { return false; }

bool CUIManager::CloseTypes(const std::vector<int>& /*types*/, int /*flag*/) { return true; }

void CUIManager::FillTypeList(std::vector<int>& list) {
    for (int type = 1; type <= kLastType; ++type) list.push_back(type);
}

void CUIManager::AddType(std::vector<int>& list, int type) { list.push_back(type); }

void CUIManager::RemoveType(std::vector<int>& list, int type) {
    list.erase(std::remove(list.begin(), list.end(), type), list.end());
}

bool CUIManager::Open(int type) {
    if (IsOpen(type) || !CanOpen(type) || g_bLogOutRequested) return false;
    std::vector<int> others;
    FillTypeList(others);
    RemoveType(others, type);
    RemoveType(others, 1);
    if (CloseTypes(others, 0)) {
        // The only type this client opens; the flag stays set for the rest of the run.
        if (type == kOldType) g_bOldType14Open = true;
    }
    PlayOpenCloseSounds();
    return true;
}

bool CUIManager::Close(int type, int flag) {
    if (!IsOpen(type)) return false;
    switch (type) {
    case 6: case 7: case 8: case 9: case 16: case 17: case 20:
        if (CloseTypes({type}, flag)) CloseTypes({27}, flag);
        break;
    case 27:
        if (CloseTypes({6, 7, 8, 9, 12, 16, 17, 21, 28}, flag)) CloseTypes({27}, flag);
        break;
    default: CloseTypes({type}, flag); break;
    }
    PlayOpenCloseSounds();
    return true;
}

void CUIManager::CloseAll() {
    for (int type = 1; type <= kLastType; ++type)
        if (IsOpen(type)) Close(type, 0);
    if (g_pUIPopup) g_pUIPopup->ClosePopup();
}

void CUIManager::RenderFrameBox(int height, int top, int* left, int* boxTop) {
    constexpr int x = 320 - kFrameWidth / 2;
    if (top == -1) top = std::max(130 - height / 2, 40);
    constexpr float u = kFrameWidth / 256.0f, v = 0.625f;
    const float fx = static_cast<float>(x), w = static_cast<float>(kFrameWidth);
    EnableAlphaBlendNoDepth();
    gl.Color4f(1.0f, 1.0f, 1.0f, 0.8f);
    float y = static_cast<float>(top);
    RenderBitmap(TEXTURE_FRAME_EDGE, fx, y, w, 5, 0, 0, u, v);
    y += 5;
    const int middle = std::max(height - 10, 0);
    for (int i = 0; i < middle / 40; ++i, y += 40) RenderBitmap(TEXTURE_FRAME_MIDDLE, fx, y, w, 40, 0, 0, u, v);
    if (middle % 40) {
        const float f = static_cast<float>(middle % 40) / 40.0f;
        RenderBitmap(TEXTURE_FRAME_MIDDLE, fx, y, w, 40 * f, 0, 0, u, v * f);
        y += 40 * f;
    }
    RenderBitmap(TEXTURE_FRAME_EDGE, fx, y, w, 5, 0, 0, u, v);
    gl.Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    DisableAlphaBlend();
    if (left) *left = x;
    if (boxTop) *boxTop = top;
}
