// The doppel ganger frame's event values.
#include "ui/windows/doppel_ganger_frame.h"

// Resets the frame for a new event and keeps party markers by key, so a hidden one stays in the
// map and can be given a target again.
void CNewUIDoppelGangerFrame::OpeningProcess() {
    m_iTimeLeft = 600;
    m_bTimerStopped = false;
    m_fProgress = 0.0f;
    m_bMonsterMarker = false;
    m_MonsterMarker = Marker{};
    m_PartyMarkers.clear();
    m_iCurrent = m_iTotal = 0;
    SetEventRunning(1);
}

void CNewUIDoppelGangerFrame::SetMonsterGauge(int on, float value) {
    // Needs the old flag to notice the switch from off to on, so it must run before the flag is
    // overwritten.
    if (on && !m_bMonsterMarker) m_MonsterMarker.position = value;
    m_bMonsterMarker = on != 0;
    m_MonsterMarker.target = value;
}

void CNewUIDoppelGangerFrame::ClearPartyPositions() {
    for (auto& entry : m_PartyMarkers) entry.second.target = -1.0f;
}

void CNewUIDoppelGangerFrame::SetPartyPosition(uint16_t key, float value) {
    m_PartyMarkers[key].target = value;
}
