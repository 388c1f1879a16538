// The Zivad Ivodov timer panel (interface 45): drawn in a Zivad Ivodov world, with or without a match.
#pragma once
#include "ui/windows/events/event_timer_panel.h"

class CNewUIChaosCastleTime : public CNewUIEventTimerPanel {
public:
    int GetInterfaceId() const override { return 45; }
    float GetLayerDepth() override { return 1.3f; }
    bool UpdateKeyEvent() override { return true; }

protected:
    bool IsShownHere() const override;
    int GetTallyText() const override { return 1161; }
};
