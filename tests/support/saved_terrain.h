// The terrain grids a test lays out for itself, given back as they were when it ends.
#pragma once
#include <algorithm>
#include <vector>

#include "world/terrain_grids.h"

namespace test_support {

// Saves the heights, attributes, frame light, default height and loaded flag; the test may then lay
// any ground (Flatten gives it level ground without attributes).
class SavedTerrain {
public:
    SavedTerrain()
        : m_Heights(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS),
          m_Attributes(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS),
          m_Light(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3),
          m_DefaultHeight(g_DefaultTerrainHeight),
          m_Loaded(g_TerrainLoaded) {}
    ~SavedTerrain() {
        std::copy(m_Heights.begin(), m_Heights.end(), g_TerrainHeight);
        std::copy(m_Attributes.begin(), m_Attributes.end(), g_TerrainAttribute);
        std::copy(m_Light.begin(), m_Light.end(), &g_TerrainFrameLight[0][0]);
        g_DefaultTerrainHeight = m_DefaultHeight;
        g_TerrainLoaded = m_Loaded;
    }
    SavedTerrain(const SavedTerrain&) = delete;
    SavedTerrain& operator=(const SavedTerrain&) = delete;
    static void Flatten(float height) {
        std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, height);
        std::fill(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS, uint16_t{0});
    }

private:
    std::vector<float> m_Heights;
    std::vector<uint16_t> m_Attributes;
    std::vector<float> m_Light;
    float m_DefaultHeight;
    bool m_Loaded;
};

}  // namespace test_support
