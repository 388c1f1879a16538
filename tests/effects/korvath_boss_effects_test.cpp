// Tests of the Korvath boss and water effects: when the boss pieces start to fall and their one splash,
// the skull's two kinds, the dragon-head driver's first and late heads and the vanishing figure's release.
#include <gtest/gtest.h>

#include <vector>

#include "effect_family_fixture.h"
#include "fakes/fake_calls.h"

namespace fx {
namespace {

using KorvathBossTest = EffectFamilyTest;

// The life at which the piece first moves down depends on its delay: raising the delay from 1 to 6
// starts the fall 25 life units later (464 against 439), five for each unit of delay.
TEST_F(KorvathBossTest, PieceStartsFallingAfterItsDelay) {
    struct Case {
        int delay, firstFallingLife;
    };
    for (const Case& c : {Case{1, 464}, Case{6, 439}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        const float high[3] = {origin[0], origin[1], 1000.0f};
        SpawnEffect(339, high, zero, white, 3, other, -130, c.delay, 0, 0, 0.0f, -1);
        OBJECT* piece = First(339, 3);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(EffectLifeTime(piece), 500);
        EXPECT_EQ(EffectTargetKey(piece), -1);
        // The start height comes from the -130 argument, not from the spawn height of 1000: its
        // sign is turned and 80 taken off, giving 50. The target key itself reads -1.
        EXPECT_FLOAT_EQ(EffectStartPosition(piece)[2], 130.0f - 80.0f);
        // Zero means "not falling yet" and also ends up as the result if the piece dies first, so
        // the check after the loop fails in that case too.
        int fellAt = 0;
        while (piece->Live && !fellAt) {
            // The life is read before the tick, so the expected values are those the piece had on
            // entering the tick that made it fall.
            const int life = EffectLifeTime(piece);
            Tick(piece);
            if (EffectVelocity(piece)[2] < 0.0f) fellAt = life;
        }
        EXPECT_EQ(fellAt, c.firstFallingLife) << c.delay;
    }
}

// The piece starts at 600, above the water at 350. Comparing the particle count before and after
// each tick shows which tick made a splash, so a second burst would raise the counter even if it
// were of another size.
TEST_F(KorvathBossTest, FallingPieceSplashesOnlyOnItsFirstTickAtTheWater) {
    const float high[3] = {origin[0], origin[1], 600.0f};
    SpawnEffect(338, high, zero, white, 2, other, -130, 1, 0, 0, 0.0f, -1);
    OBJECT* piece = First(338, 2);
    ASSERT_NE(piece, nullptr);
    int splashes = 0;
    while (piece->Live) {
        const int before = CountParticles(32290);
        Tick(piece);
        const int made = CountParticles(32290) - before;
        if (made) {
            ++splashes;
            EXPECT_EQ(made, 100);
            EXPECT_LE(piece->Position[2], 350.0f + 1e-3f);
        }
    }
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(fakes::Count("AddWaterRipple"), 1);
}

// Subtype 0 is gone after its first tick. Subtype 1 has a life of 49, but without an owner five
// ticks neither turn it nor make particles.
TEST_F(KorvathBossTest, SkullFlashLivesOneTickAndAnOwnerlessSkullDoesNothing) {
    OBJECT* flash = Make(334, 0);
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->Scale, 2.3f);
    Tick(flash);
    EXPECT_FALSE(flash->Live);
    OBJECT* skull = Make(334, 1);
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(EffectLifeTime(skull), 49);
    const float heading = skull->Angle[2];
    Tick(skull, 5);
    EXPECT_EQ(CountParticles(32071), 0);
    EXPECT_FLOAT_EQ(skull->Angle[2], heading);
}

// Only the driver is ticked, so each difference in the count is what it sent in that tick: 20 in
// the first, then one in each of ticks 8 to 11, 24 in all over its 30 ticks.
TEST_F(KorvathBossTest, DragonHeadDriverSendsTwentyHeadsThenOneOnItsEighthToEleventhTicks) {
    OBJECT* driver = Make(347, 1);
    ASSERT_NE(driver, nullptr);
    std::vector<int> made;
    while (driver->Live) {
        const int before = Count(344);
        Tick(driver);
        made.push_back(Count(344) - before);
    }
    ASSERT_EQ(made.size(), 30u);
    EXPECT_EQ(made[0], 20);
    for (int tick = 2; tick <= 30; ++tick) EXPECT_EQ(made[tick - 1], tick >= 8 && tick <= 11 ? 1 : 0) << tick;
}

// Making the driver also makes the figure, which is why it can be found before any tick.
TEST_F(KorvathBossTest, VanishingFigureIsHeldUntilItsDriverLetsGo) {
    OBJECT* driver = Make(347, 2);
    ASSERT_NE(driver, nullptr);
    OBJECT* figure = First(346, 0);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Owner, driver);
    int held = 0;
    // The bound of 50 ends the loop if the figure is never released.
    while (figure->Owner && held < 50) {
        // A frame other than zero is set each round, so finding zero afterwards proves that the
        // held figure was put back to its first frame.
        figure->AnimationFrame = 3.0f;
        Tick(driver);
        Tick(figure);
        if (figure->Owner) {
            EXPECT_FLOAT_EQ(figure->AnimationFrame, 0.0f);
            ++held;
        }
    }
    EXPECT_EQ(held, 31);
    const float x = figure->Position[0];
    Tick(figure);
    EXPECT_NE(figure->Position[0], x);  // chasing the hero's side
}

}  // namespace
}  // namespace fx
