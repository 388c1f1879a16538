// The layered flames: fading in and out, shrinking and rising, riding their owner, and their mono twins.
#include <cmath>
#include <vector>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

class LayeredFireTest : public fx::ParticleFamilyTest {
protected:
    // The owner starts alive and exactly where the flames are made, so any later distance between
    // the two comes from the test moving the owner or from the flame's own motion.
    void SetUp() override {
        fx::ParticleFamilyTest::SetUp();
        owner.Live = 1;
        for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c];
    }
    Particle& Spawn(int type, int sub, float scale = 1.0f, OBJECT* o = nullptr, const float* light = nullptr) {
        return g_ParticlePool[SpawnParticle(type, origin, zero, light ? light : white, sub, scale, o)];
    }
    // The creation draws, then every later draw answers `rest`.
    static void Draws(std::vector<int> first, int rest) {
        // The padding answers the draws that updates make after creation. 400 is meant to be more
        // than a test uses, so unlike ScriptDraws in the table test, nothing here checks that the
        // script was used up.
        first.insert(first.end(), 400, rest);
        SetRandomScript(first);
    }
    OBJECT owner{};
};

// Checks draw counts along with the results. Sub-type 9 of 32369 expects the same as 4, and rows
// with 0 draws keep the scale argument and get no rise. The last three rows are mono types and
// repeat the numbers of their layers, such as 32394 sub-type 2 and 32391 sub-type 2.
TEST_F(LayeredFireTest, LayersTakeTheirDrawsInOrderAndSetLifeSizeAndRiseBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale, gravity;
    };
    // Every draw answers 1; scale argument 2.
    const Case cases[] = {
        {32369, 0, 4, 9, 0.21f, 0.16f},   {32369, 1, 7, 5, 0.816f, 0.11f}, {32369, 2, 4, 9, 0.42f, 0.16f},
        {32369, 3, 4, 17, 0.42f, 0.32f},  {32369, 4, 4, 13, 1.46f, 6.5f},  {32369, 9, 4, 13, 1.46f, 6.5f},
        {32369, 5, 4, 25, 1.46f, 7.5f},   {32369, 6, 5, 25, 1.46f, 10.1f}, {32369, 7, 4, 13, 1.06f, 4.5f},
        {32369, 8, 3, 8, 0.26f, 4.5f},    {32369, 10, 0, 2, 2.0f, 0.0f},   {32390, 0, 4, 28, 1.46f, 6.5f},
        {32390, 6, 4, 28, 1.46f, 6.5f},   {32390, 1, 4, 55, 1.46f, 7.5f},  {32390, 2, 5, 28, 1.46f, 10.1f},
        {32390, 3, 4, 28, 1.06f, 4.5f},   {32390, 4, 3, 8, 0.26f, 4.5f},   {32390, 5, 4, 28, 1.46f, 6.5f},
        {32390, 10, 4, 48, 1.46f, 6.5f},  {32390, 7, 0, 2, 2.0f, 0.0f},    {32391, 0, 4, 18, 1.46f, 6.5f},
        {32391, 1, 4, 35, 1.46f, 7.5f},   {32391, 2, 5, 18, 1.46f, 10.1f}, {32391, 3, 4, 18, 1.06f, 4.5f},
        {32391, 4, 4, 35, 1.46f, 4.1f},   {32391, 5, 3, 8, 0.26f, 4.5f},   {32391, 6, 4, 18, 1.46f, 6.5f},
        {32394, 2, 5, 18, 1.46f, 10.1f},  {32392, 1, 4, 55, 1.46f, 7.5f},  {32393, 8, 3, 8, 0.26f, 4.5f},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(1, c.draws);
        const Particle& p = Spawn(c.type, c.sub, 2.0f, &owner);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Gravity, c.gravity, 1e-4f) << c.type << " " << c.sub;
    }
}

