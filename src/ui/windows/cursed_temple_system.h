// The cursed temple system (interface 31; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICursedTempleSystem : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 31; }
    float GetLayerDepth() override { return 1.5f; }
};
