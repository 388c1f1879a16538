// The item explanation window (interface 37; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIItemExplanationWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 37; }
    float GetLayerDepth() override { return 6.5f; }
    float GetKeyEventOrder() override { return 10.0f; }
};

// The item type the window explains.
extern int g_ExplainedItemType;
