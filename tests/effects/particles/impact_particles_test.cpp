// Circling flares, impact sparks and glows, explosions with their sounds and rings, the burst strip and rings.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "assets/sound_effects.h"
#include "support/test_wave.h"
#include "data/object_records.h"
#include "effects/particle_family_fixture.h"
#include "platform/sound.h"

namespace {

// The explosion sounds are loaded from a short wave file on the null device, so a play is seen.
class ImpactTest : public fx::ParticleFamilyTest {
protected:
    // The base fixture is set up first. Both environment variables must be in place before
    // InitDirectSound, because OpenAL Soft reads them as it starts up, and the two slots are
    // loaded only once the device is open.
    void SetUp() override {
        fx::ParticleFamilyTest::SetUp();
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        setenv("ALSOFT_CONF", "/nonexistent", 1);
        // mkdtemp writes the unique name over the six X's in place, so this has to be a writable
        // array and not a string literal.
        char tmpl[] = "/tmp/vask_impact_XXXXXX";
        ASSERT_TRUE(mkdtemp(tmpl));
        m_Dir = tmpl;
        ASSERT_EQ(InitDirectSound(nullptr), 0);
        const std::string wav = m_Dir + "/boom.wav";
        testwave::Write(wav);
        // Both slots hold the same wave, so the tests tell the two explosion sounds apart by slot
        // and not by content.
        for (int slot : {64, 751}) LoadSoundEffect(slot, wav.c_str());
    }
    // Undoes SetUp backwards: sound shuts down before its file is deleted, and rmdir succeeds only
    // on an empty directory, so the wave has to go first.
    void TearDown() override {
        ShutdownDirectSound();
        std::remove((m_Dir + "/boom.wav").c_str());
        rmdir(m_Dir.c_str());
        fx::ParticleFamilyTest::TearDown();
    }
    // Tells whether the slot's buffer is playing at this moment. It keeps no record of plays, so a
    // test asks right after the spawn.
    static bool Heard(int slot) { return platform::IsSoundBufferPlaying(GetSoundEffectBuffer(slot)); }
    static void Hush() { StopAllSoundEffects(); }

    // Hands back the pool slot itself, not a copy, so a test can follow the particle through later
    // updates and read its last values after it ends. Once the slot is taken again, the same
    // reference shows the new particle.
    Particle& Spawn(int type, int sub, float scale = 1.0f, OBJECT* owner = nullptr) {
        return g_ParticlePool[SpawnParticle(type, origin, zero, white, sub, scale, owner)];
    }

private:
    std::string m_Dir;
};

// Pins the number of random draws as well as their results, since one draw more or less would
// shift the answers that later draws get. Sub-type 9 of 32003 expects the same as sub-type 0,
// while its sub-types 3 and 4 expect texture 32114 instead of their own type number.
TEST_F(ImpactTest, CreationTakesItsDrawsAndSetsLifeScaleAndTextureBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
        int tex;
    };
    // Every draw answers 1; scale argument 2.
    const Case cases[] = {
        {32131, 0, 4, 60, 2.01f, 32131},  {32131, 2, 4, 60, 2.01f, 32131}, {32131, 4, 4, 40, 2.01f, 32131},
        {32131, 7, 3, 60, 2.01f, 32131},  {32131, 11, 6, 27, 2.1f, 32131}, {32131, 12, 4, 80, 2.01f, 32131},
        {32132, 0, 5, 111, 2.01f, 32132}, {32132, 1, 0, 2, 2.0f, 32132},   {32229, 0, 2, 31, 2.0f, 32229},
        {32229, 1, 3, 27, 2.1f, 32229},   {32229, 2, 0, 2, 2.0f, 32229},   {32003, 0, 1, 21, 2.0f, 32003},
        {32003, 1, 1, 5, 2.0f, 32003},    {32003, 2, 2, 19, 2.0f, 32003},  {32003, 3, 1, 7, 2.0f, 32114},
        {32003, 4, 2, 4, 2.0f, 32114},    {32003, 5, 1, 3, 2.0f, 32003},   {32003, 9, 1, 21, 2.0f, 32003},
        {32005, 0, 5, 141, 0.42f, 32005}, {32005, 1, 8, 21, 0.1f, 32005},  {32005, 2, 0, 2, 2.0f, 32005},
        {32095, 0, 0, 20, 2.0f, 32095},   {32356, 2, 0, 30, 2.0f, 32356},  {32096, 0, 0, 12, 2.0f, 32096},
        {32117, 0, 0, 20, 2.0f, 32117},   {32117, 1, 1, 15, 2.0f, 32117},  {32117, 2, 0, 8, 2.0f, 32117},
        {32117, 5, 0, 20, 2.0f, 32117},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        ScriptDraws(1, c.draws);
        const Particle& p = Spawn(c.type, c.sub, 2.0f);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        EXPECT_EQ(p.TexType, c.tex) << c.type << " " << c.sub;
    }
}

