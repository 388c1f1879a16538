// The command window (interface 10; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 10; }
    float GetLayerDepth() override { return 4.6f; }
};
