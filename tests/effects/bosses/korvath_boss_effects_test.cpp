// Tests of the Korvath boss and water effects: when the boss pieces start to fall and their one splash,
// the skull's two kinds, the dragon-head driver's first and late heads and the vanishing figure's release.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/ribbons/ribbon_pool.h"

#include "effects/effect_family_fixture.h"
#include "fakes/fake_calls.h"

namespace fx {
namespace {

using KorvathBossTest = EffectFamilyTest;

// The two cases tie the delay argument to the life at which the fall begins: a delay longer by 5
// starts it 25 lives later, at 439 instead of 464, so one unit of delay is worth 5 ticks.
TEST_F(KorvathBossTest, PieceStartsFallingAfterItsDelay) {
    struct Case {
        int delay, firstFallingLife;
    };
    for (const Case& c : {Case{1, 464}, Case{6, 439}}) {
        // Without a fresh pool for the second case, First could return the piece left over from
        // the case before.
        ClearEffectState();
        RegisterEffectFamilies();
        const float high[3] = {origin[0], origin[1], 1000.0f};
        SpawnEffect(339, high, zero, white, 3, other, -130, c.delay, 0, 0, 0.0f, -1);
        OBJECT* piece = First(339, 3);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(EffectLifeTime(piece), 500);
        EXPECT_EQ(EffectTargetKey(piece), -1);
        // For these pieces the start position holds the height to come to rest at, not the spawn
        // height of 1000: the depth argument -130 gives 130, less 80 leaves 50.
        EXPECT_FLOAT_EQ(EffectStartPosition(piece)[2], 130.0f - 80.0f);
        // Zero stands for not fallen yet, so a piece that dies without falling leaves 0 here and
        // fails the comparison below.
        int fellAt = 0;
        while (piece->Live && !fellAt) {
            // The life is read before the tick, because the tick counts it down; the value kept is
            // the one the falling tick started with.
            const int life = EffectLifeTime(piece);
            Tick(piece);
            if (EffectVelocity(piece)[2] < 0.0f) fellAt = life;
        }
        EXPECT_EQ(fellAt, c.firstFallingLife) << c.delay;
    }
}

TEST_F(KorvathBossTest, FallingPieceSplashesOnlyOnItsFirstTickAtTheWater) {
    const float high[3] = {origin[0], origin[1], 600.0f};
    SpawnEffect(338, high, zero, white, 2, other, -130, 1, 0, 0, 0.0f, -1);
    OBJECT* piece = First(338, 2);
    ASSERT_NE(piece, nullptr);
    int splashes = 0;
    while (piece->Live) {
        // Taking the difference around a single tick keeps the particles of an earlier splash from
        // being counted again.
        const int before = CountParticles(32290);
        Tick(piece);
        const int made = CountParticles(32290) - before;
        if (made) {
            ++splashes;
            EXPECT_EQ(made, 100);
            // The water surface lies at 350, and the piece must already be at or below it once the
            // splashing tick is over.
            EXPECT_LE(piece->Position[2], 350.0f + 1e-3f);
        }
    }
    EXPECT_EQ(splashes, 1);
    EXPECT_EQ(fakes::Count("AddWaterRipple"), 1);
}

TEST_F(KorvathBossTest, SkullFlashLivesOneTickAndAnOwnerlessSkullDoesNothing) {
    OBJECT* flash = Make(334, 0);
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->Scale, 2.3f);
    Tick(flash);
    EXPECT_FALSE(flash->Live);
    OBJECT* skull = Make(334, 1);
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(EffectLifeTime(skull), 49);
    // The heading is kept to show that five ticks without an owner neither turn the skull nor
    // light a fire; with a live owner a single tick already makes one.
    const float heading = skull->Angle[2];
    Tick(skull, 5);
    EXPECT_EQ(CountParticles(32071), 0);
    EXPECT_FLOAT_EQ(skull->Angle[2], heading);
}

TEST_F(KorvathBossTest, DragonHeadDriverSendsTwentyHeadsThenOneOnItsEighthToEleventhTicks) {
    OBJECT* driver = Make(347, 1);
    ASSERT_NE(driver, nullptr);
    std::vector<int> made;
    while (driver->Live) {
        const int before = Count(344);
        Tick(driver);
        made.push_back(Count(344) - before);
    }
    // The driver must live exactly 30 ticks; asserting it here also keeps the indexing below
    // inside the vector.
    ASSERT_EQ(made.size(), 30u);
    EXPECT_EQ(made[0], 20);
    // Ticks count from 1 and the vector from 0, so tick 8 reads made[7]. Over its whole life the
    // driver sends 20 + 4 = 24 heads.
    for (int tick = 2; tick <= 30; ++tick) EXPECT_EQ(made[tick - 1], tick >= 8 && tick <= 11 ? 1 : 0) << tick;
}

TEST_F(KorvathBossTest, VanishingFigureIsHeldUntilItsDriverLetsGo) {
    OBJECT* driver = Make(347, 2);
    ASSERT_NE(driver, nullptr);
    OBJECT* figure = First(346, 0);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->Owner, driver);
    int held = 0;
    // The bound of 50 ends the loop if the driver never lets go; the count check then fails
    // instead of the test hanging.
    while (figure->Owner && held < 50) {
        // The frame is moved off zero before each round, otherwise a figure that merely never
        // animates would pass as held.
        figure->AnimationFrame = 3.0f;
        Tick(driver);
        Tick(figure);
        // The round in which the owner goes away is not counted, so 31 held rounds mean a release
        // in the 32nd.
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

TEST_F(KorvathBossTest, WaterSpoutRisesAboveItsBaseAndShootsForwardFasterEachTick) {
    OBJECT* spout = Make(333, 0);
    ASSERT_NE(spout, nullptr);
    // Its height over the base falls 20 a tick to 60 and stays; its forward step grows 10 a tick.
    const float heights[] = {120, 100, 80, 60, 60, 60};
    float y = spout->Position[1];
    for (int tick = 0; tick < 6; ++tick) {
        SCOPED_TRACE(tick);
        const float before = y;
        Tick(spout);
        EXPECT_FLOAT_EQ(spout->Position[2], origin[2] + heights[tick]);
        // The speed runs from -50 on the first tick to -100 on the sixth, and the position check
        // below requires the same tick to move by the new speed already.
        EXPECT_FLOAT_EQ(EffectVelocity(spout)[1], -50.0f - 10.0f * static_cast<float>(tick));
        y = spout->Position[1];
        EXPECT_FLOAT_EQ(before - y, 50.0f + 10.0f * static_cast<float>(tick)) << "straight ahead along -y";
        EXPECT_FLOAT_EQ(spout->Position[0], origin[0]);
    }
    EXPECT_NEAR(spout->Scale, 0.4f + 6 * 0.02f, 1e-5f);
    // 24 particles over six ticks make an average of four a tick.
    EXPECT_EQ(CountParticles(32290, 1), 24);
}

TEST_F(KorvathBossTest, PhoenixFanSpreadsEightDegreesApartWithTheirTrailsTurnedInRadians) {
    const float turned[3] = {0.0f, 0.0f, 30.0f};
    OBJECT* driver = Make(347, 0, nullptr, 0.0f, -1, origin, turned);
    ASSERT_NE(driver, nullptr);
    Tick(driver);
    std::vector<float> headings;
    for (const OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == 345) headings.push_back(o.Angle[2]);
    ASSERT_EQ(headings.size(), 10u);
    std::vector<float> trails;
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32220) trails.push_back(r.Angle[2]);
    ASSERT_EQ(trails.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        // Headings are not wrapped at 360: with the driver at 30 they run from 350 to 422, which
        // is 40 degrees to one side of it and 32 to the other.
        const float heading = 30.0f + 320.0f + 8.0f * static_cast<float>(i);
        EXPECT_FLOAT_EQ(headings[i], heading) << i;
        // Matching by index relies on both pools listing the fan in the order it was made. The
        // trail keeps the unwrapped angle too: 350 degrees must read about 6.109, not a small
        // negative value.
        EXPECT_NEAR(trails[i], heading * 3.1415927f / 180.0f, 1e-4f) << i;
    }
    Tick(driver);
    EXPECT_EQ(Count(345), 10) << "only on its first tick";
}

TEST_F(KorvathBossTest, DragonHeadTrailStartsOnTheGroundAFewHundredAway) {
    // The trail's distance may lie anywhere from 200 to 799, so one head would prove little;
    // twenty fresh ones test the range.
    for (int i = 0; i < 20; ++i) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* head = Make(344, 0);
        ASSERT_NE(head, nullptr);
        EXPECT_FLOAT_EQ(head->Position[2], origin[2] + 100.0f);
        EXPECT_FLOAT_EQ(head->Angle[0], -30.0f);
        const RibbonTrail* trail = nullptr;
        for (const RibbonTrail& r : g_RibbonPool)
            if (r.Live && r.Type == 32284) trail = &r;
        ASSERT_NE(trail, nullptr);
        EXPECT_EQ(trail->SubType, 18);
        EXPECT_EQ(trail->Target, head);
        EXPECT_FLOAT_EQ(trail->Position[2], 0.0f);
        // The distance is measured on the ground plane alone, since the head hangs 100 above the
        // origin while its trail starts at height 0.
        const float d = std::hypot(trail->Position[0] - origin[0], trail->Position[1] - origin[1]);
        EXPECT_GE(d, 200.0f - 1e-2f);
        EXPECT_LE(d, 799.0f + 1e-2f);
    }
}

