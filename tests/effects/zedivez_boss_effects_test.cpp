// Tests of the Zedivez bosses' effects: a stone and its blue fire land on the same tick, the storm's two
// ends and its lightning square, the aura's shake on every tick and the growing trail of hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effect_family_fixture.h"
#include "fakes/fake_calls.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

using ZedivezBossTest = EffectFamilyTest;

// Spawns effects of types 404 to 414, ticks them by hand and checks when they end and what they
// leave in the effect, particle and ribbon pools. Where a test loops over cases it empties the
// pools it will count first. The terrain and the scene state are shared globals, so the landing
// test copies them before changing them and puts them back at its end.
TEST_F(ZedivezBossTest, StoneAndItsBlueFireLandTogetherAndTheStoneShatters) {
    std::vector<float> saved(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, 100.0f);
    const int savedScene = g_iSceneState;
    g_iSceneState = 5;
    for (int type : {408, 409, 410}) {
        ClearEffectState();
        ClearParticles();
        RegisterEffectFamilies();
        const float high[3] = {origin[0], origin[1], 400.0f};
        OBJECT* stone = Make(type, 0, nullptr, 0.0f, -1, high);
        ASSERT_NE(stone, nullptr);
        // The fire takes the stone's type as its sub type and the stone's scale as its own base:
        // for a stone of scale 1 it must come out at 0.8, 0.6 or 0.5 for types 408, 409 and 410.
        OBJECT* fire = Make(413, type, nullptr, stone->Scale, -1, high);
        ASSERT_NE(fire, nullptr);
        EXPECT_NEAR(fire->Scale, stone->Scale * (type == 408 ? 0.8f : type == 409 ? 0.6f : 0.5f), 1e-4f);
        int ticks = 0;
        while (stone->Live && ticks < 40) {
            Tick(stone);
            Tick(fire);
            ++ticks;
            // Both are ticked once before this check, so a landing even one tick apart fails at
            // once with the type and tick.
            ASSERT_EQ(stone->Live, fire->Live) << type << " " << ticks;
        }
        EXPECT_LT(ticks, 40);
        // Six pieces are required in total, however they are split between the two types.
        EXPECT_EQ(Count(411) + Count(412), 6) << type;
        EXPECT_EQ(Count(293, 2), 1) << type;
        EXPECT_EQ(CountParticles(32095), 1) << type;
    }
    g_iSceneState = savedScene;
    std::copy(saved.begin(), saved.end(), g_TerrainHeight);
}

TEST_F(ZedivezBossTest, SpinningStormEndsWithItsLifeOrWhenItsRedFades) {
    struct Case {
        float red;
        int ticks;
    };
    // With red at 1 the storm lives out its full 60 ticks; with red at 0.06 the colour runs out
    // first and ends it after 10.
    for (const Case& c : {Case{1.0f, 60}, Case{0.06f, 10}}) {
        ClearEffectState();
        // The check below reads the whole ribbon pool, so ribbons of the case before must not
        // remain in it.
        for (RibbonTrail& r : g_RibbonPool) r = RibbonTrail{};
        RegisterEffectFamilies();
        const float light[3] = {c.red, 1.0f, 1.0f};
        SpawnEffect(404, origin, zero, light, 1, nullptr, -1, 0, 0, 0, 0.0f, -1);
        OBJECT* storm = First(404, 1);
        ASSERT_NE(storm, nullptr);
        int ticks = 0;
        while (storm->Live && ticks < 100) Tick(storm), ++ticks;
        EXPECT_EQ(ticks, c.ticks) << c.red;
        for (const RibbonTrail& r : g_RibbonPool) {
            if (!r.Live || r.Type != 32134) continue;
            EXPECT_LE(std::abs(r.Position[0] - origin[0]), 300.0f);
            EXPECT_LE(std::abs(r.Position[1] - origin[1]), 300.0f);
        }
    }
}

TEST_F(ZedivezBossTest, SwellingAuraShakesTheCameraOnEveryTick) {
    OBJECT* aura = Make(407, 0);
    ASSERT_NE(aura, nullptr);
    EXPECT_FLOAT_EQ(aura->Scale, 50.0f);
    while (aura->Live) Tick(aura);
    std::vector<float> shakes;
    // Only calls that start with the name and its space, 15 characters, are taken; the rest is the
    // number, so "SetCameraShake -1.500000" gives -1.5.
    for (const std::string& call : fakes::Calls())
        if (call.rfind("SetCameraShake ", 0) == 0) shakes.push_back(std::stof(call.substr(15)));
    ASSERT_EQ(shakes.size(), 50u);
    for (float s : shakes) {
        EXPECT_GE(s, -3.0f);
        EXPECT_LE(s, -0.5f);
        // A shake is a multiple of one half: -1.5 doubled is -3, a whole number, while -1.3
        // doubled would not be.
        EXPECT_FLOAT_EQ(s * 2.0f, std::round(s * 2.0f));
    }
}

TEST_F(ZedivezBossTest, HandTrailStepsAheadAndLeavesALargerHandEachTick) {
    const float blue[3] = {0.4f, 0.6f, 1.0f};
    SpawnEffect(414, origin, zero, blue, 0, nullptr, -1, 0, 0, 0, 1.0f, -1);
    OBJECT* trail = First(414, 0);
    ASSERT_NE(trail, nullptr);
    EXPECT_FLOAT_EQ(EffectStartPosition(trail)[2], 1.0f);
    for (int tick = 1; tick <= 3; ++tick) {
        const float y = trail->Position[1];
        Tick(trail);
        // The trail heads towards -y, so the old y less the new one is a positive step.
        const float step = y - trail->Position[1];
        EXPECT_GE(step, 80.0f) << tick;
        EXPECT_LE(step, 109.0f) << tick;
        EXPECT_EQ(Count(414, 1), tick);
    }
    float scales[3];
    int n = 0;
    for (OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == 414 && o.Skin == 1 && n < 3) scales[n++] = o.Scale;
    ASSERT_EQ(n, 3);
    // The hands do not build on one another: the third is 1.2 just like the first.
    for (float s : scales) EXPECT_FLOAT_EQ(s, 1.2f);
}

}  // namespace
}  // namespace fx
