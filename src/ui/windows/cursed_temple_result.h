// The cursed temple result (interface 32; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICursedTempleResult : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 32; }
    float GetLayerDepth() override { return 10.2f; }
};
