// The Zedivez tower's information window (interface 40): the battle's two counts and its time left,
// counted down from the server's last figure; it hides itself outside the tower.
#pragma once
#include <cstdint>

#include "ui/framework/picture_window.h"

class CNewUIZedivezInfoWindow : public VORN3B::CNewUIPictureWindow {
public:
    static constexpr int WIDTH = 99, HEIGHT = 78;

    CNewUIZedivezInfoWindow();
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    int GetInterfaceId() const override { return 40; }
    float GetLayerDepth() override { return 1.92f; }
    float GetKeyEventOrder() override { return 9.1f; }
    bool Update() override;
    bool Render() override;
    // Keeps the whole seconds and the tick of arrival.
    void SetRemainTime(uint32_t milliseconds);
    // The seconds left at the tick, never below 0.
    uint32_t SecondsLeft(uint32_t now) const;

    uint32_t m_dwSeconds = 0;
    uint32_t m_dwArrivalTick = 0;
};
