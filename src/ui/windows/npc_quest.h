// The npc quest (interface 5; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUINPCQuest : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 5; }
    float GetLayerDepth() override { return 3.1f; }
};
