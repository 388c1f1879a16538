// Snow puffs, blossom petals, thrown foliage and light motes: draws, values and per-tick rules.
#include <gtest/gtest.h>

#include "effects/particle_family_fixture.h"

namespace {

// Checks snow puffs, petals, leaves and light motes by scripting the random draws, spawning one
// particle and comparing its slot after one or more updates. The draws form a single sequence
// shared by creation and update, so a script for an update is set after Spawn, or it would be used
// up at creation. Tick sets such a script for the two wind draws that an update takes first, and
// then runs UpdateParticles. Spawn uses white light and no owner; the test that needs a grey light
// calls SpawnParticle directly.
class SnowTest : public fx::ParticleFamilyTest {
protected:
    Particle& Spawn(int type, int sub, const float at[3], float scale = 2.0f) {
        return g_ParticlePool[SpawnParticle(type, at, zero, white, sub, scale, nullptr)];
    }
    static void Tick() {
        Script({1000, 1000});  // the wind
        UpdateParticles();
    }
};

TEST_F(SnowTest, TypesTakeTheirDrawsAndSetTheirValuesBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
        int tex;
    };
    // Every draw answers 10; scale argument 2.
    const Case cases[] = {
        {32308, 0, 6, 30, 2.0f, 32308}, {32309, 3, 6, 30, 2.0f, 32309}, {32354, 0, 8, 30, 2.0f, 32354},
        {32354, 1, 0, 2, 2.0f, 32354},  {32370, 0, 7, 40, 0.8f, 32370}, {32292, 0, 5, 21, 2.0f, 32292},
        {32292, 1, 6, 21, 0.2f, 31108}, {32292, 2, 6, 41, 1.2f, 32292}, {32292, 3, 6, 21, 0.1f, 32260},
        {32292, 4, 6, 21, 2.6f, 32292}, {32292, 5, 6, 21, 0.26f, 31108}, {32292, 6, 6, 21, 2.0f, 32292},
        {32292, 7, 6, 21, 0.2f, 31108}, {32292, 8, 4, 21, 2.0f, 32292},
    };
    // Type 32354 with sub-type 1 has no rules of its own and falls back to two ticks and no draws.
    // The motes (32292) also differ in texture and size: with the argument 2, sub-type 1 comes out
    // at 0.2 with texture 31108, and sub-type 2 at 1.2 with twenty more ticks.
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(c.type, c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        EXPECT_EQ(p.TexType, c.tex) << c.type << " " << c.sub;
    }
}

// Gravity 20, no sideways push, life 39.
TEST_F(SnowTest, SnowPuffRisesFourteenUpdatesThenSinksAndShrinksUntilTenTicksAreLeft) {
    Script({0, 9, 0, 0, 20, 20});
    Particle& p = Spawn(32308, 0, origin, 1.0f);
    ASSERT_EQ(p.LifeTime, 39);
    float z = p.Position[2];
    for (int update = 1; p.Live; ++update) {
        // Scale is read before the tick and z is carried over from the last one, so each check
        // looks at the change of a single update.
        const float scale = p.Scale;
        Tick();
        if (update == 1) { EXPECT_FLOAT_EQ(p.Position[2] - z, 10.0f); }
        // The first step is 10 units up and the steps shrink from there, turning downward between
        // the 14th and the 15th.
        if (update <= 14) EXPECT_GT(p.Position[2], z) << update;
        else EXPECT_LT(p.Position[2], z) << update;
        // The limit is inclusive: at LifeTime 10 the puff still loses 0.01, and at 9 it starts to
        // gain 0.01.
        EXPECT_NEAR(p.Scale - scale, p.LifeTime >= 10 ? -0.01f : 0.01f, 1e-5f) << update;
        z = p.Position[2];
    }
}

