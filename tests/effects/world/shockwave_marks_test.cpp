// Tests of the ground rings and marks: the shockwave's shrink and light, the crater's darkened radius,
// the gradation ring's still first tick, the pulsing pin's swing, the falling blade and the NSkill launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effects/effect_family_fixture.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace fx {
namespace {

using ShockwaveTest = EffectFamilyTest;

// Counts live ribbons of a type. A negative sub-type, the default, matches any sub-type.
int CountRibbons(int type, int subType = -1) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type && (subType < 0 || r.SubType == subType);
    return n;
}

// The scale loses 1 a tick from 20 and reaches zero after 20 ticks, but the ring lives on for 10
// more, so the clamp at zero is really exercised. The light climbs from 0.5 at life 30 to 1.0 at
// life 20, then ends at 0.05 at life 1.
TEST_F(ShockwaveTest, ShrinkingShockwaveStopsAtZeroWhileItsLightRisesToOneAndFalls) {
    OBJECT* ring = Make(32278, 0);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Scale, 20.0f);
    std::vector<float> lights;
    while (ring->Live) {
        // Life is read before the tick: at life 30 the first tick gives 20 - (31 - 30) = 19.
        const int life = EffectLifeTime(ring);
        Tick(ring);
        EXPECT_FLOAT_EQ(ring->Scale, std::max(0.0f, 20.0f - static_cast<float>(31 - life))) << life;
        lights.push_back(ring->Light[0]);
    }
    ASSERT_EQ(lights.size(), 30u);
    EXPECT_FLOAT_EQ(lights.front(), 0.5f);
    EXPECT_FLOAT_EQ(lights[10], 1.0f);  // life 20
    EXPECT_FLOAT_EQ(lights.back(), 0.05f);
    EXPECT_FLOAT_EQ(ring->Scale, 0.0f);
}

// Runs the crater on an evenly lit grid, then applies AddTerrainLight with the expected radius to
// a second even grid and compares the two. The falloff inside the radius therefore need not be
// written out here.
TEST_F(ShockwaveTest, CraterDarkensTheRadiusItsSizeGives) {
    struct Case {
        int subType, radius;
    } cases[] = {{1, 1}, {2, 2}, {0, 3}};
    const float at[3] = {6050.0f, 6050.0f, 0.0f};
    // The light grid is global and holds three floats per cell, so all of it is copied here and
    // put back at the end.
    const std::vector<float> saved(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    for (const Case& c : cases) {
        std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 1.0f);
        OBJECT* crater = Make(32240, c.subType, nullptr, 0.0f, -1, at);
        ASSERT_NE(crater, nullptr);
        Tick(crater);
        const std::vector<float> made(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
        std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 1.0f);
        const float dark[3] = {-0.5f, -0.5f, -0.5f};
        AddTerrainLight(at[0], at[1], dark, c.radius, g_TerrainFrameLight);
        const std::vector<float> expected(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
        EXPECT_TRUE(made == expected) << c.subType;
        // Two untouched grids would also be equal, so at least one value must have become darker.
        EXPECT_LT(*std::min_element(made.begin(), made.end()), 1.0f) << c.subType;
    }
    std::copy(saved.begin(), saved.end(), &g_TerrainFrameLight[0][0]);
}

// The first tick leaves scale and alpha at 1. The second multiplies the scale by 1.1 and divides
// alpha by the same amount, to about 0.909.
TEST_F(ShockwaveTest, GradationRingKeepsItsFirstTickThenGrowsAndFades) {
    OBJECT* ring = Make(32431, 0, nullptr, 1.0f);
    ASSERT_NE(ring, nullptr);
    Tick(ring);
    EXPECT_FLOAT_EQ(ring->Scale, 1.0f);
    EXPECT_FLOAT_EQ(ring->Alpha, 1.0f);
    Tick(ring);
    EXPECT_FLOAT_EQ(ring->Scale, 1.1f);
    EXPECT_NEAR(ring->Alpha, 1.0f / 1.1f, 1e-6f);
}

TEST_F(ShockwaveTest, PulsingPinSwingsBetweenItsBoundsAndTheShrinkingPinEndsSmall) {
    OBJECT* pin = Make(32380, 0);
    ASSERT_NE(pin, nullptr);
    // Both start outside the expected swing, so the first tick replaces them.
    float low = 10.0f, high = 0.0f;
    while (pin->Live) {
        Tick(pin);
        low = std::min(low, pin->Scale), high = std::max(high, pin->Scale);
    }
    EXPECT_NEAR(low, 0.75f, 1e-4f);
    EXPECT_NEAR(high, 1.8f, 1e-4f);
    OBJECT* shrinking = Make(32379, 0);
    ASSERT_NE(shrinking, nullptr);
    int ticks = 0;
    while (shrinking->Live) Tick(shrinking), ++ticks;
    EXPECT_EQ(ticks, 20);  // 1.2 less 0.04 a tick: at 0.4 when its 20 ticks run out
}

// The blade's life is noted before the tick, and an effect counts as made in that tick when its
// number in the pool goes up. The lists therefore hold the life at which a tick began: echoes from
// 20 down to 13, flashes at even values from 10 down.
TEST_F(ShockwaveTest, FallingBladeCallsItsFlashesOnEvenTicksBelowElevenAndEchoesWhileGrowing) {
    OBJECT* blade = Make(32215, 0);
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(CountRibbons(32215, 3), 1);
    std::vector<int> flashes, echoes;
    while (blade->Live) {
        const int life = EffectLifeTime(blade);
        const int f = CountRibbons(32236, 5), e = Count(366, 1);
        Tick(blade);
        if (CountRibbons(32236, 5) > f) flashes.push_back(life);
        if (Count(366, 1) > e) echoes.push_back(life);
    }
    EXPECT_EQ(flashes, (std::vector<int>{10, 8, 6, 4, 2}));
    EXPECT_EQ(echoes, (std::vector<int>{20, 19, 18, 17, 16, 15, 14, 13}));
}

// The ribbons are counted before the first tick, so they must come from the creation itself: five
// with an owner, none without. The launcher is gone after one tick in both cases.
TEST_F(ShockwaveTest, NSkillLauncherWithoutAnOwnerMakesNoRibbonAndEndsAfterOneTick) {
    struct Case {
        OBJECT* owner;
        int ribbons;
    } cases[] = {{nullptr, 0}, {other, 5}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* launcher = Make(32230, 0, c.owner);
        ASSERT_NE(launcher, nullptr);
        EXPECT_EQ(CountRibbons(32230), c.ribbons);
        Tick(launcher);
        EXPECT_FALSE(launcher->Live);
    }
    // This looks at the ribbons of the last case, so the case with an owner has to stay last.
    // Otherwise the clearing at the start of the loop would leave nothing to check.
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32230) { EXPECT_FLOAT_EQ(r.Width, r.SubType == 0 ? 250.0f : 100.0f) << r.SubType; }
}

}  // namespace
}  // namespace fx
