// The guard window (interface 22; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIGuardWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 22; }
    float GetLayerDepth() override { return 5.0f; }
};
