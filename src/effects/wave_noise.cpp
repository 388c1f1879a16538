// The wave noise direction that effects and ribbons scale into a wobble.
#include "effects/wave_noise.h"

#include <cmath>
#include <cstdint>

#include "core/scene_state.h"

void GetWaveNoiseVector(int seed, float out[3], float scale) {
    // Wide sums: a large seed on a long-running tick count must not overflow.
    const int64_t n = static_cast<int64_t>(seed) + g_iLogicTickCount;
    const float a = static_cast<float>(n + 55555) * (0.048f * scale);
    const float b = static_cast<float>(n) * (0.0613f * scale);
    const float c = static_cast<float>(n + 11111) * (0.1113f * scale);
    const float t0 = std::sin(a) * std::cos(b);
    const float t1 = std::sin(a) * std::sin(b);
    const float t2 = std::cos(a);
    out[2] = t0;
    out[1] = std::sin(c) * t1 + std::cos(c) * t2;
    out[0] = std::cos(c) * t1 - std::sin(c) * t2;
}
