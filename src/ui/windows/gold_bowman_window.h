// The gold bowman window (interface 59; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIGoldBowmanWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 59; }
    float GetLayerDepth() override { return 3.4f; }
};
