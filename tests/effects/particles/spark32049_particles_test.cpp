// The multi-purpose spark (32049): the draws and values of all 31 sub-types and their per-tick rules.
#include <cmath>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

using Spark49Test = fx::ParticleFamilyTest;

// Covers spark type 32049, whose sub-types share little beyond the type number: some fly to an
// owner, some bounce, blink, reverse or shrink. The first tests fix the draws and the life set at
// creation; the later ones run UpdateParticles and watch one rule at a time. A script set before
// Spawn feeds creation, and one set after it feeds the updates. Owners are locals of the test,
// passed by pointer, and the tests move or retire them between updates to see how the spark
// reacts.
constexpr int kSpark = 32049;

Particle& Spawn(int sub, const float at[3], float scale = 2.0f, OBJECT* owner = nullptr) {
    static const float white[3] = {1, 1, 1};
    const float angle[3] = {0, 0, 0};
    return g_ParticlePool[SpawnParticle(kSpark, at, angle, white, sub, scale, owner)];
}

TEST_F(Spark49Test, EverySubTypeTakesItsDrawsAndSetsItsLife) {
    struct Case {
        int sub, draws, life;
        float scale;
    };
    // Every draw answers 10; scale argument 2.
    const Case cases[] = {
        {0, 0, 2, 2.0f},    {1, 3, 2, 2.0f},     {2, 0, 15, 2.0f},   {3, 0, 5, 2.0f},    {4, 0, 10, 2.0f},
        {5, 1, 10, 2.0f},   {6, 1, 0, 2.0f},     {7, 4, 30, 1.0f},   {8, 0, 10, 2.0f},   {9, 2, 30, 2.0f},
        {10, 3, 20, 1.0f},  {11, 4, 30, 1.0f},   {12, 6, 40, 1.0f},  {13, 4, 30, 1.0f},  {14, 5, 30, 0.4f},
        {15, 1, 2, 2.0f},   {16, 4, 100, 1.676667f}, {17, 4, 200, 2.1f}, {18, 4, 80, 1.676667f}, {19, 2, 50, 0.8f},
        {20, 6, 60, 2.0f},  {21, 5, 20, 1.5f},   {22, 5, 20, 1.5f},  {23, 4, 20, 0.8f},  {24, 4, 16, 0.4f},
        {25, 3, 20, 2.0f},  {26, 0, 20, 2.0f},   {27, 5, 10, 1.5f},  {28, 5, 20, 1.5f},  {29, 5, 10, 1.0f},
        {30, 5, 50, 0.2f},  {31, 5, 34, 0.6f},   {32, 0, 2, 2.0f},   {-3, 0, 2, 2.0f},
    };
    // A draw of 10 passes the chance of sub-type 14, which goes on to take four more draws, but
    // fails that of 15, which stops after one draw with the default of two ticks. Sub-type 6 gets
    // no life at all from it. The rows 32 and -3 show the default for unknown sub-types.
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-5f) << c.sub;
        EXPECT_EQ(p.TexType, c.sub == 12 ? 32113 : kSpark) << c.sub;
    }
}

TEST_F(Spark49Test, TheRareSubTypesKeepTheTwoTickDefaultWhenTheirChanceFails) {
    struct Case {
        int sub, draw, life;
    };
    const Case cases[] = {{6, 0, 50}, {14, 1, 2}, {14, 0, 30}, {15, 1, 2}, {15, 0, 35}};
    for (const Case& c : cases) {
        fx::ClearPools();
        // The first value decides the chance, and 0 passes it for all three sub-types; the zeros
        // after it serve the further draws of a spark that passed.
        Script({c.draw, 0, 0, 0, 0});
        const Particle& p = Spawn(c.sub, origin);
        EXPECT_EQ(p.LifeTime, c.life) << c.sub << " " << c.draw;
    }
}

