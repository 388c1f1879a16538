// Smoke puffs (32101): creation values and draws by sub-type, and the per-tick rules of every group.
#include <cmath>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

using fx::ParticleFamilyTest;
using SmokeTest = ParticleFamilyTest;

// Checks smoke type 32101 in two stages: what creation draws and stores for a sub-type, then how
// UpdateParticles moves, scales, lights and ends it. A test sets the script, and the clock where
// it matters, before Spawn, since creation reads both; a script set after Spawn would reach the
// updates alone. Spawn hands back a reference to the pool slot, which stays readable after the
// particle has ended, and several tests rely on that to check the last values.
constexpr int kSmoke = 32101;
// The three channels differ, so a swapped channel or a light replaced by white or grey fails the
// comparison.
const float kLight[3] = {0.5f, 0.25f, 1.0f};

Particle& Spawn(int sub, const float at[3], float scale = 2.0f, const float* light = kLight, OBJECT* owner = nullptr) {
    const float angle[3] = {0, 0, 0};
    return g_ParticlePool[SpawnParticle(kSmoke, at, angle, light, sub, scale, owner)];
}

TEST_F(SmokeTest, CreationTakesTheSubTypesDrawsInOrderAndSetsItsValues) {
    // The rotation of 154 is the clock taken modulo a full turn: 1234 - 3 x 360 = 154. Rows with a
    // rotation of 10 take it from a draw instead.
    struct Case {
        int sub, draws, life;
        float scale, rotation, gravity;
        int tex;
    };
    // Every draw answers 10; the clock is 1234 ms (154 degrees); scale argument 2.
    const Case cases[] = {
        {0, 1, 16, 0.58f, 154, 0, kSmoke},     {42, 1, 16, 0.348f, 154, 0, kSmoke},
        {17, 1, 12, 0.36f, 154, 0, kSmoke},    {24, 1, 32, 3.16f, 154, 0, kSmoke},
        {55, 1, 30, 3.16f, 154, 0, kSmoke},    {2, 3, 50, 0.74f, 10, 7.0f, kSmoke},
        {21, 3, 80, 0.74f, 10, 7.0f, kSmoke},  {5, 3, 20, 1.08f, 10, 7.0f, kSmoke},
        {60, 3, 60, 0.74f, 10, 7.0f, kSmoke},  {65, 3, 45, 0.74f, 10, 1.8f, kSmoke},
        {64, 1, 30, 0.6f, 0, 0, kSmoke},       {10, 0, 16, 2.0f, 0, 0, kSmoke},
        {12, 2, 20, 0.74f, 10, 0, kSmoke},     {48, 2, 40, 0.74f, 10, 0, kSmoke},
        {51, 2, 25, 0.74f, 10, 0, kSmoke},     {67, 1, 45, 2.0f, 10, 0, kSmoke},
        {15, 0, 80, 2.0f, 154, 0, kSmoke},     {19, 1, 40, 0.36f, 154, 0, kSmoke},
        {1, 7, 50, 0.9f, 0, 0, kSmoke},        {41, 8, 50, 0.9f, 0, -4.0f, kSmoke},
        {11, 7, 50, 2.0f, 10, 0, kSmoke},      {3, 4, 10, 0.9f, 0, 0, kSmoke},
        {33, 4, 10, 2.1f, 0, 0, kSmoke},       {62, 5, 50, 2.0f, 0, 0, kSmoke},
        {8, 2, 24, 1.6f, 10, 0, kSmoke},       {7, 4, 30, 2.6f, 10, 0.05f, kSmoke},
        {68, 2, 45, 0.74f, 10, 0, kSmoke},     {52, 3, 40, 2.5f, 10, 0, kSmoke},
        {27, 1, 30, 2.0f, 10, 0, 32267},       {28, 1, 12, 2.3f, 10, 33, 32265},
        {29, 1, 12, 2.3f, 10, 33, kSmoke},     {30, 1, 4, 1.8f, 10, 15, kSmoke},
        {38, 1, 35, 2.0f, 10, 0, 32287},       {43, 2, 40, 2.0f, 10, 0, 32260},
        {63, 1, 10, 2.0f, 10, 0, 32260},       {45, 4, 15, 2.0f, 0, 0, 32004},
        {47, 2, 5, 2.1f, 10, 0, 32141},        {49, 3, 110, 0.8f, 10, 0, 32146},
        {35, 1, 30, 2.0f, 10, 0, kSmoke},      {36, 4, 25, 2.0f, 10, 0, kSmoke},
        {37, 1, 25, 2.0f, 10, 0, kSmoke},      {31, 1, 15, 2.0f, 10, 0, kSmoke},
        {6, 5, 30, 1.9f, 130, 10, kSmoke},     {44, 6, 60, 2.0f, 10, -15, kSmoke},
        {46, 3, 80, 2.1f, 10, 3.0f, kSmoke},   {54, 3, 16, 2.1f, 10, 3.0f, kSmoke},
        {66, 4, 60, 2.1f, 10, 0.6f, kSmoke},   {50, 3, 20, 0.84f, 10, 2.6f, kSmoke},
        {39, 0, 2, 2.0f, 0, 0, kSmoke},        {69, 0, 2, 2.0f, 0, 0, kSmoke},
        {-1, 0, 2, 2.0f, 0, 0, kSmoke},
    };
    // The last three rows, 39, 69 and -1, are sub-types without rules of their own: no draws, two
    // ticks, and the scale argument unchanged.
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(c.sub, origin);
        // The number of draws is checked along with the values, because a draw too many or too few
        // shifts the answers for whatever is created next.
        EXPECT_TRUE(TookAllDraws()) << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.sub;
        EXPECT_FLOAT_EQ(p.Rotation, c.rotation) << c.sub;
        EXPECT_NEAR(p.Gravity, c.gravity, 1e-4f) << c.sub;
        EXPECT_EQ(p.TexType, c.tex) << c.sub;
        // Type stays 32101 even where TexType names another texture, as with 32267 for sub-type
        // 27, so the slot still counts as smoke.
        EXPECT_EQ(p.Type, kSmoke) << c.sub;
    }
}

