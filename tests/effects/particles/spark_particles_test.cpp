// Ballistic sparks, the spark sheet and its explosions, electric arcs, lightning glows, strip and flash.
#include <cmath>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

using SparkTest = fx::ParticleFamilyTest;

// Tests ballistic sparks, explosion emitters, arcs, lightning glows, the strip and the flash by
// spawning them with known draws and stepping UpdateParticles. Length measures a launch speed
// whatever its direction, Spawn returns the pool slot, and LiveOfType counts particles where a
// single slot reference is not enough. Besides the particles, some tests read g_TerrainFrameLight,
// the shared ground light that updates add to or darken, so it is reset or filled before the
// update under test.
float Length(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// A null light means white. The reference names a slot and not a particle: once the particle has
// ended, a later spawn may take the slot over.
Particle& Spawn(int type, int sub, const float at[3], float scale = 2.0f, OBJECT* owner = nullptr,
                const float* light = nullptr) {
    static const float white[3] = {1, 1, 1};
    const float angle[3] = {0, 0, 0};
    return g_ParticlePool[SpawnParticle(type, at, angle, light ? light : white, sub, scale, owner)];
}

// Counts by Type and not by TexType, so sparks drawn with another texture are included.
int LiveOfType(int type) {
    int n = 0;
    for (const Particle& p : g_ParticlePool) n += p.Live && p.Type == type ? 1 : 0;
    return n;
}

TEST_F(SparkTest, BallisticSparksTakeTheirDrawsAndLaunchBySubType) {
    struct Case {
        int sub, draws, life;
        float scale, gravity, speed;
        int tex;
    };
    // Every draw answers 10; scale argument 2. The first scale draw is (10 % 4 + 4) x 0.1 = 0.6.
    const Case cases[] = {
        {0, 5, 34, 0.6f, 16, 3.0f, 32048},   {3, 5, 34, 0.6f, 16, 3.0f, 32048},
        {2, 5, 34, 1.2f, 16, 9.0f, 32048},   {4, 5, 34, 1.8f, 16, 30.0f, 32048},
        {6, 7, 6, 2.0f, 0, 6.0f, 32049},     {11, 5, 34, 0.6f, 16, 3.0f, 32048},
        {13, 5, 34, 0.96f, 16, 4.5f, 32049}, {14, 6, 34, 1.56f, 16, 3.0f, 32048},
        {7, 2, 22, 0.6f, 0, 0.0f, 32048},    {8, 5, 34, 0.9f, 16, 6.0f, 32049},
        {10, 5, 34, 0.9f, 16, 6.0f, 32260},  {9, 6, 60, 3.0f, 0, 0.5f, 32048},
        {12, 6, 34, 2.6f, 16, 3.0f, 32048},  {5, 2, 14, 2.0f, 0, 0.0f, 32049},
        {1, 2, 10, 0.6f, 0, 0.0f, 32048},    {40, 2, 10, 0.6f, 0, 0.0f, 32048},
    };
    // The base scale of 0.6 comes out doubled for sub-type 2 and tripled for 4, whose launch speed
    // of 30 is ten times that of sub-type 0. Sub-type 40 gets the values of sub-type 1: an unknown
    // one is a plain spark with ten ticks here, not a two-tick particle.
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(32048, c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-5f) << c.sub;
        EXPECT_FLOAT_EQ(p.Gravity, c.gravity) << c.sub;
        // The length is compared because the direction depends on the draws, while the speed is
        // fixed by the sub-type.
        EXPECT_NEAR(Length(p.Velocity), c.speed, 1e-4f) << c.sub;
        EXPECT_EQ(p.TexType, c.tex) << c.sub;
    }
    // 14 drops the caller's pitch and roll for a yaw of its own.
    fx::ClearPools();
    ScriptDraws(10, 6);
    const float tilted[3] = {30, 20, 5};
    const Particle& p = g_ParticlePool[SpawnParticle(32048, origin, tilted, white, 14, 1.0f, nullptr)];
    EXPECT_FLOAT_EQ(p.Angle[0], 0.0f);
    EXPECT_FLOAT_EQ(p.Angle[1], 0.0f);
    EXPECT_FLOAT_EQ(p.Angle[2], 10.0f);
    // With pitch and roll at zero the launch is level, so no speed goes into z.
    EXPECT_NEAR(p.Velocity[2], 0.0f, 1e-5f);
}

