// The short number form with "k" and "kk" of small labels.
#pragma once
#include <string>

std::string FormatNumberShort(int value);
