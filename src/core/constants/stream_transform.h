// Format constants of the stream transform that connections to the transform ports run through.
// Drawn at random once for this program.
#pragma once
#include <cstdint>

// Shared with the game servers on ports 55901 to 55950.
constexpr uint8_t STREAM_TRANSFORM_K1 = 0x3B;
constexpr uint8_t STREAM_TRANSFORM_K2 = 0xA7;
