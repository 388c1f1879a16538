// The hunting log's counters of the current level.
#include "helper/hunting_log.h"

#include "platform/clock.h"
#include "receive/upcalls.h"

void CNewUIHuntingLog::ResetLevelTimer() {
    m_dwLevelStart = platform::GetTickCount();
}

CNewUIHuntingLog* GetNewUIHuntingLog() {
    static CNewUIHuntingLog s_Window;
    return &s_Window;
}

void HuntingLogResetLevelTimer() { GetNewUIHuntingLog()->ResetLevelTimer(); }

void HuntingLogAddExperience(int64_t experience) { GetNewUIHuntingLog()->AddExperience(experience); }

void HuntingLogAddZen(int zen) { GetNewUIHuntingLog()->AddZen(zen); }

void HuntingLogAddDamage(int64_t damage) { GetNewUIHuntingLog()->AddDamage(damage); }
