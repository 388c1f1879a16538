// The one random source of the game thread: rand() semantics (0..32767), seedable, scriptable by tests.
#pragma once
#include <cstdint>
#include <vector>

constexpr int RANDOM_MAX = 0x7FFF;

// Seeds the generator (start-up seeds it with the time in seconds).
void SeedRandom(uint32_t seed);
// Next value in 0..RANDOM_MAX; when a script is set, its values come first, in order.
int Random();
// Tests: the next values Random() returns, before the generator resumes.
void SetRandomScript(const std::vector<int>& values);
// Random() % n + lo as a float: the spreads and jitters of the effect code.
inline float RandomFloat(int n, int lo = 0) { return static_cast<float>(Random() % n + lo); }

// 100 angles, each Random() % 360, filled once at start-up right after the seed; the world objects
// and the ground items read them.
extern int g_RandomAngles[100];
