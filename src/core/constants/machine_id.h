// Format constants of the machine identifier sent after each join answer.
// Drawn once from /dev/urandom (four 32-bit words, the multiplier made odd) for this program.
#pragma once
#include <cstdint>

constexpr uint32_t MACHINE_ID_WORD0 = 0x8FDBE44B;
constexpr uint32_t MACHINE_ID_C1 = 0x2ED8738D;
constexpr uint32_t MACHINE_ID_C2 = 0x0AB17E21;
constexpr uint32_t MACHINE_ID_C3 = 0x0EAA8268;
constexpr uint16_t MACHINE_ID_MASK = 0x0FFF;
