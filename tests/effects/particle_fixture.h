// Shared set-up of the particle tests: empty pools, a seeded generator and its rule replayed.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "core/random.h"
#include "core/scene_state.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/small_particles.h"
#include "effects/world/weather.h"

namespace fx {

// The client's generator, replayed apart from the one under test to give expected draws.
struct Lcg {
    uint32_t state;
    int Next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

inline void ClearPools() {
    for (Particle& p : g_ParticlePool) p = Particle{};
    ClearParticles();  // and the pool's own search starts from its first slot again
    for (Particle& p : g_SmallParticles) p = Particle{};
    for (Particle& p : g_AmbientParticles) p = Particle{};
    for (float& c : g_ParticleWind) c = 0.0f;
    for (float& c : g_ParticleWindVelocity) c = 0.0f;
    g_AmbientDensity = g_AmbientDensityTarget = 0;
    g_ZozAvuzWeather = 0;
}

inline int LiveCount(const Particle* pool, int n) {
    int live = 0;
    for (int i = 0; i < n; ++i) live += pool[i].Live ? 1 : 0;
    return live;
}

class ParticleTest : public ::testing::Test {
protected:
    // The world clock starts where a fresh process has it, whatever an earlier test's body set.
    void SetUp() override {
        m_SavedWorldTime = g_fWorldTime;
        g_fWorldTime = 0.0f;
        ClearPools();
        SetRandomScript({});
        SeedRandom(kSeed);
    }
    void TearDown() override {
        ClearPools();
        SetRandomScript({});
        g_fWorldTime = m_SavedWorldTime;
    }
    static constexpr uint32_t kSeed = 12345;
    const float origin[3] = {1000.0f, 2000.0f, 100.0f};
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};

private:
    float m_SavedWorldTime = 0.0f;
};

}  // namespace fx
