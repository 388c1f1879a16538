// The Doppelganger event frame (interface 68): the counter line, the time the server reports, the bar
// that changes colour as the counter rises, the monster's marker and a marker per party member, and
// the event-music flag.
#pragma once
#include <cstdint>
#include <map>

#include "ui/framework/picture_window.h"

class CNewUIDoppelGangerFrame : public VORN3B::CNewUIPictureWindow {
public:
    static constexpr int WIDTH = 227, HEIGHT = 87;
    static constexpr int BAR_WIDTH = 167;

    CNewUIDoppelGangerFrame();
    // What Create loads, for the start-up's read-ahead.
    static void VisitPictures(AssetLoadVisitor& visitor);
    int GetInterfaceId() const override { return 68; }
    float GetLayerDepth() override { return 1.2f; }
    // An opened frame starts a new event: 600 seconds, empty bars and counters, the tune on.
    void OpeningProcess() override;
    bool ClosingProcess() override {
        SetEventRunning(0);
        return true;
    }
    bool Render() override;

    void SetEventRunning(int flag) { m_iEventRunning = flag; }
    bool IsEventRunning() const { return m_iEventRunning != 0; }
    void SetRemainTime(int seconds) { m_iTimeLeft = seconds; }
    void SetTimerStopped(int stopped) { m_bTimerStopped = stopped != 0; }
    void SetGaugeTarget(float value) { m_fGaugeTarget = value; }
    // Show 1 sets the marker's target; a marker turned on now also stands there at once. Any other
    // value hides it.
    void SetMonsterMarker(int show, float position);
    // Every party marker's target becomes -1 (hidden); the markers stay.
    void HidePartyMarkers();
    // A known key's marker gets a new target; a new one starts at 0.
    void SetPartyMarker(uint16_t key, float position);
    void ClearPartyMarkers() { m_PartyMarkers.clear(); }
    void SetCounter(int limit, int counter) {
        m_iCounterLimit = limit;
        m_iCounter = counter;
    }
    // The timer's text: minutes, seconds, and a running hundredths field (00 once stopped).
    void FormatTime(char* out, int size, int clockMs) const;
    // The shown value one frame step nearer the target, the target itself within a step.
    static float EaseToward(float shown, float target);

    struct Marker {
        float position = 0.0f;  // shown
        float target = 0.0f;
    };
    int m_iTimeLeft = 1800;
    bool m_bTimerStopped = false;
    float m_fGaugeShown = 0.0f;
    float m_fGaugeTarget = 0.0f;
    bool m_bMonsterMarker = false;
    Marker m_MonsterMarker;
    std::map<uint16_t, Marker> m_PartyMarkers;
    int m_iCounter = 0;
    int m_iCounterLimit = 0;

private:
    void RenderGauge(int x, int y);
    void RenderMarkers(int x, int y);

    int m_iEventRunning = 0;
};
