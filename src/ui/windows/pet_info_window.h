// The pet info window (interface 11; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIPetInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 11; }
    float GetLayerDepth() override { return 2.3f; }
};
