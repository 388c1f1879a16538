// The one hot-key window of the game scene and the shortcut globals it owns.
#include "ui/windows/hud/hot_key_window.h"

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
#include "platform/clock.h"
#include "platform/window.h"
#include "ui/windows/items/inventory_ctrl.h"
#include "ui/windows/hud/mini_map.h"
#include "ui/windows/shops/npc_shop.h"
#include "ui/windows/social/quick_command_window.h"
#include "ui/windows/upcalls.h"
#include "world/ground_items.h"

// Turns the game scene's key presses and the Alt right click into window toggles, pick-ups and
// switches. UpdateKeyEvent is a chain of gates whose order matters: Esc, the lock, the mini map, a
// buff, Space, exchange windows and NPC windows can each end it before RunShortcutTable and then
// RunOtherKeys see the keys. The results have opposite senses: RunShortcutTable answers true when
// a key acted, while UpdateKeyEvent and RunOtherKeys answer false for a consumed key. A pending
// sale is read once and passed down, so the whole pass agrees on it.
bool g_bAutoCtrl = false;
int g_iAutoCtrlPressCount = 0;
uint32_t g_dwAutoCtrlPressTime = 0;
bool g_bShowHealthBar = true;
uint32_t g_dwLastResolutionChange = 0;

namespace {
constexpr int kChatInputWindow = 33;
constexpr int kBottomFrameTop = 429;
constexpr float kPickupReachUnits = 300.0f;
constexpr int kKeyA = 0x41, kKeyC = 0x43, kKeyD = 0x44, kKeyG = 0x47, kKeyH = 0x48, kKeyI = 0x49, kKeyK = 0x4B,
              kKeyM = 0x4D, kKeyP = 0x50, kKeyT = 0x54, kKeyU = 0x55, kKeyV = 0x56, kKeyX = 0x58, kKeyZ = 0x5A;
constexpr int kNpcShop = 12, kInventory = 13, kExpansion = 84, kMiniMap = 73;
constexpr int kNoShortcutsBuff = 98;
constexpr uint32_t kAutoCtrlRunMs = 1500, kResolutionSwitchMs = 1000;

// The first live, visible ground item in table order within reach of the hero, -1 none.
int NearestPickableItem() {
    if (!g_pHero) return -1;
    const float* at = g_pHero->Object.Position;
    for (int i = 0; i < MAX_GROUND_ITEMS; ++i) {
        const OBJECT& o = g_GroundItems[i].Object;
        if (!o.Live || !o.Visible) continue;
        const float dx = o.Position[0] - at[0], dy = o.Position[1] - at[1], dz = o.Position[2] - at[2];
        // Squared lengths are compared, which needs no square root. An offset of (200, 200, 0)
        // gives 80000, below 90000, and is in reach; exactly 300 units away is not.
        if (dx * dx + dy * dy + dz * dz < kPickupReachUnits * kPickupReachUnits) return i;
    }
    return -1;
}

// The array's length is deduced from the argument, so an id can be added to a list without a count
// to keep in step.
template <size_t N>
bool AnyVisible(const int (&ids)[N]) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    for (int id : ids)
        if (ui->IsVisible(id)) return true;
    return false;
}

// The game window holds the keyboard: no text box of the chat line takes the keys.
bool GameWindowHasFocus() { return !CNewUISystem::GetInstance()->IsVisible(kChatInputWindow); }

// The cast gives null when window 12 is absent or of another type, and that counts as no sale
// pending.
bool IsSellPending() {
    const auto* shop = dynamic_cast<const CNewUINPCShop*>(CNewUISystem::GetInstance()->GetNewUIWindow(kNpcShop));
    return shop && shop->IsSellPending();
}

void ToggleWithClick(int id) {
    CNewUISystem::GetInstance()->Toggle(id);
    PlaySoundEffect(25);
}

// K: the expansion panel beside an open inventory, unless a sale is pending.
void ToggleExpansion(bool selling) {
    if (CNewUISystem::GetInstance()->IsVisible(kInventory) && !selling) ToggleWithClick(kExpansion);
}

bool HeroIsBuffed(int buff) { return g_pHero && g_pHero->Object.Buffs.IsBuffed(buff); }

