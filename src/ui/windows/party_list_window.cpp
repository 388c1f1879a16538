// The party list window: the member row under the cursor and the members' view states.
#include "ui/windows/party_list_window.h"

#include "ui/classic/interface_drawing.h"

namespace {
// Finds the party row under the mouse and turns it into a character index on request; the view
// states come from the same party list but do not depend on the mouse.
constexpr int kRowPitch = 24, kRowWidth = 77, kRowHeight = 23;
}

bool CNewUIPartyListWindow::UpdateMouseEvent() {
    m_iHoveredRow = -1;
    for (int i = 0; i < g_iPartyCount && i < MAX_PARTY_MEMBERS; ++i)
        if (IsMouseInRect(GetX(), GetY() + kRowPitch * i, kRowWidth, kRowHeight)) m_iHoveredRow = i;
    return true;
}

int CNewUIPartyListWindow::GetHoveredMemberIndex() const {
    // The party can shrink after the last mouse update, so the stored row is checked against the
    // count again.
    if (m_iHoveredRow < 0 || m_iHoveredRow >= g_iPartyCount || m_iHoveredRow >= MAX_PARTY_MEMBERS) return -1;
    return g_PartyList[m_iHoveredRow].characterIndex;
}

void CNewUIPartyListWindow::UpdateMemberViewStates() {
    for (int i = 0; i < MAX_PARTY_MEMBERS; ++i) {
        const int32_t index = g_PartyList[i].characterIndex;
        m_ViewState[i] = index == -1 ? 1 : index >= 0 ? 2 : 0;
    }
}
