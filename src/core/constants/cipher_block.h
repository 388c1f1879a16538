// Format constants of the packet cipher block: the check seed and the length mask.
// Drawn at random once for this program.
#pragma once
#include <cstdint>

// The same in both directions and in every block; shared with the servers.
constexpr uint8_t CIPHER_CHECK_SEED = 0xF8;
constexpr uint8_t CIPHER_LENGTH_MASK = 0x3D;
