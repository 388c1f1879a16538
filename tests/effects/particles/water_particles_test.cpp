// Water sheets, spray, droplets, foam, vapour and drops: draws, values and per-tick rules, and the splash sound.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/sound_effects.h"
#include "effects/particle_family_fixture.h"
#include "platform/sound.h"

namespace {

using WaterTest = fx::ParticleFamilyTest;

// Spawns water-type particles without an owner and checks their starting values, their rules per
// tick and the one sub type that makes a sound. Tests put particles into the global pool through
// this helper, then step that pool and compare a slot with a value taken before the update or with
// a running expectation. Where no draws are scripted, the checks rest on differences, ratios or
// bounds. The sound tests add a fixture that loads a temporary silent file, so that playback can
// be observed without an audio device.
Particle& Spawn(int type, int sub, const float at[3], float scale = 2.0f, const float* light = nullptr) {
    static const float white[3] = {1, 1, 1};
    const float angle[3] = {0, 0, 0};
    return g_ParticlePool[SpawnParticle(type, at, angle, light ? light : white, sub, scale, nullptr)];
}

TEST_F(WaterTest, WaterTypesTakeTheirDrawsAndSetTheirValuesBySubType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
        int tex;
    };
    // Every draw answers 10; scale argument 2.
    const Case cases[] = {
        {32286, 0, 2, 30, 1.6f, 32286},   {32286, 1, 3, 30, 0.9f, 32148},   {32286, 2, 2, 30, 3.6f, 32286},
        {32287, 0, 6, 30, 1.0f, 32287},   {32287, 1, 7, 50, 1.0f, 32287},   {32287, 2, 6, 40, 3.0f, 32287},
        {32287, 3, 11, 12, 0.72f, 32004}, {32287, 4, 7, 70, 3.0f, 32287},   {32287, 5, 15, 40, 3.0f, 32287},
        {32287, 6, 7, 30, 0.4f, 32287},   {32287, 11, 8, 30, 1.0f, 32287},  {32288, 0, 6, 20, 0.2f, 32288},
        {32289, 1, 6, 10, 0.2f, 32289},   {32288, 2, 3, 6, 2.4f, 32288},    {32288, 3, 4, 60, 0.6f, 32288},
        {32288, 4, 7, 20, 2.2f, 32288},   {32288, 5, 7, 20, 2.2f, 32288},   {32288, 7, 7, 60, 0.06f, 32288},
        {32288, 8, 7, 30, 0.5f, 32288},   {32288, 9, 7, 30, 2.25f, 32288},   {32288, 10, 10, 20, 2.2f, 32288},
        {32288, 11, 5, 20, 1.75f, 32288}, {32288, 12, 6, 4, 2.0f, 32288},   {32288, 13, 4, 30, 2.0f, 32288},
        {32288, 14, 7, 30, 1.0f, 32288},  {32288, 20, 5, 2, 0.2f, 32288},   {32290, 0, 2, 30, 1.6f, 32290},
        {32290, 2, 2, 20, 0.5f, 32290},   {32290, 4, 3, 6, 2.8f, 32290},    {32290, 5, 2, 30, 3.2f, 32290},
        {32290, 7, 6, 30, 2.5f, 32289},   {32290, 8, 2, 30, 2.25f, 32290},   {32290, 10, 0, 2, 2.0f, 32290},
        {32300, 0, 8, 50, 1.5f, 32300},   {32300, 2, 8, 60, 1.2f, 32300},   {32214, 0, 2, 30, 0.24f, 32214},
        {32214, 3, 3, 30, 2.24f, 32214},  {32214, 5, 2, 30, 0.32f, 32214},  {32214, 6, 0, 2, 2.0f, 32214},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        // Each draw answers 10, and the script is as long as the row says. Sub type 10 of 32290
        // and sub type 6 of 32214 take no draw and keep the scale argument, with a life of 2.
        ScriptDraws(10, c.draws);
        const Particle& p = Spawn(c.type, c.sub, origin);
        EXPECT_TRUE(TookAllDraws()) << c.type << " " << c.sub;
        EXPECT_EQ(p.LifeTime, c.life) << c.type << " " << c.sub;
        EXPECT_NEAR(p.Scale, c.scale, 1e-4f) << c.type << " " << c.sub;
        // Three rows show a texture other than their type: 32286 sub type 1, 32287 sub type 3 and
        // 32290 sub type 7.
        EXPECT_EQ(p.TexType, c.tex) << c.type << " " << c.sub;
    }
}

