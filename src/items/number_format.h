// Money, prices and counts with thousands separators (a comma, no locale).
#pragma once
#include <cstddef>
#include <cstdint>

void FormatNumber(uint32_t value, char* out, size_t size);
// The integer part of the value with separators; no caller asks for decimals.
void FormatDecimalNumber(double value, char* out, size_t size, int decimals);
// The price raised by the NPC shop's tax rate (percent), formatted like FormatNumber.
void FormatPriceWithTax(uint32_t price, char* out, size_t size);
