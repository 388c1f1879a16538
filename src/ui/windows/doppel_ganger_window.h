// The doppel ganger window (interface 67; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIDoppelGangerWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 67; }
    float GetLayerDepth() override { return 5.0f; }
};