TEST_F(SparkTest, ASparkBelowTheGroundIsLiftedAndBouncesWithFourTicksLess) {
    const float low[3] = {1000, 2000, 0};
    Script({0, 0});  // scale, then life 12
    Particle& p = Spawn(32048, 7, low);
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[2], kGround);
    // A drop of 0.6 in this tick is thrown back at six tenths of its speed: 0.6 x 0.6 = 0.36
    // upward.
    EXPECT_NEAR(p.Gravity, 0.36f, 1e-6f);
    // One tick for the update and four for the bounce leave 7 of 12.
    EXPECT_EQ(p.LifeTime, 12 - 1 - 4);
}

TEST_F(SparkTest, TheDroppingSparkFallsStraightDownFasterEveryTick) {
    const float high[3] = {1000, 2000, 500};
    Particle& p = Spawn(32048, 7, high);
    for (int n = 1; n <= 10; ++n) {
        UpdateParticles();
        // The first update does not move the spark yet; after that the steps are 0.6, 1.2, 1.8 and
        // so on. Ten updates add up to 0.6 x 45 = 27 units.
        ASSERT_NEAR(p.Position[2], 500.0f - 0.6f * n * (n - 1) / 2.0f, 1e-3f) << n;
        ASSERT_FLOAT_EQ(p.Position[0], 1000.0f);
        ASSERT_FLOAT_EQ(p.Position[1], 2000.0f);
    }
}

TEST_F(SparkTest, TheTintedSparkKeepsItsLightWhileTheDarkOneTakesItsLifeFirst) {
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    // High enough to keep both sparks off the ground, where a bounce would cost ticks and upset
    // the light that follows the life.
    const float high[3] = {1000, 2000, 5000};
    Particle& kept = Spawn(32048, 8, high, 1.0f, nullptr, grey);
    Particle& dark = Spawn(32048, 10, high, 1.0f, nullptr, grey);
    for (int t = 1; t <= 3; ++t) {
        UpdateParticles();
        ASSERT_NEAR(kept.Light[0], 0.5f / std::pow(1.02f, t), 1e-6f) << t;
        // The caller's grey is dropped: the light is set from LifeTime / 16 in each tick and
        // divided by 1.02 once, while the other spark's divisions pile up.
        ASSERT_NEAR(dark.Light[2], dark.LifeTime / 16.0f / 1.02f, 1e-6f) << t;
    }
}

TEST_F(SparkTest, TheOwnerBoundSparksRideAlongWithTheirOwner) {
    OBJECT owner;
    owner.Live = 1;  // a live owner: one whose slot was freed is let go
    const float high[3] = {1000, 2000, 5000};
    for (int sub : {5, 6}) {
        // Spawned where the owner stands, as their callers do.
        for (int k = 0; k < 3; ++k) owner.Position[k] = high[k];
        // Twins with the same draws, one bound to the owner and one without: they part by its steps alone.
        fx::ClearPools();
        // Seven draws are enough for both sub-types: 6 takes all of them at creation and 5 takes
        // two. The script is set again for the twin, so both start alike.
        ScriptDraws(10, 7);
        Particle& bound = Spawn(32048, sub, high, 1.0f, &owner);
        ScriptDraws(10, 7);
        Particle& loose = Spawn(32048, sub, high, 1.0f, nullptr);
        UpdateParticles();
        // The owner has not moved yet, so being bound must make no difference.
        for (int k = 0; k < 3; ++k) ASSERT_FLOAT_EQ(bound.Position[k], loose.Position[k]) << sub;
        owner.Position[0] += 40, owner.Position[1] -= 25;
        UpdateParticles();
        // If the twin had ended, its position would stand still and the differences below would
        // mean nothing.
        ASSERT_TRUE(loose.Live);
        EXPECT_NEAR(bound.Position[0] - loose.Position[0], 40.0f, 1e-3f) << sub;
        EXPECT_NEAR(bound.Position[1] - loose.Position[1], -25.0f, 1e-3f) << sub;
        EXPECT_NEAR(bound.Position[2], loose.Position[2], 1e-3f) << sub;
    }
}

