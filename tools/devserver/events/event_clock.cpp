// The timed events' clock: free, or held at a wall time and moved on by the operator.
#include "devserver/events/event_clock.h"

namespace {

bool s_Held = false;
std::time_t s_HeldWall = 0;
uint64_t s_AdvancedMs = 0;

}  // namespace

void HoldDevEventClock(std::time_t wallClock) {
    s_Held = true;
    s_HeldWall = wallClock;
    s_AdvancedMs = 0;
}

void FreeDevEventClock() {
    s_Held = false;
    s_AdvancedMs = 0;
}

bool AdvanceDevEventClock(uint32_t ms) {
    if (!s_Held) return false;
    s_AdvancedMs += ms;
    return true;
}

uint64_t DevEventClockAdvancedMs() { return s_AdvancedMs; }

void ReadDevEventClock(uint32_t realMs, std::time_t realWall, uint32_t* nowMs, std::time_t* wall) {
    if (!s_Held) {
        *nowMs = realMs;
        *wall = realWall;
        return;
    }
    // The rounds measure spans by unsigned differences of this tick, so it may wrap like the real one.
    *nowMs = static_cast<uint32_t>(s_AdvancedMs);
    *wall = s_HeldWall + static_cast<std::time_t>(s_AdvancedMs / 1000);
}