TEST_F(KorvathBossTest, ReleasedFigureChasesThePointBesideTheHeroRainingFireAndShakingTheView) {
    const float* h = hero->Position;
    // Starting on the diagonal leaves 1300 to go on both axes, so the x and y steps must be equal
    // in size: 0.2, 0.4, then 0.6.
    const float away[3] = {h[0] - 1000.0f, h[1] + 1000.0f, h[2]};
    OBJECT* figure = Make(346, 0, nullptr, 0.0f, -1, away);
    ASSERT_NE(figure, nullptr);
    // Made without an owner, the figure chases from its first tick. Its frame is put back to 0
    // before every tick, so the animation's progress plays no part in the steps.
    figure->AnimationFrame = 0.0f;
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        const float x = figure->Position[0], y = figure->Position[1];
        Tick(figure);
        figure->AnimationFrame = 0.0f;
        // The step grows with the count of the chase: towards (hero x + 300, hero y - 300).
        EXPECT_NEAR(figure->Position[0] - x, 0.2f * static_cast<float>(c), 1e-3f);
        EXPECT_NEAR(figure->Position[1] - y, -0.2f * static_cast<float>(c), 1e-3f);
        ASSERT_EQ(fakes::Count("SetCameraShake"), c);
        std::string last;
        // The loop runs on past the first match, so the string ends up with the arguments of the
        // latest call; 15 is the length of the name and its space.
        for (const std::string& call : fakes::Calls())
            if (call.rfind("SetCameraShake ", 0) == 0) last = call.substr(15);
        const float shake = std::stof(last);
        EXPECT_GE(shake, -0.8f - 1e-4f);
        EXPECT_LE(shake, -0.1f + 1e-4f);
    }
    EXPECT_EQ(Count(229), 3) << "a fire a tick";
}

