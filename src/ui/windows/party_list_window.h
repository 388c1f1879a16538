// The party list window (interface 43; least form: the member rows under the cursor and each member's
// view state; it draws nothing).
#pragma once
#include <cstdint>

#include "data/party_list.h"
#include "ui/framework/new_ui_empty_window.h"

class CNewUIPartyListWindow : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 43; }
    float GetLayerDepth() override { return 5.4f; }
    // Finds the row under the cursor; never takes the mouse.
    bool UpdateMouseEvent() override;
    // The character index of the member whose row is under the cursor, -1 when no row is.
    int GetHoveredMemberIndex() const;
    // Per member: 1 not in view (-1), 2 in view (0 or more), 0 otherwise.
    void UpdateMemberViewStates();
    uint8_t GetMemberViewState(int member) const {
        return member >= 0 && member < MAX_PARTY_MEMBERS ? m_ViewState[member] : 0;
    }

private:
    int m_iHoveredRow = -1;
    uint8_t m_ViewState[MAX_PARTY_MEMBERS] = {};
};
