// The glow burst and the two fire puffs: their sizes, speeds, climbs and fading light.
#include <vector>

#include "effects/particle_family_fixture.h"

namespace {

using FirePuffTest = fx::ParticleFamilyTest;

// The reference stays on the pool slot after the particle ends, so Live and the last values can
// still be read. These particles have no owner.
Particle& Spawn(int type, int sub, const float at[3], float scale, const float* light = nullptr) {
    static const float white[3] = {1, 1, 1};
    const float angle[3] = {0, 0, 0};
    return g_ParticlePool[SpawnParticle(type, at, angle, light ? light : white, sub, scale, nullptr)];
}

TEST_F(FirePuffTest, PuffsTakeTheirDrawsAndSetLifeAndSizeBySubType) {
    struct Case {
        int type, sub, value, draws, life;
        float scale, vx, vz;
        int tex;
    };
    // Scale argument 2.
    const Case cases[] = {
        {32261, 0, 9, 2, 30, 0.73f, 0.0f, 0.0f, 32261},  {32261, 1, 0, 2, 30, 0.64f, 0.0f, 0.0f, 32265},
        {32261, 2, 9, 0, 2, 2.0f, 0.0f, 0.0f, 32261},    {32263, 0, 0, 5, 20, 0.5f, 2.0f, 1.0f, 32263},
        {32263, 0, 9, 5, 24, 0.68f, 5.6f, 2.8f, 32263},  {32263, 2, 9, 5, 24, 1.18f, 5.6f, 2.8f, 32263},
        {32263, 3, 9, 3, 24, 1.18f, 0.0f, 0.0f, 32263},  {32263, 1, 9, 5, 24, 1.9f, 2.8f, 1.4f, 32263},
        {32264, 0, 0, 4, 25, 0.5f, 2.0f, 1.0f, 32264},   {32264, 1, 9, 4, 29, 1.0f, 5.6f, 2.8f, 32264},
        {32264, 7, 9, 4, 29, 0.5f, 5.6f, 2.8f, 32264},
    };
    // One value answers all the draws of a row. For 32263 sub-type 0, a 9 in place of 0 takes the
    // life from 20 to 24, the scale from 0.5 to 0.68 (nine steps of 0.02) and the x speed from 2
    // to 5.6 (nine of 0.4). Sub-type 1 has half that speed.
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(c.value, c.draws);
        const Particle& p = Spawn(c.type, c.sub, origin, 2.0f);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Velocity[0], c.vx, 1e-4f) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Velocity[2], c.vz, 1e-4f) << c.type << " " << c.sub;
        EXPECT_EQ(p.TexType, c.tex) << c.type << " " << c.sub;
    }
}

TEST_F(FirePuffTest, TheRisingGlowBurstStartsBelowItsPointAndClimbsFiveATick) {
    ScriptDraws(0, 2);
    Particle& p = Spawn(32261, 1, origin, 1.0f);
    EXPECT_NEAR(p.Position[2], origin[2] - 45.0f, 1e-4f);
    // The burst passes its spawn height at tick 9, as 9 x 5 = 45. Its light starts above full at
    // 29 / 20 = 1.45 and comes down to 1 at tick 10. The loop stops one update short of the life
    // of 30.
    for (int t = 1; t <= 29; ++t) {
        UpdateParticles();
        EXPECT_NEAR(p.Position[2], origin[2] - 45.0f + 5.0f * t, 1e-3f);
        EXPECT_NEAR(p.Light[0], (30.0f - t) / 20.0f, 1e-5f);
    }
    EXPECT_NEAR(p.Scale, 0.64f + 29 * 0.19f, 1e-3f);
}

TEST_F(FirePuffTest, AGlowBurstWithoutACaseKeepsItsArgumentsForItsTwoTicks) {
    const float light[3] = {0.3f, 0.4f, 0.5f};
    Particle& p = Spawn(32261, 4, origin, 1.7f, light);
    // The second pass is the update that ends the burst, and even that one leaves scale, light and
    // height alone.
    for (int t = 0; t < 2; ++t) {
        UpdateParticles();
        EXPECT_EQ(p.Scale, 1.7f);
        EXPECT_EQ(p.Light[1], 0.4f);
        EXPECT_EQ(p.Position[2], origin[2]);
    }
    EXPECT_FALSE(p.Live);
}

TEST_F(FirePuffTest, TheSideDriftingPuffGainsSidewaysSpeedButNeverRises) {
    ScriptDraws(5, 3);  // Velocity.y 0
    Particle& p = Spawn(32263, 3, origin, 1.0f);
    float vy = p.Velocity[1];
    for (int t = 0; t < 10; ++t) {
        UpdateParticles();
        EXPECT_EQ(p.Velocity[2], 0.0f);
        // From 0 the speed goes to 0.1, then 0.195, and nears 2, where the 5 percent lost equals
        // the 0.1 gained. The last speed is read back from the particle, so rounding does not add
        // up over the ticks.
        EXPECT_NEAR(p.Velocity[1], vy * 0.95f + 0.1f, 1e-5f);
        vy = p.Velocity[1];
        EXPECT_EQ(p.Position[2], origin[2]);
    }
}

TEST_F(FirePuffTest, PuffsMoveTwiceTheirVelocityAndTheSecondPuffClimbsFaster) {
    ScriptDraws(0, 5);  // 32263 sub-type 0: (2, -2, 1)
    Particle& p = Spawn(32263, 0, origin, 1.0f);
    // Set after the spawn, so these zeros answer the draws of the update.
    SetRandomScript(std::vector<int>(10, 0));
    UpdateParticles();
    EXPECT_NEAR(p.Position[0] - origin[0], 4.0f, 1e-4f);
    EXPECT_NEAR(p.Position[1] - origin[1], -4.0f, 1e-4f);
    EXPECT_NEAR(p.Velocity[2], 1.3f, 1e-5f);
    EXPECT_NEAR(p.Light[0], 1.9f, 1e-5f);

    fx::ClearPools();
    ScriptDraws(0, 4);  // 32264: (2, 0, 1)
    Particle& q = Spawn(32264, 2, origin, 1.0f);
    // Wind, the jitter (+1 on x and y, +0.8 on z), the turn.
    SetRandomScript({0, 0, 3, 3, 3, 1});
    UpdateParticles();
    EXPECT_NEAR(q.Position[0] - origin[0], 4.0f + 1.0f, 1e-4f);
    EXPECT_NEAR(q.Position[1] - origin[1], 1.0f, 1e-4f);
    // The move uses the speed from before the climb is added: 2 x 1 plus the jitter of 0.8. Only
    // then does the speed rise from 1 to 1.6, against 1.3 for the first puff.
    EXPECT_NEAR(q.Position[2] - origin[2], 2.0f + 0.8f, 1e-4f);
    EXPECT_NEAR(q.Velocity[2], 1.6f, 1e-5f);
    // Sub-type 2 burns at twice the rate from full: 24 / 25 x 2 - 1.
    EXPECT_NEAR(q.Light[0], 24.0f / 25.0f * 2.0f - 1.0f, 1e-5f);
    EXPECT_EQ(q.Rotation, 2.0f);
}

}  // namespace
