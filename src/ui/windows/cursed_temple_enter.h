// The cursed temple enter (interface 30; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICursedTempleEnter : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 30; }
    float GetLayerDepth() override { return 10.3f; }
};
