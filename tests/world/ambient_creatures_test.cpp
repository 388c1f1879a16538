// Ambient creatures: the same flocks from the same seed, the bird limit of world 0, the flyers of
// world 10, none in a world without them, the ground creature of world 1 that turns on a high attribute
// and goes on its second turn, and the event monster's glow.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "characters/part_fixture.h"
#include "core/scene_state.h"
#include "fakes/characters/world_calls.h"
#include "fakes/effects/assets_calls.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world/ambient_creatures_fixture.h"

namespace {

// Drives the spawn, move and draw functions of the ambient creatures directly and reads the
// results from the two global pools. A spawn call stands for one game tick and also moves what is
// already live, so the tests loop over it to let the pools fill. World number, event state, world
// time and terrain attributes are globals that steer the outcome; the fixture restores the world
// number and clears the attributes, while a test that changes the scene or the time sets it back
// itself.
TEST_F(AmbientCreatures, World0HasAtMostFiveBirds) {
    g_MapManager.WorldActive = 0;
    int most = 0;
    for (int tick = 0; tick < 300; ++tick) {
        SpawnFlyingCreatures();
        const int n = Live(g_FlyingCreatures, MAX_FLYING_CREATURES);
        ASSERT_LE(n, 5) << tick;
        EXPECT_EQ(n, Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 175));
        most = n > most ? n : most;
    }
    // The limit must also be reached: without this, a pool that stayed empty would pass the loop.
    EXPECT_EQ(most, 5);
    for (int i = 5; i < MAX_FLYING_CREATURES; ++i) EXPECT_EQ(g_FlyingCreatures[i].Live, 0);
}

// The flocks and the ground creatures draw from the game's one source: a run from the same seed
// spawns and moves the same ones to the same places.
TEST_F(AmbientCreatures, ARunFromTheSameSeedPlacesTheSameCreatures) {
    g_MapManager.WorldActive = 1;  // birds and rats
    const auto run = [] {
        ClearFlyingCreatures();
        ClearGroundCreatures();
        // Seeding inside the run, after both pools are emptied, gives each run the same start, so
        // the vectors can be compared for exact equality.
        SeedRandom(3);
        std::vector<float> seen;
        for (int tick = 0; tick < 60; ++tick) {
            SpawnFlyingCreatures();
            SpawnGroundCreatures();
        }
        for (const OBJECT* pool : {g_FlyingCreatures, g_GroundCreatures})
            for (int i = 0; i < 5; ++i)
                seen.insert(seen.end(), {float(pool[i].Live), float(pool[i].Type), pool[i].Position[0],
                                         pool[i].Position[1], pool[i].Position[2], pool[i].Scale});
        return seen;
    };
    const std::vector<float> first = run();
    // Two empty runs would compare equal too, so both pools must hold something.
    EXPECT_GT(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0);
    EXPECT_GT(Live(g_GroundCreatures, MAX_GROUND_CREATURES), 0);
    EXPECT_EQ(run(), first);
}

TEST_F(AmbientCreatures, World10HasThreeMonstersAndTenTrailBirdsAtMost) {
    g_MapManager.WorldActive = 10;
    for (int tick = 0; tick < 100; ++tick) {
        SpawnFlyingCreatures();
        ASSERT_LE(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 13);
        ASSERT_LE(Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 641), 3);
    }
    // The monsters take slots 0 to 2 and the trail birds 3 to 12, the 3 + 10 = 13 of the limit
    // above.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(g_FlyingCreatures[i].Type, 641);
    for (int i = 3; i < 13; ++i) EXPECT_EQ(g_FlyingCreatures[i].Type, 322);
}

TEST_F(AmbientCreatures, NoBirdsDuringAWorldEventNorInAWorldWithout) {
    g_MapManager.WorldActive = 2;
    for (int tick = 0; tick < 50; ++tick) SpawnFlyingCreatures();
    EXPECT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0);
    g_MapManager.WorldActive = 0;
    g_WorldEventState = 1;
    // During the event the birds of type 175 stay away while flyers of type 641 come, so the pool
    // as a whole does not stay empty.
    for (int tick = 0; tick < 400; ++tick) {
        SpawnFlyingCreatures();
        ASSERT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 175), 0);
    }
    EXPECT_GT(Live(g_FlyingCreatures, MAX_FLYING_CREATURES, 641), 0);
    g_WorldEventState = 0;
}