TEST_F(SnowTest, BlossomBouncesOnTheGroundWithThreeTenthsAndLosesThreeTicks) {
    // Starting 40 units below the ground makes the very first update hit it.
    const float low[3] = {origin[0], origin[1], kGround - 40.0f};
    Script({0, 0, 0, 10, 0, 0, 20, 20});
    Particle& p = Spawn(32354, 0, low);
    ASSERT_EQ(p.LifeTime, 30);
    // The wind takes the first two draws, and the 7 becomes the new rotation given by the bounce.
    Script({1000, 1000, 7});
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[2], kGround + 3.0f);
    // The speed of 18.5 is turned round and three tenths of it are kept: -5.55.
    EXPECT_FLOAT_EQ(p.Gravity, -18.5f * 0.3f);
    // The bounce makes this update cost three ticks of life instead of one.
    EXPECT_EQ(p.LifeTime, 27);
    EXPECT_FLOAT_EQ(p.Rotation, 7.0f);
}

TEST_F(SnowTest, LeafKeepsItsSizeOnTheGroundAndFadesThereGrowingOnlyInTheAir) {
    Particle& p = Spawn(32370, 0, origin);
    // Lifts the leaf well clear of the ground, so the first tick follows the rules for the air.
    p.Position[2] = 1000.0f;
    const float scale = p.Scale;
    Tick();
    EXPECT_FLOAT_EQ(p.Scale, scale + 0.01f);
    EXPECT_FLOAT_EQ(p.Light[0], 1.0f);
    // Puts it on the ground by hand; the same slot now rests 20 units above it, stops moving,
    // fades and keeps its size.
    p.Position[2] = kGround;
    Tick();
    EXPECT_FLOAT_EQ(p.Position[2], kGround + 20.0f);
    EXPECT_FLOAT_EQ(p.Scale, scale + 0.01f);
    EXPECT_FLOAT_EQ(p.Light[0], 0.95f);
    EXPECT_FLOAT_EQ(p.Light[2], 0.95f);
    for (float v : p.Velocity) EXPECT_FLOAT_EQ(v, 0.0f);
}

TEST_F(SnowTest, MotesBrightenWhileYoungAndDimAfterTheDimmerSubTypeOnlyDims) {
    struct Case {
        // The life is the value after the tick. For sub-type 0 the rows 10 and 9 mark the switch:
        // 10 still brightens 0.5 to 0.58, while 9 dims it to about 0.431. Sub-type 2 dims even at
        // 30.
        int sub, life;
        float factor;
    } cases[] = {{0, 20, 1.16f}, {0, 10, 1.16f}, {0, 9, 1.0f / 1.16f}, {2, 30, 1.0f / 1.03f}, {6, 5, 1.0f / 1.16f}};
    for (const Case& c : cases) {
        fx::ClearPools();
        const float grey[3] = {0.5f, 0.5f, 0.5f};
        Particle& p = g_ParticlePool[SpawnParticle(32292, origin, zero, grey, c.sub, 1.0f, nullptr)];
        // One more than wanted, because the update counts down before it chooses between
        // brightening and dimming.
        p.LifeTime = c.life + 1;
        const float z = p.Position[2];
        Tick();
        EXPECT_NEAR(p.Light[1], 0.5f * c.factor, 1e-5f) << c.sub << " " << c.life;
        EXPECT_FLOAT_EQ(p.Position[2], z + p.Gravity) << c.sub;
    }
}

TEST_F(SnowTest, FourthMotePlacesXAroundTheGivenPointButKeepsTheFirstYJitter) {
    // Life, x 49 (+24), y 0 (-25), z 100 (+250), scale, then x 79 (+39 times 1.3).
    Script({0, 49, 0, 100, 0, 79});
    const Particle& p = Spawn(32292, 4, origin);
    // The last draw replaces the first x jitter of 24 and is not added to it, so the offset is 39
    // x 1.3 = 50.7. The y jitter of the second draw group, 0 - 25, stays.
    EXPECT_FLOAT_EQ(p.Position[0], origin[0] + 39.0f * 1.3f);
    EXPECT_FLOAT_EQ(p.Position[1], origin[1] - 25.0f);
    EXPECT_FLOAT_EQ(p.Position[2], origin[2] + 150.0f);
    EXPECT_FLOAT_EQ(p.Gravity, 0.0f);
}

}  // namespace
