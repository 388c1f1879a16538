// The rolling serial that numbers the hero's skill and area-attack requests.
#pragma once
#include <cstdint>

// The last serial given out: 1..50, 0 before the first.
extern uint16_t g_MagicSerial;

// Advances the serial (after 50 it starts again at 1), stores its low byte in out and answers it;
// a null out answers 0 and leaves the serial as it was.
uint8_t GetNextMagicSerial(uint8_t* out);
