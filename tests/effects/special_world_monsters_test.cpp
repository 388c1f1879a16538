// Tests of the special worlds' monster effects: the lightning call's timing, the boss rock's shake and
// darkening, the homing spirit's growing sub-steps, the arrow's wait and the ring's wall-clock pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "effect_family_fixture.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

class SpecialWorldMonsterTest : public EffectFamilyTest {
protected:
    // The ring test installs a manual clock, which has to be removed here so that later tests do
    // not run on stopped time.
    void TearDown() override {
        platform::ResetClockHooks();
        EffectFamilyTest::TearDown();
    }
    // Live ribbons of the type are counted over the whole pool, whichever effect made them.
    static int CountRibbons(int type) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
        return n;
    }
};

TEST_F(SpecialWorldMonsterTest, LightningCallStrikesOnItsThirteenthTickAndRaisesTheRockOnItsLast) {
    OBJECT* call = Make(370, 0, other);
    ASSERT_NE(call, nullptr);
    std::vector<int> ribbonsAt;
    int ticks = 0;
    while (call->Live && ticks < 30) {
        Tick(call);
        ++ticks;
        // Only the first tick that shows a ribbon is noted. The list stays empty if none appears,
        // so the comparison with 13 fails without a special case.
        if (CountRibbons(32131) > 0 && ribbonsAt.empty()) ribbonsAt.push_back(ticks);
    }
    EXPECT_EQ(ribbonsAt, std::vector<int>{13});
    EXPECT_EQ(CountRibbons(32131), 16);
    EXPECT_EQ(ticks, 19);
    ASSERT_EQ(Count(368), 1);
    ASSERT_EQ(Count(369), 1);
    // The call has already ended by now; the rock still holds its address as owner, and only the
    // pointer is compared.
    EXPECT_EQ(First(368)->Owner, call);
    EXPECT_FLOAT_EQ(First(368)->Angle[2], First(369)->Angle[2]);
    EXPECT_EQ(EffectLifeTime(First(368)), 120);
}

TEST_F(SpecialWorldMonsterTest, BossRockShakesEveryTickAndDarkensMostAtMidLife) {
    // The light grid is global and is overwritten below, so a copy is kept and put back at the end
    // of the test.
    std::vector<float> saved(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    OBJECT* rock = Make(368, 0);
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->Scale, 0.8f);
    // Half of the 120 ticks a rock gets when the lightning call raises it, which is where the
    // darkening peaks.
    EffectLifeTime(rock) = 60;
    // Starting from 1.0 everywhere, the value read afterwards shows the darkening directly: 0.5
    // left of the red, 0.6 of the blue.
    std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 1.0f);
    Tick(rock);
    // The rock stands on a tile corner: that cell takes the full light.
    const float* centre = g_TerrainFrameLight[static_cast<int>(origin[1] / 100) * 256 + static_cast<int>(origin[0] / 100)];
    EXPECT_NEAR(centre[0], 0.5f, 1e-5f);
    EXPECT_NEAR(centre[2], 0.6f, 1e-5f);
    Tick(rock, 4);
    // One tick above and four here, with one shake for each.
    EXPECT_EQ(fakes::Count("SetCameraShake"), 5);
    std::copy(saved.begin(), saved.end(), &g_TerrainFrameLight[0][0]);
}

TEST_F(SpecialWorldMonsterTest, HomingSpiritTakesMoreSubStepsAsItFlies) {
    other->Live = 1;
    const float offset[3] = {0.0f, 300.0f, 0.0f};
    SpawnEffect(381, origin, zero, offset, 0, other, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* spirit = First(381, 0);
    ASSERT_NE(spirit, nullptr);
    EXPECT_FLOAT_EQ(EffectStartPosition(spirit)[1], 300.0f);
    EXPECT_FLOAT_EQ(spirit->Light[0], 1.0f);
    std::vector<int> steps;
    for (int tick = 1; tick <= 20; ++tick) {
        // The effects of type 311 added during a tick stand for the sub-steps the spirit took in
        // it.
        const int before = Count(311);
        Tick(spirit);
        steps.push_back(Count(311) - before);
    }
    // Tick 1: none; ticks 2 to 10: one; ticks 12 to 20: two (tick 11 sits on the boundary).
    EXPECT_EQ(steps[0], 0);
    // Tick n is stored at steps[n - 1]. Entry 10, for tick 11, is deliberately not checked.
    for (int tick = 2; tick <= 10; ++tick) EXPECT_EQ(steps[tick - 1], 1) << tick;
    for (int tick = 12; tick <= 20; ++tick) EXPECT_EQ(steps[tick - 1], 2) << tick;
}

TEST_F(SpecialWorldMonsterTest, FlyingArrowWaitsTenTicksUnseenBeforeItFlies) {
    OBJECT* arrow = Make(401, 0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->Alpha, 0.0f);
    // During the wait the arrow neither moves nor leaves a ribbon, and its alpha has only reached
    // 0.01. The eleventh tick brings the first ribbon and a move of at least 70 down the y axis.
    Tick(arrow, 10);
    EXPECT_FLOAT_EQ(arrow->Position[1], origin[1]);
    EXPECT_EQ(CountRibbons(32132), 0);
    EXPECT_NEAR(arrow->Alpha, 0.01f, 1e-5f);
    Tick(arrow);
    EXPECT_EQ(CountRibbons(32132), 1);
    EXPECT_LE(arrow->Position[1], origin[1] - 70.0f);
}

TEST_F(SpecialWorldMonsterTest, RingPulsesOnceASecondOfWallClockTime) {
    // The clock moves only when the test advances it, so the twenty ticks below all happen at the
    // same instant.
    platform::UseManualClock(5000);
    OBJECT* ring = Make(403, 0);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Position[2], 0.0f);
    ring->Scale = 0.5f;
    // Shrinking for the first second, however many ticks it takes.
    for (int i = 0; i < 20; ++i) Tick(ring);
    EXPECT_NEAR(ring->Scale, 0.5f - 20 * 0.015f, 1e-4f);
    // Just over 1000 milliseconds switches the ring from shrinking by 0.015 a tick to growing by
    // 0.02. The scale goes from 0.5 to 0.2 in the first twenty ticks, then to 0.22, and to 0.28
    // after three more.
    platform::ManualClockAdvance(1001);
    Tick(ring);
    EXPECT_NEAR(ring->Scale, 0.5f - 20 * 0.015f + 0.02f, 1e-4f);
    Tick(ring, 3);
    EXPECT_NEAR(ring->Scale, 0.5f - 20 * 0.015f + 0.08f, 1e-4f);
}

}  // namespace
}  // namespace fx
