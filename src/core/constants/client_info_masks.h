// Format constants of the client-info block: the byte masks over its AES key and initial vector.
// Drawn at random once for this program.
#pragma once
#include <cstdint>

// Shared with the Main.bmd that datakit writes; the two must differ.
constexpr uint8_t CLIENT_INFO_KEY_MASK = 0x5E;
constexpr uint8_t CLIENT_INFO_IV_MASK = 0xA9;
