// Format constants of the machine identifier sent after each join answer.
#pragma once
#include <cstdint>

constexpr uint32_t MACHINE_ID_WORD0 = 0x5A17C3E9;
constexpr uint32_t MACHINE_ID_C1 = 0x0B3D7F21;
constexpr uint32_t MACHINE_ID_C2 = 0x9E3779B1;
constexpr uint32_t MACHINE_ID_C3 = 0x6C8E9CF5;
constexpr uint16_t MACHINE_ID_MASK = 0x0FFF;