bool WorldHasMiniMap() {
    const CNewUIMiniMap* map = CNewUISystem::GetInstance()->GetNewUIMiniMap();
    return map && map->HasMapImage();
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

// A false answer lets UpdateKeyEvent go on to the other shortcuts; true means an item was found
// and the key is used up. An item already picked up in the inventory control blocks it.
bool CNewUIHotKey::PickUpNearItem() {
    if (CNewUIInventoryCtrl::GetPickedItem() || !IsKeyPressed(platform::VK_SPACE) || !GameWindowHasFocus())
        return false;
    // The cursor must be over the world view: a y of 428 passes, while 429 is already the bottom
    // frame.
    if (g_iMouseX < 0 || g_iMouseY < 0 || g_iMouseX >= GetFreeScreenWidth() || g_iMouseY >= kBottomFrameTop)
        return false;
    const int item = NearestPickableItem();
    if (item < 0) return false;
    PickUpGroundItemNow(item);  // it marks the pick-up direct while the executor runs
    return true;
}

bool CNewUIHotKey::UpdateKeyEvent() {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Esc is tested ahead of the lock, so the system menu still opens while the shortcuts are
    // locked. With a message box open the test fails and the key goes on to the gates below.
    if (IsKeyPressed(platform::VK_ESCAPE) && VORN3B::CNewUIMessageBoxMng::GetInstance()->IsEmpty()) {
        CLayoutHolder<VORN3B::CSystemMenuMsgBoxLayout> menu;
        OpenMsgBox(&menu);
        PlaySoundEffect(25);
        return false;
    }
    if (m_bLocked) return false;
    // While the mini map is up, other keys stop here; Tab must pass, because RunShortcutTable is
    // what closes the map again.
    if (ui->IsVisible(kMiniMap) && !IsKeyPressed(platform::VK_TAB)) return false;
    if (HeroIsBuffed(kNoShortcutsBuff)) {
        if (IsKeyPressed(kKeyM)) ToggleWithClick(2);
        return false;
    }
    // This stands before the window checks, so Space picks up items even with an exchange or NPC
    // window open.
    if (PickUpNearItem()) return false;
    const bool selling = IsSellPending();
    if (IsItemExchangeWindowOpen()) {
        if ((IsKeyPressed(kKeyI) || IsKeyPressed(kKeyV)) && !selling) {
            ToggleWithClick(kInventory);
            return false;
        }
        if (IsKeyPressed(kKeyK)) {
            ToggleExpansion(selling);
            return false;
        }
        return true;
    }
    if (!IsNoNpcWindowOpen()) return true;
    if (RunShortcutTable(selling)) return false;
    return RunOtherKeys(selling);
}

bool CNewUIHotKey::RunShortcutTable(bool selling) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    const int world = g_MapManager.WorldActive;
    if (IsKeyPressed(kKeyI) || IsKeyPressed(kKeyV)) {
        // False here means that no window was toggled, so RunOtherKeys still gets its turn in this
        // pass.
        if (selling) return false;
        ToggleWithClick(kInventory);
        return true;
    }
    struct Shortcut { int key, window; };
    // The order decides when two keys go down together: C and T in the same pass open window 16
    // only.
    static const Shortcut kWindows[] = {{kKeyC, 16}, {kKeyT, 4}, {kKeyP, 3}, {kKeyG, 6}};
    for (const Shortcut& s : kWindows)
        if (IsKeyPressed(s.key)) {
            ToggleWithClick(s.window);
            return true;
        }
    if (IsKeyPressed(kKeyA)) {
        // Other classes get the sound but no window. Window 58 is also in kNpcWindows, so while it
        // is open UpdateKeyEvent stops before this table and A does not reach this toggle.
        if (g_pHero && CCharacterManager::IsThirdClassByte(g_pHero->Class)) ui->Toggle(58);
        PlaySoundEffect(25);
        return true;
    }
    static const Shortcut kMoreWindows[] = {{kKeyU, 34}, {kKeyD, 10}, {platform::VK_F1, 36}, {kKeyM, 2}};
    for (const Shortcut& s : kMoreWindows)
        if (IsKeyPressed(s.key) && !(s.key == kKeyD && CMapManager::IsChaosCastle(world))) {
            ToggleWithClick(s.window);
            return true;
        }
    if (IsKeyPressed(platform::VK_TAB)) {
        // A siege world has its own window on Tab. Elsewhere the map is toggled only if it has a
        // picture; without one it is hidden, so Tab cannot open an empty map.
        if (CMapManager::IsSiegeWarfareWorld(world)) ui->Toggle(53);
        else if (WorldHasMiniMap()) ui->Toggle(kMiniMap);
        else ui->Hide(kMiniMap);
        PlaySoundEffect(25);
        return true;
    }
    if (IsKeyPressed(kKeyX)) {
        PressInGameShopKey();
        return true;
    }
    return false;
}

