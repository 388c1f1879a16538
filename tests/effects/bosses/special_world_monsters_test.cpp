// Tests of the special worlds' monster effects: the lightning call's timing, the boss rock's shake and
// darkening, the homing spirit's growing sub-steps, the arrow's wait and the ring's wall-clock pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/scene_state.h"
#include "effects/effect_family_fixture.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Makes single effects, advances them tick by tick and compares their fields, and the ribbons,
// particles and recorded calls they leave, with worked numbers. A test usually creates its effect
// through Make or SpawnEffect, finds children with First or Count, and moves only the chosen
// object on with Tick. The effect, ribbon and particle pools, the terrain light and the clock are
// shared globals, so a test that overwrites the light puts it back and one that counts particles
// clears them first.
class SpecialWorldMonsterTest : public EffectFamilyTest {
protected:
    void TearDown() override {
        // The clock hooks are global, so a manual clock set by a test would otherwise go on
        // running in the tests after it.
        platform::ResetClockHooks();
        EffectFamilyTest::TearDown();
    }
    static int CountRibbons(int type) {
        int n = 0;
        // The flag and the type are both checked because a dead slot may still hold its old type;
        // the bool adds 1 or 0.
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
        return n;
    }
};

TEST_F(SpecialWorldMonsterTest, LightningCallStrikesOnItsThirteenthTickAndRaisesTheRockOnItsLast) {
    OBJECT* call = Make(370, 0, other);
    ASSERT_NE(call, nullptr);
    std::vector<int> ribbonsAt;
    int ticks = 0;
    // The limit of 30 turns a call that never dies into a failed tick count instead of an endless
    // loop.
    while (call->Live && ticks < 30) {
        Tick(call);
        ++ticks;
        // Only the first tick that shows ribbons is stored. If none ever appear the vector stays
        // empty and the comparison with {13} fails by itself.
        if (CountRibbons(32131) > 0 && ribbonsAt.empty()) ribbonsAt.push_back(ticks);
    }
    EXPECT_EQ(ribbonsAt, std::vector<int>{13});
    // Counted after the call's last tick, so a second strike on ticks 14 to 19 would show up as
    // more than sixteen.
    EXPECT_EQ(CountRibbons(32131), 16);
    EXPECT_EQ(ticks, 19);
    ASSERT_EQ(Count(368), 1);
    ASSERT_EQ(Count(369), 1);
    // The call is already dead here; only its pointer is compared.
    EXPECT_EQ(First(368)->Owner, call);
    EXPECT_FLOAT_EQ(First(368)->Angle[2], First(369)->Angle[2]);
    EXPECT_EQ(EffectLifeTime(First(368)), 120);
}

TEST_F(SpecialWorldMonsterTest, BossRockShakesEveryTickAndDarkensMostAtMidLife) {
    // The light grid holds three floats per cell and is shared, so it is copied before the test
    // fills it and copied back at the end.
    std::vector<float> saved(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    OBJECT* rock = Make(368, 0);
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->Scale, 0.8f);
    // Half of the 120 ticks the rock has when the lightning call raises it, so the next tick is
    // the darkest one.
    EffectLifeTime(rock) = 60;
    // With every cell at 1.0 the values after the tick show directly what was taken: 0.5 of the
    // first channel and 0.4 of the third.
    std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 1.0f);
    Tick(rock);
    // The rock stands on a tile corner: that cell takes the full light.
    const float* centre = g_TerrainFrameLight[static_cast<int>(origin[1] / 100) * 256 + static_cast<int>(origin[0] / 100)];
    EXPECT_NEAR(centre[0], 0.5f, 1e-5f);
    EXPECT_NEAR(centre[2], 0.6f, 1e-5f);
    Tick(rock, 4);
    // One tick above and four here make five shakes, one for each.
    EXPECT_EQ(fakes::Count("SetCameraShake"), 5);
    std::copy(saved.begin(), saved.end(), &g_TerrainFrameLight[0][0]);
}

