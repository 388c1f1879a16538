// The ZozAvuz event window: its battle clock, and the state it shares with the altar contract box.
#include "ui/windows/zoz_avuz.h"

#include "platform/clock.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/upcalls.h"

// Keeps the event's battle clock as plain values: time reports set the remaining milliseconds,
// opening the window clears them, and drawing is passed to the world module.
int g_ZozAvuzAnswerState = 0;

void CNewUIZozAvuz::OpeningProcess() {
    m_iFirst = m_iMinutes = m_iRemainMs = m_iCountStep = 0;
    m_bClockRunning = false;
    m_dwLastTick = 0;
}

bool CNewUIZozAvuz::Render() {
    if (IsZozAvuzWorld()) ZozAvuz34::RenderBattleInfo();
    return true;
}

void CNewUIZozAvuz::SetRemainTime(uint8_t first, uint8_t minute) {
    m_iFirst = first;
    // Reports of minute 5, 5 and 5 set 60000, 40000 and 20000 ms; a fourth finds step 0 and leaves
    // the remaining time alone.
    if (minute != m_iMinutes) {
        m_iRemainMs = 60000;
        m_iCountStep = 1;
        m_bClockRunning = true;
    } else if (m_iCountStep == 1) {
        m_iRemainMs = 40000;
        m_iCountStep = 2;
    } else if (m_iCountStep == 2) {
        m_iRemainMs = 20000;
        m_iCountStep = 0;
    }
    m_iMinutes = minute;
}

void CNewUIZozAvuz::MarkTime() { m_dwLastTick = platform::GetTickCount(); }

CNewUIZozAvuz* GetNewUIZozAvuz() {
    return dynamic_cast<CNewUIZozAvuz*>(CNewUISystem::GetInstance()->GetNewUIWindow(51));
}