TEST_F(KorvathBossTest, SkullHomesAboveItsMonsterWithTwoLasersAndBurnsWhereItFlies) {
    other->Live = 1;
    for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    const float away[3] = {origin[0] + 600.0f, origin[1], origin[2] + 200.0f};
    OBJECT* skull = Make(334, 1, other, 0.0f, -1, away);
    ASSERT_NE(skull, nullptr);
    EXPECT_EQ(EffectLifeTime(skull), 49);
    std::vector<int> lasers;
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32223 && r.Target == skull) lasers.push_back(r.SubType);
    EXPECT_EQ(lasers, (std::vector<int>{10, 11}));
    // The monster moves after the skull was made, so the checks below pass only if the tick reads
    // the owner's position anew.
    other->Position[1] += 300.0f;  // the point follows the monster
    // The fire is compared with the place the skull had before the tick, as the tick itself moves
    // it.
    const float at[3] = {skull->Position[0], skull->Position[1], skull->Position[2]};
    ClearParticles();
    Tick(skull);
    EXPECT_FLOAT_EQ(EffectStartPosition(skull)[0], other->Position[0]);
    EXPECT_FLOAT_EQ(EffectStartPosition(skull)[1], other->Position[1]);
    EXPECT_FLOAT_EQ(EffectStartPosition(skull)[2], other->Position[2] + 200.0f);
    int fires = 0;
    for (const Particle& p : g_ParticlePool) {
        if (!p.Live || p.Type != 32071) continue;
        ++fires;
        EXPECT_EQ(p.SubType, 5);
        EXPECT_NEAR(std::hypot(p.Position[0] - at[0], p.Position[1] - at[1]), 0.0f, 60.0f);
    }
    EXPECT_EQ(fires, 1);
}

