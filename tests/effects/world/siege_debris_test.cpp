// Tests of the broken-model pieces, the siege aurora and gate plane, and the crystal rain.
#include <gtest/gtest.h>

#include <cmath>

#include "core/scene_state.h"
#include "effects/effect_family_fixture.h"
#include "fakes/world_modules/world_calls.h"

namespace fx {
namespace {

using SiegeDebrisTest = EffectFamilyTest;

// Checks one tick in the air and one tick with a bounce. The fall is taken off before the speed is
// reversed and damped: type 352 arrives at -10, falls by 3 more and leaves at 13 * 0.2 = 2.6,
// while type 357 leaves at 14 * 0.5 = 7.
TEST_F(SiegeDebrisTest, WallStonesFallTwiceAsFastAndBounceWithAFifthGatePartsWithHalf) {
    struct Case {
        int type;
        float fall;     // taken from the vertical speed per tick in the air
        float damping;  // of the speed on the bounce
    } cases[] = {{352, 3.0f, 0.2f}, {354, 6.0f, 0.2f}, {357, 4.0f, 0.5f}, {367, 3.0f, 0.2f}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(c.type, 1);
        ASSERT_NE(o, nullptr);
        o->Position[2] = 1000.0f;
        // For these pieces EffectGravity holds the current vertical speed, positive upwards, and
        // not a constant pull.
        const float vs = EffectGravity(o);
        UpdateEffect(o, 0);
        EXPECT_NEAR(EffectGravity(o), vs - c.fall, 1e-4f) << c.type;
        // One unit above the ground with a speed of -10, the piece is sure to hit within the next
        // tick.
        o->Position[2] = 1.0f;
        EffectGravity(o) = -10.0f;
        const int life = EffectLifeTime(o);
        UpdateEffect(o, 0);
        EXPECT_NEAR(EffectGravity(o), (10.0f + c.fall) * c.damping, 1e-4f) << c.type;
        // A bounce tick costs 6 of life in all. The comparison is made only for a piece that
        // outlives it.
        if (o->Live) { EXPECT_EQ(EffectLifeTime(o), life - 6) << c.type; }
    }
}

// A piece draws its launch speed, scale and vertical speed (one draw, two for 362 and the first gate
// part), then its life and heading.
TEST_F(SiegeDebrisTest, PiecesDrawSpeedScaleAndVerticalSpeedOnceEachInThatOrder) {
    struct Case {
        int type, subType;
        float speed, scale, vertical;
        int life;
    } cases[] = {
        {352, 0, 13.8f, 1.1f, 5.0f, 36}, {353, 2, 4.2f, 1.2f, 5.0f, 36}, {354, 0, 13.8f, 0.8f, 9.0f, 36},
        {355, 1, 13.8f, 0.8f, 9.0f, 36}, {367, 0, 4.2f, 2.75f, 5.0f, 36}, {357, 2, 7.4f, 0.48f, 5.0f, 36},
        {362, 0, 4.2f, 0.4f, 9.0f, 42},  {356, 0, 7.4f, 0.8f, 9.0f, 42},
    };
    for (const Case& c : cases) {
        for (OBJECT& e : g_EffectPool) e.Reset();
        // The leading numbers differ, so draws taken in the wrong order change the results. With
        // one draw for the vertical speed the life comes from the fourth number, 4, and is 36.
        // Types 362 and 356 use two, so their life comes from the fifth, 90, and is 42.
        SetRandomScript({10, 1, 3, 4, 90, 0, 0, 0, 0});
        OBJECT* o = Make(c.type, c.subType);
        ASSERT_NE(o, nullptr) << c.type << "/" << c.subType;
        const float* v = EffectVelocity(o);
        // The length of the velocity does not depend on the heading, which is drawn last.
        EXPECT_NEAR(std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]), c.speed, 1e-4f) << c.type << "/" << c.subType;
        EXPECT_NEAR(o->Scale, c.scale, 1e-5f) << c.type << "/" << c.subType;
        EXPECT_FLOAT_EQ(EffectGravity(o), c.vertical) << c.type << "/" << c.subType;
        EXPECT_EQ(EffectLifeTime(o), c.life) << c.type << "/" << c.subType;
    }
}

