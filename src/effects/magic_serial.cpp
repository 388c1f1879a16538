// The rolling serial that numbers the hero's skill and area-attack requests.
#include "effects/magic_serial.h"

uint16_t g_MagicSerial = 0;

uint8_t GetNextMagicSerial(uint8_t* out) {
    if (!out) return 0;
    g_MagicSerial = static_cast<uint16_t>(g_MagicSerial + 1);
    if (g_MagicSerial > 50) g_MagicSerial = 1;
    *out = static_cast<uint8_t>(g_MagicSerial & 0xFF);
    return *out;
}