// The flame brightens while LifeTime is at least 10 and loses 0.2 a tick below that. From 16 the
// first six updates reach 10: four steps of 0.3 overshoot to 1.2, and two updates sit at 1.0. The
// seventh starts the fade.
TEST_F(LayeredFireTest, AFlameFadesInOvershootsOnceHoldsThenFadesOutAndEndsBeforeItsLife) {
    Draws({4, 1, 1, 1}, 1);  // LifeTime 16; every fade-in step 0.3
    Particle& p = Spawn(32369, 4, 2.0f);
    ASSERT_EQ(p.LifeTime, 16);
    std::vector<float> alpha;
    while (p.Live) {
        UpdateParticles();
        alpha.push_back(p.Alpha);
        if (alpha.size() == 4) { EXPECT_NEAR(p.Light[0], 1.2f, 1e-5f); }  // the one tick above full
    }
    const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 1.2f, 1.0f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    ASSERT_EQ(alpha.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alpha[i], expected[i], 1e-5f) << i;
    // The flame ends when its brightness reaches 0, not when its life does: 16 less 11 updates
    // leaves 5.
    EXPECT_EQ(p.LifeTime, 5);
}

// From 12 only the updates to LifeTime 11 and 10 still brighten, two steps of 0.3. The next one
// already fades, so 0.6 is the peak.
TEST_F(LayeredFireTest, AShortFlameBrightensOnlyTwiceAndNeverReachesFullColour) {
    Draws({0, 1, 1, 1}, 1);  // LifeTime 12
    Particle& p = Spawn(32369, 4, 2.0f);
    float most = 0.0f;
    while (p.Live) {
        UpdateParticles();
        most = std::max(most, p.Alpha);
    }
    EXPECT_NEAR(most, 0.6f, 1e-5f);
}

TEST_F(LayeredFireTest, TheLightIsTheFullColourTimesTheBrightness) {
    const float light[3] = {1.0f, 0.5f, 0.2f};
    Draws({4, 1, 1, 1}, 0);
    Particle& p = Spawn(32390, 0, 2.0f, nullptr, light);
    EXPECT_EQ(p.Light[0], 0.0f);
    // Set by hand so that one fade-in step of 0.2, the step for a draw of 0, gives 0.5. The light
    // must then be half of each channel: 0.5, 0.25 and 0.1.
    p.Alpha = 0.3f;
    UpdateParticles();
    EXPECT_NEAR(p.Light[0], 0.5f, 1e-6f);
    EXPECT_NEAR(p.Light[1], 0.25f, 1e-6f);
    EXPECT_NEAR(p.Light[2], 0.1f, 1e-6f);
}

// Sub-type 1 copies its owner's movement and ends in the first update that finds the owner dead.
// Sub-type 3 carries on without its owner, rising 3 a tick and losing 0.03 of its scale each time,
// from 0.4 to 0.31 in three ticks.
TEST_F(LayeredFireTest, ARidingFlameEndsTheTickAfterItsOwnerDiesAndTheBigOneStopsFollowing) {
    Draws({5, 5, 5, 20, 0, 0, 0}, 0);  // sub-type 1: no offset, LifeTime 24, Scale 0.8
    Particle& rider = Spawn(32369, 1, 1.0f, &owner);
    owner.Position[0] += 10.0f;
    UpdateParticles();
    EXPECT_NEAR(rider.Position[0], origin[0] + 10.0f, 1e-4f);
    owner.Live = 0;
    UpdateParticles();
    EXPECT_FALSE(rider.Live);

    fx::ClearPools();
    owner.Live = 1;
    Draws({0, 0, 0, 0}, 0);  // sub-type 3: Scale 0.4, Gravity 0.3
    Particle& big = Spawn(32369, 3, 1.0f, &owner);
    // The owner dies and moves 50 away before the first update, so a flame that still followed it
    // would show at once in x.
    owner.Live = 0;
    owner.Position[0] += 50.0f;
    float z = big.Position[2];
    for (int t = 0; t < 3; ++t) {
        UpdateParticles();
        EXPECT_NEAR(big.Position[0], origin[0], 1e-4f);
        EXPECT_NEAR(big.Position[2] - z, 3.0f, 1e-4f);
        z = big.Position[2];
    }
    EXPECT_NEAR(big.Scale, 0.31f, 1e-5f);
}

