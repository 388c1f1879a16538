// The empire guardian npc (interface 71; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIEmpireGuardianNPC : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 71; }
    float GetLayerDepth() override { return 1.2f; }
};
