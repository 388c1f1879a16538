// The Dododa Ridevido timer (interface 72): the fortress event's header, state line and the zone's
// time left as the server last reported them; it never counts down itself.
#pragma once
#include <cstdint>

#include "ui/framework/picture_window.h"

class CNewUIEmpireGuardianTimer : public VORN3B::CNewUIPictureWindow {
public:
    static constexpr int WIDTH = 124, HEIGHT = 81;

    CNewUIEmpireGuardianTimer();
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    int GetInterfaceId() const override { return 72; }
    float GetLayerDepth() override { return 1.2f; }
    bool Render() override;

    // "mm:ss(count)" of the time left and the count.
    void FormatTime(char* out, int size) const;
    // The time's colour: orange from three minutes up, red-orange at one and two, red below one.
    uint32_t TimeColor() const;

    int m_iMode = 1;
    uint32_t m_dwTimeLeft = 600000;  // milliseconds
    int m_iFirstNumber = 0;
    int m_iSecondNumber = 1;
    int m_iBracketNumber = 0;
};
