// The battle soccer score (interface 46; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIBattleSoccerScore : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 46; }
    float GetLayerDepth() override { return 1.8f; }
};
