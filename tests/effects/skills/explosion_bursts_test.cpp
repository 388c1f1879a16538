// Tests of the explosion, spark, fire and ring bursts.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/skills/explosion_bursts.h"
#include "effects/effect_fixture.h"

namespace fx {
namespace {

int CountParticles(int type) {
    int n = 0;
    for (const Particle& p : g_ParticlePool) n += (p.Live && p.Type == type) ? 1 : 0;
    return n;
}

const Particle* FirstParticle(int type) {
    for (const Particle& p : g_ParticlePool)
        if (p.Live && p.Type == type) return &p;
    // Null means no live particle of the type; callers assert on it before they read the result.
    return nullptr;
}

// Both ends of the range count, so 235 to 236 takes in the two stone types together and 258 to 258
// a single type.
int CountEffects(int low, int high) {
    int n = 0;
    for (const OBJECT& o : g_EffectPool) n += (o.Live && o.Type >= low && o.Type <= high) ? 1 : 0;
    return n;
}

// A thrown effect in slot 150, dx to the east of its live, visible owner (character 70) at the point.
OBJECT* ThrownNearOwner(int type, int life, float dx, const float point[3]) {
    OBJECT* owner = &g_Characters[70].Object;
    owner->Live = owner->Visible = 1;
    owner->Position[0] = point[0], owner->Position[1] = point[1];
    // The slot is filled by hand with no spawn call, so no set-up code runs and fields not named
    // here keep what they held. Callers switch the owner off again at the end, as it sits in the
    // character table.
    OBJECT* effect = &g_EffectPool[150];
    effect->Live = 1;
    effect->Type = type;
    effect->Owner = owner;
    EffectLifeTime(effect) = life;
    effect->Position[0] = point[0] + dx, effect->Position[1] = point[1];
    return effect;
}

using BurstTest = EffectTest;

TEST_F(BurstTest, ExplosionSparksAndFlashesByKind) {
    // Kind 0 makes the plain flash, kinds 2 to 6 the other type, with two of them for kind 4. Kind
    // 1 and kind 5 are also run with the flash off, which gives none; kind 5 makes no sparks in
    // either case.
    struct Case {
        int kind;
        bool flash;
        int sparks;
        int monoFlashes;
        int plainFlashes;
    } cases[] = {
        {0, true, 20, 0, 1}, {1, false, 20, 0, 0}, {2, true, 20, 1, 0}, {3, true, 20, 1, 0},
        {4, true, 5, 2, 0},  {5, true, 0, 1, 0},   {5, false, 0, 0, 0}, {6, true, 20, 1, 0},
    };
    for (const Case& c : cases) {
        ClearPools();
        SpawnExplosion(origin, c.flash, c.kind);
        EXPECT_EQ(CountParticles(32048), c.sparks) << "kind " << c.kind;
        EXPECT_EQ(CountParticles(32356), c.monoFlashes) << "kind " << c.kind;
        EXPECT_EQ(CountParticles(32095), c.plainFlashes) << "kind " << c.kind;
    }
    // Kind 4's sparks are orange with sub-type 8; the plain kinds' white with sub-type 2.
    ClearPools();
    // The flash is off here, which leaves the sparks of kind 4 as the thing under test.
    SpawnExplosion(origin, false, 4);
    const Particle* spark = FirstParticle(32048);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->SubType, 8);
    EXPECT_FLOAT_EQ(spark->Light[1], 0.5f);
}

TEST_F(BurstTest, RingOfEightStartsBelowThePointAtTheKindsRadius) {
    for (int kind : {2, 0}) {
        ClearEffectState();
        ClearPools();
        const float radius = kind == 2 ? 240.0f : 220.0f;
        SpawnRingOfBursts(origin, kind);
        // Each of the eight points makes one flash. Its type depends on the kind, so the two types
        // are added up.
        EXPECT_EQ(CountParticles(32356) + CountParticles(32095), 8);
        // Kind 2: three stones of sub-type 10 per point; other kinds one of sub-type 1 and one of 0.
        EXPECT_EQ(CountEffects(235, 236), kind == 2 ? 24 : 16);
        // After the clearing, slot 0 holds the first stone made, so it shows where the ring
        // starts: straight towards negative y with a heading of 0.
        const OBJECT& first = g_EffectPool[0];
        EXPECT_NEAR(first.Position[0], origin[0], 0.01f);
        EXPECT_NEAR(first.Position[1], origin[1] - radius, 0.01f);
        EXPECT_FLOAT_EQ(first.Angle[2], 0.0f);
        EXPECT_EQ(first.Skin, kind == 2 ? 10 : 1);
        for (const OBJECT& o : g_EffectPool) {
            if (!o.Live) continue;
            const float dx = o.Position[0] - origin[0], dy = o.Position[1] - origin[1];
            // The eight points are not checked one by one; it is enough that each stone lies on
            // the circle around the origin.
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), radius, 0.05f);
        }
    }
}

