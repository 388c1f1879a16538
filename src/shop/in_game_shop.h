// The in-game shop window (interface 66; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIInGameShop : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 66; }
    float GetLayerDepth() override { return 10.08f; }
};

// Registers the window's step with the window system (start-up).
void RegisterInGameShopWindow();
