// Flares, the re-seeding glow, ghost lights, torch flames, rain splashes and fog banks.
#include <cmath>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/particle_fixture.h"

namespace {

using fx::ParticleTest;

TEST_F(ParticleTest, TorchFlameGoldenCreation) {
    // Repeats the draws of the spawn, so the checks below must stay in the order in which the
    // spawn draws; moving one shifts the values of those after it. A first draw of 7 means a life
    // of 7 % 5 + 60 = 62.
    fx::Lcg lcg{kSeed};
    SpawnParticle(31763, origin, zero, white, 0, 3.0f, nullptr);
    const Particle& p = g_ParticlePool[0];
    EXPECT_EQ(p.LifeTime, lcg.Next() % 5 + 60);
    EXPECT_FLOAT_EQ(p.Scale, (lcg.Next() % 30 + 30) * 0.02f + 1.0f);
    EXPECT_FLOAT_EQ(p.Position[0], origin[0] + (lcg.Next() % 4 - 2) * 0.25f);
    EXPECT_FLOAT_EQ(p.Position[1], origin[1] + (lcg.Next() % 4 - 2) * 0.25f);
    EXPECT_FLOAT_EQ(p.Position[2], origin[2] + (lcg.Next() % 10 - 5));
    EXPECT_FLOAT_EQ(p.Gravity, (lcg.Next() % 2 + 10) * 0.5f);
}

TEST_F(ParticleTest, TorchFlameEndsAtHeight500) {
    SpawnParticle(31763, origin, zero, white, 0, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    // One step lands exactly on the limit: 495 + 5 = 500 already ends the flame.
    p.Position[2] = 495.0f;
    p.Gravity = 5.0f;
    UpdateParticles();
    EXPECT_EQ(p.Live, 0);
    EXPECT_FLOAT_EQ(p.Position[2], 500.0f);
}

TEST_F(ParticleTest, FlarePulseBrightensForFiveUpdates) {
    const float light[3] = {0.5f, 0.5f, 0.5f};
    SpawnParticle(32002, origin, zero, light, 9, 2.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    EXPECT_EQ(p.LifeTime, 80);
    float expected = 0.5f;
    for (int t = 1; t <= 8; ++t) {
        UpdateParticles();
        // Worked out step by step rather than with a power, to round as repeated steps do. After
        // eight updates two factors of 1.05 remain, about 0.551.
        if (t <= 5) expected *= 1.05f;
        else expected /= 1.05f;
        ASSERT_FLOAT_EQ(p.Light[0], expected) << t;
    }
}

TEST_F(ParticleTest, FlareDriftLightFollowsScale) {
    SpawnParticle(32002, origin, zero, white, 0, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    EXPECT_GE(p.LifeTime, 10);
    EXPECT_LE(p.LifeTime, 19);
    EXPECT_GE(p.Scale, 0.5f);
    EXPECT_LT(p.Scale, 1.0f);
    int updates = 0;
    while (p.Live) {
        UpdateParticles();
        ++updates;
        if (p.Live) { ASSERT_FLOAT_EQ(p.Light[1], p.Scale); }
    }
    // The flare may end a little before its drawn life, so the lower bound lies under the shortest
    // life of 10.
    EXPECT_GE(updates, 8);
    EXPECT_LE(updates, 19);
}

TEST_F(ParticleTest, FlareSpiralRadiusAndRise) {
    SpawnParticle(32002, origin, zero, white, 15, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    // Gravity is both the climb in a tick and half the radius: a value of 3 circles at 6 units and
    // stands 15 higher after five ticks.
    const float g = p.Gravity;
    EXPECT_TRUE(g == 2.0f || g == 3.0f || g == 4.0f);
    for (int t = 1; t <= 5; ++t) {
        UpdateParticles();
        const float dx = p.Position[0] - origin[0], dy = p.Position[1] - origin[1];
        ASSERT_NEAR(std::sqrt(dx * dx + dy * dy), 2.0f * g, 1e-3);
        ASSERT_NEAR(p.Position[2], origin[2] + t * g, 1e-3);
    }
    EXPECT_NEAR(p.Alpha, 0.5f, 1e-5);
}

TEST_F(ParticleTest, FlareOnOwnerActionEndsWhenTheActionChanges) {
    // Live stays 0 and the flare still outlasts the first update, so it is the change of action
    // that ends it, not that flag.
    OBJECT owner{};
    owner.CurrentAction = 244;
    SpawnParticle(32002, origin, zero, white, 10, 1.0f, &owner);
    UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 1);
    owner.CurrentAction = 1;
    UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
}

TEST_F(ParticleTest, BoneSparkWithoutSuitableOwnerEnds) {
    // Has the Type of the owner in the next test, but Kind 2 where that one has 1, and it is not
    // live.
    OBJECT other{};
    other.Type = 1129;
    other.Kind = 2;
    SpawnParticle(32002, origin, zero, white, 4, 7.0f, nullptr);
    SpawnParticle(32002, origin, zero, white, 4, 7.0f, &other);
    // The scale argument carries the bone number and is kept in Rotation: 7.0 is bone 7.
    EXPECT_EQ(g_ParticlePool[0].Rotation, 7.0f);
    UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
    EXPECT_EQ(g_ParticlePool[1].Live, 0);
}

TEST_F(ParticleTest, BoneSparkRidesTheOwnersBone) {
    BmdModel& skeleton = g_ModelTable[1129];
    const int16_t savedBones = skeleton.BoneCount;
    skeleton.BoneCount = 8;
    float bones[8][3][4] = {};
    // Bone 7 turned a quarter about z and moved by (10, 20, 30).
    bones[7][0][1] = -1.0f;
    bones[7][1][0] = 1.0f;
    bones[7][2][2] = 1.0f;
    bones[7][0][3] = 10.0f;
    bones[7][1][3] = 20.0f;
    bones[7][2][3] = 30.0f;
    OBJECT hero{};
    hero.Live = 1;  // a live owner: one whose slot was freed is let go
    hero.Type = 1129;
    hero.Kind = 1;
    // Points at the local array, which has to outlive the updates that read it.
    hero.BoneTransform = bones;
    hero.Position[0] = 100.0f;
    hero.Position[1] = 200.0f;
    hero.Position[2] = 300.0f;
    const float offset[3] = {1.0f, 2.0f, 3.0f};
    SpawnParticle(32002, origin, offset, white, 4, 7.0f, &hero);
    UpdateParticles();
    const Particle& p = g_ParticlePool[0];
    EXPECT_EQ(p.Live, 1);
    // The angle argument is the offset within the bone. The quarter turn takes (1, 2) to (-2, 1);
    // adding the bone's (10, 20) and the owner's (100, 200) gives 108 and 221.
    EXPECT_FLOAT_EQ(p.Position[0], 100.0f + 10.0f - 2.0f);
    EXPECT_FLOAT_EQ(p.Position[1], 200.0f + 20.0f + 1.0f);
    // Then it jumps by its gravity, 5.7 to 9.4 in its first tick.
    EXPECT_GE(p.Position[2], 333.0f + 5.7f - 1e-3f);
    EXPECT_LE(p.Position[2], 333.0f + 9.5f);
    // A bone the model lacks leaves it where it was.
    skeleton.BoneCount = 7;
    const float before = p.Position[0];
    UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[0], before);
    // The model table is global, so the count goes back for later tests.
    skeleton.BoneCount = savedBones;
}

TEST_F(ParticleTest, GlowSeedsOneCopyPerOddDraw) {
    SpawnParticle(31759, origin, zero, white, 0, 1.0f, nullptr);
    // Per update: two wind draws, then the glow's seeding draw; the copies draw nothing.
    std::vector<int> script;
    // The third answer is odd in updates 0, 3 and so on up to 27, ten of the thirty. A further
    // draw anywhere in an update would shift the pattern.
    for (int t = 0; t < 30; ++t) script.insert(script.end(), {0, 0, t % 3 == 0 ? 1 : 0});
    SetRandomScript(script);
    for (int t = 0; t < 30; ++t) UpdateParticles();
    int copies = 0;
    // Counts without asking for Live, so the first copy, which has ended by now, is still among
    // the ten.
    for (const Particle& p : g_ParticlePool) copies += p.Type == 31759 && p.SubType == 1;
    EXPECT_EQ(copies, 10);
    // The first copy, made in the first update above the glow's slot, was updated in all 30 of them.
    EXPECT_EQ(g_ParticlePool[1].Live, 0);
    EXPECT_NEAR(g_ParticlePool[1].Light[0], 0.8 / std::pow(1.1, 30.0), 1e-6);
    EXPECT_EQ(g_ParticlePool[2].Live, 1);
}

TEST_F(ParticleTest, GhostLightFadesInAndEndsPast500) {
    const float light[3] = {0.9f, 0.6f, 0.3f};
    SpawnParticle(31761, origin, zero, light, 0, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    EXPECT_EQ(p.LifeTime, 500);
    EXPECT_EQ(p.Light[0], 0.0f);
    for (int t = 0; t < 10; ++t) UpdateParticles();
    // Within 20 units of its start it has reached its full colour after ten updates.
    const float dx = p.Position[0] - p.StartPosition[0];
    // Takes y to have moved as far as x, so the x distance times the root of 2 stands for the way
    // gone. Farther out the full colour is not required.
    if (std::fabs(dx) * std::sqrt(2.0f) <= 20.0f) { EXPECT_FLOAT_EQ(p.Light[0], 0.9f); }
    int updates = 10;
    while (p.Live && updates < 500) {
        UpdateParticles();
        ++updates;
    }
    float d2 = 0.0f;
    for (int c = 0; c < 3; ++c) d2 += (p.Position[c] - p.StartPosition[c]) * (p.Position[c] - p.StartPosition[c]);
    EXPECT_GT(std::sqrt(d2), 500.0f);
    // Fewer updates than its LifeTime of 500, so the distance ended it and not age.
    EXPECT_LT(updates, 500);
}

TEST_F(ParticleTest, SplashKeepsItsColourInWorld34Only) {
    const int saved = g_MapManager.WorldActive;
    // In world 34 the white light is at 0.7 after ten updates; in world 1 it loses 0.05 in each
    // and is down to 0.5.
    for (int world : {34, 1}) {
        fx::ClearPools();
        g_MapManager.WorldActive = world;
        SpawnParticle(30354, origin, zero, white, 0, 1.0f, nullptr);
        const Particle& p = g_ParticlePool[0];
        EXPECT_EQ(p.LifeTime, 20);
        for (int t = 0; t < 10; ++t) UpdateParticles();
        EXPECT_FLOAT_EQ(p.Light[2], world == 34 ? 0.7f : 1.0f - 10 * 0.05f) << world;
    }
    // Reached even when a check above fails, since EXPECT does not leave the test.
    g_MapManager.WorldActive = saved;
}

TEST_F(ParticleTest, FogBankRisesThenSinksAndEndsAt300) {
    const float light[3] = {0.05f, 0.05f, 0.1f};
    SpawnParticle(32146, origin, zero, light, 8, 0.4f, nullptr);
    Particle& p = g_ParticlePool[0];
    EXPECT_EQ(p.LifeTime, 300);
    EXPECT_FLOAT_EQ(p.Alpha, 0.1f);
    const float z0 = p.Position[2];
    for (int t = 0; t < 149; ++t) UpdateParticles();
    EXPECT_FLOAT_EQ(p.Position[2], z0 + 149.0f);
    EXPECT_GE(p.Alpha, 1.0f);
    UpdateParticles();  // the 150th update already sinks
    // One sinking step of 0.5 from the top at 149.
    EXPECT_FLOAT_EQ(p.Position[2], z0 + 148.5f);
    // Counts on from the 150 updates already made, so the total can be held against the life of
    // 300.
    int updates = 150;
    while (p.Live) {
        UpdateParticles();
        ++updates;
    }
    EXPECT_EQ(updates, 300);
    EXPECT_NEAR(p.Alpha, 0.1f, 0.03f);
}

}  // namespace
