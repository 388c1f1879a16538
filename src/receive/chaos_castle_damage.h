// The damage message (11) as the Zivad Ivodov worlds show it.
#pragma once
#include <cstdint>

// The whole 11 frame: the hit's reaction, the hero's life and shield, the damage number.
void ReceiveChaosCastleDamage(const uint8_t* packet);
