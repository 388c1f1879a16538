// The united market place window (interface 76; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIUnitedMarketPlaceWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 76; }
    float GetLayerDepth() override { return 5.0f; }
};
