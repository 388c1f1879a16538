// Tick count and sleep over clock_gettime and nanosleep, replaceable by a test clock.
#include "platform/clock.h"

#include <time.h>

namespace platform {
namespace {

// Serves millisecond time and sleep through one pair of function pointers, s_Hooks, which starts
// at the real clock. Setting hooks, choosing the manual clock and resetting overwrite that same
// pair, so the last of these calls wins. On the manual clock a sleep returns at once and moves the
// time on by its length. The performance counter reads the monotonic clock directly, so the hooks
// do not change it.
uint32_t RealNow() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void RealSleep(uint32_t milliseconds) {
    timespec ts;
    ts.tv_sec = milliseconds / 1000;
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    // An interrupted nanosleep writes the time still owed back into ts, so each repeat sleeps only
    // the rest.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

ClockHooks s_Hooks = {RealNow, RealSleep};
uint32_t s_ManualNow = 0;
uint32_t s_ManualSlept = 0;

uint32_t ManualNow() { return s_ManualNow; }
void ManualSleep(uint32_t milliseconds) {
    s_ManualNow += milliseconds;
    s_ManualSlept += milliseconds;
}

}  // namespace

uint32_t GetTickCount() { return s_Hooks.now(); }
uint32_t TimeGetTime() { return s_Hooks.now(); }

uint64_t QueryPerformanceCounter() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

uint64_t QueryPerformanceFrequency() { return 1000000000ull; }

void SleepMs(uint32_t milliseconds) { s_Hooks.sleep(milliseconds); }

void SetClockHooks(const ClockHooks& hooks) {
    s_Hooks.now = hooks.now ? hooks.now : RealNow;
    s_Hooks.sleep = hooks.sleep ? hooks.sleep : RealSleep;
}

void ResetClockHooks() { s_Hooks = {RealNow, RealSleep}; }

void UseManualClock(uint32_t startMs) {
    s_ManualNow = startMs;
    s_ManualSlept = 0;
    s_Hooks = {ManualNow, ManualSleep};
}

void ManualClockAdvance(uint32_t milliseconds) { s_ManualNow += milliseconds; }
uint32_t ManualClockSleptTotal() { return s_ManualSlept; }

}  // namespace platform
