// The zedivez info window (interface 40; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIZedivezInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 40; }
    float GetLayerDepth() override { return 1.92f; }
    float GetKeyEventOrder() override { return 9.1f; }
};