TEST_F(WaterTest, FallingSheetsBrightenForNineTicksHoldAndThenDim) {
    for (int type : {32286, 32290}) {
        fx::ClearPools();
        Particle& p = Spawn(type, 0, origin);
        // The two sheets share the rise and the plateau but start dimming at different ages: 32286
        // from LifeTime 4, 32290 from LifeTime 7.
        const int dimBelow = type == 32286 ? 5 : 8;
        float expected = 0.2f;
        while (p.Live) {
            UpdateParticles();
            // LifeTime is read after the update, so a life of 30 brightens at 29 down to 21, nine
            // times, and takes the light from 0.2 to about 0.472.
            if (p.LifeTime > 20) expected *= 1.1f;
            else if (p.LifeTime < dimBelow) expected /= 1.2f;
            ASSERT_NEAR(p.Light[0], expected, 1e-5f) << type << " " << p.LifeTime;
            if (p.LifeTime == 20) { EXPECT_NEAR(p.Light[0], 0.2f * std::pow(1.1f, 9), 1e-4f); }
        }
    }
}

TEST_F(WaterTest, SprayInTheCharacterSceneStartsDimmer) {
    for (int scene : {4, 5}) {
        fx::ClearPools();
        g_iSceneState = scene;
        const Particle& p = Spawn(32287, 0, origin);
        EXPECT_FLOAT_EQ(p.Light[1], scene == 4 ? 0.25f : 0.4f);
    }
}

TEST_F(WaterTest, TheBurningColumnClimbsOverItsStartPoint) {
    Particle& p = Spawn(32287, 6, origin);
    float top = p.StartPosition[2];
    for (int t = 0; t < 5; ++t) {
        const float rotation = p.Rotation;
        UpdateParticles();
        // The column keeps its place over StartPosition, which itself climbs 10 to 14 a tick;
        // Gravity serves as the height above it.
        EXPECT_FLOAT_EQ(p.Position[0], p.StartPosition[0]);
        EXPECT_FLOAT_EQ(p.Position[1], p.StartPosition[1]);
        EXPECT_GE(p.StartPosition[2] - top, 10.0f);
        EXPECT_LE(p.StartPosition[2] - top, 14.0f);
        EXPECT_FLOAT_EQ(p.Position[2], p.StartPosition[2] + p.Gravity);
        EXPECT_FLOAT_EQ(p.Rotation, rotation + 50.0f);
        top = p.StartPosition[2];
    }
}

TEST_F(WaterTest, TheSteamJetTakesItsOwnRuleAndTheTailEveryTick) {
    Particle& p = Spawn(32288, 14, origin);
    // The start values depend on unscripted draws, so they are taken here and only the change is
    // checked.
    const float vz = p.Velocity[2], light = p.Light[0];
    UpdateParticles();
    EXPECT_NEAR(p.Velocity[2], vz - 3.1f, 1e-4f);
    // Two divisions by 1.1 land in one update, one from the jet's own rule and one from the shared
    // tail, leaving about 0.826 of the light.
    EXPECT_NEAR(p.Light[0], light / 1.1f / 1.1f, 1e-5f);
}

TEST_F(WaterTest, OnlyTheFoamOfSubTypeEightGoesWithoutTheLightRule) {
    Particle& foam8 = Spawn(32290, 8, origin);
    Particle& foam6 = Spawn(32290, 6, origin);
    UpdateParticles();  // LifeTime 29: above 20, the light rule brightens
    // Sub type 8 starts at full light and only dims; if the light rule also ran, its factor of 1.1
    // would bring the value back to 1.
    EXPECT_NEAR(foam8.Light[0], 1.0f / 1.1f, 1e-6f);
    EXPECT_NEAR(foam6.Light[0], 0.2f * 1.1f, 1e-6f);
}