// The aurora switches its HiddenMesh between -2 outside a siege and -1 during one, and stays alive
// through both. Only the loss of its owner ends it.
TEST_F(SiegeDebrisTest, AuroraHidesOutsideASiegeAndGoesWithItsOwner) {
    OBJECT* monster = &g_Characters[14].Object;
    monster->Live = 1;
    OBJECT* aurora = Make(359, 0, monster, 0.0f, 120);
    ASSERT_NE(aurora, nullptr);
    EXPECT_FLOAT_EQ(aurora->Scale, 1.2f);
    fakes::g_bCastleSiegeInProgress = false;
    UpdateEffect(aurora, 0);
    EXPECT_EQ(aurora->HiddenMesh, -2);
    fakes::g_bCastleSiegeInProgress = true;
    UpdateEffect(aurora, 0);
    EXPECT_EQ(aurora->HiddenMesh, -1);
    EXPECT_TRUE(aurora->Live);
    // The siege is switched off again here, so the aurora must notice its dead owner even while
    // hidden.
    fakes::g_bCastleSiegeInProgress = false;
    monster->Live = 0;
    UpdateEffect(aurora, 0);
    EXPECT_FALSE(aurora->Live);
}

// The height is worked out from the world time and the starting point and does not build up from
// tick to tick. With the time held still, 150 updates leave the plane exactly 400 above its start.
TEST_F(SiegeDebrisTest, GatePlaneRisesAndFallsAroundItsStartAndNeverExpires) {
    OBJECT* gate = &g_Characters[15].Object;
    gate->Live = 1;
    OBJECT* plane = Make(360, 0, gate);
    ASSERT_NE(plane, nullptr);
    const float saved = g_fWorldTime;
    // 1570.8 is about 1000 times half of pi, where a sine of the time in thousandths is at its
    // peak of 1.
    g_fWorldTime = 1570.8f;  // a quarter period: the top
    for (int i = 0; i < 150; ++i) UpdateEffect(plane, 0);
    EXPECT_TRUE(plane->Live);
    EXPECT_NEAR(plane->Position[2], origin[2] + 400.0f, 0.1f);
    g_fWorldTime = saved;
    gate->Live = 0;
}

// Only the crystal is updated, so craters stay in the pool and a second one would show in the
// count. The count is read afresh after each update and not summed.
TEST_F(SiegeDebrisTest, CrystalMakesExactlyOneCraterWhereItLands) {
    OBJECT* crystal = Make(361, 0);
    ASSERT_NE(crystal, nullptr);
    EXPECT_FLOAT_EQ(crystal->Position[2], origin[2] + 600.0f);
    int craters = 0;
    for (int i = 0; i < 39 && crystal->Live; ++i) {
        UpdateEffect(crystal, 0);
        craters = Count(32240, 1);
    }
    EXPECT_EQ(craters, 1);
    EXPECT_FLOAT_EQ(crystal->Position[2], 50.0f);
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(SiegeDebrisTest, FallingRockLandsAndStaysWithItsVelocityAndAngleCleared) {
    // The tilt is not zero, so the zero angles checked at the end prove that landing cleared them.
    const float tilted[3] = {10.0f, 20.0f, 30.0f};
    OBJECT* rock = Make(353, 3, nullptr, 0.0f, -1, origin, tilted);
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(EffectSpeed(rock), 1.8f);
    EXPECT_LE(EffectVelocity(rock)[2], -20.0f);
    int ticks = 0;
    while (rock->HiddenMesh != 0 && ticks < 30) UpdateEffect(rock, 0), ++ticks;
    // HiddenMesh becoming 0 marks the landing. If the loop merely ran into its limit of 30 ticks,
    // the test stops here.
    ASSERT_EQ(rock->HiddenMesh, 0);
    // The place is taken at the landing, and two more updates must not move the rock, which shows
    // that its sideways speed is gone.
    const float x = rock->Position[0], y = rock->Position[1];
    UpdateEffect(rock, 0);
    UpdateEffect(rock, 0);
    EXPECT_FLOAT_EQ(rock->Position[0], x);
    EXPECT_FLOAT_EQ(rock->Position[1], y);
    EXPECT_FLOAT_EQ(rock->Position[2], 0.0f);
    EXPECT_FLOAT_EQ(rock->Angle[0], 0.0f);
    EXPECT_FLOAT_EQ(rock->Angle[2], 0.0f);
}

}  // namespace
}  // namespace fx
