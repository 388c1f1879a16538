// The short number form with "k" and "kk" of small labels.
#include "data/short_number.h"

std::string FormatNumberShort(int value) {
    if (value >= 10000000) return std::to_string(value / 1000000) + "kk";
    if (value >= 10000) return std::to_string(value / 1000) + "k";
    return std::to_string(value);
}
