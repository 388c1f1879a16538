// Entering the small behaviour worlds of the sample data: their objects set up by their own world, the
// market's rain in the weather slots, and world 73's camera tour read from its script file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/client_hooks.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/world/weather.h"
#include "platform/gl_api.h"
#include "support/started_window_system.h"
#include "world/sample_world.h"
#include "world/world_loading.h"
#include "world/world_objects.h"
#include "world_behaviours/camera_walk_script.h"

namespace {

// Loads small worlds through the map manager after a headless start with null GL functions and a
// running window system, then checks what the load leaves in globals: object view margins, ambient
// particles and the camera tour. Each test sets WorldActive before it calls LoadWorld with the
// same number. Those globals outlive a test, so TearDown unloads the world, deletes its objects,
// empties the particles and puts the saved tour back.
class SmallWorldsEntry : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        platform::LoadNullGlApi();
        InstallClientHooks();
        ASSERT_TRUE(m_Windows.Start());
        g_iSceneState = 5;
        m_SavedTour = *CCameraWalkScript::GetInstance();
    }
    void TearDown() override {
        m_Windows.Stop();
        UnloadWorld();
        DeleteAllWorldObjects();
        for (Particle& p : g_AmbientParticles) p.Live = 0;
        *CCameraWalkScript::GetInstance() = m_SavedTour;
        g_iSceneState = 0;
    }
    // Walks the linked list of every object block. The pointers are borrowed from those lists, so
    // a result must not be used once its objects are deleted.
    static std::vector<OBJECT*> ObjectsOfType(int type) {
        std::vector<OBJECT*> out;
        for (OBJECT_BLOCK& block : g_ObjectBlocks)
            for (OBJECT* o = block.Head; o; o = o->Next)
                if (o->Type == type) out.push_back(o);
        return out;
    }
    test_support::StartedWindowSystem m_Windows;
    CCameraWalkScript m_SavedTour;
};

// The duel arena's set-up tests no world: its types are widened in any world the registry is asked in.
TEST_F(SmallWorldsEntry, TheDuelArenaWidensTheViewOfItsTypesInEveryWorld) {
    g_MapManager.WorldActive = 64;
    g_MapManager.LoadWorld(64);
    const std::vector<OBJECT*> trees = ObjectsOfType(0), stones = ObjectsOfType(30);
    ASSERT_FALSE(trees.empty());
    ASSERT_FALSE(stones.empty());
    for (OBJECT* o : trees) EXPECT_FLOAT_EQ(ObjectViewMargin(o), -300.0f);
    for (OBJECT* o : stones) EXPECT_FLOAT_EQ(ObjectViewMargin(o), -30.0f);

    // The same placements in the market are widened too; other types keep the common margin.
    g_MapManager.WorldActive = 79;
    g_MapManager.LoadWorld(79);
    const std::vector<OBJECT*> marketTrees = ObjectsOfType(0), marketStones = ObjectsOfType(30);
    ASSERT_FALSE(marketTrees.empty());
    for (OBJECT* o : marketTrees) EXPECT_FLOAT_EQ(ObjectViewMargin(o), -300.0f);
    for (OBJECT* o : marketStones) EXPECT_FLOAT_EQ(ObjectViewMargin(o), -30.0f);
}

TEST_F(SmallWorldsEntry, TheMarketFillsItsWeatherWithRainAroundTheHero) {
    g_MapManager.WorldActive = 79;
    g_MapManager.LoadWorld(79);
    // With every slot emptied first, whatever is live after the single update below was made by
    // that update.
    for (Particle& p : g_AmbientParticles) p.Live = 0;
    // The drops are expected within 800 of this x: 12800 - 800 = 12000 is still allowed, 12800 +
    // 800 = 13600 is not.
    g_pHero->Object.Position[0] = 12800.0f;
    g_pHero->Object.Position[1] = 12500.0f;
    UpdateAmbientParticles();
    int drops = 0;
    for (const Particle& p : g_AmbientParticles) {
        if (!p.Live) continue;
        EXPECT_EQ(p.Type, 30359);
        EXPECT_GE(p.Position[0], 12000.0f);
        EXPECT_LT(p.Position[0], 13600.0f);
        EXPECT_LT(p.Velocity[2], 0.0f);
        ++drops;
    }
    EXPECT_GT(drops, 0);
}

// The shared tour is first replaced by a fresh one, so the five way points can only come from this
// load and not from an earlier test.
TEST_F(SmallWorldsEntry, LoadingWorld73ReadsItsCameraTour) {
    *CCameraWalkScript::GetInstance() = CCameraWalkScript();
    g_MapManager.WorldActive = 73;
    g_MapManager.LoadWorld(73);
    CCameraWalkScript* tour = CCameraWalkScript::GetInstance();
    // The way points are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(tour->m_WayPoints.size(), 5u);
    EXPECT_FLOAT_EQ(tour->m_WayPoints[0].x, 11800.0f);
    EXPECT_FLOAT_EQ(tour->m_WayPoints[1].zoom, 9.0f);
    EXPECT_EQ(tour->m_WayPoints[1].wait, 0);
    const float at[3] = {0.0f, 0.0f, 0.0f};
    tour->Start(at, 1000.0f);
    // The tour is driven in the order Start, SetTourMode, Update, and its activity is checked only
    // after that first update.
    EXPECT_TRUE(tour->SetTourMode(1, false, 1));
    tour->Update();
    EXPECT_TRUE(tour->IsActive());
}

}  // namespace
