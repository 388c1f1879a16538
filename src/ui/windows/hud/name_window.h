// The name window (interface 52): the bottom layer of the game scene, the labels of the ground items.
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

class CNewUINameWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 52; }
    float GetLayerDepth() override { return 1.0f; }
    bool Render() override;
    // Each Alt press switches the labels of all items on or off; Alt goes on to other windows too.
    bool UpdateKeyEvent() override;
    bool ShowsAllItemNames() const { return m_bShowAllItemNames; }

private:
    void RenderNames();
    bool m_bShowAllItemNames = false;
};
