// The enter devil square (interface 19; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIEnterDevilSquare : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 19; }
    float GetLayerDepth() override { return 4.0f; }
};
