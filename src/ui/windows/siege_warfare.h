// The siege warfare (interface 53; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUISiegeWarfare : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 53; }
    float GetLayerDepth() override { return 1.6f; }
};