TEST_F(WaterTest, DropsOfTheFirstCellAndTheCappedDropNeverRiseAbove350) {
    // The start height is ten below the limit, so a drop that rises soon reaches it.
    const float high[3] = {1000, 2000, 340};
    Particle& capped = Spawn(32214, 4, high);
    Particle& drifting = Spawn(32214, 0, high);
    while (capped.Live) {
        UpdateParticles();
        ASSERT_LE(capped.Position[2], 350.0f);
        EXPECT_EQ(capped.Frame, 0);
    }
    // Both drops are stepped by the same loop, so by now the drifting one has moved on to a later
    // cell while the capped one stayed in cell 0.
    EXPECT_GT(drifting.Frame, 0);
}

TEST_F(WaterTest, VapourRisesAndDims) {
    Particle& p = Spawn(32300, 1, origin);
    const float z = p.Position[2], g = p.Gravity;
    UpdateParticles();
    // The rise per tick is the Gravity value held before the update.
    EXPECT_NEAR(p.Position[2], z + g, 1e-4f);
    EXPECT_NEAR(p.Light[0], 1.0f / 1.02f, 1e-6f);
}

// The splash sound over the null audio device: a short sound in slot 472.
class WaterSoundTest : public WaterTest {
protected:
    void SetUp() override {
        WaterTest::SetUp();
        // OpenAL Soft reads these variables when it starts up, so they must be set before the
        // sound system is initialised.
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        setenv("ALSOFT_CONF", "/nonexistent", 1);
        ASSERT_EQ(InitDirectSound(nullptr), 0);
        char path[] = "/tmp/vask_splash_XXXXXX";
        const int fd = mkstemp(path);
        ASSERT_GE(fd, 0);
        // mkstemp is needed only for a unique name; the file is reopened by path when it is
        // written.
        close(fd);
        m_Path = path;
        WriteSilence(m_Path);
        LoadSoundEffect(472, m_Path.c_str());
        // A fatal failure here keeps the test body from running, where a missing sound could pass
        // for a silent one.
        ASSERT_NE(GetSoundEffectBuffer(472), 0);
    }
    void TearDown() override {
        // The sound is released while the sound system is still up.
        ReleaseSoundEffect(472);
        ShutdownDirectSound();
        std::remove(m_Path.c_str());
        WaterTest::TearDown();
    }
    // One second of 16-bit mono silence at 22050 Hz.
    static void WriteSilence(const std::string& path) {
        const uint32_t bytes = 22050 * 2;
        FILE* f = std::fopen(path.c_str(), "wb");
        // Values go out in the host's byte order, which fits the WAV format on a little-endian
        // machine.
        auto put32 = [f](uint32_t v) { std::fwrite(&v, 4, 1, f); };
        auto put16 = [f](uint16_t v) { std::fwrite(&v, 2, 1, f); };
        std::fwrite("RIFF", 1, 4, f);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus 44100 bytes of samples.
        put32(36 + bytes);
        std::fwrite("WAVEfmt ", 1, 8, f);
        // Format chunk of 16 bytes: PCM, one channel, 22050 samples and 44100 bytes a second, 2
        // bytes a frame, 16 bits a sample.
        put32(16), put16(1), put16(1), put32(22050), put32(44100), put16(2), put16(16);
        std::fwrite("data", 1, 4, f);
        put32(bytes);
        for (uint32_t i = 0; i < bytes; ++i) std::fputc(0, f);
        std::fclose(f);
    }
    std::string m_Path;
};

TEST_F(WaterSoundTest, OnlyTheSplashingDropPlaysTheSplashSound) {
    // The silent sub types come first, because the sound lasts a second once started and would
    // still be playing when they are checked.
    for (int sub : {0, 1, 3, 4, 5}) {
        fx::ClearPools();
        Spawn(32214, sub, origin);
        EXPECT_FALSE(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(472))) << sub;
    }
    Spawn(32214, 2, origin);
    EXPECT_TRUE(platform::IsSoundBufferPlaying(GetSoundEffectBuffer(472)));
}

}  // namespace
