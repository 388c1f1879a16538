// The Vivar Urazid entry window (interface 20): eight castles by level, the ticket and C1 9A.
#pragma once
#include "ui/windows/events/event_entry_window.h"

constexpr int ITEM_TYPE_BLOOD_CASTLE_TICKET = 6674;  // its level is the castle
constexpr int ITEM_TYPE_BLOOD_CASTLE_PASS = 6703;    // any castle

// C1 9A [castle 1-8][inventory slot]: plain.
void SendRequestEnterBloodCastle(int castle, int inventorySlot);

class CNewUIEnterBloodCastle : public CNewUIEventEntryWindow {
public:
    CNewUIEnterBloodCastle();
    int GetInterfaceId() const override { return 20; }
    float GetLayerDepth() override { return 4.1f; }

protected:
    void RenderDescription(int x, int y) override;
    int FindTicketSlot(int button) const override;
    void SendEnterRequest(int button, int bagSlot) override;
    int GetNoTicketText() const override { return 854; }
};
