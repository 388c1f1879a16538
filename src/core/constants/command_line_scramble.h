// The four-byte table that scrambles the /y and /z command-line values; launchers use the same one.
// Drawn once from /dev/urandom (four values in 1..9, so scrambled printable text stays printable) for this program.
#pragma once
#include <cstdint>

constexpr uint8_t COMMAND_LINE_SCRAMBLE[4] = {0x03, 0x05, 0x02, 0x01};