TEST_F(SmokeTest, BurstsAreKickedAlongTheirTiltAndTravelTwoThirdsMoreThanTheFirstStep) {
    // Spread 10, 10, 10; tilt 10 (pitch -35) and 10 (yaw 10); kick draw 0 or 7: 40 or 47 units.
    for (int kick : {0, 7}) {
        fx::ClearPools();
        // The kick is the last of the seven draws, so changing it leaves the start position and
        // the tilt as they were.
        Script({10, 10, 10, 10, 10, 10, kick});
        Particle& p = Spawn(1, origin);
        ASSERT_TRUE(TookAllDraws());
        EXPECT_FLOAT_EQ(p.Position[0], origin[0] - 22.0f);
        EXPECT_FLOAT_EQ(p.Position[1], origin[1] - 22.0f);
        EXPECT_FLOAT_EQ(p.Position[2], origin[2] + 42.0f);
        EXPECT_FLOAT_EQ(p.Angle[0], -35.0f);
        EXPECT_FLOAT_EQ(p.Angle[2], 10.0f);
        // Taken after Spawn because creation has already spread the puff away from origin.
        const float start[3] = {p.Position[0], p.Position[1], p.Position[2]};
        while (p.Live) UpdateParticles();
        float d2 = 0.0f;
        for (int c = 0; c < 3; ++c) d2 += (p.Position[c] - start[c]) * (p.Position[c] - start[c]);
        // The step shrinks to four tenths each tick, so the whole path is the first step divided
        // by 1 - 0.4. A kick of 40 travels about 66.7 units and one of 47 about 78.3; the life of
        // 50 ticks leaves no remainder worth measuring.
        EXPECT_NEAR(std::sqrt(d2), (40.0f + kick) / 0.6f, 0.05f) << kick;
        // Light of the last update: LifeTime 0.
        EXPECT_FLOAT_EQ(p.Light[1], 0.0f);
    }
}

