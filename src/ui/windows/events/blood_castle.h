// The Vivar Urazid timer panel (interface 44): drawn only in a Vivar Urazid world while a match runs.
#pragma once
#include "ui/windows/events/event_timer_panel.h"

class CNewUIBloodCastle : public CNewUIEventTimerPanel {
public:
    int GetInterfaceId() const override { return 44; }
    float GetLayerDepth() override { return 1.2f; }
    bool UpdateKeyEvent() override { return true; }

protected:
    bool IsShownHere() const override;
    int GetTallyText() const override;
    bool IsDrawn() const override;
};
