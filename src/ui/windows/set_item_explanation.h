// The set item explanation (interface 38; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUISetItemExplanation : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 38; }
    float GetLayerDepth() override { return 6.6f; }
    float GetKeyEventOrder() override { return 10.0f; }
};
