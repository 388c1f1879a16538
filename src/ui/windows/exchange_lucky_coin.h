// The exchange lucky coin (interface 62; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIExchangeLuckyCoin : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 62; }
    float GetLayerDepth() override { return 4.2f; }
};
