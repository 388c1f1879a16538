// The enter blood castle (interface 20; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIEnterBloodCastle : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 20; }
    float GetLayerDepth() override { return 4.1f; }
};
