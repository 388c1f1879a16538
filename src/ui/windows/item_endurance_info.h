// The item endurance info (interface 56; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIItemEnduranceInfo : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 56; }
    float GetLayerDepth() override { return 3.5f; }
};
