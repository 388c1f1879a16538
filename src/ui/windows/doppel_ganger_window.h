// The doppel ganger window (interface 67): the entry window and the lock of its enter button.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

// STAND-IN (event windows): the lock is kept; the window draws nothing yet.
class CNewUIDoppelGangerWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 67; }
    float GetLayerDepth() override { return 5.0f; }
    void LockEnterButton(int locked) { m_bEnterLocked = locked != 0; }
    bool IsEnterButtonLocked() const { return m_bEnterLocked; }
    // The NPC talk's value, shown beside the enter button when not 0.
    void SetEnterValue(uint8_t value) { m_byEnterValue = value; }
    uint8_t GetEnterValue() const { return m_byEnterValue; }

private:
    bool m_bEnterLocked = false;
    uint8_t m_byEnterValue = 0;
};
