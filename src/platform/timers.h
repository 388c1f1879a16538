// Window timers: due times kept against the clock and delivered as timer messages by the pump.
#pragma once
#include <cstdint>

namespace platform {

// Starts or restarts timer `id` with the period; its MSG_TIMER (wParam = id) is posted when due.
void SetTimer(uint32_t id, uint32_t periodMs);
void KillTimer(uint32_t id);
bool IsTimerSet(uint32_t id);
void KillAllTimers();
// Posts MSG_TIMER for every due timer (at most one per timer per call) and re-arms it.
void PostDueTimers();
// Milliseconds until the next timer is due (0 when one is due, -1 when none is set).
int NextTimerDueIn();

}  // namespace platform
