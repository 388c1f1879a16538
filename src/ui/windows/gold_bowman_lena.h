// The gold bowman lena (interface 60; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIGoldBowmanLena : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 60; }
    float GetLayerDepth() override { return 3.4f; }
};
