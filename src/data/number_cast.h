// Conversions of script numbers that stay defined for any text: out-of-range values are clamped.
#pragma once
#include <cmath>
#include <limits>

inline float ClampToFloat(double v) {
    if (std::isnan(v)) return 0.0f;
    const double m = std::numeric_limits<float>::max();
    return static_cast<float>(v > m ? m : v < -m ? -m : v);
}

// Truncates towards zero; NaN gives 0.
inline int TruncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
