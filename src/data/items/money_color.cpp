// The text colour of an amount of money.
#include "data/items/money_color.h"

uint32_t GetMoneyColor(uint64_t amount) {
    if (amount >= 10000000u) return 0xFF0000FFu;
    if (amount >= 1000000u) return 0xFF0096FFu;
    if (amount >= 100000u) return 0xFF18C900u;
    return 0xFF96DCFFu;
}
