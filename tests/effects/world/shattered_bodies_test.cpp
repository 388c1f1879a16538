// Tests of the shattered monster bodies: pieces thrown at their sizes that bounce lower each time and
// lose speed by their kind, the cursed temple's fragments on their fixed floor, and the fading assassins.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using ShatteredBodyTest = EffectFamilyTest;

// Creates pieces of eight types and checks the ranges their random launch values must stay in.
// Type 510 has its own row: it is thrown harder, lives 50 to 79 ticks instead of 30 to 59, and
// starts at full light.
TEST_F(ShatteredBodyTest, PiecesAreThrownAtTheirKindsSizeAndSpeed) {
    struct Case {
        int type;
        float scale, lowSpeed, highSpeed, z;
        int lowLife, highLife;
    };
    for (const Case& c : {Case{426, 0.17f, 4.8f, 11.1f, 15.0f, 30, 59}, Case{431, 0.17f, 4.8f, 11.1f, 15.0f, 30, 59},
                          Case{452, 1.1f, 4.8f, 11.1f, 15.0f, 30, 59}, Case{470, 1.3f, 4.8f, 11.1f, 15.0f, 30, 59},
                          Case{478, 1.3f, 4.8f, 11.1f, 15.0f, 30, 59}, Case{569, 1.3f, 4.8f, 11.1f, 15.0f, 30, 59}, Case{484, 1.1f, 4.8f, 11.1f, 15.0f, 30, 59},
                          Case{510, 1.0f, 5.0f, 17.6f, 25.0f, 50, 79}}) {
        // Speed, life and light vary from piece to piece, so twenty runs per type give a value
        // outside its range a better chance to show.
        for (int run = 0; run < 20; ++run) {
            ClearEffectState();
            RegisterEffectFamilies();
            OBJECT* piece = Make(c.type, 7);
            ASSERT_NE(piece, nullptr) << c.type;
            EXPECT_FLOAT_EQ(piece->Scale, c.scale) << c.type;
            EXPECT_GE(EffectLifeTime(piece), c.lowLife);
            EXPECT_LE(EffectLifeTime(piece), c.highLife);
            EXPECT_LE(piece->Skin, 1);
            const float* t = EffectSecondAngle(piece);
            // Only the horizontal part of the throw varies in direction, so its length is compared
            // with a range while the vertical part must match exactly.
            const float h = std::hypot(t[0], t[1]);
            EXPECT_GE(h, c.lowSpeed - 1e-3f) << c.type;
            EXPECT_LE(h, c.highSpeed + 1e-3f) << c.type;
            EXPECT_FLOAT_EQ(t[2], c.z);
            if (c.type == 510) {
                EXPECT_FLOAT_EQ(piece->Light[0], 1.0f);
            } else {
                EXPECT_GE(piece->Light[0], 0.5f - 1e-5f);
                EXPECT_LE(piece->Light[0], 1.0f + 1e-5f);
            }
        }
    }
}

