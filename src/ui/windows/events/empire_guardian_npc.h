// The Dododa Ridevido entry window (interface 71): the fortress event's explanation, the entry item's
// model and the enter button; the answer comes back in boxes of its handler.
#pragma once
#include "ui/windows/events/event_npc_window.h"

constexpr int ITEM_TYPE_EMPIRE_GUARDIAN_TICKET = 7270;

// C1 F7 01 01: plain, nothing else.
void SendRequestEnterEmpireGuardian();

class CNewUIEmpireGuardianNPC : public CEventNpcWindow {
public:
    CNewUIEmpireGuardianNPC();
    int GetInterfaceId() const override { return 71; }
    float GetLayerDepth() override { return 1.2f; }
    bool Render() override;

protected:
    void OnEnter() override;
};
