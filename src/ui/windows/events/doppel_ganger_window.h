// The Doppelganger entry window (interface 67): the event's explanation, the entry item's model, the
// enter button with its lock and the status line of the NPC's answer.
#pragma once
#include <cstdint>

#include "ui/windows/events/event_npc_window.h"

constexpr int ITEM_TYPE_DOPPEL_GANGER_TICKET = 7279;  // level 0 only
constexpr int ITEM_TYPE_DOPPEL_GANGER_CARD = 6781;    // any level

// C1 BF 0E [bag slot]: plain; the slot as the bag numbers it, without the equipment slots.
void SendRequestEnterDoppelGanger(int bagSlot);

class CNewUIDoppelGangerWindow : public CEventNpcWindow {
public:
    CNewUIDoppelGangerWindow();
    int GetInterfaceId() const override { return 67; }
    float GetLayerDepth() override { return 5.0f; }
    void OpeningProcess() override { m_iEnterLocked = 0; }
    bool Render() override;

    // The NPC talk's value; one other than 0 also locks the enter button.
    void SetStatusValue(int value);
    int GetStatusValue() const { return m_iStatusValue; }
    void SetEnterLock(int locked) { m_iEnterLocked = locked; }
    bool IsEnterLocked() const { return m_iEnterLocked != 0; }
    // The bag slot of the level-0 ticket, else of a card of any level; -1 without either.
    static int FindEntryItemSlot();

protected:
    void OnEnter() override;

private:
    int m_iStatusValue = 0;
    int m_iEnterLocked = 0;
};
