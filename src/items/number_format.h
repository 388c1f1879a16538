// Money, prices, counts and repair costs with thousands separators (a comma, no locale).
#pragma once
#include <cstddef>
#include <cstdint>

void FormatNumber(uint32_t value, char* out, size_t size);
// 64-bit amounts; a negative one prints its sign before all its groups.
void FormatNumber64(int64_t value, char* out, size_t size);
// The integer part of the value with separators; no caller asks for decimals.
void FormatDecimalNumber(double value, char* out, size_t size, int decimals);
// The price raised by the NPC shop's tax rate (percent), formatted like FormatNumber.
void FormatPriceWithTax(uint32_t price, char* out, size_t size);
// The cost of repairing one item (value from the repair price, its durability and maximum), by where the
// repair happens (a repairing NPC, the inventory alone); also written, grouped, into out.
int ComputeRepairCost(int value, int durability, int maxDurability, int16_t type, char* out, size_t size);
