// The game thread's random generator: the classic linear congruential rand().
#include "core/random.h"

#include <deque>

// Random() drains the scripted queue before it touches s_seed, so scripted values leave the
// generated sequence where it was.
int g_RandomAngles[100];

namespace {
uint32_t s_seed = 1;
std::deque<int> s_script;
}  // namespace

void SeedRandom(uint32_t seed) {
    s_seed = seed;
}

int Random() {
    if (!s_script.empty()) {
        int v = s_script.front();
        s_script.pop_front();
        // The mask keeps scripted values in range: -1 comes out as 32767.
        return v & RANDOM_MAX;
    }
    // Wraps modulo 2^32; seed 1 becomes 2745024, which yields 41.
    s_seed = s_seed * 214013u + 2531011u;
    return static_cast<int>((s_seed >> 16) & RANDOM_MAX);
}

void SetRandomScript(const std::vector<int>& values) {
    s_script.assign(values.begin(), values.end());
}
