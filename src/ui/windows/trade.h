// The trade (interface 7; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUITrade : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 7; }
    float GetLayerDepth() override { return 2.1f; }
};
