// Set-up of the particle family tests: flat ground at a known height, a set clock and scripted draws.
#pragma once
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/random.h"
#include "core/scene_state.h"
#include "effects/particle_fixture.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace fx {

class ParticleFamilyTest : public ParticleTest {
protected:
    static constexpr float kGround = 50.0f;
    static constexpr int kSentinel = 9999;

    void SetUp() override {
        ParticleTest::SetUp();
        m_SavedHeight.assign(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
        m_SavedLight.assign(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
        m_SavedTime = g_fWorldTime;
        m_SavedScene = g_iSceneState;
        std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, kGround);
        std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
        g_fWorldTime = 1234.0f;
        g_iSceneState = 5;
    }
    void TearDown() override {
        std::copy(m_SavedHeight.begin(), m_SavedHeight.end(), g_TerrainHeight);
        std::copy(m_SavedLight.begin(), m_SavedLight.end(), &g_TerrainFrameLight[0][0]);
        g_fWorldTime = m_SavedTime;
        g_iSceneState = m_SavedScene;
        ParticleTest::TearDown();
    }
    // n draws of the value, then the sentinel that tells whether exactly n were taken.
    static void ScriptDraws(int value, int n) {
        std::vector<int> script(static_cast<size_t>(n), value);
        script.push_back(kSentinel);
        SetRandomScript(script);
    }
    static void Script(std::vector<int> draws) {
        draws.push_back(kSentinel);
        SetRandomScript(draws);
    }
    // True when the script has been used up to its sentinel and no further.
    static bool TookAllDraws() { return Random() == kSentinel; }
    // The light added to the frame's terrain light at a point.
    static const float* FrameLightAt(float x, float y) {
        return g_TerrainFrameLight[GetTerrainIndex(static_cast<int>(x / 100), static_cast<int>(y / 100))];
    }

private:
    std::vector<float> m_SavedHeight, m_SavedLight;
    float m_SavedTime = 0.0f;
    int m_SavedScene = 0;
};

}  // namespace fx
