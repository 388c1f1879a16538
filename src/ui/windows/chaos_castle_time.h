// The chaos castle time (interface 45; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIChaosCastleTime : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 45; }
    float GetLayerDepth() override { return 1.3f; }
};
