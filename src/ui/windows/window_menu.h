// The window menu (interface 34; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIWindowMenu : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 34; }
    float GetLayerDepth() override { return 10.4f; }
    float GetKeyEventOrder() override { return 10.0f; }
};
