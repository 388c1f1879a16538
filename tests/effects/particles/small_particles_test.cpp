// Blood stains: their life, eviction of the weakest when full, and fading.
#include "effects/particle_fixture.h"

namespace {

using fx::ParticleTest;

// Exercises the small-particle pool: what a new stain takes from the generator, how a full pool
// makes room, and how stains age. Creation uses the first free slot and keeps whatever life an
// earlier user left there unless the type sets its own.
TEST_F(ParticleTest, StainLifeIsDrawnFromTheGenerator) {
    fx::Lcg lcg{kSeed};
    SpawnSmallParticle(32083, origin, 45.0f, white, 1.0f);
    const Particle& p = g_SmallParticles[0];
    EXPECT_EQ(p.Live, 1);
    // The range is 50 to 81; a second generator with the same seed predicts the draw.
    EXPECT_EQ(p.LifeTime, lcg.Next() % 32 + 50);
    EXPECT_EQ(p.Alpha, 1.0f);
    EXPECT_EQ(p.Angle[2], 45.0f);
    // Another type keeps the slot's old life.
    g_SmallParticles[1].LifeTime = 1234;
    SpawnSmallParticle(30017, origin, 0.0f, white, 1.0f);
    EXPECT_EQ(g_SmallParticles[1].LifeTime, 1234);
}

TEST_F(ParticleTest, FullPoolEvictsTheLowestLifeFirstInSlotOrder) {
    for (Particle& p : g_SmallParticles) {
        p.Live = 1;
        p.Type = 32083;
        p.LifeTime = 60;
    }
    g_SmallParticles[40].LifeTime = 12;
    g_SmallParticles[70].LifeTime = 12;
    g_SmallParticles[90].LifeTime = 99999;  // lives beyond 9999 never count
    SpawnSmallParticle(32083, origin, 0.0f, white, 1.0f);
    // Of two equal lives the lower slot goes. This call only frees it and places nothing, hence
    // 99; the next call fills slot 40.
    EXPECT_EQ(g_SmallParticles[40].Live, 0);
    EXPECT_EQ(g_SmallParticles[70].Live, 1);
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 99);
    SpawnSmallParticle(32083, origin, 0.0f, white, 2.0f);
    EXPECT_EQ(g_SmallParticles[40].Live, 1);
    EXPECT_EQ(g_SmallParticles[40].Scale, 2.0f);

    // With no life below the limit nothing can be evicted, so the pool stays full.
    for (Particle& p : g_SmallParticles) p.LifeTime = 10000;
    SpawnSmallParticle(32083, origin, 0.0f, white, 1.0f);
    EXPECT_EQ(fx::LiveCount(g_SmallParticles, MAX_SMALL_PARTICLES), 100);
}

TEST_F(ParticleTest, StainTurnsDarkRedGrowsAndFades) {
    SpawnSmallParticle(32083, origin, 0.0f, white, 1.0f);
    Particle& p = g_SmallParticles[0];
    // Replaces the drawn life, so the stain ends at exactly the fiftieth update.
    p.LifeTime = 50;
    EXPECT_EQ(p.Light[1], 1.0f);
    UpdateSmallParticles();
    EXPECT_FLOAT_EQ(p.Alpha, 0.98f);
    EXPECT_FLOAT_EQ(p.Scale, 1.004f);
    EXPECT_FLOAT_EQ(p.Light[0], 0.1f);
    EXPECT_EQ(p.Light[1], 0.0f);
    for (int t = 2; t < 50; ++t) {
        UpdateSmallParticles();
        ASSERT_EQ(p.Live, 1) << t;
    }
    UpdateSmallParticles();
    EXPECT_EQ(p.Live, 0);
    // Stains of other kinds keep their size; the shrinking kind ends below 0.1.
    SpawnSmallParticle(32213, origin, 0.0f, white, 1.0f);
    SpawnSmallParticle(30017, origin, 0.0f, white, 0.12f);
    // Two updates take the second stain from 0.12 to below 0.1.
    UpdateSmallParticles();
    UpdateSmallParticles();
    EXPECT_EQ(g_SmallParticles[0].Scale, 1.0f);
    EXPECT_EQ(g_SmallParticles[1].Live, 0);
}

}  // namespace