TEST_F(SpecialWorldMonsterTest, HomingSpiritTakesMoreSubStepsAsItFlies) {
    other->Live = 1;
    const float offset[3] = {0.0f, 300.0f, 0.0f};
    // The offset travels in the argument that other effects use for their light: it comes back
    // from EffectStartPosition, while the spirit's own light is 1.
    SpawnEffect(381, origin, zero, offset, 0, other, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* spirit = First(381, 0);
    ASSERT_NE(spirit, nullptr);
    EXPECT_FLOAT_EQ(EffectStartPosition(spirit)[1], 300.0f);
    EXPECT_FLOAT_EQ(spirit->Light[0], 1.0f);
    std::vector<int> steps;
    for (int tick = 1; tick <= 20; ++tick) {
        // The count is taken on both sides of the tick, so the difference is what this tick alone
        // added.
        const int before = Count(311);
        Tick(spirit);
        steps.push_back(Count(311) - before);
    }
    // Tick 1: none; ticks 2 to 10: one; ticks 12 to 20: two (tick 11 sits on the boundary).
    EXPECT_EQ(steps[0], 0);
    for (int tick = 2; tick <= 10; ++tick) EXPECT_EQ(steps[tick - 1], 1) << tick;
    for (int tick = 12; tick <= 20; ++tick) EXPECT_EQ(steps[tick - 1], 2) << tick;
}

TEST_F(SpecialWorldMonsterTest, FlyingArrowWaitsTenTicksUnseenBeforeItFlies) {
    OBJECT* arrow = Make(401, 0);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->Alpha, 0.0f);
    Tick(arrow, 10);
    EXPECT_FLOAT_EQ(arrow->Position[1], origin[1]);
    EXPECT_EQ(CountRibbons(32132), 0);
    // Ten ticks of waiting bring the alpha only to 0.01; the ribbon and the movement both come
    // with the eleventh.
    EXPECT_NEAR(arrow->Alpha, 0.01f, 1e-5f);
    Tick(arrow);
    EXPECT_EQ(CountRibbons(32132), 1);
    EXPECT_LE(arrow->Position[1], origin[1] - 70.0f);
}

TEST_F(SpecialWorldMonsterTest, RingPulsesOnceASecondOfWallClockTime) {
    // The manual clock stands still until it is advanced, so the twenty ticks below all happen at
    // the same millisecond.
    platform::UseManualClock(5000);
    OBJECT* ring = Make(403, 0);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Position[2], 0.0f);
    // A scale set by hand leaves room to shrink: 20 ticks of 0.015 take 0.3 and leave 0.2.
    ring->Scale = 0.5f;
    // Shrinking for the first second, however many ticks it takes.
    for (int i = 0; i < 20; ++i) Tick(ring);
    EXPECT_NEAR(ring->Scale, 0.5f - 20 * 0.015f, 1e-4f);
    // One millisecond more than a second, so the turn is due whether or not the limit itself
    // counts.
    platform::ManualClockAdvance(1001);
    Tick(ring);
    EXPECT_NEAR(ring->Scale, 0.5f - 20 * 0.015f + 0.02f, 1e-4f);
    Tick(ring, 3);
    // Four growing ticks of 0.02 since the turn: 0.2 + 0.08 = 0.28. The clock has not moved again,
    // so the direction holds.
    EXPECT_NEAR(ring->Scale, 0.5f - 20 * 0.015f + 0.08f, 1e-4f);
}

