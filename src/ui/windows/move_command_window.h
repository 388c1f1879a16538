// The move command window (interface 2; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIMoveCommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 2; }
    float GetLayerDepth() override { return 8.3f; }
};