// For 32095 the scene decides between slot 64 and silence, but sub-type 10 plays slot 751 in both
// scenes tried. 32096 plays slot 64 even with sub-type 10, so that number has a meaning for 32095
// that it lacks there.
TEST_F(ImpactTest, ExplosionsSoundBySceneAndSubType) {
    struct Case {
        int type, sub, scene;
        bool low, festive;
    };
    const Case cases[] = {
        {32095, 0, 5, true, false}, {32095, 10, 5, false, true}, {32095, 0, 2, false, false},
        {32356, 3, 2, false, false}, {32095, 10, 2, false, true}, {32356, 1, 4, true, false},
        {32096, 0, 2, true, false},  {32096, 10, 5, true, false},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        // A sound started by the case before could still be playing and would be taken for this
        // one's.
        Hush();
        g_iSceneState = c.scene;
        Spawn(c.type, c.sub);
        EXPECT_EQ(Heard(64), c.low) << c.type << " " << c.sub << " scene " << c.scene;
        EXPECT_EQ(Heard(751), c.festive) << c.type << " " << c.sub << " scene " << c.scene;
    }
}

// The explosion starts with 30 ticks and throws 18 ring members at 20, 10 and 0 ticks left, which
// are ticks 10, 20 and 30 of the loop.
TEST_F(ImpactTest, TheLargeExplosionThrowsThreeRingsAndHoldsItsLastCell) {
    Particle& big = Spawn(32095, 2);
    // Members ever made (a cleared slot has type 0); the ring members themselves do not move.
    auto made = [](int type, int sub) {
        // Live is not asked for, so a member that has ended still counts until its slot is reused.
        int n = 0;
        for (const Particle& p : g_ParticlePool) n += p.Type == type && p.SubType == sub ? 1 : 0;
        return n;
    };
    std::vector<int> frames;
    for (int tick = 1; tick <= 30; ++tick) {
        UpdateParticles();
        frames.push_back(big.Frame);
        if (tick == 9) { EXPECT_EQ(made(32095, 1), 0); }
        if (tick == 10) {
            EXPECT_EQ(made(32095, 1), 18);
            // Each ring member comes with one particle of type 32101, so the first ring brings 18
            // of both.
            EXPECT_EQ(made(32101, 35), 18);
        }
        if (tick == 20) { EXPECT_EQ(made(32095, 1), 36); }
    }
    // frames[n] is read after tick n + 1, with 29 - n ticks left. The cell is (20 - (left - 10)) /
    // 2 in whole numbers; at 10 left that would give 10, so the 9 expected there proves the hold.
    EXPECT_EQ(frames[0], 0);   // 29 left: (20 - 19) / 2
    EXPECT_EQ(frames[9], 5);   // 20 left: (20 - 10) / 2
    EXPECT_EQ(frames[19], 9);  // 10 left and after: held on cell 9
    EXPECT_EQ(frames[28], 9);
    EXPECT_FALSE(big.Live);
    // The second ring (400 out, light 0.6) and the third (600 out, light 0.3) still stand.
    int at400 = 0, at600 = 0;
    // Distance and light are tested together, so a ring at the right radius with the wrong
    // brightness is not counted.
    for (const Particle& p : g_ParticlePool) {
        if (!p.Live || p.Type != 32095 || p.SubType != 1) continue;
        const float r = std::hypot(p.Position[0] - origin[0], p.Position[1] - origin[1]);
        if (std::fabs(r - 400.0f) < 0.05f && std::fabs(p.Light[0] - 0.6f) < 1e-6f) ++at400;
        if (std::fabs(r - 600.0f) < 0.05f && std::fabs(p.Light[0] - 0.3f) < 1e-6f) ++at600;
    }
    EXPECT_EQ(at400, 18);
    EXPECT_EQ(at600, 18);
    // The first member of a ring stands straight along +y.
    bool onY = false;
    for (const Particle& p : g_ParticlePool)
        onY |= p.Live && p.Type == 32095 && std::fabs(p.Position[0] - origin[0]) < 1e-2f &&
               std::fabs(p.Position[1] - (origin[1] + 600.0f)) < 1e-2f;
    EXPECT_TRUE(onY);
}

