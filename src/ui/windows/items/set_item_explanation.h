// The set item explanation (interface 38): the option list of the set a "/name" chat line asked for.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

class CNewUISetItemExplanation : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 38; }
    float GetLayerDepth() override { return 6.6f; }
    float GetKeyEventOrder() override { return 10.0f; }
    // The remembered set's box at the screen's top left; nothing without one.
    bool Render() override;
    // Escape or F1 closes the shown window and uses the key.
    bool UpdateKeyEvent() override;
};
