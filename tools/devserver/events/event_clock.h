// The clock the dev server's timed events run by: the real one, or one held still that the operator moves
// on, so that a test steps a round through its times instead of waiting them out.
#pragma once
#include <cstdint>
#include <ctime>

// From now on the events' clock stands at the wall time (seconds since the epoch) and moves only when told.
void HoldDevEventClock(std::time_t wallClock);
// Runs the events on the real clock again (the server's start).
void FreeDevEventClock();
// Moves a held clock on by the milliseconds; false when the clock runs free.
bool AdvanceDevEventClock(uint32_t ms);
// How far a held clock was moved on since it was held, in milliseconds.
uint64_t DevEventClockAdvancedMs();
// The events' time: the real tick and wall clock when the clock runs free, the held ones otherwise.
void ReadDevEventClock(uint32_t realMs, std::time_t realWall, uint32_t* nowMs, std::time_t* wall);
