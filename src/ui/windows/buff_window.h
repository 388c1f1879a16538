// The buff window (interface 57; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIBuffWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 57; }
    float GetLayerDepth() override { return 0.95f; }
};
