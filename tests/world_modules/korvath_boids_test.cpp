// The dark shapes of the Korvath worlds: the world's flying creatures as the Korvath module makes and moves them.
#include <gtest/gtest.h>

#include "core/scene_state.h"
#include "world/upcalls.h"
#include "world/world_objects.h"
#include "world/ambient_creatures_fixture.h"

namespace {

// Sets up world 24 with the hero at a known height. The tests write the global tick counter, so it
// is saved here and put back afterwards.
class KorvathBoids : public AmbientCreatures {
protected:
    void SetUp() override {
        AmbientCreatures::SetUp();
        m_SavedTick = g_iLogicTickCount;
        m_Hero.Object.Position[2] = 40.0f;
        // Set after the base SetUp, so that nothing the base does there can replace world 24.
        g_MapManager.WorldActive = 24;
    }
    void TearDown() override {
        g_iLogicTickCount = m_SavedTick;
        AmbientCreatures::TearDown();
    }
    int m_SavedTick = 0;
};

}  // namespace

TEST_F(KorvathBoids, ComeOnlyOnEveryHundredthTickBehindAndBelowTheHero) {
    for (int tick = 1; tick < 400; ++tick) {
        // Hundredth ticks are swapped for the one after, so 100 becomes 101 and the loop meets no
        // multiple of 100.
        g_iLogicTickCount = tick % 100 == 0 ? tick + 1 : tick;
        SpawnFlyingCreatures();
        ASSERT_EQ(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 0) << tick;
    }
    int hundreds = 0;
    // A hundredth tick may still bring nothing, so up to 200 of them (100, 200 and on to 20000)
    // are tried until the first slot is live.
    for (; hundreds < 200 && !g_FlyingCreatures[0].Live; ++hundreds) {
        g_iLogicTickCount = 100 * (hundreds + 1);
        SpawnFlyingCreatures();
    }
    OBJECT& b = g_FlyingCreatures[0];
    ASSERT_EQ(b.Live, 1);
    EXPECT_EQ(b.Type, 643);
    EXPECT_EQ(b.HiddenMesh, 5);
    EXPECT_EQ(CreatureLifetime(&b), 199);  // made and moved once
    EXPECT_GE(b.Scale, 2.8f);
    EXPECT_LE(b.Scale, 2.9f);
    // A flyer of the default set-up would stand over the ground near the hero.
    EXPECT_NEAR(b.Position[2], 40.0f - 800.0f, 1.0f);
    EXPECT_LT(b.Position[0], 12800.0f - 900.0f);
    EXPECT_GT(b.Position[0], 12800.0f - 1300.0f);
    EXPECT_LE(Live(g_FlyingCreatures, MAX_FLYING_CREATURES), 2);
    // Outside the Korvath worlds the module leaves the slot alone.
    OBJECT other;
    other.Live = 1;
    // 23 lies just below the world 24 used above. A refusal must return 0 and leave Live as it
    // was.
    for (int world : {0, 23, 30, 37}) {
        g_MapManager.WorldActive = world;
        EXPECT_EQ(KorvathWorld::CreateBoid(&other), 0) << world;
        EXPECT_EQ(other.Live, 1) << world;
    }
}

TEST_F(KorvathBoids, NearTheEndOfItsLifeABoidDivesFadingAndSpeedingUpThenGoes) {
    OBJECT& b = g_FlyingCreatures[0];
    // Made on a hundredth tick and then moved on 101, so the later calls move this boid without
    // adding another.
    g_iLogicTickCount = 100;
    ASSERT_EQ(KorvathWorld::CreateBoid(&b), 1);
    g_iLogicTickCount = 101;
    struct Case {
        int life;
        bool dives;
    };
    // These are the lives before the step. Starting at 20 leaves 19 and no dive, while starting at
    // 19 dives, which fixes the boundary.
    for (const Case c : {Case{20, false}, Case{19, true}, Case{3, true}}) {
        b.Live = 1;
        // Alpha starts at its target, so it holds at 0.9 unless the dive lowers it.
        b.Alpha = 0.9f, b.AlphaTarget = 0.9f;
        b.Angle[0] = 0.0f;
        // Back beside the hero for each case, so that distance plays no part in the result.
        b.Position[0] = m_Hero.Object.Position[0], b.Position[1] = m_Hero.Object.Position[1];
        CreatureLifetime(&b) = c.life;
        // The speed gained in one case carries into the next, so the gain of 0.5 is measured from
        // the value just before the step.
        const float speed = ObjectAnimationSpeed(&b);
        SpawnFlyingCreatures();
        ASSERT_EQ(b.Live, 1) << c.life;
        EXPECT_FLOAT_EQ(b.Angle[0], c.dives ? 2.0f : 0.0f) << c.life;
        EXPECT_FLOAT_EQ(ObjectAnimationSpeed(&b), speed + (c.dives ? 0.5f : 0.0f)) << c.life;
        if (c.dives) EXPECT_LT(b.Alpha, 0.8f) << c.life;
        else EXPECT_FLOAT_EQ(b.Alpha, 0.9f) << c.life;
        EXPECT_EQ(CreatureLifetime(&b), c.life - 1);
    }
    // The first call takes the life from 0 to -1 and leaves the boid live; the second finds it
    // below zero and frees the slot.
    CreatureLifetime(&b) = 0;
    b.Position[0] = m_Hero.Object.Position[0], b.Position[1] = m_Hero.Object.Position[1];
    SpawnFlyingCreatures();
    EXPECT_EQ(b.Live, 1);
    SpawnFlyingCreatures();  // life -1
    EXPECT_EQ(b.Live, 0);
}