// The flame needs a turned angle, which Spawn does not offer: at angle zero the turned and
// unturned moves would be equal and could not be told apart.
TEST_F(LayeredFireTest, LeaningFlamesDriftOnTheWorldAxesBesideTheCommonMove) {
    const float angle[3] = {0.0f, 0.0f, 90.0f};
    Draws({0, 0, 0, 0, 10}, 0);  // w = 0.3
    Particle& p = g_ParticlePool[SpawnParticle(32390, origin, angle, white, 2, 1.0f, nullptr)];
    EXPECT_NEAR(p.Velocity[0], 2.8f, 1e-5f);
    EXPECT_NEAR(p.Velocity[1], -7.3f, 1e-5f);
    const float x = p.Position[0], y = p.Position[1];
    UpdateParticles();
    // The common move turns (2.8, -7.3) a quarter turn; the drift adds it unturned.
    const float dx = p.Position[0] - x - 2.8f, dy = p.Position[1] - y + 7.3f;
    // With the drift taken off, the rest must have the velocity's length, about 7.82, but not its
    // direction. The second check fails if the common move was not turned.
    EXPECT_NEAR(std::hypot(dx, dy), std::hypot(2.8f, 7.3f), 1e-3f);
    EXPECT_GT(std::fabs(dx - 2.8f) + std::fabs(dy + 7.3f), 1.0f);
}

// The first half moves the owner 10 along x each tick: the flame must keep up in x while falling
// back 8 a tick in y, to -40 after five. The second half keeps the owner still and measures only
// the growth.
TEST_F(LayeredFireTest, AttachedFlamesBackAwayEightATickFromTheirOwnerAndSwellAtTheEnd) {
    struct Case {
        int type, sub;
    };
    for (const Case& c : {Case{32369, 8}, Case{32390, 4}, Case{32391, 5}}) {
        fx::ClearPools();
        // The case before left the owner up to 50 units away along x.
        for (int i = 0; i < 3; ++i) owner.Position[i] = origin[i];
        Draws({0, 0, 0}, 0);  // Scale 0.12, every growth 0.08, fade-in 0.2
        Particle& p = Spawn(c.type, c.sub, 1.0f, &owner);
        std::vector<float> scales;
        for (int t = 1; t <= 5; ++t) {
            owner.Position[0] += 10.0f;
            UpdateParticles();
            // A flame that has ended no longer follows its owner, so its position says nothing
            // more.
            if (!p.Live) break;
            EXPECT_NEAR(p.Position[0] - owner.Position[0], 0.0f, 1e-3f) << c.type;
            EXPECT_NEAR(p.Position[1] - owner.Position[1], -8.0f * t, 1e-3f) << c.type;
        }
        fx::ClearPools();
        Draws({0, 0, 0}, 0);
        Particle& q = Spawn(c.type, c.sub, 1.0f, &owner);
        q.Alpha = 1.0f;
        float last = q.Scale;
        for (int t = 1; t <= 7; ++t) {
            UpdateParticles();
            // LifeTime is read after the update, so the growth is 0.24 in the tick that leaves 2
            // and 0.26 in the one that leaves 1.
            const float extra = q.LifeTime == 2 ? 0.16f : q.LifeTime == 1 ? 0.18f : 0.0f;
            EXPECT_NEAR(q.Scale - last, 0.08f + extra, 1e-5f) << c.type << " life " << q.LifeTime;
            last = q.Scale;
        }
    }
}

// Runs a layer and its twin from the same seed and compares their whole histories exactly. One
// draw more, or the same draws in another order, would change the values that follow, so a change
// to a layer's random draws has to be made for its twin too.
TEST_F(LayeredFireTest, MonoTwinsBehaveExactlyAsTheirLayer) {
    const int pairs[][2] = {{32369, 32393}, {32390, 32392}, {32391, 32394}};
    for (const auto& pair : pairs) {
        for (int sub = 0; sub <= 10; ++sub) {
            std::vector<float> seen[2];
            for (int k = 0; k < 2; ++k) {
                fx::ClearPools();
                // Each run moves the owner 36 along y, so both have to start from the same place
                // again.
                for (int i = 0; i < 3; ++i) owner.Position[i] = origin[i];
                // The script is emptied so that the seeded generator answers the draws; the seed
                // is set again for each run.
                SetRandomScript({});
                SeedRandom(777);
                Particle& p = Spawn(pair[k], sub, 1.5f, &owner);
                for (int t = 0; t < 12; ++t) {
                    owner.Position[1] += 3.0f;
                    UpdateParticles();
                    // Live and LifeTime are recorded too, so a twin that ends on another tick is
                    // caught even if its position and light agree.
                    seen[k].insert(seen[k].end(), {static_cast<float>(p.Live), static_cast<float>(p.LifeTime),
                                                   p.Scale, p.Alpha, p.Light[0], p.Position[0], p.Position[1],
                                                   p.Position[2], p.Rotation});
                }
            }
            EXPECT_EQ(seen[0], seen[1]) << pair[0] << " " << sub;
        }
    }
}

}  // namespace
