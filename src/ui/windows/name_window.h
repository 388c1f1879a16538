// The name window (interface 52; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUINameWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 52; }
    float GetLayerDepth() override { return 1.0f; }
};
