// The hero position info (interface 48; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIHeroPositionInfo : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 48; }
    float GetLayerDepth() override { return 4.3f; }
};
