// The my quest info window (interface 4; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIMyQuestInfoWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 4; }
    float GetLayerDepth() override { return 3.3f; }
};
