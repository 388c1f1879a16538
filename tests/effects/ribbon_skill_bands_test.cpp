// Tests of the skill bands and the flashing ribbons: growth per tick, start delays, rings, falls and sparks.
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_flashing.h"
#include "effects/ribbons/ribbon_nskill.h"

namespace fx {
namespace {

// Spawns bands and flashes at a known point, ticks the pool and checks the counters, tails and
// positions left in the slots. The references into g_RibbonPool show the state after the latest
// tick, so a value needed for comparison is copied first. Falls and bounces are run until a field
// of the ribbon changes, and the side effects are then counted through the fixture.
class SkillBandTest : public RibbonFamilyTest {};

// The step grows by two each tick: 0, 2, 4, 6, 8. The next one would take 20 to 30, but the tail
// is held at 29 and stays there.
TEST_F(SkillBandTest, AGrowingBandAddsTwoMoreSegmentsEachTickUntilFull) {
    SpawnRibbon(32230, here, here, zero, 0, nullptr, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.TexType, 32134);
    EXPECT_EQ(r.NumTails, 0);
    for (int expected : {0, 2, 6, 12, 20, 29, 29}) {
        Tick();
        EXPECT_EQ(r.NumTails, expected);
    }
}

// Sub-type 1 draws a delay of 2 to 4 ticks and lives that much longer, so the wait costs it no
// drawing time. Two ticks are the most that can pass with its tail surely still empty.
TEST_F(SkillBandTest, MirroredCurlsStartAtOnceAndTheOthersWait) {
    SpawnRibbon(32230, here, here, zero, 1, nullptr, 20.0f);
    SpawnRibbon(32230, here, here, zero, 3, nullptr, 20.0f);
    const RibbonTrail& delayed = g_RibbonPool[0];
    const RibbonTrail& prompt = g_RibbonPool[1];
    EXPECT_GE(delayed.SkillCounter, 2);
    EXPECT_LE(delayed.SkillCounter, 4);
    EXPECT_EQ(delayed.LifeTime, 20 + delayed.SkillCounter);
    EXPECT_EQ(prompt.SkillCounter, 0);
    Tick();
    Tick();
    EXPECT_EQ(prompt.NumTails, 2);
    EXPECT_EQ(delayed.NumTails, 0);
}

TEST_F(SkillBandTest, ARingWithoutItsTargetEndsInTheSameTick) {
    // The target is null on purpose; the last argument, 12, arrives in Counter.
    SpawnRibbon(32230, here, here, zero, 5, nullptr, 20.0f, -1, 12);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.TexType, 32211);
    EXPECT_EQ(r.Counter, 12);  // the bone
    EXPECT_EQ(r.SkillIndex, 0);
    EXPECT_EQ(r.NumTails, 0);
    Tick();
    EXPECT_EQ(r.Live, 0);
}

TEST_F(SkillBandTest, AFallingFlashStopsItsDepthBelowTheGroundAndStrikesOnce) {
    SpawnRibbon(32236, here, here, zero, 2, nullptr, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.TexType, 32230);
    int ticks = 0;
    while (r.TailEnabled && ticks < 40) Tick(), ++ticks;
    // Without the limit of 40 ticks, a flash that never landed would hang the test.
    ASSERT_LT(ticks, 40);
    EXPECT_FLOAT_EQ(r.Position[2], -300.0f);  // flat ground at 0, depth 300
    // Kept to show that two more ticks on the ground add no second effect.
    const int shocks = LiveEffects();
    EXPECT_EQ(shocks, 1);
    Tick();
    Tick();
    EXPECT_FLOAT_EQ(r.Position[2], -300.0f);
    EXPECT_EQ(LiveEffects(), shocks);  // the shock wave came once
}

TEST_F(SkillBandTest, ABouncingFlashRisesAgainAfterItsContact) {
    const float down[3] = {90.0f, 0.0f, 0.0f};
    SpawnRibbon(32236, here, here, down, 5, nullptr, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    while (r.TargetKey != 1 && r.Live) Tick();
    // The loop also stops when the ribbon dies, so this tells a contact from a death on the way.
    ASSERT_EQ(r.TargetKey, 1);
    // The tail stays enabled after the contact, whereas the falling sub-type 2 switches it off.
    EXPECT_EQ(r.TailEnabled, 1);
}

TEST_F(SkillBandTest, ThrownSparksLieSideBySideBeforeTheThrower) {
    SpawnRibbon(32236, here, here, zero, 7, nullptr, 20.0f);
    // The thrower has no life of its own: it makes its three sparks at creation and is gone after
    // the first tick.
    EXPECT_EQ(g_RibbonPool[0].LifeTime, 0);
    for (int j = 0; j < 3; ++j) {
        const RibbonTrail& s = g_RibbonPool[1 + j];
        ASSERT_EQ(s.Live, 1);
        EXPECT_EQ(s.SubType, 6);
        // The sparks stand at x offsets of -100, 0 and 100.
        EXPECT_NEAR(s.StartPosition[0], here[0] + 100.0f * static_cast<float>(j) - 100.0f, 1e-2f);
        EXPECT_NEAR(s.StartPosition[1], here[1] - 50.0f - 20.0f, 1e-2f);
        EXPECT_NEAR(s.StartPosition[2], here[2] + 130.0f, 1e-2f);
        EXPECT_EQ(s.NumTails, 0);
    }
    Tick();
    EXPECT_EQ(g_RibbonPool[0].Live, 0);
}

TEST_F(SkillBandTest, ASparkTouchingTheGroundWhileRisingKeepsItsSpeed) {
    // Starts 200 below the flat ground, so even a rising step of 30 leaves it under the surface
    // and the contact happens in the first tick.
    const float low[3] = {here[0], here[1], -200.0f};
    SpawnRibbon(32236, low, low, zero, 6, nullptr, 20.0f);
    RibbonTrail& r = g_RibbonPool[0];
    // Counted after the spawn, so that only lightning made by the tick is measured.
    const int lightning = LiveRibbons(32134);
    r.Direction[2] = 30.0f;
    Tick();
    // One tick takes 10 off the upward speed of 30, and the contact changes nothing more.
    EXPECT_FLOAT_EQ(r.Direction[2], 20.0f);  // rising still: no bounce
    // The spark is lifted to 5 above the ground.
    EXPECT_FLOAT_EQ(r.Position[2], 5.0f);
    EXPECT_EQ(LiveRibbons(32134), lightning + 1);
    EXPECT_GT(Particles(32264), 0);
}

}  // namespace
}  // namespace fx
