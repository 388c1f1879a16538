// Tests of the Zedivez bosses' effects: a stone and its blue fire land on the same tick, the storm's two
// ends and its lightning square, the aura's shake on every tick and the growing trail of hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "effects/effect_family_fixture.h"
#include "fakes/fake_calls.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

using ZedivezBossTest = EffectFamilyTest;

TEST_F(ZedivezBossTest, StoneAndItsBlueFireLandTogetherAndTheStoneShatters) {
    std::vector<float> saved(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    // Level ground at 100 under a start at 400 gives each stone and its fire the same fall. Scene
    // 5 is set along with it, and both are put back at the end.
    std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, 100.0f);
    const int savedScene = g_iSceneState;
    g_iSceneState = 5;
    for (int type : {408, 409, 410}) {
        // Each type starts from empty pools, so the pieces and particles counted below belong to
        // this stone only; the families are registered after the clearing.
        ClearEffectState();
        ClearParticles();
        RegisterEffectFamilies();
        const float high[3] = {origin[0], origin[1], 400.0f};
        OBJECT* stone = Make(type, 0, nullptr, 0.0f, -1, high);
        ASSERT_NE(stone, nullptr);
        // The fire gets the stone's type as its sub-type and the stone's scale as an argument, and
        // picks its factor from the type: 0.8, 0.6 or 0.5.
        OBJECT* fire = Make(413, type, nullptr, stone->Scale, -1, high);
        ASSERT_NE(fire, nullptr);
        EXPECT_NEAR(fire->Scale, stone->Scale * (type == 408 ? 0.8f : type == 409 ? 0.6f : 0.5f), 1e-4f);
        int ticks = 0;
        while (stone->Live && ticks < 40) {
            Tick(stone);
            Tick(fire);
            ++ticks;
            // Compared after both have had their tick, so a landing even one tick apart stops the
            // test with the type and the tick.
            ASSERT_EQ(stone->Live, fire->Live) << type << " " << ticks;
        }
        EXPECT_LT(ticks, 40);
        // A piece may be of either type, so only the sum of six is fixed.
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
    // Full red outlasts the storm's life, which ends it after 60 ticks; a red of 0.06 has faded
    // after 10 and ends it early.
    for (const Case& c : {Case{1.0f, 60}, Case{0.06f, 10}}) {
        ClearEffectState();
        // Ribbons of the first case would otherwise be checked again in the second.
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
            // Each axis has its own limit of 300, so the lightning may fall anywhere in a square,
            // corners included.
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
    // A recorded call is its name, a space and its arguments. "SetCameraShake " has 15 characters,
    // so the number starts at index 15.
    for (const std::string& call : fakes::Calls())
        if (call.rfind("SetCameraShake ", 0) == 0) shakes.push_back(std::stof(call.substr(15)));
    ASSERT_EQ(shakes.size(), 50u);
    for (float s : shakes) {
        EXPECT_GE(s, -3.0f);
        EXPECT_LE(s, -0.5f);
        // Twice the shake must be a whole number, so the shakes come in halves: -2.5 gives -5 and
        // passes, -2.3 gives -4.6 and fails.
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
        // The trail moves towards -y, so the old y minus the new one gives a positive step.
        const float y = trail->Position[1];
        Tick(trail);
        const float step = y - trail->Position[1];
        EXPECT_GE(step, 80.0f) << tick;
        EXPECT_LE(step, 109.0f) << tick;
        EXPECT_EQ(Count(414, 1), tick);
    }
    float scales[3];
    int n = 0;
    // Hands are told from the trail by their skin of 1; the test on n keeps the writes inside the
    // array of three.
    for (OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == 414 && o.Skin == 1 && n < 3) scales[n++] = o.Scale;
    ASSERT_EQ(n, 3);
    // All three hands have the same 1.2, so the enlargement does not build up from hand to hand (a
    // second step would give 1.44).
    for (float s : scales) EXPECT_FLOAT_EQ(s, 1.2f);
}

TEST_F(ZedivezBossTest, WhirlwindLashesLightningAroundWhereTheHeroStoodWhenItCame) {
    const float heroAt[3] = {hero->Position[0], hero->Position[1], hero->Position[2]};
    // The wind starts 5000 away on both axes, so bolts within 1000 of the hero cannot have been
    // placed around the wind.
    const float far[3] = {heroAt[0] + 5000.0f, heroAt[1] + 5000.0f, heroAt[2]};
    OBJECT* wind = Make(406, 0, nullptr, 0.0f, -1, far);
    ASSERT_NE(wind, nullptr);
    EXPECT_FLOAT_EQ(wind->Scale, 3.5f);
    EXPECT_FLOAT_EQ(wind->Angle[0], 90.0f);
    Tick(wind, 10);
    int bolts = 0;
    for (const RibbonTrail& r : g_RibbonPool) {
        if (!r.Live || r.Type != 32134) continue;
        ++bolts;
        EXPECT_LE(std::fabs(r.Position[0] - heroAt[0]), 1000.0f);
        EXPECT_LE(std::fabs(r.Position[1] - heroAt[1]), 1000.0f);
        EXPECT_FLOAT_EQ(r.Position[2], heroAt[2]);
        EXPECT_EQ(r.SubType, 20);
        EXPECT_EQ(r.Target, wind);
    }
    // Five chances of one in two a tick.
    EXPECT_GT(bolts, 5);
    EXPECT_LE(bolts, 50);
    EXPECT_FLOAT_EQ(wind->Angle[1], 300.0f);
}

TEST_F(ZedivezBossTest, StormCloudsCircleInOppositePairsTwoHundredOut) {
    const float light[3] = {1.0f, 1.0f, 1.0f};
    SpawnEffect(404, origin, zero, light, 1, nullptr, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* storm = First(404, 1);
    ASSERT_NE(storm, nullptr);
    // For this storm the gravity field holds the turn per tick, a value drawn between 30 and 39;
    // after one tick the heading equals it.
    const float spin = EffectGravity(storm);
    EXPECT_GE(spin, 30.0f);
    EXPECT_LE(spin, 39.0f);
    // Only the clouds made by the one tick below may be counted.
    ClearParticles();
    Tick(storm);
    std::vector<const Particle*> clouds;
    for (const Particle& p : g_ParticlePool)
        if (p.Live && p.Type == 32260) clouds.push_back(&p);
    ASSERT_EQ(clouds.size(), 2u);
    for (const Particle* p : clouds) {
        EXPECT_NEAR(std::hypot(p->Position[0] - origin[0], p->Position[1] - origin[1]), 200.0f, 0.05f);
        EXPECT_EQ(p->SubType, 1);
    }
    // The radius alone would also pass for two clouds in one place. Here the offsets must mirror
    // each other: one cloud at +200 needs the other at -200.
    EXPECT_NEAR(clouds[0]->Position[0] - origin[0], origin[0] - clouds[1]->Position[0], 0.05f) << "half a turn apart";
    EXPECT_NEAR(clouds[0]->Position[1] - origin[1], origin[1] - clouds[1]->Position[1], 0.05f);
    EXPECT_FLOAT_EQ(storm->Angle[2], spin);
}

TEST_F(ZedivezBossTest, SummoningGlowBrightensForHalfItsLifeThenFades) {
    const float light[3] = {0.5f, 0.5f, 0.5f};
    SpawnEffect(405, origin, zero, light, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* glow = First(405, 0);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(EffectLifeTime(glow), 60);
    EXPECT_FLOAT_EQ(glow->Scale, 0.7f);
    float brightest = 0.0f;
    int brightestAt = 0;
    for (int tick = 1; glow->Live && tick <= 60; ++tick) {
        Tick(glow);
        // Strictly greater keeps the first tick that reached the highest value; the fading ticks
        // after it change nothing.
        if (glow->Light[0] > brightest) brightest = glow->Light[0], brightestAt = tick;
    }
    // Life 60 down to 30 brightens: 31 ticks at 1.03.
    EXPECT_EQ(brightestAt, 31);
    // 1.03 to the power of 31 is about 2.5, so the light rises from 0.5 to about 1.25, well past
    // 1.
    EXPECT_NEAR(brightest, 0.5f * std::pow(1.03f, 31.0f), 1e-3f);
}

TEST_F(ZedivezBossTest, StandingStormTurnsAndDropsAStoneEveryTick) {
    OBJECT* storm = Make(404, 2);
    ASSERT_NE(storm, nullptr);
    EXPECT_EQ(EffectLifeTime(storm), 100);
    EXPECT_FLOAT_EQ(storm->Angle[0], 90.0f);
    EXPECT_FLOAT_EQ(storm->Scale, 1.0f);
    Tick(storm, 4);
    EXPECT_FLOAT_EQ(storm->Angle[1], 160.0f);
    // A stone may be of either type, so the two counts are added: four ticks, four stones.
    EXPECT_EQ(Count(235, 2) + Count(236, 2), 4);
    OBJECT* gust = Make(404, 0);
    ASSERT_NE(gust, nullptr);
    EXPECT_EQ(EffectLifeTime(gust), 35);
    EXPECT_GE(gust->Scale, 0.5f);
    // The small margin allows for rounding at the upper end of the range.
    EXPECT_LE(gust->Scale, 0.59f + 1e-5f);
    Tick(gust, 2);
    EXPECT_FLOAT_EQ(gust->Angle[1], 80.0f);
    // The standing storm is not ticked again, so the count stays at four unless the gust drops
    // something.
    EXPECT_EQ(Count(235, 2) + Count(236, 2), 4) << "only the standing storm drops stones";
}

TEST_F(ZedivezBossTest, StonePiecesFlyOutSlowingAndBounceLowerEachTime) {
    for (int type : {411, 412}) {
        SCOPED_TRACE(type);
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* piece = Make(type, 0);
        ASSERT_NE(piece, nullptr);
        EXPECT_GE(EffectLifeTime(piece), 32);
        EXPECT_LE(EffectLifeTime(piece), 47);
        EXPECT_GE(piece->Scale, 1.0f);
        EXPECT_LE(piece->Scale, 4.0f);
        // This points at the piece's own velocity, so it shows new values after each tick; the
        // speed before the tick is therefore saved in its own variable.
        const float* v = EffectVelocity(piece);
        const float out = std::hypot(v[0], v[1]);
        EXPECT_GE(out, 6.4f - 1e-3f);
        EXPECT_LE(out, 31.9f + 1e-3f);
        EXPECT_FLOAT_EQ(v[2], 0.0f) << "thrown level";
        const float rise = EffectGravity(piece);
        EXPECT_GE(rise, 8.0f);
        EXPECT_LE(rise, 23.0f);
        Tick(piece);
        EXPECT_NEAR(std::hypot(v[0], v[1]), out * 0.9f, 1e-3f);
        // The gravity field is the upward speed here and loses 3 each tick, while the level speed
        // keeps nine tenths.
        EXPECT_FLOAT_EQ(EffectGravity(piece), rise - 3.0f);
        // Driven into the ground: it comes back up at half the speed it had and loses four ticks more.
        piece->Position[2] = 0.0f;
        // The tick first takes 3, giving -13, and the bounce turns that into +6.5.
        EffectGravity(piece) = -10.0f;
        const int life = EffectLifeTime(piece);
        Tick(piece);
        EXPECT_FLOAT_EQ(EffectGravity(piece), 6.5f);
        // One tick of ordinary ageing and four for the bounce.
        EXPECT_EQ(EffectLifeTime(piece), life - 5);
    }
}

}  // namespace
}  // namespace fx