// Puts a piece one unit above its floor and runs the single tick in which it lands. With 40 ticks
// left and a fall of -6.5 it leaves at 14. With 12 ticks left and no earlier fall it stays down at
// 0. The damping differs by type: a horizontal speed of 4 becomes 3.2 at 0.8 and 2 at 0.5.
TEST_F(ShatteredBodyTest, APieceOnTheFloorBouncesLowerAndLosesSpeedByItsKind) {
    struct Case {
        int type, life;
        float fallBefore, leaves, damping;
    };
    for (const Case& c : {Case{426, 40, -6.5f, 14.0f, 0.8f}, Case{452, 40, -6.5f, 14.0f, 0.5f},
                          Case{470, 12, 0.0f, 0.0f, 0.5f}, Case{573, 40, -6.5f, 14.0f, 0.5f}, Case{511, 40, -6.5f, 14.0f, 0.8f},
                          Case{429, 12, 0.0f, 0.0f, 0.8f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Just above the floor, 20 over the flat ground.
        const float at[3] = {origin[0], origin[1], 21.0f};
        OBJECT* piece = Make(c.type, 0, nullptr, 0.0f, -1, at);
        ASSERT_NE(piece, nullptr);
        // Creation picks a random life, and the bounce height depends on it, so it is fixed before
        // the tick.
        EffectLifeTime(piece) = c.life;
        float* t = EffectSecondAngle(piece);
        t[0] = 4.0f, t[1] = -2.0f, t[2] = c.fallBefore;
        piece->Alpha = 1.0f;
        Tick(piece);
        // The piece is held at 20 above the ground and not at the ground itself.
        EXPECT_FLOAT_EQ(piece->Position[2], 20.0f) << c.type;
        EXPECT_NEAR(t[2], c.leaves, 1e-4f) << c.type;
        EXPECT_FLOAT_EQ(t[0], 4.0f * c.damping) << c.type;
        EXPECT_FLOAT_EQ(t[1], -2.0f * c.damping) << c.type;
        EXPECT_FLOAT_EQ(piece->Alpha, 0.95f);
        // Type 511 must leave exactly one effect 32369 of sub-type 3 when it lands. For the other
        // types the check is that no sub-type 4 appears.
        EXPECT_EQ(Count(32369, c.type == 511 ? 3 : 4), c.type == 511 ? 1 : 0) << c.type;
    }
}

// A piece far above the floor turns by 6 degrees a tick on both the X and Y angles, forwards for
// skin 0 and backwards for skin 1. It does not fade while it has 40 ticks left.
TEST_F(ShatteredBodyTest, PiecesInTheAirTumbleByTheirDirection) {
    for (int sub : {0, 1}) {
        const float high[3] = {origin[0], origin[1], 500.0f};
        OBJECT* piece = Make(455, 0, nullptr, 0.0f, -1, high);
        ASSERT_NE(piece, nullptr);
        // Creation gives a skin of 0 or 1, so it is overwritten to test both directions.
        piece->Skin = sub;
        EffectLifeTime(piece) = 40;
        const float x = piece->Angle[0], y = piece->Angle[1];
        Tick(piece);
        const float turn = sub == 0 ? 6.0f : -6.0f;
        EXPECT_NEAR(piece->Angle[0] - x, turn, 1e-4f);
        EXPECT_NEAR(piece->Angle[1] - y, turn, 1e-4f);
        EXPECT_FLOAT_EQ(piece->Alpha, 1.0f);
    }
}

// The fragments land at a fixed height of 290, whatever the terrain below. The fall speeds up:
// from 310 the first tick takes 2.5 and the second 5.
TEST_F(ShatteredBodyTest, TempleFragmentsFallOntoTheirFixedFloorThenFade) {
    const float high[3] = {origin[0], origin[1], 310.0f};
    OBJECT* fragment = Make(421, 0, nullptr, 0.0f, -1, high);
    ASSERT_NE(fragment, nullptr);
    EXPECT_GE(EffectLifeTime(fragment), 180);
    EXPECT_LE(EffectLifeTime(fragment), 219);
    // With no sideways speed and no tilt, the height alone shows the fall.
    EffectVelocity(fragment)[0] = EffectVelocity(fragment)[1] = 0.0f;
    fragment->Angle[0] = fragment->Angle[1] = 0.0f;
    Tick(fragment);
    EXPECT_NEAR(fragment->Position[2], 307.5f, 1e-4f);
    Tick(fragment);
    EXPECT_NEAR(fragment->Position[2], 302.5f, 1e-4f);
    Tick(fragment, 3);
    // Alpha is kept from before the next two ticks, by which time the fragment lies on the floor
    // and must have lost some of it.
    const float alpha = fragment->Alpha;
    Tick(fragment);
    EXPECT_FLOAT_EQ(fragment->Position[2], 290.0f);
    Tick(fragment);
    EXPECT_LT(fragment->Alpha, alpha);
    // A fragment that starts below the floor is lifted to 290 in one tick and begins to fade at
    // once, by 0.01.
    const float low[3] = {origin[0], origin[1], 100.0f};
    OBJECT* below = Make(422, 0, nullptr, 0.0f, -1, low);
    ASSERT_NE(below, nullptr);
    below->Alpha = 1.0f;
    Tick(below);
    EXPECT_FLOAT_EQ(below->Position[2], 290.0f);
    EXPECT_FLOAT_EQ(below->Alpha, 0.99f);
}

// Near the end alpha is set from the life left, a tenth per tick, and not lowered step by step. So
// 15 ticks give 1.5, above full, and 5 give 0.5. With 25 ticks left alpha keeps the 1.0 it was
// given.
TEST_F(ShatteredBodyTest, AssassinsFadeOnlyInTheirLastTicks) {
    struct Case {
        int type, life;
        float alpha;
    };
    for (const Case& c : {Case{512, 25, 1.0f}, Case{513, 15, 1.5f}, Case{512, 5, 0.5f}}) {
        OBJECT* body = Make(c.type, 0);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->CurrentAction, 6);
        EXPECT_GE(EffectLifeTime(body), 40);
        EXPECT_LE(EffectLifeTime(body), 69);
        body->Alpha = 1.0f;
        EffectLifeTime(body) = c.life;
        Tick(body);
        EXPECT_FLOAT_EQ(body->Alpha, c.alpha) << c.life;
        EXPECT_EQ(EffectStateCounter(body), 1);
    }
}

}  // namespace
}  // namespace fx