TEST_F(ImpactTest, ExplosionsLightTheGroundExceptTheSmallOnes) {
    for (int sub : {0, 1}) {
        fx::ClearPools();
        // Light from the case before would stay in the grid; starting from zero is what allows the
        // exact comparison with 0 for sub-type 1.
        std::memset(g_TerrainFrameLight, 0, sizeof(g_TerrainFrameLight));
        Spawn(32095, sub);
        UpdateParticles();
        const float* l = FrameLightAt(origin[0], origin[1]);
        if (sub == 1) EXPECT_EQ(l[0], 0.0f);
        else EXPECT_GT(l[0], 0.0f);
    }
}

TEST_F(ImpactTest, TheHeldImpactSparkEndsAfterItsThreeTicksSoTwoAFrameNeverFillThePool) {
    // Its creators spawn two every drawn frame; a thousand ticks of that must leave slots free.
    for (int tick = 0; tick < 1000; ++tick) {
        for (int k = 0; k < 2; ++k) Spawn(32003, 5, 0.6f);
        UpdateParticles();
    }
    // Two sparks a tick for three ticks gives the bound of 6. If the life did not run down, 2000
    // spawns would pile up instead.
    EXPECT_LE(fx::LiveCount(g_ParticlePool, MAX_PARTICLES), 6);
    fx::ClearPools();
    Particle& p = Spawn(32003, 5);
    UpdateParticles();
    EXPECT_NEAR(p.Light[0], 0.7f, 1e-6f);
    UpdateParticles();
    EXPECT_TRUE(p.Live);
    UpdateParticles();
    EXPECT_FALSE(p.Live);
}

TEST_F(ImpactTest, FallingImpactSparksFallOneUnitFasterEachTickAndDriftTowardMinusY) {
    for (int sub : {0, 1, 7}) {
        fx::ClearPools();
        Particle& p = Spawn(32003, sub);
        float z = p.Position[2], y = p.Position[1];
        for (int tick = 0; tick < 4; ++tick) {
            UpdateParticles();
            // The fall speed starts at 0 and grows after the move, so the four ticks drop 0, 1, 2
            // and 3 units, 6 in total.
            EXPECT_NEAR(z - p.Position[2], static_cast<float>(tick), 1e-4f) << sub << " tick " << tick;
            EXPECT_NEAR(y - p.Position[1], 1.0f, 1e-4f) << sub;
            z = p.Position[2], y = p.Position[1];
        }
    }
}

