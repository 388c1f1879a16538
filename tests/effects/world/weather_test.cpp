// The ambient weather pool: density, slot counts per world, creators and movers.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/camera.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "effects/weather_fixture.h"
#include "fakes/world_behaviours/effects_calls.h"
#include "fakes/world_modules/effects_calls.h"

namespace {

using fx::WeatherTest;

// Sets the active world and the density, runs UpdateAmbientParticles and reads the slots of
// g_AmbientParticles back. One update fills the free slots and later ones move the live particles,
// so most tests call it once to see the creators and again to see the movers. World, density,
// camera and pools are globals, so a test that visits several worlds clears or resets what the
// last one left.
TEST_F(WeatherTest, SomeWorldsForceTheTarget) {
    for (int world : {10, 18, 20, 23, 53, 1, 9}) {
        g_MapManager.WorldActive = world;
        // Set again for each world, since a forced world leaves 100 here and the next one would
        // seem forced too.
        g_AmbientDensityTarget = 12;
        UpdateAmbientParticles();
        // Worlds 18, 20 and 23 sample both ends and the inside of one range, while 1 and 9 must
        // leave the 12 alone.
        const bool forced = world == 10 || (world >= 18 && world <= 23) || world == 53;
        EXPECT_EQ(g_AmbientDensityTarget, forced ? 100 : 12) << world;
    }
}

TEST_F(WeatherTest, SlotCountPerWorld) {
    struct Case {
        int world, zoz, slots;
    } cases[] = {{9, 0, 200}, {30, 0, 40}, {1, 0, 80}, {55, 0, 80}, {34, 1, 60}, {34, 2, 50}, {34, 0, 80}};
    // World 34 appears three times because its count also depends on g_ZozAvuzWeather: 80 slots at
    // 0, 60 at 1 and 50 at 2.
    for (const Case& c : cases) {
        fx::ClearPools();
        g_MapManager.WorldActive = c.world;
        g_ZozAvuzWeather = c.zoz;
        UpdateAmbientParticles();
        EXPECT_EQ(fx::LiveCount(g_AmbientParticles, MAX_AMBIENT_PARTICLES), c.slots) << c.world << "/" << c.zoz;
        // Together with the count this shows that the slots are filled from index 0 without a gap:
        // the last one expected is lit.
        EXPECT_EQ(g_AmbientParticles[c.slots - 1].Light[0], 1.0f);
    }
}

TEST_F(WeatherTest, World10RainsInTwiceTheDensity) {
    g_MapManager.WorldActive = 10;
    g_AmbientDensity = 5;  // becomes 6 before the slots are filled
    UpdateAmbientParticles();
    EXPECT_EQ(fx::LiveCount(g_AmbientParticles, MAX_AMBIENT_PARTICLES), 12);
    EXPECT_EQ(g_AmbientParticles[11].Type, 30359);
    EXPECT_EQ(g_AmbientParticles[0].Angle[0], -30.0f);
    EXPECT_LT(g_AmbientParticles[0].Velocity[2], 0.0f);
    g_AmbientDensity = 50;
    fx::ClearPools();
    g_AmbientDensity = 50;
    UpdateAmbientParticles();
    // Twice 50 would already be 100, so the 80 live slots show that the doubling stops at the
    // world's slot count.
    EXPECT_EQ(fx::LiveCount(g_AmbientParticles, MAX_AMBIENT_PARTICLES), 80);
}

TEST_F(WeatherTest, RainSplashesInTheParticlePoolAtTheGround) {
    g_MapManager.WorldActive = 9;
    UpdateAmbientParticles();
    Particle& p = g_AmbientParticles[0];
    EXPECT_EQ(p.Type, 30359);
    EXPECT_GE(p.Position[2], 300.0f);
    const float speed = std::sqrt(p.Velocity[0] * p.Velocity[0] + p.Velocity[1] * p.Velocity[1] +
                                  p.Velocity[2] * p.Velocity[2]);
    EXPECT_GE(speed, 30.0f - 1e-3f);
    EXPECT_LT(speed, 70.0f);
    EXPECT_LT(p.Velocity[2], 0.0f);
    int ticks = 0;
    // The loop stops on the very update that ends the drop, because a later update could fill slot
    // 0 with a new one. The limit of 100 keeps a drop that never lands from hanging the test.
    while (p.Live && ticks < 100) {
        UpdateAmbientParticles();
        ++ticks;
    }
    EXPECT_EQ(p.Live, 0);
    int splashes = 0;
    // Splashes are looked for in the general particle pool, not among the ambient slots, and
    // either of the two types counts.
    for (const Particle& s : g_ParticlePool) splashes += s.Live && (s.Type == 30354 || s.Type == 30355);
    EXPECT_GT(splashes, 0);
}

TEST_F(WeatherTest, FoliageBlowsByItsSideOfTheCamera) {
    g_MapManager.WorldActive = 0;
    // The camera where the leaves are placed around, so both sides hold some.
    for (int i = 0; i < 3; ++i) g_vCameraPosition[i] = g_pHero ? g_pHero->Object.Position[i] : 0.0f;
    UpdateAmbientParticles();
    int toward = 0;
    for (int i = 0; i < 80; ++i) {
        const Particle& p = g_AmbientParticles[i];
        ASSERT_EQ(p.Type, 30357);
        // The dividing line lies 400 beyond the camera in y: with the camera at 0, a leaf at 399
        // must blow towards +x and one at 400 towards -x.
        const bool near = g_vCameraPosition[1] + 400.0f > p.Position[1];
        if (near) {
            EXPECT_GE(p.Velocity[0], 9.6f - 1e-4f);
            EXPECT_LE(p.Velocity[0], 15.9f + 1e-4f);
            ++toward;
        } else {
            EXPECT_LE(p.Velocity[0], -6.4f + 1e-4f);
            EXPECT_GE(p.Velocity[0], -12.7f - 1e-4f);
        }
    }
    EXPECT_GT(toward, 0);
}

// No creator serves world 1, so the slot goes live with type 0 and is left to the default mover,
// which ends it after 20 updates.
TEST_F(WeatherTest, UnservedWorldFadesOnTheGroundAndOffersTheSlotAgain) {
    g_MapManager.WorldActive = 1;
    UpdateAmbientParticles();
    Particle& p = g_AmbientParticles[0];
    EXPECT_EQ(p.Live, 1);
    EXPECT_EQ(p.Type, 0);
    int ticks = 0;
    while (p.Live) {
        UpdateAmbientParticles();
        ++ticks;
    }
    EXPECT_EQ(ticks, 20);
    // The update that ended the particle left the slot empty; it takes one more to fill it again
    // at full light.
    UpdateAmbientParticles();
    EXPECT_EQ(p.Live, 1);
    EXPECT_EQ(p.Light[0], 1.0f);
}

TEST_F(WeatherTest, ASlotNoCreatorTakesKeepsNothingAnEarlierWorldLeftInIt) {
    g_MapManager.WorldActive = 9;
    UpdateAmbientParticles();
    Particle& p = g_AmbientParticles[0];
    ASSERT_EQ(p.Type, 30359);
    ClearAmbientParticles();  // the world is left: the slots are free, their records as they were
    g_MapManager.WorldActive = 1;
    UpdateAmbientParticles();
    EXPECT_EQ(p.Live, 1);
    EXPECT_EQ(p.Type, 0) << "not the old world's rain";
    // World 9's rain starts at a height of 300 or more, so a zero here shows that the old record
    // was wiped when the slot was taken.
    EXPECT_EQ(p.Position[2], 0.0f);
    EXPECT_EQ(p.Light[0], 1.0f);
}

// The world hooks: the modules, then the behaviour registry, after the older worlds' creators.
std::vector<std::string> g_Asked;
// The call is noted before the world is checked, so refusals are counted too. Returning true
// claims the slot and ends the chain.
bool ModuleCreates(Particle* p) {
    g_Asked.push_back("module");
    if (g_MapManager.WorldActive != 57) return false;
    p->Type = 32239;
    p->Scale = 4.0f;
    return true;
}
bool RegistryCreates(Particle*) {
    g_Asked.push_back("registry");
    return false;
}
// Serves world 57 only; returning true keeps the default mover, which would fade the light, away
// from the particle.
bool RegistryMoves(Particle* p) {
    g_Asked.push_back("move");
    if (g_MapManager.WorldActive != 57) return false;
    p->Position[2] += 1.0f;
    return true;
}

TEST_F(WeatherTest, ChainAsksTheWorldHooksAfterItsOwnCreators) {
    fakes::g_ModuleCreatesAmbientParticle = ModuleCreates;
    fakes::g_BehaviourCreatesAmbientParticle = RegistryCreates;
    fakes::g_BehaviourMovesAmbientParticle = RegistryMoves;

    // World 9's own rain takes every slot: no hook is asked.
    g_MapManager.WorldActive = 9;
    g_Asked.clear();
    UpdateAmbientParticles();
    EXPECT_TRUE(g_Asked.empty());

    // The slots are still full of world 9's rain, and a live slot is moved rather than created, so
    // they must be freed before the creators can be counted.
    fx::ClearPools();
    g_MapManager.WorldActive = 57;
    g_Asked.clear();
    UpdateAmbientParticles();
    // The module filled all 80 slots, so the registry was never asked.
    EXPECT_EQ(g_Asked.size(), 80u);
    EXPECT_EQ(std::count(g_Asked.begin(), g_Asked.end(), "registry"), 0);
    EXPECT_EQ(g_AmbientParticles[79].Type, 32239);
    const float z = g_AmbientParticles[0].Position[2];
    const float light = g_AmbientParticles[0].Light[0];
    g_Asked.clear();
    UpdateAmbientParticles();
    EXPECT_EQ(std::count(g_Asked.begin(), g_Asked.end(), "move"), 80);
    // The registry moved it; the default mover did not fade it.
    EXPECT_FLOAT_EQ(g_AmbientParticles[0].Position[2], z + 1.0f);
    EXPECT_FLOAT_EQ(g_AmbientParticles[0].Light[0], light);

    // A world nobody serves: both are asked, then the default mover moves the slot.
    fx::ClearPools();
    g_MapManager.WorldActive = 1;
    g_Asked.clear();
    UpdateAmbientParticles();
    // The module refuses every world but 57, so each of the 80 slots is passed on to the registry.
    EXPECT_EQ(std::count(g_Asked.begin(), g_Asked.end(), "registry"), 80);
    EXPECT_EQ(g_AmbientParticles[0].Live, 1);
}

}  // namespace