TEST_F(SpecialWorldMonsterTest, LightningFallsInItsBoxAroundTheCallAndTheRockRisesWhereItStood) {
    OBJECT* call = Make(370, 0, other);
    ASSERT_NE(call, nullptr);
    // Copied by value, because the rock and the light are compared with this place after the call
    // has ended.
    const float at[3] = {call->Position[0], call->Position[1], call->Position[2]};
    // Thirteen ticks reach the strike; the six further down complete the nineteen of the call's
    // life.
    Tick(call, 13);
    std::vector<const RibbonTrail*> bolts;
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32131) bolts.push_back(&r);
    ASSERT_EQ(bolts.size(), 16u);
    for (size_t i = 0; i < bolts.size(); ++i) {
        SCOPED_TRACE(i);
        const RibbonTrail& r = *bolts[i];
        // Offsets of r(600) - 200 and r(600) - 400: a box leaning back along y.
        EXPECT_GE(r.Position[0] - at[0], -200.0f);
        // A draw of r(600) ends at 599, so x reaches 599 - 200 = 399 and y 599 - 400 = 199.
        EXPECT_LE(r.Position[0] - at[0], 399.0f);
        EXPECT_GE(r.Position[1] - at[1], -400.0f);
        EXPECT_LE(r.Position[1] - at[1], 199.0f);
        EXPECT_FLOAT_EQ(r.Position[2], at[2] + 100.0f);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.TargetPosition[k], r.Position[k]) << k;
        EXPECT_FLOAT_EQ(r.Angle[0], -10.0f);
        // The pool is read from its start, so this also checks that the bolts lie in the order of
        // their headings: 0, 10, 20 and so on to 150.
        EXPECT_FLOAT_EQ(r.Angle[2], 10.0f * static_cast<float>(i));
        EXPECT_EQ(r.SubType, 24);
        EXPECT_FLOAT_EQ(r.Width, 90.0f);
    }
    Tick(call, 6);
    const OBJECT* rock = First(368);
    const OBJECT* light = First(369);
    ASSERT_NE(rock, nullptr);
    ASSERT_NE(light, nullptr);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(rock->Position[k], at[k]) << k;
        EXPECT_FLOAT_EQ(light->Position[k], at[k]) << k;
    }
    EXPECT_FLOAT_EQ(rock->Angle[2], light->Angle[2]) << "one heading for both";
    EXPECT_FLOAT_EQ(rock->Scale, 0.8f);
}

TEST_F(SpecialWorldMonsterTest, BladeWaveSmokesFiveHundredAheadSevenDegreesOffItsHeading) {
    OBJECT* wave = Make(379, 2, other);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(EffectLifeTime(wave), 30);
    // The scale climbs by 0.2 to 0.8, falls back to 0.4 and climbs again; six ticks cover the
    // first fall.
    const float grows[] = {0.2f, 0.4f, 0.6f, 0.8f, 0.4f, 0.6f};
    for (int tick = 0; tick < 6; ++tick) {
        SCOPED_TRACE(tick);
        // Without this the smoke of earlier ticks would be counted and measured against the wrong
        // place.
        ClearParticles();
        // Read before the tick, since the smoke is measured from where the wave stood when the
        // tick began.
        const float at[3] = {wave->Position[0], wave->Position[1], wave->Position[2]};
        Tick(wave);
        EXPECT_NEAR(wave->Scale, grows[tick], 1e-5f);
        int n = 0;
        for (const Particle& p : g_ParticlePool) {
            if (!p.Live || p.Type != 32101) continue;
            ++n;
            EXPECT_EQ(p.SubType, 25);
            EXPECT_NEAR(std::hypot(p.Position[0] - at[0], p.Position[1] - at[1]), 500.0f, 0.05f);
            // 500 * sin(7 degrees) is about 60.9. The absolute value accepts smoke on either side
            // of the heading.
            EXPECT_NEAR(std::fabs(p.Position[0] - at[0]), 500.0f * std::sin(7.0f * 3.1415927f / 180.0f), 0.05f);
            EXPECT_LT(p.Position[1], at[1]) << "ahead is -y";
            EXPECT_FLOAT_EQ(p.Position[2], at[2]);
        }
        EXPECT_EQ(n, 6);
    }
}

