// The one item hot-key window of the game scene.
#include "ui/windows/hot_key_window.h"

#include "ui/framework/key_state_table.h"
#include "ui/framework/msgbox_mng.h"
#include "ui/framework/new_ui_system.h"
#include "ui/framework/system_menu_msgbox.h"
#include "ui/framework/upcalls.h"
#include "core/mouse_state.h"
#include "data/class_rules.h"
#include "data/object_records.h"
#include "assets/sound_effects.h"
#include "data/world_number.h"
#include "ui/windows/inventory_ctrl.h"
#include "ui/windows/npc_shop.h"
#include "ui/windows/quick_command_window.h"
#include "ui/windows/upcalls.h"
#include "world/ground_items.h"

namespace {
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_P = 0x50;
constexpr int VK_G = 0x47;
constexpr int VK_HOME = 0x24;
constexpr int kChatInputWindow = 33;
constexpr int VK_Z = 0x5A;
constexpr int kHelperSettings = 80;
constexpr int kHelperSubSettings = 81;
constexpr int kBottomFrameTop = 429;
constexpr float kPickupReachUnits = 300.0f;
constexpr int kKeyI = 0x49, kKeyV = 0x56, kKeyK = 0x4B;
constexpr int kNpcShop = 12, kInventory = 13, kExpansion = 84;

// The first live, visible ground item in table order within reach of the hero, -1 none.
int NearestPickableItem() {
    if (!g_pHero) return -1;
    const float* at = g_pHero->Object.Position;
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        const OBJECT& o = g_GroundItems[i].Object;
        if (!o.Live || !o.Visible) continue;
        const float dx = o.Position[0] - at[0], dy = o.Position[1] - at[1];
        if (dx * dx + dy * dy < kPickupReachUnits * kPickupReachUnits) return i;
    }
    return -1;
}

template <size_t N>
bool AnyVisible(const int (&ids)[N]) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (int id : ids)
        if (ui->IsVisible(id)) return true;
    return false;
}
}  // namespace

bool CNewUIHotKey::IsNoNpcWindowOpen() {
    static const int kNpcWindows[] = {5,  19, 20, 21, 22, 23, 24, 25, 26, 29, 30, 58,
                                      59, 60, 61, 62, 63, 67, 69, 70, 71, 74, 76};
    return !AnyVisible(kNpcWindows);
}

bool CNewUIHotKey::IsItemExchangeWindowOpen() {
    static const int kExchangeWindows[] = {7, 8, 9, 12, 14, 15};
    return AnyVisible(kExchangeWindows);
}

bool CNewUIHotKey::UpdateKeyEvent() {
    if (IsKeyPressed(VK_ESCAPE) && VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty()) {
        CLayoutHolder<VORN3B::CSystemMenuMsgBoxLayout> menu;
        OpenMsgBox(&menu);
        return false;
    }
    if (m_bLocked) return true;
    // P opens the party window, G the guild window; the other keys of the shortcut table are not built here yet.
    if (!IsItemExchangeWindowOpen() && IsNoNpcWindowOpen()) {
        const int window = IsKeyPressed(VK_P) ? 3 : IsKeyPressed(VK_G) ? 6 : 0;
        if (window) {
            CNewUISystem::GetInstance()->Toggle(window);
            return false;
        }
    }
    // Z opens or closes the helper's settings; its detail window closes with it either way.
    if (IsKeyPressed(VK_Z) && !CNewUISystem::GetInstance()->IsVisible(kChatInputWindow)) {
        CNewUISystem::GetInstance()->Hide(kHelperSubSettings);
        CNewUISystem::GetInstance()->Toggle(kHelperSettings);
        return false;
    }
    // Home starts the auto-play helper, or stops it while it runs.
    if (IsKeyPressed(VK_HOME) && !CNewUISystem::GetInstance()->IsVisible(kChatInputWindow)) {
        HelperStartOrStopRequest();
        return false;
    }
    // Space picks up what lies near, without a walk.
    if (IsKeyPressed(VK_SPACE) && !CNewUIInventoryCtrl::GetPickedItem() &&
        !CNewUISystem::GetInstance()->IsVisible(kChatInputWindow) && g_iMouseY < kBottomFrameTop) {
        const int item = NearestPickableItem();
        if (item >= 0) PickUpGroundItemNow(item);
    }
    return !ToggleInventoryByKey() && !ToggleCharacterWindowsByKey();
}

// STAND-IN (shortcut table): of the shortcuts only the inventory's I or V and its expansion's K.
bool CNewUIHotKey::ToggleInventoryByKey() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const bool exchange = IsItemExchangeWindowOpen();
    if (!exchange && !IsNoNpcWindowOpen()) return false;
    const auto* shop = dynamic_cast<const CNewUINPCShop*>(ui->GetNewUIWindow(kNpcShop));
    const bool selling = shop && shop->IsSellPending();
    if ((IsKeyPressed(kKeyI) || IsKeyPressed(kKeyV)) && !selling) {
        ui->Toggle(kInventory);
        PlaySoundEffect(25);
        return true;
    }
    if (IsKeyPressed(kKeyK)) {
        if (ui->IsVisible(kInventory) && !selling) {
            ui->Toggle(kExpansion);
            PlaySoundEffect(25);
        }
        return true;
    }
    return false;
}

// STAND-IN (shortcut table): C, A and D of the table, after the inventory's keys.
bool CNewUIHotKey::ToggleCharacterWindowsByKey() {
    constexpr int kKeyC = 0x43, kKeyA = 0x41, kKeyD = 0x44;
    constexpr int kCharacterInfo = 16, kMasterSkillTree = 58, kCommandWindow = 10;
    if (IsItemExchangeWindowOpen() || !IsNoNpcWindowOpen()) return false;
    CNewUISystem* ui = CNewUISystem::GetInstance();
    if (IsKeyPressed(kKeyC)) {
        ui->Toggle(kCharacterInfo);
    } else if (IsKeyPressed(kKeyA)) {
        if (g_pHero && CCharacterManager::IsThirdClassByte(g_pHero->Class)) ui->Toggle(kMasterSkillTree);
    } else if (IsKeyPressed(kKeyD) && !CMapManager::IsChaosCastle(g_MapManager.WorldActive)) {
        ui->Toggle(kCommandWindow);
    } else {
        return false;
    }
    PlaySoundEffect(25);
    return true;
}

bool CNewUIHotKey::UpdateMouseEvent() {
    constexpr int VK_MENU = 18;
    constexpr int kNoQuickCommandBuff = 98;
    const int selected = GetSelectedCharacter();
    if (!g_pHero || g_pHero->Object.Buffs.IsBuffed(kNoQuickCommandBuff) || selected < 0) return true;
    if (!IsKeyHeld(VK_MENU) || !g_bMouseRightReleased) return true;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) || g_MapManager.IsCursedTemple()) return true;
    OpenQuickCommandOn(selected);
    return true;
}

CNewUIHotKey* GetNewUIHotKey() {
    static CNewUIHotKey s_Window;
    return &s_Window;
}

void LockShortcuts() { GetNewUIHotKey()->SetLocked(true); }
