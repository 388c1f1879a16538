// The doppel ganger frame (interface 68; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDoppelGangerFrame : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 68; }
    float GetLayerDepth() override { return 1.2f; }
};
