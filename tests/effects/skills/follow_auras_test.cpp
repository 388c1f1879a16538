// Tests of the effects that follow a character: the skulls that outlast their buff by ten ticks, the
// halo's pulse, the glow that hands over to a fresh one and the helper's ring that keeps its height.
#include <gtest/gtest.h>

#include "effects/sprite_pool.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using FollowAuraTest = EffectFamilyTest;

// Spawns auras through the fixture, drives them by ticks and reads back what they wrote to
// themselves and to the sprite and particle pools. The owned ones take their cue from the
// character passed to Make, from its Live flag, buffs or position, so a test sets those before the
// tick that should notice them. A tick both acts and counts the life down, which is why life times
// are compared after whole ticks.
TEST_F(FollowAuraTest, SkullsEndTenTicksAfterTheirBuffAndHideUnderBuffEighteen) {
    other->Live = 1;
    other->Buffs.ClearBuffs();
    other->Buffs.RegisterBuff(58);
    OBJECT* skulls = Make(32226, 0, other);
    ASSERT_NE(skulls, nullptr);
    EXPECT_EQ(EffectLifeTime(skulls), 1000);
    Tick(skulls, 30);
    // A plain countdown from 1000 would leave 970 after 30 ticks, so 9 shows that buff 58 holds
    // the life short and keeps renewing it.
    EXPECT_EQ(EffectLifeTime(skulls), 9);
    other->Buffs.RegisterBuff(18);
    // Set by hand, so the 0 read below must come from the tick under buff 18.
    skulls->Visible = 1;
    Tick(skulls);
    EXPECT_EQ(skulls->Visible, 0);
    other->Buffs.ClearBuffs();
    // The last buffed tick leaves 9, which ends on the ninth tick from here; the cap of 40 stops
    // the loop should the skulls never end.
    int ticks = 0;
    while (skulls->Live && ticks < 40) Tick(skulls), ++ticks;
    EXPECT_EQ(ticks, 9);
    // Without a live owner they end at once.
    OBJECT* lone = Make(32226, 1, nullptr);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
    other->Live = 0;
}

TEST_F(FollowAuraTest, HaloNeverGrowsBeyondTwoPointFourAndIsDrawnBetweenTwoAndTwoPointTwo) {
    other->Live = 1;
    OBJECT* halo = Make(32291, 0, other);
    ASSERT_NE(halo, nullptr);
    for (int tick = 1; tick <= 60; ++tick) {
        // Emptying the pool before the tick means that a live sprite found afterwards was drawn by
        // this very tick.
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        Tick(halo);
        EXPECT_LE(halo->Scale, 2.4f + 1e-4f) << tick;
        const OBJECT* sprite = nullptr;
        for (const OBJECT& s : g_SpritePool)
            if (s.Live && s.Type == 32291) sprite = &s;
        ASSERT_NE(sprite, nullptr);
        if (tick > 21) {
            EXPECT_GE(sprite->Scale, 2.0f - 1e-4f) << tick;
            EXPECT_LE(sprite->Scale, 2.2f + 1e-4f) << tick;
        }
    }
    EXPECT_FLOAT_EQ(halo->Position[2], other->Position[2] + 130.0f);
    other->Live = 0;
}

TEST_F(FollowAuraTest, SparkBallDrawsItsSpriteScaleBeforeItsRotation) {
    OBJECT* ball = Make(32217, 0);
    ASSERT_NE(ball, nullptr);
    for (OBJECT& s : g_SpritePool) s.Live = 0;
    // The frame's flicker, the first arm's direction (0, 0), then the sprite's scale draw and its rotation.
    SetRandomScript({0, 0, 0, 3, 77});
    Tick(ball);
    SetRandomScript({});
    const OBJECT* sprite = nullptr;
    for (const OBJECT& s : g_SpritePool)
        if (s.Live && s.Type == 32114) {
            sprite = &s;
            break;
        }
    ASSERT_NE(sprite, nullptr);
    // The scripted 3 and 77 differ so that a swapped order shows: the scale must be (3 + 8) * 0.3
    // = 3.3 and the heading 77.
    EXPECT_NEAR(sprite->Scale, (3 + 8) * 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(sprite->Angle[2], 77.0f);
    for (OBJECT& s : g_SpritePool) s.Live = 0;
}

TEST_F(FollowAuraTest, GlowHandsOverToAFreshOneWithANewParticleWhenItsLifeRunsLow) {
    other->Live = 1;
    struct Case {
        int subType, life;
    } cases[] = {{0, 100}, {2, 25}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        ClearPools();
        OBJECT* glow = Make(32377, c.subType, other);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(CountParticles(32377), 1);
        Tick(glow, c.life - 5);
        EXPECT_EQ(EffectLifeTime(glow), 5);
        EXPECT_EQ(CountParticles(32377), 1);
        // The tick that finds the life at 5 frees the glow; the fresh one starts with the full life.
        Tick(glow);
        // A count of one proves the old glow is gone; from here on the fresh one is looked up
        // again instead of using the old pointer.
        EXPECT_EQ(Count(32377, c.subType), 1) << c.subType;
        const OBJECT* fresh = First(32377, c.subType);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(EffectLifeTime(const_cast<OBJECT*>(fresh)), c.life);
        EXPECT_EQ(fresh->Owner, other);
        EXPECT_EQ(CountParticles(32377), 2) << c.subType;
    }
    other->Live = 0;
    // An owner is passed, but its Live flag is 0, and that is enough to end the glow on its first
    // tick.
    OBJECT* lone = Make(32377, 0, other);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
}

TEST_F(FollowAuraTest, RangeRingFollowsTheHeroInTheGroundPlaneButKeepsItsHeight) {
    hero->Live = 1;
    const float start[3] = {hero->Position[0], hero->Position[1], hero->Position[2]};
    // Starting 50 above the hero, who then rises by 80, keeps the ring's own height apart from
    // both of the hero's heights.
    const float at[3] = {start[0], start[1], start[2] + 50.0f};
    OBJECT* ring = Make(607, 0, hero, 0.0f, -1, at);
    ASSERT_NE(ring, nullptr);
    hero->Position[0] += 300.0f, hero->Position[1] -= 200.0f, hero->Position[2] += 80.0f;
    Tick(ring, 40);
    EXPECT_FLOAT_EQ(ring->Position[0], hero->Position[0]);
    EXPECT_FLOAT_EQ(ring->Position[1], hero->Position[1]);
    EXPECT_FLOAT_EQ(ring->Position[2], at[2]);
    // Nine steps of 0.04 leave 0.64 after forty ticks; a loss of 0.04 on every tick would already
    // have reached zero after 25.
    EXPECT_NEAR(ring->BlendMeshLight, 1.0f - 9 * 0.04f, 1e-4f);
    EXPECT_NEAR(ring->Angle[2], -20.0f, 1e-4f);
    for (int k = 0; k < 3; ++k) hero->Position[k] = start[k];
}

}  // namespace
}  // namespace fx
