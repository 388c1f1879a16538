// The character info window (interface 16; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUICharacterInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 16; }
    float GetLayerDepth() override { return 5.1f; }
};
