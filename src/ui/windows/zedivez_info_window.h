// The Zedivez tower's information window (interface 40): the battle's time left, counted down from the
// server's last figure.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

class CNewUIZedivezInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 40; }
    float GetLayerDepth() override { return 1.92f; }
    float GetKeyEventOrder() override { return 9.1f; }
    // Keeps the whole seconds and the tick of arrival.
    void SetRemainTime(uint32_t milliseconds);
    // The seconds left at the tick, never below 0.
    // STAND-IN (event windows): the window does not draw them yet.
    uint32_t SecondsLeft(uint32_t now) const;

    uint32_t m_dwSeconds = 0;
    uint32_t m_dwArrivalTick = 0;
};
