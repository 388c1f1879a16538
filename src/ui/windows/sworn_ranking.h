// The sworn ranking (interface 75; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUISwornRanking : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 75; }
    float GetLayerDepth() override { return 4.2f; }
};
