// The duel window (interface 50; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDuelWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 50; }
    float GetLayerDepth() override { return 1.1f; }
};
