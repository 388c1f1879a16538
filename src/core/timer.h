// A millisecond stopwatch on the finest clock there is, and the interval checks known by number.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/singleton.h"

class CTimer {
public:
    // With the performance counter when preferred and present, else on the millisecond clock.
    explicit CTimer(bool preferPerformanceCounter = true);
    virtual ~CTimer() = default;

    double GetAbsTime() const;
    void ResetTimer();
    double GetTimeElapsed() const;
    bool UsesPerformanceCounter() const { return m_bUsePerformanceCounter; }

private:
    bool m_bUsePerformanceCounter = false;
    uint32_t m_uLastResetTime = 0;
    float m_fMsPerTick = 0.0f;
    uint64_t m_uLastResetCounter = 0;
    uint64_t m_uFrequency = 0;
};

// Made by start-up, freed at shutdown.
extern CTimer* g_pTimer;

struct TimeCheckEntry {
    int id;
    int start;   // ms of the millisecond clock when the current interval began
    bool armed;  // the next check starts a new interval
};

class CTimeCheck : public Singleton<CTimeCheck> {
public:
    // False until the interval has passed since the check's start, then true once; the call after
    // a true answer starts the next interval.
    bool CheckTime(int id, int intervalMs);
    int GetCheckIndex(int id);

private:
    std::vector<TimeCheckEntry> m_Checks;
};

// The one interval-check registry, made during program initialisation.
CTimeCheck* GetTimeCheck();
