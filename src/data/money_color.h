// The text colour of an amount of money: the larger the amount, the warmer the colour.
#pragma once
#include <cstdint>

// Packed colour, red in the lowest byte.
uint32_t GetMoneyColor(uint64_t amount);
