// The storage inventory (interface 8; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIStorageInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 8; }
    float GetLayerDepth() override { return 2.2f; }
};
