// The registration lucky coin (interface 61; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIRegistrationLuckyCoin : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 61; }
    float GetLayerDepth() override { return 4.2f; }
    // Set while the window draws its own coin (item 14:100), which then spins without the mouse over it;
    // STAND-IN (lucky-coin window): the window draws no coin yet, so nothing sets it.
    bool IsRenderingCoin() const { return m_bRenderingCoin; }
    void SetRenderingCoin(bool on) { m_bRenderingCoin = on; }

private:
    bool m_bRenderingCoin = false;
};
