// The scenes' logic ticks age the particle pools: the game scene all three, the character scene the general one.
#include <gtest/gtest.h>

#include <utility>

#include "app/login_scene.h"
#include "app/main_scene.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "effects/particles/particle_pool.h"
#include "effects/particles/small_particles.h"
#include "effects/world/weather.h"
#include "world/sample_world.h"

namespace {

void ClearAll() {
    ClearParticles();
    ClearSmallParticles();
    ClearAmbientParticles();
    g_AmbientDensity = g_AmbientDensityTarget = 0;
}

TEST(SceneParticles, GameSceneTickAgesEveryPool) {
    ASSERT_FALSE(SampleRunDir().empty());  // the game scene's tick draws on the run folder's data
    ClearAll();
    const bool savedInit = g_bMainSceneInit;
    const int savedWorld = g_MapManager.WorldActive;
    const int savedStep = g_iSceneStep;
    g_bMainSceneInit = true;
    g_iSceneStep = 61;  // the hero is in the world
    g_MapManager.WorldActive = 3;  // a world whose weather moves
    const float at[3] = {100.0f, 100.0f, 0.0f};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    SpawnParticle(32495, at, at, white, 0, 1.0f, nullptr);
    SpawnSmallParticle(32083, at, 0.0f, white, 1.0f);
    const int stainLife = g_SmallParticles[0].LifeTime;
    g_AmbientDensityTarget = 10;
    UpdateMainScene();
    UpdateMainScene();
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
    EXPECT_EQ(g_SmallParticles[0].LifeTime, stainLife - 2);
    EXPECT_EQ(g_AmbientDensity, 2);
    ClearAll();
    g_bMainSceneInit = savedInit;
    g_bSceneReady = false;
    g_iSceneStep = savedStep;
    g_MapManager.WorldActive = savedWorld;
}

// The weather moves in the worlds whose second ambient pass draws it, the three Rezedaz worlds among
// them, and nowhere else.
TEST(SceneParticles, AmbientWeatherMovesOnlyInItsWorlds) {
    ASSERT_FALSE(SampleRunDir().empty());
    const bool savedInit = g_bMainSceneInit;
    const int savedWorld = g_MapManager.WorldActive;
    const int savedStep = g_iSceneStep;
    g_bMainSceneInit = true;
    g_iSceneStep = 61;
    for (const auto& [world, moves] : {std::pair<int, bool>{57, true}, {58, true}, {65, true}, {79, true}, {1, false},
                                       {56, false}}) {
        ClearAll();
        g_MapManager.WorldActive = world;
        g_AmbientDensityTarget = 10;
        UpdateMainScene();
        UpdateMainScene();
        EXPECT_EQ(g_AmbientDensity, moves ? 2 : 0) << "world " << world;
    }
    ClearAll();
    g_bMainSceneInit = savedInit;
    g_bSceneReady = false;
    g_iSceneStep = savedStep;
    g_MapManager.WorldActive = savedWorld;
}

TEST(SceneParticles, CharacterSceneTickAgesTheGeneralPool) {
    ClearAll();
    const int savedStep = g_iSceneStep;
    const bool savedInit = g_bCharacterSceneInit;
    g_iSceneStep = 51;
    g_bCharacterSceneInit = true;  // the scene's first tick (world load, windows) counts as done
    const float at[3] = {0.0f, 0.0f, 0.0f};
    SpawnParticle(32495, at, at, at, 0, 1.0f, nullptr);
    UpdateCharacterScene();
    EXPECT_EQ(g_ParticlePool[0].LifeTime, 1);
    g_iSceneStep = 50;  // before the character list nothing moves
    UpdateCharacterScene();
    EXPECT_EQ(g_ParticlePool[0].LifeTime, 1);
    ClearAll();
    g_iSceneStep = savedStep;
    g_bCharacterSceneInit = savedInit;
}

}  // namespace
