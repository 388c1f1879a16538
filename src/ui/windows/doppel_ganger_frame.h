// The doppel ganger frame (interface 68): the event's time, bars, markers and counters as the server
// reports them, and the event-music flag.
#pragma once
#include <cstdint>
#include <map>

#include "ui/framework/new_ui_empty_window.h"

// STAND-IN (event windows): the frame keeps what the messages give it; it draws nothing yet.
class CNewUIDoppelGangerFrame : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 68; }
    float GetLayerDepth() override { return 1.2f; }
    // An opened frame starts a new event: 600 seconds, empty bars and counters, the tune on.
    void OpeningProcess() override;
    bool ClosingProcess() override {
        SetEventRunning(0);
        return true;
    }
    void SetEventRunning(int flag) { m_iEventRunning = flag; }
    bool IsEventRunning() const { return m_iEventRunning != 0; }

    void SetTimeLeft(int seconds) { m_iTimeLeft = seconds; }
    void SetTimerStopped(int stopped) { m_bTimerStopped = stopped != 0; }
    void SetProgressGauge(float value) { m_fProgress = value; }
    // On sets the marker's target; a marker turned on now also stands there at once.
    void SetMonsterGauge(int on, float value);
    // Every party marker's target becomes -1 (hidden); the markers stay.
    void ClearPartyPositions();
    // A known key's marker gets a new target; a new one starts at 0.
    void SetPartyPosition(uint16_t key, float value);
    void SetCounts(int current, int total) {
        m_iCurrent = current;
        m_iTotal = total;
    }

    struct Marker {
        float position = 0.0f;
        float target = 0.0f;
    };
    int m_iTimeLeft = 0;
    bool m_bTimerStopped = false;
    float m_fProgress = 0.0f;
    bool m_bMonsterMarker = false;
    Marker m_MonsterMarker;
    std::map<uint16_t, Marker> m_PartyMarkers;
    int m_iCurrent = 0;
    int m_iTotal = 0;

private:
    int m_iEventRunning = 0;
};
