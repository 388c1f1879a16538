// The hunting log (interface 82; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIHuntingLog : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 82; }
    float GetLayerDepth() override { return 1.3f; }
};
