// The friend window frame (interface 1; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIFriendWindowFrame : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 1; }
    float GetLayerDepth() override { return 6.0f; }
};
