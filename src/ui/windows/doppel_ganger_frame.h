// The doppel ganger frame (interface 68; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDoppelGangerFrame : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 68; }
    float GetLayerDepth() override { return 1.2f; }
    // The arenas play their event tune while the event runs: from opening to closing.
    void OpeningProcess() override { SetEventRunning(1); }
    bool ClosingProcess() override {
        SetEventRunning(0);
        return true;
    }
    void SetEventRunning(int flag) { m_iEventRunning = flag; }
    bool IsEventRunning() const { return m_iEventRunning != 0; }

private:
    int m_iEventRunning = 0;
};
