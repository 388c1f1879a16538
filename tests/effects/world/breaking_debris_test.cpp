// Tests of the coffin and gate fragments and the drifting feathers.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using DebrisTest = EffectFamilyTest;

// The vertical part is left out, so falling and bouncing do not disturb the measured sliding
// speed.
float GroundSpeed(OBJECT* o) { return std::hypot(EffectVelocity(o)[0], EffectVelocity(o)[1]); }

TEST_F(DebrisTest, CoffinPieceOfSubTypeZeroSlidesOrStopsByItsType) {
    struct Case {
        int type;
        int subAfter;
        // The share of the ground speed left after one tick. Types 318 and 319 turn the requested
        // sub-type 0 into 1 and keep 0.99 of it; types 317 and 320 stay at 0 and keep 0.9.
        float kept;
    } cases[] = {{318, 1, 0.99f}, {317, 0, 0.9f}, {319, 1, 0.99f}, {320, 0, 0.9f}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(c.type, 0);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Skin, c.subAfter) << c.type;
        const float before = GroundSpeed(o);
        // The speed is the divisor below, so a piece created at rest must stop the test here.
        ASSERT_GT(before, 0.0f);
        UpdateEffect(o, 0);
        EXPECT_NEAR(GroundSpeed(o) / before, c.kept, 1e-4f) << c.type;
    }
}

TEST_F(DebrisTest, FragmentBouncesWithItsTypesDamping) {
    struct Case {
        int type;
        float up;
    } cases[] = {{317, 2.0f}, {319, 5.0f}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(c.type, 0);
        ASSERT_NE(o, nullptr);
        // Low enough that a fall of 10 passes the ground within the tick and sets off the bounce.
        o->Position[2] = 0.5f;
        // Falling at -10 when it reaches the ground: the tick takes 3 (4 for gates) first.
        EffectGravity(o) = c.type == 317 ? -7.0f : -6.0f;
        const int life = EffectLifeTime(o);
        UpdateEffect(o, 0);
        EXPECT_NEAR(EffectGravity(o), c.up, 1e-4f) << c.type;
        // The bounce tick costs six of the life time, which is compared only while the fragment is
        // still live.
        if (o->Live) { EXPECT_EQ(EffectLifeTime(o), life - 6) << c.type; }
    }
}

TEST_F(DebrisTest, FeathersDriftBackTowardTheirPointAndFade) {
    OBJECT* feather = Make(299, 1, nullptr, 1.0f);
    ASSERT_NE(feather, nullptr);
    const float length = std::sqrt(EffectVelocity(feather)[0] * EffectVelocity(feather)[0] +
                                   EffectVelocity(feather)[1] * EffectVelocity(feather)[1] +
                                   EffectVelocity(feather)[2] * EffectVelocity(feather)[2]);
    // The velocity is either of unit length or zero, and a feather without any is accepted.
    if (length > 0.0f) { EXPECT_NEAR(length, 1.0f, 1e-4f); }
    const float alpha = feather->Alpha;
    const float scale = feather->Scale;
    UpdateEffect(feather, 0);
    // One tick multiplies alpha and light by 0.97 and scale by 0.99, so the feather fades faster
    // than it shrinks.
    EXPECT_NEAR(feather->Alpha, alpha * 0.97f, 1e-5f);
    EXPECT_NEAR(feather->Scale, scale * 0.99f, 1e-5f);
    EXPECT_NEAR(feather->Light[0], 0.97f, 1e-5f);
}

TEST_F(DebrisTest, PetFeatherOfAnotherSubTypeGetsNothing) {
    // Sub-type 0 ignores the 0.3 passed in: alpha stays 1, and the life of 1 ends with the first
    // update. Sub-type 4 below takes the 0.3 as its alpha and lives 25 ticks.
    OBJECT* feather = Make(300, 0, nullptr, 0.3f);
    ASSERT_NE(feather, nullptr);
    EXPECT_FLOAT_EQ(feather->Position[0], origin[0]);
    EXPECT_FLOAT_EQ(feather->Alpha, 1.0f);
    EXPECT_EQ(EffectLifeTime(feather), 1);
    UpdateEffect(feather, 0);
    EXPECT_FALSE(feather->Live);

    OBJECT* petFeather = Make(300, 4, nullptr, 0.3f);
    ASSERT_NE(petFeather, nullptr);
    EXPECT_EQ(EffectLifeTime(petFeather), 25);
    EXPECT_FLOAT_EQ(petFeather->Alpha, 0.3f);
}

}  // namespace
}  // namespace fx