TEST_F(KorvathBossTest, SinkingPieceWaitsUntilItsLifeFallsBelow140ThenSinksFasterToItsRestingDepth) {
    const float high[3] = {origin[0], origin[1], 300.0f};
    SpawnEffect(341, high, zero, white, 4, other, -10, 1, 0, 0, 0.0f, -1);
    OBJECT* piece = First(341, 4);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(EffectLifeTime(piece), 170);
    EXPECT_FLOAT_EQ(EffectStartPosition(piece)[2], 10.0f) << "the ground less the depth argument";
    piece->Alpha = 1.0f;
    // Lives 170 to 140 inclusive are 31 ticks, so the next tick, at life 139, is the first to
    // sink.
    Tick(piece, 31);  // the lives 170 down to 140
    EXPECT_FLOAT_EQ(piece->Position[2], 300.0f);
    EXPECT_FLOAT_EQ(piece->Alpha, 1.0f);
    Tick(piece);
    EXPECT_FLOAT_EQ(EffectVelocity(piece)[2], -3.5f);
    Tick(piece);
    EXPECT_FLOAT_EQ(EffectVelocity(piece)[2], -7.0f);
    while (piece->Live && piece->Position[2] > 10.0f) Tick(piece);
    Tick(piece);
    // The loop above also ends when the piece dies, so this makes sure it stopped by reaching its
    // depth.
    ASSERT_TRUE(piece->Live);
    EXPECT_FLOAT_EQ(EffectVelocity(piece)[2], 0.0f) << "it rests once at its depth";
    // The resting height is read back rather than taken as 10, because the last step may carry the
    // piece past that depth.
    const float rest = piece->Position[2];
    Tick(piece, 3);
    EXPECT_FLOAT_EQ(piece->Position[2], rest);
}

TEST_F(KorvathBossTest, FadingAndStillPiecesFadeByAHundredthATick) {
    struct Case {
        int subType, life, stillTicks;
    };
    // Sub-type 5 is held at its first frame for the lives 170 down to 150, then fades.
    for (const Case& c : {Case{1, 100, 0}, Case{5, 170, 21}}) {
        SCOPED_TRACE(c.subType);
        ClearEffectState();
        RegisterEffectFamilies();
        SpawnEffect(337, origin, zero, white, c.subType, other, -130, 1, 0, 0, 0.0f, -1);
        OBJECT* piece = First(337, c.subType);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(EffectLifeTime(piece), c.life);
        EXPECT_FLOAT_EQ(piece->Scale, 2.0f);
        // A known full alpha makes the fade measurable: ten ticks of 0.01 must leave 0.9.
        piece->Alpha = 1.0f;
        for (int tick = 0; tick < c.stillTicks; ++tick) {
            // Setting frame 4 before the tick shows that the still piece is actively put back to
            // its first frame.
            piece->AnimationFrame = 4.0f;
            Tick(piece);
            ASSERT_FLOAT_EQ(piece->AnimationFrame, 0.0f) << tick;
        }
        EXPECT_FLOAT_EQ(piece->Alpha, 1.0f);
        Tick(piece, 10);
        EXPECT_NEAR(piece->Alpha, 0.9f, 1e-4f);
    }
}

}  // namespace
}  // namespace fx
