// The duel watch main frame window (interface 64; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDuelWatchMainFrameWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 64; }
    float GetLayerDepth() override { return 5.0f; }
};
