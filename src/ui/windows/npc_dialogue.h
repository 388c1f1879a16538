// The npc dialogue (interface 74; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUINPCDialogue : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 74; }
    float GetLayerDepth() override { return 3.1f; }
};
