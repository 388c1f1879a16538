// The party list window (interface 43; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIPartyListWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 43; }
    float GetLayerDepth() override { return 5.4f; }
};
