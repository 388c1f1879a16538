// The zoz avuz (interface 51; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIZozAvuz : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 51; }
    float GetLayerDepth() override { return 1.4f; }
};