TEST_F(SmokeTest, UnknownSubTypesAreTwoTickPuffsThatNeitherMoveNorChange) {
    // Covers gaps inside the known range as well as values above it and below zero.
    for (int sub : {39, 69, 200, -1, -40}) {
        fx::ClearPools();
        Particle& p = Spawn(sub, origin, 1.5f);
        UpdateParticles();
        EXPECT_TRUE(p.Live) << sub;
        EXPECT_FLOAT_EQ(p.Scale, 1.5f);
        for (int c = 0; c < 3; ++c) {
            EXPECT_FLOAT_EQ(p.Position[c], origin[c]) << sub;
            EXPECT_FLOAT_EQ(p.Light[c], kLight[c]) << sub;
        }
        // The second update uses up the default life of two and frees the slot.
        UpdateParticles();
        EXPECT_FALSE(p.Live) << sub;
    }
}

TEST_F(SmokeTest, RisingPuffsTakeTheirLifeBrightnessOrKeepTheCallersLight) {
    Particle& grey = Spawn(0, origin);
    Particle& kept = Spawn(61, origin);
    UpdateParticles();
    // The light is LifeTime / 8, which is not capped here: the life of 16 is 15 after one update
    // and gives 1.875. The caller's colour plays no part for sub-type 0.
    EXPECT_FLOAT_EQ(grey.Light[0], 15.0f / 8.0f);
    EXPECT_FLOAT_EQ(grey.Light[2], 15.0f / 8.0f);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(kept.Light[c], kLight[c]);
    // Rise 0.2: 0.2 then 0.4 units.
    EXPECT_NEAR(kept.Position[2], origin[2] + 0.2f, 1e-4f);
    UpdateParticles();
    // The speed grows by 0.2 a tick, so two updates add 0.2 + 0.4 = 0.6.
    EXPECT_NEAR(kept.Position[2], origin[2] + 0.6f, 1e-4f);
    while (grey.LifeTime > 1) UpdateParticles();
    EXPECT_FLOAT_EQ(grey.Light[0], 1.0f / 8.0f);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(kept.Light[c], kLight[c]);
}

TEST_F(SmokeTest, TheShortLivedTintedPuffNeverShowsMoreThanTheCallersColour) {
    Particle& p = Spawn(17, origin);
    // Eleven updates are the most that leave the life of 12 above zero.
    for (int t = 1; t <= 11; ++t) {
        UpdateParticles();
        // The factor stays at 1 until LifeTime falls below 8; at 7 it is 0.875 and in the last
        // round 0.125. Without the cap the first round would give 11 / 8 of the caller's colour.
        const float l = std::fmin(p.LifeTime / 8.0f, 1.0f);
        for (int c = 0; c < 3; ++c) ASSERT_FLOAT_EQ(p.Light[c], l * kLight[c]) << t;
    }
}

TEST_F(SmokeTest, LightsThatMultiplyThemselvesFollowTheirProducts) {
    const float one[3] = {1, 1, 1};
    Particle& swell = Spawn(26, origin, 1.0f, one);
    Particle& fade = Spawn(67, origin, 1.0f, one);
    float expected26 = 1.0f, expected67 = 1.0f, alpha = 1.0f;
    for (int t = 1; t <= 20; ++t) {
        UpdateParticles();
        // The light is multiplied by LifeTime / 20 and stored again, so it swells while LifeTime
        // is above 20 and falls ever faster below it. The order matters: LifeTime is read after
        // the update has counted it down.
        expected26 *= swell.LifeTime / 20.0f;
        alpha -= 0.01f;
        // Two falling values are chained here: alpha loses 0.01 a tick, and the light is
        // multiplied by the new alpha, giving 0.99, then 0.99 x 0.98, and so on.
        expected67 *= alpha;
        ASSERT_NEAR(swell.Light[0], expected26, 1e-4f) << t;
        ASSERT_NEAR(fade.Light[2], expected67, 1e-5f) << t;
        // From 24 down to 20 the factors are 1.2, 1.15, 1.1, 1.05 and 1, whose product is about
        // 1.59. This and the fixed values below guard against the loop repeating a mistake of the
        // code it checks.
        if (swell.LifeTime == 20) { EXPECT_NEAR(swell.Light[0], 1.59f, 0.01f); }
        if (swell.LifeTime == 15) { EXPECT_NEAR(swell.Light[0], 0.70f, 0.01f); }
        if (swell.LifeTime == 10) { EXPECT_NEAR(swell.Light[0], 0.05f, 0.01f); }
        if (t == 10) { EXPECT_NEAR(fade.Light[0], 0.565f, 0.002f); }
    }
    EXPECT_NEAR(fade.Light[0], 0.104f, 0.002f);
}

