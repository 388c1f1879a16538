// The four-byte table that scrambles the /y and /z command-line values; launchers use the same one.
#pragma once
#include <cstdint>

constexpr uint8_t COMMAND_LINE_SCRAMBLE[4] = {0x03, 0x01, 0x04, 0x02};
