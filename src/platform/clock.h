// Tick count, multimedia time, performance counter and sleep, with a hook so tests can drive time.
#pragma once
#include <cstdint>

namespace platform {

// Milliseconds since an arbitrary start, wrapping at 32 bits (GetTickCount and timeGetTime alike).
uint32_t GetTickCount();
uint32_t TimeGetTime();
// High-resolution counter and its ticks per second.
uint64_t QueryPerformanceCounter();
uint64_t QueryPerformanceFrequency();
// Sleeps the calling thread.
void SleepMs(uint32_t milliseconds);

// Replaces the millisecond clock and the sleep (a test clock whose sleep advances its own time).
// Passing null for either restores the real one.
struct ClockHooks {
    uint32_t (*now)();
    void (*sleep)(uint32_t milliseconds);
};
void SetClockHooks(const ClockHooks& hooks);
void ResetClockHooks();

// A ready-made manual clock for tests: time only moves by ManualClockAdvance or by sleeping.
void UseManualClock(uint32_t startMs);
void ManualClockAdvance(uint32_t milliseconds);
uint32_t ManualClockSleptTotal();

}  // namespace platform
