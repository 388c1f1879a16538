// A millisecond stopwatch on the finest clock there is, and the interval checks known by number.
#include "core/timer.h"

#include "platform/clock.h"

CTimer* g_pTimer = nullptr;

// The system timer's resolution is already fine on this platform, so there is no period to raise
// at construction or lower again at destruction.
CTimer::CTimer(bool preferPerformanceCounter) {
    uint64_t frequency = preferPerformanceCounter ? platform::QueryPerformanceFrequency() : 0;
    if (frequency) {
        m_bUsePerformanceCounter = true;
        m_uFrequency = frequency;
        m_uLastResetCounter = platform::QueryPerformanceCounter();
        m_fMsPerTick = static_cast<float>(1000.0 / static_cast<double>(frequency));
    } else {
        m_uLastResetTime = platform::TimeGetTime();
    }
}

double CTimer::GetAbsTime() const {
    if (m_bUsePerformanceCounter)
        return static_cast<double>(platform::QueryPerformanceCounter()) * static_cast<double>(m_fMsPerTick);
    return static_cast<double>(platform::TimeGetTime());
}

void CTimer::ResetTimer() {
    if (m_bUsePerformanceCounter)
        m_uLastResetCounter = platform::QueryPerformanceCounter();
    else
        m_uLastResetTime = platform::TimeGetTime();
}

double CTimer::GetTimeElapsed() const {
    if (m_bUsePerformanceCounter)
        return static_cast<double>(platform::QueryPerformanceCounter() - m_uLastResetCounter) *
               static_cast<double>(m_fMsPerTick);
    return static_cast<double>(static_cast<uint32_t>(platform::TimeGetTime() - m_uLastResetTime));
}

int CTimeCheck::GetCheckIndex(int id) {
    for (size_t i = 0; i < m_Checks.size(); ++i)
        if (m_Checks[i].id == id) return static_cast<int>(i);
    m_Checks.push_back(TimeCheckEntry{id, 0, true});
    return static_cast<int>(m_Checks.size() - 1);
}

bool CTimeCheck::CheckTime(int id, int intervalMs) {
    TimeCheckEntry& check = m_Checks[GetCheckIndex(id)];
    const uint32_t now = platform::TimeGetTime();
    if (check.armed) {
        check.start = static_cast<int>(now);
        check.armed = false;
    }
    // signed 32-bit comparison, the sum wrapping as the millisecond clock does
    const int32_t due = static_cast<int32_t>(static_cast<uint32_t>(check.start) + static_cast<uint32_t>(intervalMs));
    if (due > static_cast<int32_t>(now)) return false;
    check.armed = true;
    return true;
}

static CTimeCheck s_TimeCheck;

CTimeCheck* GetTimeCheck() { return CTimeCheck::GetSingleton(); }