TEST_F(SmokeTest, DriftsRiseSlowerEveryTickAndTheLongOnesSinkAgain) {
    // The lowest G60 draw (0): 6.0 a tick, falling by 0.1.
    Script({0, 0, 0});
    Particle& short2 = Spawn(2, origin);
    // The first spawn used up all three draws, so the second needs a script of its own to start at
    // the same speed.
    Script({0, 0, 0});
    Particle& long21 = Spawn(21, origin);
    float z2 = short2.Position[2];
    for (int t = 1; t <= 49; ++t) {
        UpdateParticles();
        ASSERT_GT(short2.Position[2], z2) << t;
        z2 = short2.Position[2];
    }
    // 6.0 less 49 steps of 0.1 leaves 1.1, still upward, which is why the short puff rises for all
    // of these updates.
    EXPECT_NEAR(short2.Gravity, 1.1f, 1e-3f);
    float z21 = long21.Position[2];
    // The comma operator runs the update first and then reads the height, so z21 ends as the
    // height after 79 updates. The speed passes zero around the 60th, so the 80th must lower the
    // puff.
    for (int t = 50; t < 80; ++t) UpdateParticles(), z21 = long21.Position[2];
    UpdateParticles();
    EXPECT_LT(long21.Position[2], z21);
    // Lean: x goes back by 0.2 of the upward speed.
    EXPECT_LT(long21.Position[0], origin[0]);
}

TEST_F(SmokeTest, TheJetBurstHalvesItsLightAndStopsInItsLastFiveTicks) {
    Particle& p = Spawn(8, origin);
    while (p.LifeTime > 6) UpdateParticles();
    // Read at LifeTime 6, the last tick before the halving starts.
    const float before = p.Light[0];
    UpdateParticles();  // LifeTime 5
    EXPECT_FLOAT_EQ(p.Light[0], before / 2.0f);
    for (float v : p.Velocity) EXPECT_EQ(v, 0.0f);
    const float z = p.Position[2];
    // A second tick shows that the halving repeats, giving a quarter, and that the cleared
    // velocity keeps the puff at its height.
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Light[0], before / 4.0f);
    EXPECT_FLOAT_EQ(p.Position[2], z);
}

TEST_F(SmokeTest, TheFallingPuffDropsFasterEveryTick) {
    Script({0, 0, 0, 0});  // velocity 6 x scale, Gravity 0
    Particle& p = Spawn(7, origin, 1.0f);
    for (int n = 1; n <= 10; ++n) {
        UpdateParticles();
        // The nth update drops the puff by n units, so the total is 1 + 2 + ... + n: 3 after two
        // updates and 55 after ten.
        ASSERT_NEAR(p.Position[2], origin[2] - n * (n + 1) / 2.0f, 1e-3f) << n;
    }
}

TEST_F(SmokeTest, GroundBurstsStartAboveTheTerrainAndShrinkThenGrow) {
    for (int sub : {28, 29}) {
        fx::ClearPools();
        Particle& p = Spawn(sub, origin);
        // The height comes from the terrain under the spawn point, so the z passed in is dropped.
        EXPECT_FLOAT_EQ(p.Position[2], kGround + 15.0f) << sub;
        // Creation turns the scale argument 2 into 2.3. Three ticks take 0.4 off each, down to
        // 1.1, and after that the scale is multiplied by 1.2: 1.32, then 1.584.
        const float scales[] = {1.9f, 1.5f, 1.1f, 1.32f, 1.584f};
        for (float s : scales) {
            UpdateParticles();
            ASSERT_NEAR(p.Scale, s, 1e-4f) << sub;
        }
        EXPECT_FLOAT_EQ(p.Position[2], kGround + 15.0f + 5 * 33.0f);
        // Sub-type 29 ignores the caller's green of 0.25 and shows 1, while 28 multiplies it by
        // 0.92 a tick, which leaves about 0.165 after five.
        if (sub == 29) EXPECT_FLOAT_EQ(p.Light[1], 1.0f);
        else EXPECT_NEAR(p.Light[1], kLight[1] * std::pow(0.92f, 5), 1e-5f);
    }
}

