// The zedivez2nd enter npc (interface 29; least form: registered under its id and layer, it draws nothing).
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUIZedivez2ndEnterNpc : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 29; }
    float GetLayerDepth() override { return 10.1f; }
    // STAND-IN (event windows): from the enter button until the entry NPC's animation ends; the least
    // form has no enter button, so the NPC never animates.
    bool IsNpcAnimating() const { return false; }
};