TEST_F(SpecialWorldMonsterTest, SproutingTreeGrowsToItsFullSizeThenFades) {
    OBJECT* tree = Make(372, 0);
    ASSERT_NE(tree, nullptr);
    EXPECT_FLOAT_EQ(tree->Position[2], origin[2] + 20.0f);
    EXPECT_FLOAT_EQ(tree->Scale, 0.05f);
    tree->Alpha = 1.0f;
    Tick(tree, 9);
    // 0.05 + 9 * 0.1 = 0.95. The tenth tick would give 1.05 but stops at 1.0, and the same tick
    // takes the first 0.07 of alpha.
    EXPECT_NEAR(tree->Scale, 0.95f, 1e-4f);
    EXPECT_FLOAT_EQ(tree->Alpha, 1.0f);
    Tick(tree);
    EXPECT_FLOAT_EQ(tree->Scale, 1.0f);
    EXPECT_NEAR(tree->Alpha, 0.93f, 1e-5f);
    Tick(tree);
    EXPECT_FLOAT_EQ(tree->Scale, 1.0f);
    EXPECT_NEAR(tree->Alpha, 0.86f, 1e-5f);
}

TEST_F(SpecialWorldMonsterTest, HomingSpiritKeepsItsTargetOffsetAndItsGlowTakesTheSpiritsLife) {
    // Each axis has its own value, so a swapped or repeated component fails.
    const float offset[3] = {50.0f, 60.0f, 70.0f}, tilted[3] = {30.0f, 10.0f, 120.0f};
    SpawnEffect(381, origin, tilted, offset, 0, other, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* spirit = First(381, 0);
    ASSERT_NE(spirit, nullptr);
    for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(EffectStartPosition(spirit)[k], offset[k]) << k;
        EXPECT_FLOAT_EQ(EffectSecondAngle(spirit)[k], tilted[k]) << k;
        EXPECT_FLOAT_EQ(spirit->Light[k], 1.0f) << k;
    }
    // The tilt of 30 about x is kept only in the second angle; the object's own angle keeps just
    // the heading of 120.
    EXPECT_FLOAT_EQ(spirit->Angle[0], 0.0f);
    EXPECT_FLOAT_EQ(spirit->Angle[2], 120.0f);
    EXPECT_EQ(spirit->HiddenMesh, 1);
    EffectLifeTime(spirit) = 12;
    ClearParticles();
    const float at[3] = {origin[0] + 5.0f, origin[1], origin[2]};
    SpawnEffect(381, at, zero, white, 1, spirit, -1, 0, 0, 0, 0.0f, -1);
    OBJECT* glow = First(381, 1);
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(EffectLifeTime(glow), 12);
    // With 12 ticks left this is 8 / 5 = 1.6, so the starting alpha may lie above 1.
    EXPECT_FLOAT_EQ(glow->Alpha, (20.0f - 12.0f) / 5.0f);
    EXPECT_FLOAT_EQ(glow->Scale, 0.2f);
    EXPECT_FLOAT_EQ(glow->Light[2], 1.0f);
    EXPECT_EQ(CountParticles(32073, 0), 1);
}

// The clock is pinned at 1000, which gives the rings' spin a fixed angle however many ticks are
// run.
class SpinningRingTest : public PinnedClockTest<SpecialWorldMonsterTest> {
protected:
    SpinningRingTest() : PinnedClockTest(1000.0f) {}
};

TEST_F(SpinningRingTest, PairedRingsLieOnTheGroundAndSpinByTheClockAtTheirOwnRates) {
    const float light[3] = {0.4f, 0.8f, 1.0f};
    for (int subType : {1, 2}) {
        SCOPED_TRACE(subType);
        SpawnEffect(403, origin, zero, light, subType, nullptr, -1, 0, 0, 0, 0.0f, -1);
        OBJECT* ring = First(403, subType);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(EffectLifeTime(ring), 50);
        EXPECT_FLOAT_EQ(ring->Scale, 3.5f);
        EXPECT_FLOAT_EQ(ring->Position[2], 0.0f);
        Tick(ring, 2);
        EXPECT_FLOAT_EQ(ring->Angle[0], subType == 1 ? -300.0f : -100.0f);
        EXPECT_NEAR(ring->Scale, 3.46f, 1e-4f);
        EXPECT_NEAR(ring->Alpha, 0.98f, 1e-4f);
        // Each tick divides the light by 1.04, so two ticks take 0.4 to about 0.37.
        EXPECT_NEAR(ring->Light[0], 0.4f / (1.04f * 1.04f), 1e-5f);
    }
}

}  // namespace
}  // namespace fx
