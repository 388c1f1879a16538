// The text colour of an amount of money: the larger the amount, the warmer the colour.
#pragma once
#include <cstdint>

// Packed colour, red in the lowest byte: red from 10,000,000, orange from 1,000,000, green from 100,000,
// pale yellow below.
uint32_t GetMoneyColor(uint64_t amount);