// A failed chance sets no fade: the slot's last fade decides whether the two-tick default is lived out.
TEST_F(Spark49Test, TheRareSubTypesWithAFailedChanceLiveOnTheFadeTheirSlotKept) {
    struct Case {
        int sub;
        float leftFade;
        bool liveAfterOneTick;
    } cases[] = {{14, 0.7f, true}, {15, 0.7f, true}, {14, 0.0f, false}, {15, 0.0f, false}};
    for (const Case& c : cases) {
        fx::ClearPools();
        // Planted before Spawn, as what an earlier particle would have left behind. This relies on
        // an emptied pool handing out slot 0 first.
        g_ParticlePool[0].Alpha = c.leftFade;
        Script({1});
        const Particle& p = Spawn(c.sub, origin);
        UpdateParticles();
        // With 0.7 left over the spark survives the first tick; with 0 it counts as faded and is
        // freed at once, although it had two ticks of life.
        EXPECT_EQ(p.Live != 0, c.liveAfterOneTick) << c.sub << " " << c.leftFade;
    }
}

TEST_F(Spark49Test, DebrisFliesExactlyToWhereItsOwnerStoodInTenTicks) {
    OBJECT owner;
    owner.Live = 1;
    owner.Position[0] = 1500, owner.Position[1] = 2500, owner.Position[2] = 300;
    Particle& p = Spawn(2, origin, 1.0f, &owner);
    // Ten of the 15 ticks are flown, which leaves LifeTime 5 and so a light of 5 / 5 = 1.
    for (int t = 1; t <= 10; ++t) UpdateParticles();
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p.Position[c], owner.Position[c], 1e-3f) << c;
    // The light counts the life down by fifths.
    EXPECT_FLOAT_EQ(p.Light[0], 1.0f);
}

// The owner's step of the last update rides along for that tick only.
TEST_F(Spark49Test, HomingSparkAddsItsOwnersLastStepForOneTick) {
    OBJECT owner{};
    owner.Live = 1;
    owner.Position[0] = 1600, owner.Position[1] = 2600, owner.Position[2] = 400;
    // Equal positions mean a step of zero, so the first update leaves the spark at its
    // StartPosition.
    for (int c = 0; c < 3; ++c) owner.PriorPosition[c] = owner.Position[c];
    Particle& p = Spawn(4, origin, 1.0f, &owner);
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[0], p.StartPosition[0]);
    const struct {
        float step;
    } moves[] = {{30.0f}, {0.0f}, {-12.0f}};
    for (const auto& m : moves) {
        // The old position must be copied before the owner moves, since the step is the difference
        // of the two.
        for (int c = 0; c < 3; ++c) owner.PriorPosition[c] = owner.Position[c];
        owner.Position[0] += m.step;
        UpdateParticles();
        // The step is added to StartPosition afresh: after 30 and then 0 the spark is back at its
        // start, and -12 is measured from there and not from 30.
        EXPECT_NEAR(p.Position[0] - p.StartPosition[0], m.step, 1e-3f) << m.step;
        EXPECT_FLOAT_EQ(p.Position[1], p.StartPosition[1]);
    }
    // Four updates leave the spark some of its ten ticks, so the slot is freed here, before the
    // owner it was given goes out of scope.
    p.Live = 0;
}

TEST_F(Spark49Test, DebrisFadesOutWithinFiveTicksOnceItsOwnerIsGoneOrWasNeverThere) {
    OBJECT owner;
    owner.Live = 1;
    owner.Position[0] = 1500;
    Particle& bound = Spawn(2, origin, 1.0f, &owner);
    Particle& loose = Spawn(2, origin, 1.0f, nullptr);
    UpdateParticles();
    EXPECT_EQ(bound.LifeTime, 14);
    // Without an owner the life is cut from 15 to 5 in the first update, and the spark stays where
    // it was spawned.
    EXPECT_EQ(loose.LifeTime, 5);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(loose.Position[c], origin[c]);
    owner.Live = 0;
    UpdateParticles();
    // Losing the owner later cuts the life in the same way, from 14 to 5; five more updates then
    // end it.
    EXPECT_EQ(bound.LifeTime, 5);
    EXPECT_FLOAT_EQ(bound.Light[0], 1.0f);
    for (int t = 0; t < 5; ++t) UpdateParticles();
    EXPECT_FALSE(bound.Live);
}

