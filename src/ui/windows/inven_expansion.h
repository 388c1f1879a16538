// The inven expansion (interface 84; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIInvenExpansion : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 84; }
    float GetLayerDepth() override { return 4.2f; }
};
