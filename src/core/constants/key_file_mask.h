// Format constant of the key files: the four mask words every stored key word is XORed with.
// Drawn at random once for this program.
#pragma once
#include <cstdint>

// Shared with the key files datakit writes for both the client and the dev server.
constexpr uint32_t KEY_FILE_MASK[4] = {0x3F08A79Bu, 0xE25CC287u, 0x93D27AB4u, 0x5A1C6E0Du};
