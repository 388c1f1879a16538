// The hot-key window (least form: Esc opens the game menu; the lock that keeps it from taking shortcut keys).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIHotKey : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 85; }
    float GetLayerDepth() override { return 1.0f; }
    float GetKeyEventOrder() override { return 1.0f; }
    // Set while the system menu's log-out or server change is under way; cleared by the session reset.
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }
    // Esc while no box is open opens the game menu; locked or not, Esc keeps working.
    bool UpdateKeyEvent() override;
    // Alt and a right click on a player open the quick command pop-up on it.
    bool UpdateMouseEvent() override;
    // No window of an NPC, an event or the master skill tree is open: the shortcuts may act.
    static bool IsNoNpcWindowOpen();
    // A window that moves items between owners (trade, storage, mix, shops) is open.
    static bool IsItemExchangeWindowOpen();

private:
    // I or V opens and closes the inventory, K its expansion panel; true when the key was used.
    static bool ToggleInventoryByKey();
    // C, A and D: the character information, master skill tree and command windows.
    static bool ToggleCharacterWindowsByKey();

    bool m_bLocked = false;
};

CNewUIHotKey* GetNewUIHotKey();
