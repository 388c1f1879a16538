// Glints, hand twinkles, flared glints and petals: draws and values at creation, and their per-tick rules.
#include <gtest/gtest.h>

#include <cmath>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"
#include "effects/particles/particle_steps.h"

namespace {

// Spawns the particles under scripted random draws, ticks the pool and compares size, light, place
// and turn with worked values. A script answers draws in the order they are asked for, so a test
// must list them in exactly the order the code takes them. TickWith puts the wind's two draws in
// front, because the pool asks for those before it updates any particle. TookAllDraws then tells
// whether the scripted answers were used up.
class ShineTest : public fx::ParticleFamilyTest {
protected:
    Particle& Spawn(int type, int sub, const float at[3], float scale = 2.0f, OBJECT* owner = nullptr,
                    const float* light = nullptr) {
        return g_ParticlePool[SpawnParticle(type, at, zero, light ? light : white, sub, scale, owner)];
    }
    // One tick of the pool with the wind's two draws answered first.
    static void TickWith(std::vector<int> draws) {
        // 1000 is the neutral answer: the wind takes draw % 2001 - 1000, which is 0 here, so the
        // wind gets no push from the tick.
        draws.insert(draws.begin(), {1000, 1000});
        Script(draws);
        UpdateParticles();
    }
};

TEST_F(ShineTest, ShinesAndPetalsTakeTheirDrawsAndSetTheirValuesBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
    };
    // Every draw answers 10; scale argument 2.
    const Case cases[] = {
        {32113, 0, 0, 18, 2.0f},  {32113, 2, 1, 25, 2.0f},  {32113, 3, 4, 30, 0.5f},  {32113, 4, 6, 15, 2.0f},
        {32113, 5, 5, 10, 2.0f},  {32113, 6, 6, 60, 0.5f},  {32113, 7, 8, 20, 0.1f},  {32113, 8, 3, 40, 0.5f},
        {32113, 9, 6, 60, 0.5f},  {32113, 12, 0, 18, 2.0f}, {32114, 5, 1, 14, 2.0f},  {32114, 99, 0, 36, 2.0f},
        {32115, 0, 0, 18, 2.0f},  {32119, 0, 4, 30, 2.1f},  {32119, 1, 5, 11, 0.3f},  {32119, 2, 0, 2, 2.0f},
        {32126, 0, 5, 15, 0.18f}, {32128, 1, 5, 15, 0.18f},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(c.type, c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
    }
}

TEST_F(ShineTest, GlintPulsesUpToFullSizeAtNineTicksLeft) {
    for (int sub : {0, 1}) {
        fx::ClearPools();
        Particle& p = Spawn(32113, sub, origin);
        float peak = 0.0f;
        int peakAt = 0;
        while (p.Live) {
            TickWith({});
            // The strict comparison keeps the first tick at which the peak is reached. The peak is
            // 1 or 0.75 although the scale argument was 2, so the pulse sets its own size.
            if (p.Scale > peak) peak = p.Scale, peakAt = p.LifeTime;
        }
        EXPECT_NEAR(peak, sub == 0 ? 1.0f : 0.75f, 1e-5f);
        EXPECT_EQ(peakAt, 9);
    }
}

// Life 69: full size while 60 or more ticks are left, then each tick a draw of 0 hides it.
TEST_F(ShineTest, TwinkleHoldsItsSizeWhileYoungThenBlinksSlowsAndSinks) {
    // The 9 carries the life from 60 to 69, which gives nine ticks before the blinking starts.
    Script({0, 9, 0, 0, 0, 10});
    Particle& p = Spawn(32113, 6, origin);
    ASSERT_EQ(p.LifeTime, 69);
    for (int t = 0; t < 9; ++t) {
        TickWith({});
        EXPECT_TRUE(TookAllDraws()) << t;
        // StartPosition[0] holds the full size here, not a place; the blink restores the scale
        // from it after a hidden tick.
        EXPECT_FLOAT_EQ(p.Scale, p.StartPosition[0]) << t;
        EXPECT_GT(p.Scale, 0.0f);
    }
    const float vx = p.Velocity[0], z = p.Position[2];
    TickWith({0});
    EXPECT_TRUE(TookAllDraws());
    EXPECT_FLOAT_EQ(p.Scale, 0.0f);
    EXPECT_FLOAT_EQ(p.Velocity[0], vx / 1.04f);
    EXPECT_FLOAT_EQ(p.Gravity, 20.5f);
    EXPECT_FLOAT_EQ(p.Position[2], z + 8.0f - 2.0f);  // its climb, less the sinking it has begun
    TickWith({1});
    EXPECT_FLOAT_EQ(p.Scale, p.StartPosition[0]);
    // It goes out once its light is below 0.2.
    SetParticleLight(p, 0.2f, 0.2f, 0.2f);
    TickWith({1});
    EXPECT_FALSE(p.Live);
}

TEST_F(ShineTest, BurstGlintLeavesSparklesNearItOnceItAges) {
    Script({0, 0, 0, 0, 0, 10});
    Particle& p = Spawn(32113, 9, origin);
    ASSERT_EQ(p.LifeTime, 60);
    // Blink, the sparkle's chance, its offsets (+10, -20) and colour.
    TickWith({1, 0, 30, 0, 0, 0, 0});
    int sparkles = 0;
    for (const Particle& s : g_ParticlePool) {
        if (!s.Live || s.Type != 32113 || s.SubType != 8) continue;
        ++sparkles;
        // Made after its maker's last move; its own first step only tilts it in y and z.
        EXPECT_FLOAT_EQ(s.Position[0], p.Position[0] + 10.0f);
        EXPECT_NEAR(s.Position[1], p.Position[1] - 20.0f, 1.0f);
        // The sparkle is made with 0.8 and has already faded once by 1.01, because the same pass
        // over the pool still reaches it after its maker.
        EXPECT_NEAR(s.Light[0], 0.8f / 1.01f, 1e-4f);
        EXPECT_LT(s.LifeTime, 50);
    }
    EXPECT_EQ(sparkles, 1);
}

TEST_F(ShineTest, PetalUnderTheGroundLandsInItsFirstTickAndLiesStill) {
    // Starts 30 below the ground, so the first tick has to lift it to ground level, stop it and
    // switch its frame to 1.
    const float under[3] = {origin[0], origin[1], kGround - 30.0f};
    Particle& p = Spawn(32127, 0, under);
    TickWith(std::vector<int>(4, 7));
    EXPECT_EQ(p.Frame, 1);
    EXPECT_FLOAT_EQ(p.Position[2], kGround);
    for (float v : p.Velocity) EXPECT_FLOAT_EQ(v, 0.0f);
    const float x = p.Position[0], y = p.Position[1], turn = p.Rotation;
    // Once landed, the draw only turns the petal, by 5 degrees here; its place no longer changes.
    TickWith({5});
    EXPECT_FLOAT_EQ(p.Position[0], x);
    EXPECT_FLOAT_EQ(p.Position[1], y);
    EXPECT_FLOAT_EQ(p.Position[2], kGround);
    EXPECT_FLOAT_EQ(p.Rotation, turn + 5.0f);
}

TEST_F(ShineTest, HandTwinkleNinetyNineStaysAboveItsOwnerAndTurnsADegreeATick) {
    OBJECT owner{};
    // Marked live because particles that follow a target let go of one whose slot is free.
    owner.Live = 1;
    owner.Position[0] = 300, owner.Position[1] = 400, owner.Position[2] = 70;
    Particle& p = Spawn(32114, 99, origin, 1.0f, &owner);
    for (int t = 1; t <= 3; ++t) {
        owner.Position[0] += 25.0f;
        TickWith({});
        EXPECT_FLOAT_EQ(p.Position[0], owner.Position[0]);
        // The owner's height of 70 plus 50; the origin given at creation no longer counts.
        EXPECT_FLOAT_EQ(p.Position[2], 120.0f);
        EXPECT_FLOAT_EQ(p.Rotation, -static_cast<float>(t));
    }
    // The owner is a local, so the particle is freed before the object it points to goes out of
    // scope.
    p.Live = 0;
}

TEST_F(ShineTest, FlaredGlintDriftsInBrightnessTheSameOnAllChannels) {
    // Three different values, so adding one shared amount can be told apart from scaling or from
    // setting the channels equal.
    const float grey[3] = {0.5f, 0.6f, 0.7f};
    Particle& p = Spawn(32119, 0, origin, 1.0f, nullptr, grey);
    for (int draw : {0, 9}) {
        const float before[3] = {p.Light[0], p.Light[1], p.Light[2]};
        TickWith({draw});
        // A draw of 0 gives -0.05 and a draw of 9 gives +0.04.
        const float k = static_cast<float>(draw) / 100.0f - 0.05f;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(p.Light[c], before[c] + k, 1e-5f) << draw;
    }
}

}  // namespace
