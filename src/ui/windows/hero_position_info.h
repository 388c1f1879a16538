// The hero position info (interface 48; least form: registered under its id and layer, it draws
// nothing yet, but keeps the ping: while shown it asks the server at most once a second).
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

class CNewUIHeroPositionInfo : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 48; }
    float GetLayerDepth() override { return 4.3f; }
    // Sends C1 0x71 when a second has passed since the last one.
    bool Update() override;
    // The server's ping answer: milliseconds since the last request.
    void OnPingAnswer();
    uint32_t GetPingTime() const { return m_dwPingTime; }

private:
    uint32_t m_dwLastPingTick = 0;
    uint32_t m_dwPingTime = 0;
    bool m_bPingSent = false;
};

// The window the window system made, null while there is none.
CNewUIHeroPositionInfo* GetNewUIHeroPositionInfo();