bool CNewUIHotKey::RunOtherKeys(bool selling) {
    CNewUISystem* ui = CNewUISystem::GetInstance();
    // Home, Z, the middle button and a completed F11 switch do not return, so the keys further
    // down are still tested in the same pass.
    if (IsKeyPressed(platform::VK_HOME) && GameWindowHasFocus()) {
        HelperStartOrStopRequest();
    } else if (IsKeyPressed(kKeyZ) && GameWindowHasFocus()) {
        ToggleWithClick(80);
        if (ui->IsVisible(81)) ui->Hide(81);
    }
    if (IsKeyPressed(platform::VK_MBUTTON) && !ui->IsVisible(16)) HelperStartOrStopRequest();
    if (IsKeyPressed(platform::VK_F11) && GameWindowHasFocus()) {
        const uint32_t now = platform::GetTickCount();
        // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFFB to 5 is
        // 10 ms.
        if (now - g_dwLastResolutionChange < kResolutionSwitchMs) return false;
        ApplyResolutionChange();
        g_dwLastResolutionChange = now;
    }
    if (IsKeyPressed(kKeyH)) {
        ToggleWithClick(83);
        return false;
    }
    if (IsKeyPressed(platform::VK_CONTROL)) {
        CountAutoCtrlPress();
        return false;
    }
    if (IsKeyPressed(kKeyK)) {
        ToggleExpansion(selling);
        return false;
    }
    if (IsKeyPressed(platform::VK_F10)) {
        g_bShowHealthBar = !g_bShowHealthBar;
        return false;
    }
    return true;
}

// A run of presses starts at the first; one more than 1.5 s after that start only restarts it.
void CNewUIHotKey::CountAutoCtrlPress() {
    const uint32_t now = platform::GetTickCount();
    // Stamping the first press makes its age 0, so it passes the time test below and is counted.
    if (g_iAutoCtrlPressCount == 0) g_dwAutoCtrlPressTime = now;
    if (now - g_dwAutoCtrlPressTime > kAutoCtrlRunMs) {
        g_dwAutoCtrlPressTime = now;
        return;
    }
    // Presses at 0, 600 and 1200 ms count 1, 2 and 3, and the third flips the switch. The count
    // then returns to 0, so the next flip needs three new presses.
    if (++g_iAutoCtrlPressCount < 3) return;
    g_iAutoCtrlPressCount = 0;
    g_bAutoCtrl = !g_bAutoCtrl;
    AddNoticeLine(g_bAutoCtrl ? "AutoCTRL [ON]" : "AutoCTRL [OFF]", 1);
}

bool CNewUIHotKey::UpdateMouseEvent() {
    constexpr int VK_MENU = 18;
    constexpr int kNoQuickCommandBuff = 98;
    const int selected = GetSelectedCharacter();
    if (!g_pHero || g_pHero->Object.Buffs.IsBuffed(kNoQuickCommandBuff) || selected < 0) return true;
    // The menu opens when the right button is released, not when it goes down, and Alt must still
    // be held at that moment.
    if (!IsKeyHeld(VK_MENU) || !IsKeyReleased(platform::VK_RBUTTON)) return true;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) || g_MapManager.IsCursedTemple()) return true;
    OpenQuickCommandOn(selected);
    return false;
}

// The window is built on the first call and lives until the program ends, so the pointer is never
// null.
CNewUIHotKey* GetNewUIHotKey() {
    static CNewUIHotKey s_Window;
    return &s_Window;
}

void LockShortcuts() { GetNewUIHotKey()->SetLocked(true); }
