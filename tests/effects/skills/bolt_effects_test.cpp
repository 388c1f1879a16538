// Tests of the crossbow bolts, the flare arrow, the piercing whirl and the tusk bolt.
#include <gtest/gtest.h>

#include "fakes/fake_calls.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using BoltEffectTest = EffectFamilyTest;

// The whirl and the hit flag go together: a bolt has both or neither. Types 294 and 324 are tried
// with and without a sub-type, and 321 with 99, which 324 does not accept. All start 130 above the
// origin and fly 70 a tick.
TEST_F(BoltEffectTest, BoltsCarryAWhirlOnlyWhenShotWithASubType) {
    struct Case {
        int type, subType;
        bool whirl;
    } cases[] = {{294, 2, true}, {294, 0, false}, {321, 99, true}, {324, 2, true}, {324, 0, false}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        SpawnEffect(c.type, origin, zero, white, c.subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
        OBJECT* bolt = First(c.type);
        ASSERT_NE(bolt, nullptr) << c.type;
        EXPECT_EQ(EffectLifeTime(bolt), 30);
        EXPECT_FLOAT_EQ(bolt->Position[2], origin[2] + 130.0f);
        EXPECT_EQ(EffectHitFlag(bolt), c.whirl ? 1 : 0) << c.type << "/" << c.subType;
        const OBJECT* whirl = First(312);
        EXPECT_EQ(whirl != nullptr, c.whirl) << c.type << "/" << c.subType;
        if (whirl) { EXPECT_EQ(whirl->Owner, bolt); }
        const float y = bolt->Position[1];
        Tick(bolt);
        EXPECT_NEAR(bolt->Position[1], y - 70.0f, 0.01f) << c.type;
    }
}

// The missing lift of 130 shows that the set-up was skipped, and the missing particles show that
// the one tick drew nothing.
TEST_F(BoltEffectTest, BurstBoltOfAnOtherSubTypeGetsNoSetUpAndDoesNothing) {
    OBJECT* bolt = Make(324, 99);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(EffectLifeTime(bolt), 1);  // only the creator's one tick
    EXPECT_FLOAT_EQ(bolt->Position[2], origin[2]);
    EXPECT_EQ(Count(312), 0);
    Tick(bolt);
    EXPECT_FALSE(bolt->Live);
    EXPECT_EQ(CountParticles(32101), 0);
}

TEST_F(BoltEffectTest, WhirlEndsTheTickAfterItsCarrierIsGone) {
    OBJECT* bolt = Make(294, 2);
    OBJECT* whirl = First(312);
    ASSERT_NE(whirl, nullptr);
    // Only the whirl is ticked, so its position must come from the carrier and not from a flight
    // of its own.
    Tick(whirl);
    EXPECT_TRUE(whirl->Live);
    EXPECT_FLOAT_EQ(whirl->Position[1], bolt->Position[1]);
    // Ends the carrier by hand; the whirl notices through its owner on its own next tick.
    bolt->Live = 0;
    Tick(whirl);
    EXPECT_FALSE(whirl->Live);
}

// Life starts at 30 and a tick acts on the value it finds: the first sees 30, the next sixteen see
// 29 to 14, and the eighteenth sees 13.
TEST_F(BoltEffectTest, FlareArrowArmsItsHitOnItsFirstTickAndMakesTheWhirlAtThirteen) {
    OBJECT* arrow = Make(295, 2);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(EffectHitFlag(arrow), 0);
    Tick(arrow);
    EXPECT_EQ(EffectHitFlag(arrow), 1);
    EXPECT_EQ(Count(312), 0);
    Tick(arrow, 16);  // life 29 .. 14
    EXPECT_EQ(Count(312), 0);
    Tick(arrow);  // life 13
    EXPECT_EQ(Count(312), 1);
}

TEST_F(BoltEffectTest, TuskBoltBurnsOnceAndShakesTheCameraEveryTickDown) {
    OBJECT* tusk = Make(285, 5);  // keeps its angle, no velocity
    ASSERT_NE(tusk, nullptr);
    // Placed by hand at 40, under the limit of 80, so no fall has to be simulated; without
    // velocity the bolt stays there for all three ticks.
    tusk->Position[2] = 40.0f;  // already below ground + 80
    tusk->Alpha = 1.0f;
    Tick(tusk, 3);
    // Three ticks under the limit give one burn but three shakes, so the burn is guarded against
    // repeating and the shake is not.
    EXPECT_EQ(Count(32240), 1);
    EXPECT_EQ(fakes::Count("SetCameraShake"), 3);
    EXPECT_EQ(tusk->HiddenMesh, 99);
    EXPECT_FLOAT_EQ(tusk->Scale, 1.0f);
}

}  // namespace
}  // namespace fx