TEST_F(BurstTest, FireSparksOfKindThreeAlwaysMakeTwoFiresAndTwentySparks) {
    SpawnFireSparks(origin, 3, 1.0f);
    EXPECT_EQ(CountParticles(32372), 2);
    EXPECT_EQ(CountParticles(32048), 20);
    EXPECT_EQ(CountParticles(32141), 1);
    EXPECT_EQ(CountEffects(235, 236), 3);
    // A first pass that stops at once still puts the glow, stones and sparks on the caller's point.
    ClearEffectState();
    ClearPools();
    SetRandomScript({0, 0, 0, 0});  // spark angle, then kind 2's stop draw
    SpawnFireSparks(origin, 2, 2.0f);
    // An empty script ends the fixed draws, so the zeros don't reach later code.
    SetRandomScript({});
    EXPECT_EQ(CountParticles(32372), 0);
    EXPECT_EQ(CountParticles(32048), 5);
    ASSERT_EQ(CountEffects(235, 236), 3);
    EXPECT_EQ(g_EffectPool[0].Skin, 14);
    EXPECT_FLOAT_EQ(g_EffectPool[0].Scale, 4.4f);
    EXPECT_FLOAT_EQ(g_EffectPool[0].Position[0], origin[0]);
}

TEST_F(BurstTest, ThrownEffectBurstsOnlyCloseToItsOwner) {
    OBJECT* axe = ThrownNearOwner(258, 40, 50.0f, origin);
    OBJECT* owner = axe->Owner;
    ExplodeEffectNearOwner(axe);
    EXPECT_EQ(EffectLifeTime(axe), 100);
    // The count includes the axe itself, so 1 means nothing was thrown off. At 50 away the life
    // time is just set to 100.
    EXPECT_EQ(CountEffects(258, 258), 1);
    axe->Position[0] = origin[0] + 20.0f;
    ExplodeEffectNearOwner(axe);
    EXPECT_EQ(EffectLifeTime(axe), 1);
    // At 20 away the axe is cut to its last tick and throws off 20 more of its type: 1 + 20 = 21.
    EXPECT_EQ(CountEffects(258, 258), 21);
    EXPECT_EQ(CountParticles(32071), 20);
    // Out of reach nothing changes.
    axe->Position[0] = origin[0] + 101.0f;
    // A 7 differs from both the 100 and the 1 that the nearer distances set, so either change
    // would show.
    EffectLifeTime(axe) = 7;
    ExplodeEffectNearOwner(axe);
    EXPECT_EQ(EffectLifeTime(axe), 7);
    owner->Live = 0;
}

}  // namespace
}  // namespace fx

namespace fx {
namespace {

TEST_F(BurstTest, SparkExplosionFlashBySize) {
    SpawnSparkExplosion(origin, true, 1.5f);
    EXPECT_EQ(CountParticles(32048), 20);
    // The flag picks the flash: set, it is type 32356; clear, it is type 32096. The pool is
    // emptied in between so that each call is judged alone.
    const Particle* big = FirstParticle(32356);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(CountParticles(32096), 0);
    ClearPools();
    SpawnSparkExplosion(origin, false, 1.5f);
    EXPECT_EQ(CountParticles(32096), 1);
    EXPECT_EQ(CountParticles(32356), 0);
}

TEST_F(BurstTest, SnowballsBurstIntoTwoLumpsAndMissingOwnersDoNothing) {
    OBJECT* ball = ThrownNearOwner(262, 30, 0.0f, origin);
    OBJECT* owner = ball->Owner;
    ExplodeEffectNearOwner(ball);
    EXPECT_EQ(EffectLifeTime(ball), 1);
    // Lumps may be of either of two types, so their sum is checked.
    EXPECT_EQ(CountEffects(263, 264), 2);
    EXPECT_EQ(CountParticles(32101), 2);
    // An owner out of view, or none, leaves the effect alone.
    EffectLifeTime(ball) = 30;
    owner->Visible = 0;
    ExplodeEffectNearOwner(ball);
    ball->Owner = nullptr;
    ExplodeEffectNearOwner(ball);
    // One check covers both calls: a burst in either would have set the life time to 1, as it did
    // with the owner in view.
    EXPECT_EQ(EffectLifeTime(ball), 30);
    owner->Live = 0;
}

}  // namespace
}  // namespace fx
