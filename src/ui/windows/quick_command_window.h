// The quick command window (interface 39; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIQuickCommandWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 39; }
    float GetLayerDepth() override { return 2.0f; }
    float GetKeyEventOrder() override { return 10.0f; }
};