// The life becomes the smaller of what is left and 20. From 60, an attack at tick 50 keeps the 10
// left and one at tick 45 keeps 15, but one at tick 10 cuts 50 down to 20. Actions 38, 65 and 0
// leave the flare circling as sub-type 0.
TEST_F(ImpactTest, ACirclingFlareStopsWhereItIsWhenItsOwnerAttacks) {
    struct Case {
        int action, ticks, life, sub;
    };
    const Case cases[] = {{16, 50, 10, 1}, {16, 45, 15, 1}, {16, 10, 20, 1}, {259, 10, 20, 1}, {38, 10, 50, 0},
                          {64, 10, 20, 1}, {65, 10, 50, 0}, {0, 10, 50, 0}};
    for (const Case& c : cases) {
        fx::ClearPools();
        OBJECT owner{};
        owner.Live = 1;
        Particle& p = Spawn(32131, 0, 1.0f, &owner);
        // Runs one update fewer than c.ticks, so the action is first seen in the update that
        // completes the count.
        for (int t = 1; t < c.ticks; ++t) UpdateParticles();
        owner.CurrentAction = static_cast<uint16_t>(c.action);
        UpdateParticles();
        EXPECT_EQ(p.SubType, c.sub) << c.action << " " << c.ticks;
        EXPECT_EQ(p.LifeTime, c.life) << c.action << " " << c.ticks;
        if (c.sub != 1) continue;
        const float x = p.Position[0], y = p.Position[1], z = p.Position[2];
        UpdateParticles();
        EXPECT_EQ(p.Position[0], x);
        EXPECT_EQ(p.Position[1], y);
        EXPECT_EQ(p.Position[2], z);
    }
}

TEST_F(ImpactTest, TheWideFlareCirclesOn110UntilItsLastTwentyTicksThenDriftsByItsPhase) {
    Script({150, 0, 0, 3});  // phase offset 0, scale 1, Gravity 1.12
    Particle& p = Spawn(32131, 12);
    // Overwritten after creation to give the later drift along x a known size of 7 a tick.
    p.Velocity[0] = 7.0f;
    for (int t = 0; t < 59; ++t) {
        UpdateParticles();
        const float dx = p.Position[0] - p.StartPosition[0], dy = p.Position[1] - p.StartPosition[1];
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 110.0f, 1e-2f) << p.LifeTime;
    }
    ASSERT_EQ(p.LifeTime, 21);
    // This update brings LifeTime to 20 and only supplies the starting values; the drift and the
    // fading by 1.1 are measured over the next one.
    UpdateParticles();
    const float x = p.Position[0], r = p.Light[0];
    UpdateParticles();
    EXPECT_NEAR(p.Position[0] - x, 7.0f, 1e-3f);
    EXPECT_NEAR(p.Light[0], r / 1.1f, 1e-6f);
}

// Gravity holds the ring's angle here. The index t starts at 0, so scale 1.5 is read after the
// first update and the full 4.5 from the seventh on.
TEST_F(ImpactTest, TheWideningRingGrowsToItsFullScaleInSixTicksAndItsAngleStopsAt90) {
    Particle& p = Spawn(32117, 1);
    for (int t = 0; t < 14; ++t) {
        UpdateParticles();
        EXPECT_LE(p.Gravity, 90.0f);
        if (t == 0) { EXPECT_NEAR(p.Scale, 1.5f, 1e-5f); }
        if (t >= 6) { EXPECT_NEAR(p.Scale, 4.5f, 1e-5f) << t; }
    }
}

// The expected sizes follow half a sine wave, 3 * sin(10 degrees * updates): 0.5209 after one
// update, 3 after nine and 0 after eighteen, when the flare ends.
TEST_F(ImpactTest, TheRedHandFlareSwellsToThreeAtNineTicksLeftAndEndsAtZero) {
    Particle& p = Spawn(32231, 0);
    std::vector<float> scales;
    for (int t = 0; t < 18; ++t) {
        UpdateParticles();
        scales.push_back(p.Scale);
    }
    EXPECT_NEAR(scales[0], 0.5209f, 1e-3f);
    EXPECT_NEAR(scales[8], 3.0f, 1e-5f);
    EXPECT_NEAR(scales[17], 0.0f, 1e-5f);
    EXPECT_FALSE(p.Live);
}

// The cell is the number of updates divided by 3 in whole numbers. Cell 0 therefore shows for only
// two updates, and the 4 comes with the twelfth, when the life of 12 has run out.
TEST_F(ImpactTest, TheBurstStripPlaysItsFourCells) {
    Particle& p = Spawn(32096, 0);
    std::vector<int> cells;
    for (int t = 0; t < 12; ++t) {
        UpdateParticles();
        cells.push_back(p.Frame);
    }
    EXPECT_EQ(cells, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4}));
}

}  // namespace
