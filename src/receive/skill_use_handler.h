// The skill use handler: a character's skill on a target character (0x19).
#pragma once
#include <cstdint>

bool ReceiveMagic(const uint8_t* packet, int length, bool encrypted);  // 19
