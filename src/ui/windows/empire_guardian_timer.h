// The empire guardian timer (interface 72; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIEmpireGuardianTimer : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 72; }
    float GetLayerDepth() override { return 1.2f; }
};
