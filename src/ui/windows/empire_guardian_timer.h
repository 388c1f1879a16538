// The empire guardian timer (interface 72): the fortress event's mode, time left and numbers as the
// server reports them.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

// STAND-IN (event windows): the timer keeps what the messages give it; it draws nothing yet.
class CNewUIEmpireGuardianTimer : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 72; }
    float GetLayerDepth() override { return 1.2f; }

    int m_iMode = 0;
    uint32_t m_dwTimeLeft = 0;  // milliseconds
    int m_iFirstNumber = 0;
    int m_iSecondNumber = 0;
    int m_iBracketNumber = 0;
};