TEST_F(SparkTest, TheExplosionEmitterIsNeverDrawnAndFiresFourExplosions) {
    Particle& emitter = Spawn(32050, 1, origin);
    EXPECT_EQ(emitter.LifeTime, 12);
    // An explosion of 20 sparks goes off at every third update, the 3rd, 6th, 9th and 12th. The
    // counts add up because the earlier sparks are still alive when the last ones appear.
    const int expected[] = {0, 0, 20, 20, 20, 40, 40, 40, 60, 60, 60, 80};
    for (int t = 0; t < 12; ++t) {
        UpdateParticles();
        ASSERT_EQ(LiveOfType(32048), expected[t]) << t;
    }
    // Its slot was taken again by the last explosion's sparks.
    EXPECT_EQ(LiveOfType(32050), 0);
}

TEST_F(SparkTest, BoneSparksKeepTheirPlaceWithoutAnOwnerOrABoneToFollow) {
    OBJECT boneless;
    boneless.Live = 1;  // a live owner: one whose slot was freed is let go
    boneless.Type = 7;  // a model slot that holds no bones
    // Far from origin, so a particle that wrongly followed the owner's own position would be
    // noticed.
    boneless.Position[0] = 5000, boneless.Position[1] = 5000;
    struct Case {
        int type, sub;
        OBJECT* owner;
    };
    const Case cases[] = {{32050, 2, nullptr}, {32050, 3, nullptr}, {32050, 2, &boneless},
                          {32054, 3, &boneless}, {32054, 4, nullptr}};
    for (const Case& c : cases) {
        fx::ClearPools();
        Particle& p = Spawn(c.type, c.sub, origin, 1.0f, c.owner);
        for (int t = 0; t < 5; ++t) UpdateParticles();
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(p.Position[k], origin[k]) << c.type << " " << c.sub;
        // With an owner the frame advances every four ticks by integer division, for example (16 -
        // 11) / 4 = 1 at LifeTime 11; without one it stays at 0.
        if (c.type == 32050) { EXPECT_EQ(p.Frame, c.owner ? (16 - p.LifeTime) / 4 : 0) << c.sub; }
    }
}

TEST_F(SparkTest, ArcsSpinTwentyDegreesATickAndTheHoveringOneSitsAboveItsOwner) {
    OBJECT owner;
    owner.Live = 1;  // a live owner: one whose slot was freed is let go
    owner.Position[0] = 3000, owner.Position[1] = 4000, owner.Position[2] = 120;
    Particle& hover = Spawn(32054, 5, origin, 1.0f, &owner);
    const float r0 = hover.Rotation;
    UpdateParticles();
    EXPECT_FLOAT_EQ(hover.Rotation, r0 + 20.0f);
    EXPECT_FLOAT_EQ(hover.Position[0], 3000.0f);
    // The arc takes the owner's place and hangs 80 units above it: 120 + 80.
    EXPECT_FLOAT_EQ(hover.Position[2], 200.0f);
    EXPECT_FLOAT_EQ(hover.Light[0], 1.0f / 1.01f);
    // The ground mark has no spin and fades by 0.01 a tick.
    Particle& mark = Spawn(32054, 2, origin, 1.0f);
    EXPECT_EQ(mark.TexType, 32141);
    UpdateParticles();
    EXPECT_FLOAT_EQ(mark.Rotation, 0.0f);
    EXPECT_FLOAT_EQ(mark.Light[1], 0.99f);
}