TEST_F(Spark49Test, TheTurningSparksReverseTheirVelocityExactlyOnce) {
    for (int sub : {23, 24}) {
        fx::ClearPools();
        Script({2, 0, 1, 0});  // velocity steps +1, -1, 0
        Particle& p = Spawn(sub, origin);
        const float first = p.Velocity[0];
        // A zero velocity would look the same after being reversed, and the count of flips below
        // would prove nothing.
        ASSERT_NE(first, 0.0f);
        int flips = 0;
        float last = first;
        while (p.Live && p.LifeTime > 1) {
            UpdateParticles();
            // An exact comparison works because the velocity is left untouched between flips. The
            // turn comes at LifeTime 9 for both sub-types, whatever life they began with.
            if (p.Velocity[0] != last) {
                ++flips;
                EXPECT_EQ(p.LifeTime, 9) << sub;
            }
            last = p.Velocity[0];
        }
        EXPECT_EQ(flips, 1) << sub;
        EXPECT_FLOAT_EQ(last, -first) << sub;
    }
}

TEST_F(Spark49Test, TheBouncingMoteRisesWhenItTouchesTheGroundAndFallsAgainWhenSlowed) {
    const float low[3] = {1000, 2000, 60};
    Particle& p = Spawn(16, low, 1.0f);
    // Position and velocity are overwritten after Spawn, so the fall starts from a known height at
    // rest, whatever creation drew.
    p.Position[2] = kGround + 40.0f;  // start falling from 40 above the ground
    p.Velocity[0] = p.Velocity[1] = p.Velocity[2] = 0.0f;
    std::vector<int> states;
    for (int t = 0; t < 60 && p.Live; ++t) {
        UpdateParticles();
        // Records a state when it changes, so the list shows the order of the states without
        // depending on how long they last.
        if (states.empty() || states.back() != p.Frame) states.push_back(p.Frame);
    }
    ASSERT_GE(states.size(), 3u);
    // Frame holds the state of the motion: falling, then rising from the ground, then falling
    // again.
    EXPECT_EQ(states[0], 77);
    EXPECT_EQ(states[1], 88);
    EXPECT_EQ(states[2], 99);
}

TEST_F(Spark49Test, TheBlinkingSparkDrawsBlackWhenItsDrawIsZero) {
    Particle& p = Spawn(12, origin);
    Script({1000, 1000, 0});  // the wind's two draws come first
    UpdateParticles();
    // A draw of 0 takes 1 off the normal colour, so 0.4 becomes -0.6 and 0.2 becomes -0.8. The
    // negative values are expected and show as black.
    EXPECT_NEAR(p.Light[0], -0.6f, 1e-6f);
    EXPECT_NEAR(p.Light[2], -0.8f, 1e-6f);
    Script({1000, 1000, 1});
    UpdateParticles();
    // The normal colour returns in full, so the light is set anew in this tick and not built on
    // the dark one.
    EXPECT_NEAR(p.Light[0], 0.4f, 1e-6f);
    EXPECT_NEAR(p.Light[2], 0.2f, 1e-6f);
}

TEST_F(Spark49Test, ShrinkingSparksDieWhenSmallAndUnknownOnesLiveTwoTicksInPlace) {
    Particle& small = Spawn(0, origin, 0.6f);
    Particle& big = Spawn(0, origin, 1.0f);
    Particle& unknown = Spawn(40, origin, 1.0f);
    UpdateParticles();
    // The smaller spark falls below the size limit in its first update, while the one started at
    // 1.0 is still above it.
    EXPECT_FALSE(small.Live);
    EXPECT_TRUE(big.Live);
    EXPECT_TRUE(unknown.Live);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(unknown.Position[c], origin[c]);
    UpdateParticles();
    EXPECT_FALSE(unknown.Live);
}

TEST_F(Spark49Test, TheDustAgesTwoTicksATick) {
    Particle& p = Spawn(30, origin);
    const int life = p.LifeTime;
    UpdateParticles();
    // The spark's own rule takes a second tick off on top of the usual one, so the dust lasts half
    // as many updates as its LifeTime suggests.
    EXPECT_EQ(p.LifeTime, life - 2);
}

TEST_F(Spark49Test, EmbersDropAndBounceThreeUnitsAboveTheGround) {
    const float at[3] = {1000, 2000, 60};
    Particle& p = Spawn(29, at, 1.0f);  // Gravity -20: straight down
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[2], kGround + 3.0f);
    // The fall has been turned into a rise by the bounce; without that the ember would be pushed
    // into the ground again next tick.
    EXPECT_GT(p.Gravity, 0.0f);
}

}  // namespace
