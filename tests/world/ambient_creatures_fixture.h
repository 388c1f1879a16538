// Test fixture of the ambient creatures: empty pools, the hero at the map's centre, a clean ground.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "core/random.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world/ambient_creatures.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

// Each test file that includes this has its own copy.
namespace {

class AmbientCreatures : public ::testing::Test {
protected:
    void SetUp() override {
        ClearFlyingCreatures();
        ClearGroundCreatures();
        m_SavedHero = g_pHero;
        g_pHero = &m_Hero;
        m_Hero.Object.Position[0] = m_Hero.Object.Position[1] = 12800.0f;
        m_SavedWorld = g_MapManager.WorldActive;
        g_WorldEventState = 0;
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        // Flat ground at 0, as the birds' heights here are written against: a terrain an earlier
        // test loaded would stand above them.
        std::memcpy(m_SavedHeights, g_TerrainHeight, sizeof(m_SavedHeights));
        std::memset(g_TerrainHeight, 0, sizeof(g_TerrainHeight));
        SeedRandom(7);
    }
    void TearDown() override {
        ClearFlyingCreatures();
        ClearGroundCreatures();
        std::memset(g_TerrainAttribute, 0, sizeof(g_TerrainAttribute));
        std::memcpy(g_TerrainHeight, m_SavedHeights, sizeof(m_SavedHeights));
        g_pHero = m_SavedHero;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static int Live(const OBJECT* pool, int n, int type = -2) {
        int c = 0;
        for (int i = 0; i < n; ++i) c += pool[i].Live && (type == -2 || pool[i].Type == type) ? 1 : 0;
        return c;
    }
    CHARACTER m_Hero;
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedWorld = 0;
    static inline float m_SavedHeights[TERRAIN_CELLS];
};

}  // namespace
