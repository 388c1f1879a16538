// Smoke-line wisps fading in to their cap, riding their owner and fading out, and the lightning flashes.
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/particle_family_fixture.h"

namespace {

// Drives the smoke-line types 32384 to 32389 through the particle pool: a test sets the world and
// the scripted draws, spawns at the fixture's origin, steps UpdateParticles and reads the slot's
// fields back. The world and the script must be set before Spawn, because creation already takes
// draws. Particles are bound to the member owner, which is placed at origin and marked live. The
// active world is a global, so it is saved after the base SetUp and put back before the base
// TearDown.
class SmokeLineTest : public fx::ParticleFamilyTest {
protected:
    void SetUp() override {
        fx::ParticleFamilyTest::SetUp();
        m_SavedWorld = g_MapManager.WorldActive;
        owner.Live = 1;
        for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c];
    }
    void TearDown() override {
        g_MapManager.WorldActive = m_SavedWorld;
        fx::ParticleFamilyTest::TearDown();
    }
    Particle& Spawn(int type, int sub, const float* light = nullptr) {
        return g_ParticlePool[SpawnParticle(type, origin, zero, light ? light : white, sub, 1.0f, &owner)];
    }
    OBJECT owner{};

private:
    decltype(g_MapManager.WorldActive) m_SavedWorld{};
};

TEST_F(SmokeLineTest, WispsLiveByTheirWorldAndSubType) {
    struct Case {
        int type, sub, world, draws, life;
    };
    // The rows with no draws are the fallback: 32384 with sub-type 6 and 32389 with sub-type 1 get
    // two ticks of life.
    const Case cases[] = {{32384, 0, 63, 3, 25}, {32385, 0, 62, 3, 35}, {32386, 5, 63, 3, 25}, {32384, 1, 63, 3, 25},
                          {32385, 2, 63, 3, 45}, {32386, 3, 1, 3, 45},  {32384, 4, 1, 5, 45},  {32384, 6, 1, 0, 2},
                          {32387, 0, 1, 1, 5},   {32389, 1, 1, 0, 2}};
    for (const Case& c : cases) {
        fx::ClearPools();
        g_MapManager.WorldActive = c.world;
        ScriptDraws(0, c.draws);
        const Particle& p = Spawn(c.type, c.sub);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
    }
}

TEST_F(SmokeLineTest, WispsHoldAtSevenTenthsOnceTheyHaveReachedIt) {
    const float light[3] = {1.0f, 0.5f, 1.0f};
    for (int sub : {0, 2, 3, 5}) {
        fx::ClearPools();
        g_MapManager.WorldActive = 1;
        // The three leading zeros are used up by creation; the fours after them feed the updates.
        std::vector<int> draws = {0, 0, 0};
        draws.insert(draws.end(), 300, 4);  // every fade-in step 0.6
        SetRandomScript(draws);
        Particle& p = Spawn(32384, sub, light);
        UpdateParticles();
        EXPECT_NEAR(p.Alpha, 0.6f, 1e-5f) << sub;
        UpdateParticles();
        // The cap is tested before the step is added: 0.6 is still under 0.7, so another 0.6 goes
        // on top, and the next tick brings 1.2 back to 0.7.
        EXPECT_NEAR(p.Alpha, 1.2f, 1e-5f) << sub;  // one tick above the cap
        for (int t = 0; t < 5; ++t) {
            UpdateParticles();
            EXPECT_NEAR(p.Alpha, 0.7f, 1e-5f) << sub;
            // The light is Alpha times the caller's colour: 0.7 x 0.5 = 0.35 for green.
            EXPECT_NEAR(p.Light[1], 0.35f, 1e-5f) << sub;
        }
    }
}

TEST_F(SmokeLineTest, TheRidingWispFollowsItsOwnerAndEndsTheTickAfterItsSizeIsGone) {
    Particle& p = Spawn(32385, 1);
    owner.Position[1] += 20.0f;
    UpdateParticles();
    EXPECT_NEAR(p.Position[1], origin[1] + 20.0f, 1e-4f);
    // Written straight into the slot, so that the end comes in one update without waiting for the
    // wisp to shrink.
    p.Scale = 0.0f;
    p.Alpha = 1.0f;
    UpdateParticles();
    EXPECT_FALSE(p.Live);
}

TEST_F(SmokeLineTest, TheLongWispDecaysByTheRunningProductOfItsAlpha) {
    Particle& p = Spawn(32386, 4);
    // Alpha drops by 0.01 a tick and the light is multiplied by it each time: 0.99, then 0.9702,
    // then about 0.9411.
    const float expected[] = {0.99f, 0.99f * 0.98f, 0.99f * 0.98f * 0.97f};
    for (float e : expected) {
        UpdateParticles();
        EXPECT_NEAR(p.Light[0], e, 1e-5f);
    }
}

TEST_F(SmokeLineTest, AFlashIsNeverDrawnAtFullColourAndEndsInItsFifthTick) {
    const float expected[] = {0.85f, 0.7f, 0.55f, 0.4f};
    for (int type : {32387, 32388, 32389}) {
        fx::ClearPools();
        Particle& p = Spawn(type, 0);
        // The light is black until the first update, which sets 0.85, so the full white passed in
        // does not show.
        EXPECT_EQ(p.Light[0], 0.0f);
        for (float e : expected) {
            UpdateParticles();
            EXPECT_TRUE(p.Live);
            EXPECT_NEAR(p.Light[2], e, 1e-5f) << type;
        }
        UpdateParticles();
        EXPECT_FALSE(p.Live) << type;
    }
}

}  // namespace