TEST_F(SparkTest, LightningGlowsAreHalfBrighterSaveTwoAndLightTheGround) {
    const float base[3] = {0.2f, 0.3f, 0.4f};
    for (int sub = 0; sub <= 6; ++sub) {
        fx::ClearPools();
        const Particle& p = Spawn(32066, sub, origin, 2.0f, nullptr, base);
        // Sub-types 4 and 5 keep the caller's colour; the others add 0.5 to every channel, so 0.2
        // becomes 0.7.
        const float add = sub == 4 || sub == 5 ? 0.0f : 0.5f;
        for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(p.Light[c], base[c] + add) << sub;
    }
    // Sub-type 1 is never seen but lights the ground; sub-type 3 ends at once and adds nothing.
    fx::ClearPools();
    // Cleared so that any light found afterwards must come from this one particle.
    std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
    const Particle& unseen = Spawn(32066, 1, origin, 2.0f, nullptr, base);
    // A scale of zero leaves nothing to see, yet the update still has to light the ground.
    EXPECT_EQ(unseen.Scale, 0.0f);
    UpdateParticles();
    EXPECT_GT(FrameLightAt(origin[0], origin[1])[1], 0.0f);
    fx::ClearPools();
    // Cleared again, because the unseen glow has just written to the same cells and its light
    // would be taken for the flash's.
    std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
    const Particle& flash = Spawn(32066, 3, origin, 2.0f, nullptr, base);
    UpdateParticles();
    EXPECT_FALSE(flash.Live);
    EXPECT_EQ(FrameLightAt(origin[0], origin[1])[1], 0.0f);
}

TEST_F(SparkTest, TheLightningStripHangsHighAndDarkensARingAroundItsBlueCore) {
    const Particle& p = Spawn(32065, 0, origin);
    EXPECT_FLOAT_EQ(p.Position[2], origin[2] + 260.0f);
    EXPECT_FLOAT_EQ(p.Angle[0], 30.0f);
    // Fills the colour channels of all cells as one flat run of floats. The middle value leaves
    // room both ways, so brightening and darkening can be told apart.
    for (float* cell = &g_TerrainFrameLight[0][0]; cell < &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3; ++cell)
        *cell = 0.5f;
    UpdateParticles();
    EXPECT_GE(p.Frame, 0);
    EXPECT_LE(p.Frame, 3);
    const float* core = FrameLightAt(origin[0], origin[1]);
    // 500 units out along x lies in the darkened ring, while the strip's own position shows the
    // blue core.
    const float* ring = FrameLightAt(origin[0] + 500.0f, origin[1]);
    EXPECT_GT(core[2], 0.5f);
    EXPECT_LT(ring[0], 0.5f);
    // The darkening has to stop at zero and must not leave a negative light.
    EXPECT_GE(ring[0], 0.0f);
}

TEST_F(SparkTest, TheFlashGrowsFasterEveryTick) {
    const float angle[3] = {0, 0, 45};
    Particle& p = g_ParticlePool[SpawnParticle(32039, origin, angle, white, 0, 1.0f, nullptr)];
    EXPECT_FLOAT_EQ(p.Rotation, 180.0f);
    UpdateParticles();
    // The growth itself grows by 0.01 a tick: 0.11 in the first update and 0.12 in the second,
    // which gives 1.23.
    EXPECT_NEAR(p.Scale, 1.11f, 1e-5f);
    UpdateParticles();
    EXPECT_NEAR(p.Scale, 1.23f, 1e-5f);
    EXPECT_FLOAT_EQ(p.Light[0], 0.8f);
}

}  // namespace