TEST_F(AmbientCreatures, AWorld1RatTurnsOnAttribute8AndGoesOnItsSecondTurn) {
    g_MapManager.WorldActive = 1;
    for (uint16_t& a : g_TerrainAttribute) a = 8;  // no free spot: nothing else spawns
    OBJECT& rat = g_GroundCreatures[0];
    rat.Reset();
    rat.Live = 1;
    rat.Type = 178;
    rat.Alpha = rat.AlphaTarget = 1.0f;
    rat.Scale = 0.5f;
    rat.Position[0] = rat.Position[1] = 12850.0f;
    rat.Angle[2] = 0.0f;
    CreatureLifetime(&rat) = 50;
    CreatureTurnStep(&rat) = 13.0f;
    SpawnGroundCreatures();
    EXPECT_EQ(rat.Live, 1);
    // Skin counts the turns: it goes from 0 to 1 as the angle goes from 0 to 180, and the next
    // call on the same ground frees the slot.
    EXPECT_EQ(rat.Skin, 1);
    EXPECT_FLOAT_EQ(rat.Angle[2], 180.0f);
    SpawnGroundCreatures();
    EXPECT_EQ(rat.Live, 0);
    // On attribute 7 it walks on.
    for (uint16_t& a : g_TerrainAttribute) a = 7;
    // The slot was freed above, so the rat is revived by hand with its turn count and angle back
    // at 0.
    rat.Live = 1, rat.Skin = 0, rat.Angle[2] = 0.0f;
    CreatureLifetime(&rat) = 50;
    for (int tick = 0; tick < 5; ++tick) SpawnGroundCreatures();
    EXPECT_EQ(rat.Live, 1);
    EXPECT_EQ(rat.Skin, 0);
}

TEST_F(AmbientCreatures, ABirdNearTheHeroEarlyInTheCycleSwoopsToTheGroundAndClimbsAway) {
    OBJECT bird;
    bird.Live = 1;
    bird.Type = 175;
    bird.Position[0] = m_Hero.Object.Position[0] + 300, bird.Position[1] = m_Hero.Object.Position[1];
    bird.Position[2] = 400;
    // The cycle is 8192 long and its first quarter ends at 2048: 3000 lies past it, and 8192 +
    // 2100 is 2100 into the second cycle, so both leave the bird in state 0.
    for (float t : {3000.0f, 8192.0f + 2100.0f}) {  // outside the first quarter of the cycle
        g_fWorldTime = t;
        MoveBird(&bird);
        EXPECT_EQ(CreatureState(&bird), 0) << t;
    }
    g_fWorldTime = 8192.0f * 2 + 100.0f;
    MoveBird(&bird);
    EXPECT_EQ(CreatureState(&bird), 1);
    MoveBird(&bird);
    EXPECT_FLOAT_EQ(CreatureHeading(&bird)[2], -20.0f);
    // One unit under the ground ends the dive: the next move switches to state 3 and turns the
    // vertical heading from -20 to 20.
    bird.Position[2] = GetTerrainHeight(bird.Position[0], bird.Position[1]) - 1;
    MoveBird(&bird);
    EXPECT_EQ(CreatureState(&bird), 3);
    EXPECT_FLOAT_EQ(CreatureHeading(&bird)[2], 20.0f);
    int ticks = 0;
    while (CreatureState(&bird) == 3 && ticks < 100) MoveBird(&bird), ++ticks;
    EXPECT_EQ(CreatureState(&bird), 0);
    EXPECT_NEAR(ticks, 20, 1);  // 1.1 down to 1.0 by 0.005 a tick
    g_fWorldTime = 0.0f;
}

TEST_F(AmbientCreatures, TheEventMonsterGlowsInTwoBodyPassesAndCarriesALightWhileTheEventRuns) {
    const std::vector<uint8_t> file = parttest::BoxModelFile(1, 12);
    g_ModelTable[641].Release();
    ASSERT_TRUE(g_ModelTable[641].LoadFromMemory("flyer.bmd", file.data(), file.size()));
    const int savedScene = g_iSceneState;
    g_iSceneState = 3;  // every creature in view
    g_MapManager.WorldActive = 10;
    struct Case {
        int sub, event;
        std::vector<int> flags;
        int lights;
    };
    // Skin 1 alone decides the two passes, 72 before 68, and a non-zero event alone decides the
    // light; the four cases cross the two conditions.
    const Case cases[] = {{1, 0, {72, 68}, 0}, {0, 0, {}, 0}, {0, 2, {}, 1}, {1, 3, {72, 68}, 1}};
    for (const Case& c : cases) {
        ClearFlyingCreatures();
        OBJECT& flyer = g_FlyingCreatures[0];
        flyer.Live = 1, flyer.Type = 641, flyer.Skin = c.sub, flyer.Alpha = 1.0f, flyer.Scale = 1.0f;
        g_WorldEventState = c.event;
        fakes::BodyPasses().clear();
        fakes::EffectSpawns().clear();
        RenderFlyingCreatures(0);
        std::vector<int> flags;
        for (const fakes::BodyPass& p : fakes::BodyPasses())
            if (p.model == 641) flags.push_back(p.flags);
        EXPECT_EQ(flags, c.flags) << "sub " << c.sub << " event " << c.event;
        EXPECT_EQ(fakes::EffectSpawnsOf('S', 32066).size(), static_cast<size_t>(c.lights)) << "sub " << c.sub << " event " << c.event;
    }
    g_WorldEventState = 0;
    g_iSceneState = savedScene;
    g_ModelTable[641].Release();
}

}  // namespace
