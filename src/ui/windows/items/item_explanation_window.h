// The item explanation window (interface 37): one item kind's values at every level and its classes.
#pragma once
#include "ui/framework/new_ui_empty_window.h"

// Where the table stands at one window width: the base width its positions divide, the header row's y
// and the first table row's y.
struct ItemExplanationMetrics {
    int baseWidth, headerY, tableY;
};
ItemExplanationMetrics GetItemExplanationMetrics(unsigned windowWidth);
// The kind of table an item type gets (1 weapons, 2 shields, 3 helms and armour, 4 the other armour
// pieces, 5 group 15, 6 the magic-power weapons of group 5) and its first column's x; 0 for a type the
// window does not explain.
int GetItemExplanationKind(int type, unsigned windowWidth, int* firstX);

// The explanation windows' keys: Escape or F1 hides the shown window and uses the key (false); true
// otherwise.
bool CloseOnEscapeOrF1(int windowId);

class CNewUIItemExplanationWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 37; }
    float GetLayerDepth() override { return 6.5f; }
    float GetKeyEventOrder() override { return 10.0f; }
    bool Render() override;
    // Escape or F1 closes the shown window and uses the key.
    bool UpdateKeyEvent() override;
};

// The item type the window explains.
extern int g_ExplainedItemType;
