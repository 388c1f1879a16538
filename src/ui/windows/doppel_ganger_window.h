// The doppel ganger window (interface 67): the entry window and the lock of its enter button.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

// STAND-IN (event windows): the lock is kept; the window draws nothing yet.
class CNewUIDoppelGangerWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 67; }
    float GetLayerDepth() override { return 5.0f; }
    void LockEnterButton(int locked) { m_bEnterLocked = locked != 0; }
    bool IsEnterButtonLocked() const { return m_bEnterLocked; }

private:
    bool m_bEnterLocked = false;
};