TEST_F(SmokeTest, TheDiagonalGroundPuffLiesOnTheLineThroughItsSpawnPoint) {
    // Must be set before Spawn, because the offset is worked out once from the clock at creation.
    g_fWorldTime = 2.0f;  // sin 2 = 0.909
    const Particle& p = Spawn(30, origin);
    EXPECT_FLOAT_EQ(p.Position[0] - origin[0], p.Position[1] - origin[1]);
    // The same offset goes to x and y, here 5 x 0.909, or about 4.55 units.
    EXPECT_NEAR(p.Position[0] - origin[0], 5.0f * std::sin(2.0f), 1e-4f);
}

TEST_F(SmokeTest, TheLastingHazeNeverExpiresAndSwingsAboutItsBaseHeight) {
    Particle& p = Spawn(6, origin, 1.0f);
    // For this sub-type Rotation holds the base height of the swing and not an angle.
    const float base = p.Rotation;
    for (int t = 0; t < 500; ++t) {
        // The clock is moved by hand, since the test has no frame loop to advance it.
        g_fWorldTime += 40.0f;
        UpdateParticles();
        ASSERT_TRUE(p.Live);
        ASSERT_LE(std::fabs(p.Position[2] - base), 20.0f + 1e-3f);
        ASSERT_GE(p.Scale, 1.8f - 1e-5f);
        ASSERT_LE(p.Scale, 2.3f + 1e-5f);
    }
    // Created with 30 ticks, the haze counts down to 10 and is held there, so it does not run out
    // by itself.
    EXPECT_EQ(p.LifeTime, 10);
    // Removal by type is what ends it, and the result is true because a matching particle was
    // found.
    EXPECT_TRUE(RemoveParticleOfType(kSmoke));
    EXPECT_FALSE(p.Live);
}

TEST_F(SmokeTest, TheFadingGlowHoldsHalfAlphaAndEndsWhenItFallsBelowATenth) {
    // Creation takes the first three zeros; the other three answer the fade-in steps of the first
    // ticks.
    Script({0, 0, 0, 0, 0, 0});  // alpha steps of 0.2: 0.2, 0.4, 0.6 (then held at 0.5)
    Particle& p = Spawn(50, origin);
    int freedAt = -1;
    for (int t = 1; t <= 20 && freedAt < 0; ++t) {
        UpdateParticles();
        // The first three ticks are still fading in and pass 0.5 on the third, so the hold is
        // checked from the fourth. Below LifeTime 10 the fade-out has begun.
        if (p.LifeTime >= 10 && t >= 4) { ASSERT_FLOAT_EQ(p.Alpha, 0.5f) << t; }
        if (!p.Live) freedAt = p.LifeTime;
        else
            for (int c = 0; c < 3; ++c) ASSERT_FLOAT_EQ(p.Light[c], p.Alpha * kLight[c]);
    }
    // Five ticks after the hold, at LifeTime 5, alpha has dropped below a tenth and the slot is
    // freed with life still left.
    EXPECT_EQ(freedAt, 5);
}

