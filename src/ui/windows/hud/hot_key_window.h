// The hot-key window (interface 85): the game scene's keyboard shortcuts, the system menu on Esc,
// the Space pick-up, AutoCTRL and the Alt + right click quick command menu; it draws nothing.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

// The hero's target rules act as if Ctrl were held; three quick Ctrl presses switch it.
extern bool g_bAutoCtrl;
extern int g_iAutoCtrlPressCount;
extern uint32_t g_dwAutoCtrlPressTime;
// The monsters' health bars are drawn; kept in config.ini, F10 flips it.
extern bool g_bShowHealthBar;
// The tick of the last F11 screen switch.
extern uint32_t g_dwLastResolutionChange;

class CNewUIHotKey : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 85; }
    float GetLayerDepth() override { return 1.0f; }
    float GetKeyEventOrder() override { return 1.0f; }
    // Set while the system menu's log-out or server change is under way; cleared by the session reset.
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }
    bool UpdateKeyEvent() override;
    // Alt and a right click on a player open the quick command pop-up on it.
    bool UpdateMouseEvent() override;
    // No window of an NPC, an event or the master skill tree is open: the shortcuts may act.
    static bool IsNoNpcWindowOpen();
    // A window that moves items between owners (trade, storage, mix, shops) is open.
    static bool IsItemExchangeWindowOpen();
    // Space: the first live, visible ground item within 300 units is picked up at once.
    static bool PickUpNearItem();

private:
    // The shortcut table; true when one of its keys acted.
    static bool RunShortcutTable(bool selling);
    // Home, Z, the middle button, F11, H, Ctrl, K and F10; false when the key was consumed.
    static bool RunOtherKeys(bool selling);
    static void CountAutoCtrlPress();

    bool m_bLocked = false;
};

CNewUIHotKey* GetNewUIHotKey();
