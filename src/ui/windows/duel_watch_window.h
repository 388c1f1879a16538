// The duel watch window (interface 63; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDuelWatchWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 63; }
    float GetLayerDepth() override { return 5.0f; }
};