TEST_F(SmokeTest, RisingFadesEndByTheirLifeFromTheScaleOrWhenTheirRedIsGone) {
    // Scale 0.1 gives sub-type 54 no life at all.
    Particle& none = Spawn(54, origin, 0.1f);
    // The life grows with the scale: 2 gave 16 ticks in the table above, while 0.1 leaves none.
    // The slot is still handed out and goes in its first update.
    EXPECT_EQ(none.LifeTime, 0);
    UpdateParticles();
    EXPECT_FALSE(none.Live);
    // A red just above 0.05 is faded at once: drawn once, freed in the second update.
    const float dim[3] = {0.0505f, 1.0f, 1.0f};
    for (int sub : {46, 54, 66}) {
        fx::ClearPools();
        Particle& p = Spawn(sub, origin, 3.0f, dim);
        UpdateParticles();
        EXPECT_TRUE(p.Live) << sub;
        // Falling under the limit clears LifeTime but leaves the slot live for this tick; the next
        // update frees it.
        EXPECT_EQ(p.LifeTime, 0) << sub;
        UpdateParticles();
        EXPECT_FALSE(p.Live) << sub;
    }
}

TEST_F(SmokeTest, TheOwnerBoundPuffFollowsItsOwnerAndStaysPutWithoutOne) {
    OBJECT owner;
    owner.Live = 1;  // a live owner: one whose slot was freed is let go
    owner.Position[0] = 3000, owner.Position[1] = 4000, owner.Position[2] = 200;
    // The script covers the first spawn; the offset is kept with the particle and added to the
    // owner's place: 3000 + 5, 4000 - 5, 200 - 40.
    Script({10, 30, 20, 40});  // rotation, then the offset (5, -5, -40)
    Particle& bound = Spawn(36, origin, 1.0f, kLight, &owner);
    Particle& loose = Spawn(36, origin, 1.0f, kLight, nullptr);
    // Read after Spawn, so that an offset applied at creation does not count as movement.
    const float looseStart[3] = {loose.Position[0], loose.Position[1], loose.Position[2]};
    UpdateParticles();
    EXPECT_FLOAT_EQ(bound.Position[0], 3005.0f);
    EXPECT_FLOAT_EQ(bound.Position[1], 3995.0f);
    EXPECT_FLOAT_EQ(bound.Position[2], 160.0f);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(loose.Position[c], looseStart[c]);
    owner.Position[0] += 100;
    // The second update still copies the owner's place, so its step of 100 carries over; from the
    // third on the puff is on its own.
    UpdateParticles();
    EXPECT_FLOAT_EQ(bound.Position[0], 3105.0f);
    // Afterwards it rises on its own, whoever moves.
    UpdateParticles();
    EXPECT_GT(bound.Position[2], 160.0f);
    EXPECT_FLOAT_EQ(bound.Position[0], 3105.0f);
}

TEST_F(SmokeTest, TheDirectedPuffReadsTheLightAsItsDirectionAndIsDrawnWhite) {
    // Passed as the light but used as a direction along z. Creation sets the puff back 15 units
    // against it and stores white as the colour.
    const float down[3] = {0, 0, 1};
    Particle& p = Spawn(37, origin, 1.0f, down);
    EXPECT_FLOAT_EQ(p.Position[2], origin[2] - 15.0f);
    for (float c : p.Light) EXPECT_FLOAT_EQ(c, 1.0f);
    UpdateParticles();
    // The first update moves it another 0.8 the same way: 15 + 0.8 = 15.8.
    EXPECT_FLOAT_EQ(p.Position[2], origin[2] - 15.8f);
    EXPECT_FLOAT_EQ(p.Light[0], 1.0f / 1.03f);
}

TEST_F(SmokeTest, TheCloudTexturedHazeBrightensFirstOnlyWhenItLivesMoreThanAHundredTicks) {
    for (int lifeDraw : {0, 49}) {
        fx::ClearPools();
        // The life is 100 plus the first draw, so the two rounds live 100 and 149 ticks. After one
        // update these are 99 and 148, on either side of the limit of 100 that chooses between
        // dimming by 0.97 and brightening by 1.03.
        Script({lifeDraw, 0, 1});  // turns -1 way
        Particle& p = Spawn(49, origin, 1.0f);
        UpdateParticles();
        EXPECT_NEAR(p.Light[1], kLight[1] * (lifeDraw == 49 ? 1.03f : 0.97f), 1e-6f) << lifeDraw;
        EXPECT_FLOAT_EQ(p.Angle[0], -1.0f);
        EXPECT_LT(p.Rotation, -0.99f);
    }
}

}  // namespace
