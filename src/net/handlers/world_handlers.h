// Receive handlers of the world-state messages.
#pragma once
#include <cstdint>

void ReceiveWeather(const uint8_t* packet);  // 0F
