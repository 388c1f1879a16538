// World objects with the effects they ask for: the braziers' flames light the ground, the light
// props of world 4 glide away from the walking hero and the fog emitters of world 10 keep their wisps.
#include <gtest/gtest.h>

#include <cstring>

#include "core/scene_state.h"
#include "data/world_number.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_grids.h"
#include "world/world_object_behaviour.h"
#include "world/world_object_maker.h"

namespace {

class WorldObjectBehaviour : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedHero = g_pHero;
        g_pHero = &m_Hero;
        m_SavedWorld = g_MapManager.WorldActive;
        g_iSceneState = 5;
    }
    void TearDown() override {
        std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
        g_pHero = m_SavedHero;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    static OBJECT Object(int type, float x, float y) { return MakeWorldObject(type, x, y); }

    CHARACTER m_Hero;
    CHARACTER* m_SavedHero = nullptr;
    int m_SavedWorld = 0;
};

TEST_F(WorldObjectBehaviour, BraziersOfWorld0LightTheGroundAtBothFlamesAndWorld4PropsAreKickedAside) {
    std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
    g_MapManager.WorldActive = 0;
    OBJECT brazier = Object(55, 5000, 5000);
    MoveWorldObjectByType(&brazier);
    // Its two flames stand 150 units to either side: the ground is lit 4.5 tiles out on both sides,
    // farther than one flame at the centre would reach, and not beyond.
    const int row = (5000 - 150) / 100;
    for (int column : {45, 55}) EXPECT_GT(g_TerrainFrameLight[row * 256 + column][0], 0.0f) << column;
    for (int column : {42, 58}) EXPECT_EQ(g_TerrainFrameLight[row * 256 + column][0], 0.0f) << column;
    std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
    g_MapManager.WorldActive = 4;
    m_Hero.Object.CurrentAction = 15;
    m_Hero.Object.Position[0] = 5020, m_Hero.Object.Position[1] = 5000;
    for (int type : {38, 39, 37}) {
        OBJECT prop = Object(type, 5000, 5000);
        MoveWorldObjectByType(&prop);
        EXPECT_FLOAT_EQ(prop.Position[0], type == 37 ? 5000.0f : 5000.0f - 0.4f * 20 * 0.6f) << type;
    }
}

// The wisps of an emitter live while it is shown; once they have ended out of sight, the emitter makes
// them again the next time it is drawn, still without a body of its own.
TEST_F(WorldObjectBehaviour, AWorld10FogEmitterMakesItsWispsAgainOnceTheOldOnesHaveEnded) {
    ClearParticles();
    g_MapManager.WorldActive = 10;
    OBJECT emitter = Object(1, 5000, 5000);
    auto wisps = [&] {
        int n = 0;
        for (Particle& p : g_ParticlePool)
            if (p.Live && p.Type == 32146 && p.Target.Object == &emitter) ++n;
        return n;
    };
    emitter.Visible = 1;
    RenderWorldObjectByType(&emitter);
    ASSERT_EQ(wisps(), 20);
    for (int tick = 0; tick < 80; ++tick) UpdateParticles();
    EXPECT_EQ(wisps(), 20);  // kept while the emitter is shown
    RenderWorldObjectByType(&emitter);
    EXPECT_EQ(wisps(), 20);  // and not doubled
    emitter.Visible = 0;
    for (int tick = 0; tick < 50; ++tick) UpdateParticles();
    EXPECT_EQ(wisps(), 0);
    emitter.Visible = 1;
    RenderWorldObjectByType(&emitter);
    EXPECT_EQ(wisps(), 20);
    EXPECT_EQ(emitter.HiddenMesh, -2);
    ClearParticles();
}

}  // namespace
