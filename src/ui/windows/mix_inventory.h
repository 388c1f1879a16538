// The mix inventory (interface 9; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIMixInventory : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 9; }
    float GetLayerDepth() override { return 3.4f; }
};

// The bundle the un-mix list chose last, -1 before one was chosen.
int GetUnmixTargetSlot();
int GetUnmixTargetLevel();
