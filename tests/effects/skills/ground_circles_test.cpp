// Tests of the ground circles and rings: their copies and flares, growth, fading and how they end.
#include <gtest/gtest.h>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using GroundCircleTest = EffectFamilyTest;

// Spawns ground circles and rings by type and sub type, ticks them and compares life, scale, light
// and the pieces they leave in the pools. Where behaviour hangs on the life time, it is read
// before the tick, because that is the value the tick finds before counting it down. The table
// tests remove each effect before the next row, so that a row starts without the circle of the row
// before.
TEST_F(GroundCircleTest, FlashingCircleLeavesACopyEachTickAndFlaresOnlyOnItsLastTicksButFive) {
    OBJECT* o = Make(32140, 0);
    ASSERT_NE(o, nullptr);
    // This must stop the test on failure: the life indexes flaresAt, whose 16 entries hold lives 0
    // to 15, and a longer life would write past its end.
    ASSERT_EQ(EffectLifeTime(o), 15);
    int flaresAt[16] = {};
    int ticks = 0;
    while (o->Live && o->Skin == 0 && ticks < 20) {
        const int life = EffectLifeTime(o);
        const int before = CountParticles(32131, 0);
        Tick(o);
        flaresAt[life] = CountParticles(32131, 0) - before;
        ++ticks;
    }
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(Count(32140, 1), 15);
    // Life 15 belongs to the first tick, so lives 9 down to 6 are the seventh to the tenth tick,
    // with one flare on each.
    for (int life = 1; life <= 15; ++life) EXPECT_EQ(flaresAt[life], life >= 6 && life <= 9 ? 1 : 0) << life;
}

TEST_F(GroundCircleTest, GrowingCircleEndsPastAScaleOfEightBeforeItsLifeTime) {
    OBJECT* o = Make(32140, 13, nullptr, 1.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(EffectLifeTime(o), 30);
    // After 21 ticks the scale is still under 8 and the next tick passes it, so the size ends the
    // circle while 9 of its 30 ticks are left.
    Tick(o, 21);
    EXPECT_TRUE(o->Live);
    EXPECT_LT(o->Scale, 8.0f);
    Tick(o);
    EXPECT_FALSE(o->Live);
    EXPECT_EQ(EffectLifeTime(o), 30 - 21);  // the frame's countdown was skipped on the last tick
}

TEST_F(GroundCircleTest, SetUpsTakeTheirLifeAndScale) {
    struct Case {
        int type, subType;
        // Sub type 12 of 32140 takes a tenth of this, 30 giving 3.0, while 32146 takes it as it
        // is, 2 giving 2.
        float scaleArgument;
        int life;
        float scale;
    } cases[] = {
        {32140, 8, 0.0f, 30, 1.0f},  {32140, 9, 0.0f, 40, 2.4f},   {32140, 10, 0.0f, 44, 12.0f},
        {32140, 11, 0.0f, 24, 0.8f}, {32140, 12, 30.0f, 20, 3.0f}, {32140, 12, 0.0f, 20, 0.0f},
        {32140, 5, 0.0f, 20, 0.5f},  {32141, 9, 0.0f, 10, 0.1f},   {32142, 13, 0.0f, 40, 0.0f},
        {32143, 0, 0.0f, 50, 0.6f},  {32146, 0, 2.0f, 60, 2.0f},
    };
    for (const Case& c : cases) {
        OBJECT* o = Make(c.type, c.subType, other, c.scaleArgument);
        ASSERT_NE(o, nullptr) << c.type << " " << c.subType;
        EXPECT_EQ(EffectLifeTime(o), c.life) << c.type << " " << c.subType;
        EXPECT_FLOAT_EQ(o->Scale, c.scale) << c.type << " " << c.subType;
        RemoveEffect(o);
    }
}

// Only the wide circles draw a scale and the turned one its heading: any other draw would shift
// every draw after it.
TEST_F(GroundCircleTest, ViewCirclesDrawOnlyWhatTheirSubTypeTakes) {
    struct Case {
        int type, subType, draws;
        float scale, heading;
    } cases[] = {
        {32141, 4, 1, 3.2f, 0.0f}, {32142, 6, 1, 3.2f, 0.0f},  {32141, 10, 1, 3.2f, 0.0f},
        {32142, 7, 1, 2.0f, 30.0f}, {32141, 9, 0, 0.1f, 0.0f}, {32142, 0, 0, 2.0f, 0.0f},
        {32141, 13, 0, 2.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The three values differ, so the next one drawn tells how many the set-up took: 30 for
        // none, 7 for one, 8 for two. For 32142 with sub type 7 the drawn 30 is the heading
        // itself.
        SetRandomScript({30, 7, 8});
        OBJECT* o = Make(c.type, c.subType, other, 2.0f);
        ASSERT_NE(o, nullptr) << c.type << " " << c.subType;
        EXPECT_NEAR(o->Scale, c.scale, 1e-5f) << c.type << " " << c.subType;
        EXPECT_FLOAT_EQ(o->Angle[2], c.heading) << c.type << " " << c.subType;
        EXPECT_EQ(Random(), c.draws ? 7 : 30) << c.type << " " << c.subType;  // the next draw is still the script's
        RemoveEffect(o);
    }
}

TEST_F(GroundCircleTest, GuildRingFollowsItsOwnerPulsesAndEndsWhenTheOwnerGoes) {
    other->Live = 1;
    other->Position[0] = 700.0f;
    OBJECT* o = Make(32143, 0, other);
    ASSERT_NE(o, nullptr);
    Tick(o);
    EXPECT_FLOAT_EQ(o->Position[0], 700.0f);
    EXPECT_NEAR(o->Alpha, 0.98f, 1e-5f);
    EXPECT_NEAR(EffectExtraFloat(o), 0.77f, 1e-5f);
    // The set-up life is 50, so being live after 201 ticks shows that it is renewed. Alpha lost
    // 0.02 on the first tick; falling on at that rate it would be far below zero by now.
    Tick(o, 200);  // never runs out while the owner lives
    EXPECT_TRUE(o->Live);
    EXPECT_GE(o->Alpha, 0.0f);
    other->Live = 0;
    Tick(o);
    EXPECT_FALSE(o->Live);
}

TEST_F(GroundCircleTest, GlitterFadesItsOwnerAndEndsWithoutOne) {
    OBJECT* o = Make(32141, 6, other);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(EffectLifeTime(o), 60);
    // Set after the spawn, so that 0.75 measures what a single tick takes from the owner's own
    // alpha.
    other->Alpha = 1.0f;
    Tick(o);
    EXPECT_FLOAT_EQ(other->Alpha, 0.75f);
    OBJECT* lone = Make(32141, 6, nullptr);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
}

TEST_F(GroundCircleTest, ShrinkingLightOfTheSmallCircleAndTheCloud) {
    OBJECT* circle = Make(32141, 9);
    OBJECT* cloud = Make(32146, 0, nullptr, 1.0f);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(cloud, nullptr);
    // Two ticks tell division from subtraction: 1 / 1.1 twice gives 0.826, whereas taking the
    // first tick's loss of 0.091 twice would give 0.818.
    Tick(circle, 2);
    Tick(cloud, 2);
    EXPECT_NEAR(circle->Scale, 0.7f, 1e-5f);
    EXPECT_NEAR(circle->Light[0], 1.0f / 1.21f, 1e-5f);
    EXPECT_NEAR(cloud->Scale, 1.06f, 1e-5f);
    EXPECT_NEAR(cloud->Light[1], 1.0f / (1.05f * 1.05f), 1e-5f);
}

}  // namespace
}  // namespace fx
