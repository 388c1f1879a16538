// The ZozAvuz event window (interface 51; least form: it keeps its battle clock and draws nothing).
#pragma once
#include <cstdint>

#include "ui/framework/new_ui_empty_window.h"

// Shared with the altar contract box: 1 the player declined a contract, 2 a contract was requested;
// the panel sets it back to 0 when it shows the answer.
extern int g_ZozAvuzAnswerState;

class CNewUIZozAvuz : public VORN3B::CNewUIEmptyWindow {
public:
    int GetInterfaceId() const override { return 51; }
    float GetLayerDepth() override { return 1.4f; }
    void OpeningProcess() override;
    // Least form: in world 34 only the event's battle text.
    bool Render() override;
    // A time report: a new minute counts 60 s, the same minute again 40 s, then 20 s, then nothing.
    void SetRemainTime(uint8_t first, uint8_t minute);
    // The battle clock counts from now.
    void MarkTime();

    int GetFirstValue() const { return m_iFirst; }
    int GetMinutes() const { return m_iMinutes; }
    int GetRemainMs() const { return m_iRemainMs; }
    bool IsClockRunning() const { return m_bClockRunning; }
    uint32_t GetLastTick() const { return m_dwLastTick; }

private:
    int m_iFirst = 0;
    int m_iMinutes = 0;
    int m_iRemainMs = 0;
    int m_iCountStep = 0;
    bool m_bClockRunning = false;
    uint32_t m_dwLastTick = 0;
};

// Window 51 of the window system; null before the game-scene windows exist.
CNewUIZozAvuz* GetNewUIZozAvuz();
