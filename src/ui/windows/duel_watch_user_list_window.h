// The duel watch user list window (interface 65; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDuelWatchUserListWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 65; }
    float GetLayerDepth() override { return 5.0f; }
};
