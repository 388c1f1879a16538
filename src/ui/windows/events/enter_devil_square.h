// The Dovid Izured entry window (interface 19): seven squares by level, the invitation and C1 90.
#pragma once
#include "ui/windows/events/event_entry_window.h"

constexpr int ITEM_TYPE_DEVIL_SQUARE_INVITATION = 7187;  // level 0 any square, else its square
constexpr int ITEM_TYPE_DEVIL_SQUARE_PASS = 6702;        // any square

// C1 90 [square index 0-6][inventory slot]: plain.
void SendRequestEnterDevilSquare(int squareIndex, int inventorySlot);

class CNewUIEnterDevilSquare : public CNewUIEventEntryWindow {
public:
    CNewUIEnterDevilSquare();
    int GetInterfaceId() const override { return 19; }
    float GetLayerDepth() override { return 4.0f; }

protected:
    void RenderDescription(int x, int y) override;
    int FindTicketSlot(int button) const override;
    void SendEnterRequest(int button, int bagSlot) override;
    int GetNoTicketText() const override { return 677; }
};
