// The storage inventory (interface 8; least form: registered under its id and layer, it draws nothing
// and holds no grid yet), with the state of its lock.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

class CNewUIStorageInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 8; }
    float GetLayerDepth() override { return 2.2f; }
    // Empties the grid (least form: there is none to empty).
    void RemoveAllItems() {}
    // STAND-IN (storage): the window waits for no page of items until its grid is built.
    bool IsLoading() const { return false; }
    // The server's answer to a lock request: 0 and 1 the lock state, 10, 11 and 13 refusals shown in a
    // box, 12 the lock opened.
    void ProcessLockResult(int result);
    void SetLockState(uint8_t first, uint8_t second);

    int m_iLockState = 0;
    bool m_bLockOpened = false;
    uint8_t m_byLockValues[2] = {0, 0};
};
