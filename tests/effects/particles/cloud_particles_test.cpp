// Clouds and cloud puffs: owner-kept wisps, wandering clouds, turning puffs and the smoke texture share.
#include <cmath>

#include "core/scene_state.h"
#include "data/object_records.h"
#include "effects/particle_fixture.h"

namespace {

using fx::ParticleTest;

TEST_F(ParticleTest, WispsLiveWhileTheOwnerIsShownAndFiftyTicksMore) {
    OBJECT owner{};
    owner.Live = 1;  // a live owner: one whose slot was freed is let go
    owner.Visible = 1;
    owner.ParticleMarker = -2;  // the object has spawned its wisps
    for (int sub = 1; sub <= 4; ++sub) SpawnParticle(32146, origin, zero, white, sub, 1.0f, &owner);
    // Four times the fifty ticks they have once the owner is hidden, so it is the visible owner
    // that keeps them.
    for (int t = 0; t < 200; ++t) UpdateParticles();
    EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), 4);
    EXPECT_EQ(owner.ParticleMarker, -2);
    // Bobbing 20 units around the rest height.
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(std::fabs(g_ParticlePool[i].Position[2] - g_ParticlePool[i].StartPosition[2]), 20.0f + 1e-3f);
    owner.Visible = 0;
    // Runs 49 updates; the fiftieth, after the checks, ends all four and takes the marker from -2
    // to 0.
    for (int t = 1; t < 50; ++t) UpdateParticles();
    EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), 4);
    EXPECT_EQ(owner.ParticleMarker, -2);
    UpdateParticles();
    EXPECT_EQ(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), 0);
    // Gone, they let the object spawn new ones.
    EXPECT_EQ(owner.ParticleMarker, 0);
}

TEST_F(ParticleTest, EveryOwnerKeptCloudClearsTheMarkerWhenItEnds) {
    for (int sub : {18, 19, 0, 7, 24}) {
        fx::ClearPools();
        OBJECT owner{};
        owner.Live = 1;  // a live owner: one whose slot was freed is let go
        owner.ParticleMarker = -2;
        SpawnParticle(32146, origin, zero, white, sub, 1.0f, &owner);
        int ticks = 0;
        // The marker is read before each update, so it may change only in the update that ends the
        // cloud. The cap turns a cloud that does not end into a failed check instead of an endless
        // loop.
        while (g_ParticlePool[0].Live && ticks < 1000) {
            EXPECT_EQ(owner.ParticleMarker, -2) << sub;
            UpdateParticles();
            ++ticks;
        }
        EXPECT_LT(ticks, 1000) << sub;
        EXPECT_EQ(owner.ParticleMarker, 0) << sub;
    }
    // A cloud that ends by another rule leaves a marker alone.
    fx::ClearPools();
    OBJECT bystander{};
    bystander.ParticleMarker = -2;
    // Sub-type 10 ends by its distance from the start, as the next test shows, so the object
    // passed as its owner keeps its marker.
    SpawnParticle(32146, origin, zero, white, 10, 1.0f, &bystander);
    for (int t = 0; t < 1000 && g_ParticlePool[0].Live; ++t) UpdateParticles();
    EXPECT_EQ(g_ParticlePool[0].Live, 0);
    EXPECT_EQ(bystander.ParticleMarker, -2);
}

// Follows the light against the distance from the start: at most 0.15 up to 300 units, falling at
// some point between 300 and 500, and gone beyond that.
TEST_F(ParticleTest, WanderingCloudBrightensNearItsStartAndEndsFarAway) {
    SpawnParticle(32146, origin, zero, white, 10, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    EXPECT_EQ(p.Light[0], 0.0f);
    float last = 0.0f;
    int updates = 0;
    bool dimmed = false;
    while (p.Live && updates < 500) {
        UpdateParticles();
        ++updates;
        float d2 = 0.0f;
        for (int c = 0; c < 3; ++c) d2 += (p.Position[c] - p.StartPosition[c]) * (p.Position[c] - p.StartPosition[c]);
        const float d = std::sqrt(d2);
        if (d <= 300.0f) { ASSERT_LE(p.Light[0], 0.15f + 1e-6f); }
        if (d > 300.0f && d <= 500.0f) dimmed = dimmed || p.Light[0] < last;
        // Checked only while it lives, since the move that ends it may carry it past 500.
        if (p.Live) { ASSERT_LE(d, 500.0f); }
        last = p.Light[0];
    }
    EXPECT_TRUE(dimmed);
    EXPECT_EQ(p.Live, 0);
}

TEST_F(ParticleTest, TurningPuffTurnsFiveDegreesATickItsDrawnWay) {
    SpawnParticle(32146, origin, zero, white, 23, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    // Holds the drawn sign, so ten ticks of 5 degrees make +50 or -50. The rotation is not wrapped
    // at a full turn.
    const float dir = p.TurningForce[0];
    EXPECT_TRUE(dir == 1.0f || dir == -1.0f);
    const float r0 = p.Rotation;
    for (int t = 0; t < 10; ++t) UpdateParticles();
    EXPECT_FLOAT_EQ(p.Rotation, r0 + dir * 50.0f);
}

TEST_F(ParticleTest, PuffsDrawSmokeInTheirShare) {
    struct Case {
        int sub;
        double share;
    } cases[] = {{0, 0.75}, {2, 0.75}, {11, 0.75}, {3, 0.5}, {9, 0.5}, {1, 0.0}};
    for (const Case& c : cases) {
        int smoke = 0;
        // Over 2000 spawns a share of 0.5 has a standard deviation near 0.011, so the tolerance of
        // 0.05 leaves more than four of them. Clearing first makes each puff land in slot 0, where
        // it is read.
        for (int n = 0; n < 2000; ++n) {
            ClearParticles();
            SpawnParticle(32260, origin, zero, white, c.sub, 1.0f, nullptr);
            smoke += g_ParticlePool[0].TexType == 32101;
        }
        EXPECT_NEAR(smoke / 2000.0, c.share, 0.05) << c.sub;
    }
}

TEST_F(ParticleTest, PuffTwoGrowsAndEndsInItsThirtySecondUpdate) {
    SpawnParticle(32260, origin, zero, white, 2, 1.0f, nullptr);
    Particle& p = g_ParticlePool[0];
    const float s0 = p.Scale;
    EXPECT_GE(s0, 2.5f);
    EXPECT_LT(s0, 2.7f);
    int updates = 0;
    while (p.Live) {
        UpdateParticles();
        ++updates;
    }
    EXPECT_EQ(updates, 32);
    // The update that ends the puff still grows it: 32 steps of 0.5 add 16.
    EXPECT_FLOAT_EQ(p.Scale, s0 + 32 * 0.5f);
}

TEST_F(ParticleTest, OwnerPuffKeepsItsOffsetAndEndsWithTheOwner) {
    OBJECT owner{};
    owner.Live = 1;
    for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c];
    SpawnParticle(32260, origin, zero, white, 10, 1.0f, &owner);
    Particle& p = g_ParticlePool[0];
    // Long enough for the two updates below, so the end comes from the owner's Live flag and not
    // from age.
    p.LifeTime = 30;
    const float dx = p.Position[0] - owner.Position[0];
    owner.Position[0] += 100.0f;
    UpdateParticles();
    EXPECT_NEAR(p.Position[0] - owner.Position[0], dx, 1e-3);
    owner.Live = 0;
    UpdateParticles();
    EXPECT_EQ(p.Live, 0);
}

}  // namespace
