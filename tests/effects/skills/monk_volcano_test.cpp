// Tests of the monk class's volcanoes and phoenix shot: the delayed volcano's hand-over, the fountain's
// ceiling, the bouncing stones, the sparks on a struck character and the wind spins at the target.
#include <gtest/gtest.h>

#include "effects/monk_fixture.h"

namespace fx {
namespace {

using MonkVolcanoTest = MonkTest;

// Each comparison adds 0 or 1, so the sum is the number of live particles of these three types
// together. Tests that expect an exact number take the difference across one tick, so particles
// already in the pool do not matter.
int FireParticles() {
    int n = 0;
    for (const Particle& p : g_ParticlePool) n += p.Live && (p.Type == 32390 || p.Type == 32369 || p.Type == 32391);
    return n;
}

TEST_F(MonkVolcanoTest, VolcanoOfTheFourthComboHasNoSetUpAndDoesNothing) {
    OBJECT* volcano = Make(601, 4, other, 0.8f);
    ASSERT_NE(volcano, nullptr);
    // The one live effect is the volcano itself: creation added none of the stones or the flare
    // that sub-type 1 brings.
    EXPECT_EQ(LiveEffects(), 1);
    Tick(volcano);
    EXPECT_FALSE(volcano->Live);
    EXPECT_EQ(FireParticles(), 0);
    EXPECT_EQ(LitCells(), 0);
}

TEST_F(MonkVolcanoTest, DelayedVolcanoTurnsIntoAVolcanoTwoTicksBeforeItsEnd) {
    struct Case {
        int subType, low, high;
    };
    for (const Case& c : {Case{2, 20, 29}, Case{3, 30, 49}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* delay = Make(601, c.subType, other, 0.8f);
        ASSERT_NE(delay, nullptr);
        const int life = EffectLifeTime(delay);
        EXPECT_GE(life, c.low);
        EXPECT_LE(life, c.high);
        Tick(delay);
        EXPECT_FLOAT_EQ(delay->Position[2], -100.0f);
        // The life is drawn at random, so the wait is worked out from the value read at creation.
        // With a life of 20, the first tick and these 17 leave 2, and the next tick is the one
        // that hands over.
        Tick(delay, life - 3);
        ASSERT_TRUE(delay->Live);
        EXPECT_EQ(Count(601, 1), 0);
        Tick(delay);
        EXPECT_FALSE(delay->Live);
        OBJECT* volcano = First(601, 1);
        ASSERT_NE(volcano, nullptr);
        // Set on the ground, with its four stones and its red flare.
        EXPECT_FLOAT_EQ(volcano->Position[2], 0.0f);
        EXPECT_EQ(EffectLifeTime(volcano), 100);
        EXPECT_EQ(Count(602, 1), 4);
        EXPECT_EQ(Count(32429, 3), 1);
    }
}

TEST_F(MonkVolcanoTest, DelayedVolcanoOfAGoneCharacterEnds) {
    OBJECT* delay = Make(601, 2, other, 0.8f);
    ASSERT_NE(delay, nullptr);
    // The character goes after the delay was made, so the end has to come from a check in the
    // tick, and no volcano may be left behind.
    other->Live = 0;
    Tick(delay);
    EXPECT_FALSE(delay->Live);
    EXPECT_EQ(Count(601, 1), 0);
}

TEST_F(MonkVolcanoTest, FountainStopsAboveItsCeiling) {
    struct Case {
        float height;
        int particles;
        bool lit;
    };
    // At life 100 the point stands 20 x (0.9 .. 1.3) below the volcano, plus 20.
    for (const Case& c : {Case{0.0f, 1, true}, Case{395.0f, 1, true}, Case{420.0f, 0, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* volcano = Make(601, 1, other, 1.0f);
        ASSERT_NE(volcano, nullptr);
        // The volcano's set-up also makes a 32429 flare, and such a flare can light the ground as
        // it is created. Clearing the light after Make leaves only what the tick itself lights.
        ClearTerrainLight();
        // Stones and flare are switched off, so that particles and light can come only from the
        // volcano.
        for (OBJECT& o : g_EffectPool) o.Live = &o == volcano;
        // With the factor 0.9 the point stands at height - 18 + 20. The heights 0, 395 and 420
        // thus give 2, 397 and 422; the first two still emit and the last does not, so the ceiling
        // lies between 397 and 422.
        volcano->Position[2] = c.height;
        const int before = FireParticles();
        SetRandomScript({0});  // the point's factor 0.9
        Tick(volcano);
        EXPECT_EQ(FireParticles() - before, c.particles) << c.height;
        EXPECT_EQ(LitCells() > 0, c.lit) << c.height;
    }
}

TEST_F(MonkVolcanoTest, VolcanoThrowsItsSecondStonesAndGroundWaveAtLifeTen) {
    OBJECT* volcano = Make(601, 1, other, 1.0f);
    ASSERT_NE(volcano, nullptr);
    // Ninety ticks run at the lives 100 to 11, so the next one is the tick at life 10. The stones
    // thrown then have sub-type 0, which keeps them apart from the four of sub-type 1 made at
    // creation.
    Tick(volcano, 90);
    EXPECT_EQ(Count(602, 0), 0);
    Tick(volcano);
    EXPECT_EQ(Count(602, 0), 4);
    EXPECT_EQ(Count(596, 2), 1);
    EXPECT_EQ(First(596, 2)->Owner, volcano);
    Tick(volcano);
    EXPECT_EQ(Count(602, 0), 4);
    // This tick ran at life 9, the first one after the throw; the mesh light 0.27 is 0.3 x the
    // alpha of 0.9.
    EXPECT_NEAR(volcano->Alpha, 0.9f, 1e-5f);
    EXPECT_NEAR(volcano->BlendMeshLight, 0.27f, 1e-5f);
}

TEST_F(MonkVolcanoTest, StoneClimbsByTheLifeItHasLeftAndFadesAtEveryBounce) {
    OBJECT* stone = Make(602, 0, nullptr, 1.0f);
    ASSERT_NE(stone, nullptr);
    EXPECT_GE(EffectLifeTime(stone), 30);
    EXPECT_LE(EffectLifeTime(stone), 39);
    EXPECT_GE(EffectGravity(stone), 2.0f);
    EXPECT_LE(EffectGravity(stone), 3.0f);
    EXPECT_FLOAT_EQ(EffectSecondAngle(stone)[2], 25.0f);
    int bounces = 0;
    while (stone->Live) {
        const int life = EffectLifeTime(stone);
        // Life, alpha, speed and height are read before the tick because the tick changes them.
        // Gravity comes off the speed first and the reduced speed then moves the stone, so reach
        // is the height it would get to without ground.
        const float alpha = stone->Alpha, falling = EffectSecondAngle(stone)[2] - EffectGravity(stone);
        const float reach = stone->Position[2] + falling;
        Tick(stone);
        // A reach of exactly 0 already counts as a bounce.
        if (reach > 0.0f) {
            EXPECT_FLOAT_EQ(stone->Alpha, alpha);
            continue;
        }
        ++bounces;
        EXPECT_NEAR(alpha - stone->Alpha, 0.05f, 1e-5f);
        EXPECT_FLOAT_EQ(stone->Position[2], 0.0f);
        // The bounce adds the remaining life to the falling speed. A stone falling at -20 with
        // life 30 goes up again at 10, while one at -6 with life 6 gets 0; a result below 0.5 is
        // set to 0, so the stone comes to rest.
        const float climb = falling + static_cast<float>(life);
        EXPECT_FLOAT_EQ(EffectSecondAngle(stone)[2], climb < 0.5f ? 0.0f : climb);
    }
    // Without this the loop could pass on a stone that never reached the ground.
    EXPECT_GE(bounces, 2);
}

TEST_F(MonkVolcanoTest, SparksOnAStruckCharacterNeedItLiveAndInView) {
    struct Case {
        bool live, visible;
        int particles;
    };
    for (const Case& c : {Case{true, true, 3}, Case{false, true, 0}, Case{true, false, 0}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* sparks = Make(599, 0, other, 1.0f);
        ASSERT_NE(sparks, nullptr);
        EXPECT_EQ(EffectLifeTime(sparks), 100);
        // A fresh slot has not been through the view test yet: it counts as seen until drawn.
        EXPECT_EQ(sparks->Visible, 1);
        // Both switches are set only after creation, so each case tests the check in the tick and
        // not the one in Make.
        other->Live = c.live;
        sparks->Visible = c.visible;
        const int before = FireParticles();
        Tick(sparks);
        EXPECT_EQ(sparks->Live != 0, c.live && c.visible);
        EXPECT_EQ(FireParticles() - before, c.particles);
        // The next pass makes its sparks on the same character, so it has to be live again.
        other->Live = 1;
    }
}

TEST_F(MonkVolcanoTest, PhoenixShotNeedsACasterWithATarget) {
    // The three refusals come at different times: a caster of type -1 gets no shot at all, one
    // without a target gets a shot that ends on its first tick, and the 606 spin is already
    // refused at creation without a target.
    other->Type = -1;
    EXPECT_EQ(Make(603, 0, other, 1.0f), nullptr);
    other->Type = kBodyModel;
    OBJECT* shot = Make(603, 0, other, 1.0f);
    ASSERT_NE(shot, nullptr);
    Tick(shot);
    EXPECT_FALSE(shot->Live);
    EXPECT_EQ(Make(606, 0, other, 0.8f), nullptr);
}

TEST_F(MonkVolcanoTest, PhoenixShotSendsItsRibbonsFirstAndItsThreeSpinsAtLifeSixtyThree) {
    GiveTarget();
    OBJECT* shot = Make(603, 0, other, 1.0f);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(EffectLifeTime(shot), 70);
    EXPECT_FLOAT_EQ(EffectSpeed(shot), 0.6f);
    EXPECT_EQ(EffectExtraWord(shot), kTarget);
    Tick(shot);
    int ribbons = 0;
    for (const RibbonTrail& r : g_RibbonPool) ribbons += r.Live && r.Type == 32490;
    EXPECT_EQ(ribbons, 2);
    // Together with the tick before, these six run at the lives 70 to 64, so the next tick is the
    // one at 63.
    Tick(shot, 6);
    EXPECT_EQ(Count(606), 0);
    Tick(shot);
    EXPECT_EQ(Count(606, 0), 1);
    EXPECT_EQ(Count(606, 1), 1);
    EXPECT_EQ(Count(606, 2), 1);
    EXPECT_EQ(First(606, 1)->Owner, other);
}

TEST_F(MonkVolcanoTest, WindSpinsBurstAtTheTargetThenSpinOut) {
    struct Case {
        int subType, sparks;
    };
    // Sub-type 0 bursts on each of its 20 flying ticks; the others fly one tick.
    for (const Case& c : {Case{0, 140}, Case{1, 7}, Case{2, 7}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        GiveTarget();
        OBJECT* spin = Make(606, c.subType, other, 0.8f);
        ASSERT_NE(spin, nullptr);
        EXPECT_NEAR(EffectVelocity(spin)[1], 1.0f, 1e-5f);
        for (OBJECT& o : g_EffectPool) o.Live = &o == spin;
        int sparks = 0;
        while (spin->Live) {
            const int before = CountParticles(32048);
            Tick(spin);
            // A burst is seven sparks, so 20 flying ticks give 140 and a single one gives 7.
            sparks += CountParticles(32048) - before;
        }
        EXPECT_EQ(sparks, c.sparks) << c.subType;
        EXPECT_EQ(Count(604), 9) << c.subType;
    }
}

TEST_F(MonkVolcanoTest, WindSpinStopsWhenTheCasterDropsItsTarget) {
    GiveTarget();
    OBJECT* spin = Make(606, 0, other, 0.8f);
    ASSERT_NE(spin, nullptr);
    Tick(spin, 3);
    // The spin has already flown three ticks here, so having a target at creation is not enough to
    // keep it going.
    other->SkillTarget = -1;
    Tick(spin);
    EXPECT_FALSE(spin->Live);
}

}  // namespace
}  // namespace fx
