// The short-lived types: their lives, cells, growth and fades, and the ones that drift, sink or ride along.
#include <cmath>
#include <vector>

#include "data/object_records.h"
#include "effects/particle_family_fixture.h"

namespace {

// Follows brief particles through their lives and compares cells, sizes, light and movement with
// worked values. Most tests spawn one particle at the origin, update the pool and read the
// particle through the reference Spawn returned, which stays tied to its pool slot. Run gathers
// one reading per update, but drops the update in which the particle is freed. Tests that steer a
// draw during an update put two answers in front for the wind, which draws first.
class ShortLivedTest : public fx::ParticleFamilyTest {
protected:
    Particle& Spawn(int type, int sub, float scale = 1.0f, OBJECT* o = nullptr, const float* light = nullptr) {
        return g_ParticlePool[SpawnParticle(type, origin, zero, light ? light : white, sub, scale, o)];
    }
    // Runs the particle to its end; what `probe` read after each update in which it was still drawn.
    template <class F>
    static std::vector<float> Run(Particle& p, F probe) {
        // A life of n gives n - 1 readings, as the last update frees the particle before it is
        // read. The guard ends the loop if a particle would never be freed.
        std::vector<float> seen;
        for (int guard = 0; p.Live && guard < 200; ++guard) {
            UpdateParticles();
            if (p.Live) seen.push_back(probe(p));
        }
        return seen;
    }
};

constexpr float kPi = 3.14159265f;

TEST_F(ShortLivedTest, CreationTakesItsDrawsAndSetsLifeAndScaleByType) {
    struct Case {
        int type, sub, draws, life;
        float scale;
        int tex;
    };
    // Every draw answers 1; scale argument 2.
    const Case cases[] = {
        {32266, 0, 1, 30, 2.0f, 32266},  {32271, 5, 2, 8, 2.58f, 32271},  {32278, 0, 0, 7, 2.0f, 32278},
        {32278, 3, 0, 7, 2.0f, 32278},   {32278, 4, 0, 7, 2.0f, 32278},   {32278, 1, 0, 2, 2.0f, 32278},
        {32280, 3, 0, 20, 2.0f, 32280},  {32312, 0, 0, 20, 2.0f, 32312},  {32353, 0, 5, 30, 0.55f, 32353},
        {32353, 1, 4, 70, 2.0f, 32353},  {32353, 2, 0, 2, 2.0f, 32353},   {32372, 0, 0, 16, 2.0f, 32372},
        {32374, 0, 4, 30, 2.1f, 32374},  {32374, 3, 5, 30, 2.1f, 32119},  {32466, 0, 0, 4, 2.0f, 32466},
        {32469, 0, 0, 5, 2.0f, 32469},   {32472, 0, 2, 15, 2.1f, 32472},  {32140, 0, 0, 10, 2.0f, 32140},
        {32140, 1, 0, 2, 2.0f, 32140},   {32141, 0, 1, 10, 2.049f, 32141}, {32153, 0, 1, 32, 0.02f, 32153},
        {32216, 0, 3, 6, 2.06f, 32216},  {32242, 0, 2, 20, 2.0f, 32242},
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

TEST_F(ShortLivedTest, TheHoleBrightensForTenTicksThenShrinksAndLaterDarkens) {
    Particle& p = Spawn(32266, 0);
    const float startScale = p.Scale, startTurn = p.Rotation;
    std::vector<float> light, scale;
    // Index i holds the state after update i + 1, when 29 - i ticks are left. The loop stops at 29
    // because the thirtieth update would free it.
    for (int t = 1; t <= 29; ++t) {
        UpdateParticles();
        light.push_back(p.Light[0]);
        scale.push_back(p.Scale);
    }
    // Creation sets the light to 0.1 whatever light was passed, and ten steps of 1.1 bring it to
    // about 0.259.
    EXPECT_NEAR(light[9], 0.1f * std::pow(1.1f, 10.0f), 1e-4f);  // LifeTime 20
    EXPECT_EQ(scale[9], startScale);
    EXPECT_NEAR(scale[10], startScale - 0.08f, 1e-5f);            // LifeTime 19
    EXPECT_EQ(light[19], light[9]);                               // LifeTime 10: unchanged since
    EXPECT_NEAR(light[20], light[9] / 1.3f, 1e-5f);               // LifeTime 9
    EXPECT_NEAR(p.Rotation, startTurn + 29 * 5.0f, 1e-3f);
}

TEST_F(ShortLivedTest, AnimationStripsShowTheirCellsOverTheirLives) {
    struct Case {
        int type;
        std::vector<float> cells;
    };
    const Case cases[] = {
        {32271, {2, 2, 3, 3, 3, 3, 3}},
        {32466, {1, 2, 3}},
        {32372, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {32153, {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        fx::ClearPools();
        Particle& p = Spawn(c.type, 0);
        EXPECT_EQ(Run(p, [](const Particle& q) { return static_cast<float>(q.Frame); }), c.cells) << c.type;
    }
}

TEST_F(ShortLivedTest, TheSwordFlashGrowsPastSixTurnsAndShrinksUntilItIsFreedBelowOne) {
    Particle& p = Spawn(32280, 0, 1.0f);
    std::vector<float> scale, light;
    // Not done through Run, because the scale below 1 is reached in the very update that frees the
    // particle and Run would drop it.
    while (p.Live) {
        UpdateParticles();
        scale.push_back(p.Scale);
        light.push_back(p.Light[0]);
    }
    EXPECT_NEAR(scale[8], std::pow(1.2f, 9.0f), 1e-3f);
    // 1.2^9 is about 5.16 and 1.2^10 about 6.19, so the tenth update is the first above 6.
    EXPECT_NEAR(scale[9], std::pow(1.2f, 10.0f), 1e-3f);  // passes 6 in the tenth update
    EXPECT_EQ(light[9], light[8]);                        // neither dims in that tick
    EXPECT_NEAR(light[8], std::pow(0.94f, 9.0f), 1e-4f);
    EXPECT_NEAR(scale[10], scale[9] * 0.8f, 1e-4f);
    EXPECT_LT(scale.back(), 1.0f);
    // Ten growing updates, then nine shrinking ones: 6.19 * 0.8^8 is still about 1.04, and the
    // ninth step falls to about 0.83.
    EXPECT_EQ(scale.size(), 19u);

    // Another sub-type only dims, until a scale above 6 turns it into the shrinking one.
    fx::ClearPools();
    Particle& q = Spawn(32280, 5, 2.0f);
    UpdateParticles();
    EXPECT_EQ(q.Scale, 2.0f);
    EXPECT_NEAR(q.Light[0], 0.94f, 1e-6f);
    // Set by hand, since this sub-type never grows past 6 by itself.
    q.Scale = 7.0f;
    UpdateParticles();
    EXPECT_EQ(q.SubType, 1);
}

TEST_F(ShortLivedTest, TheMagazineLightLosesNineteenTwentiethsOverItsLife) {
    Particle& p = Spawn(32312, 0);
    const std::vector<float> light = Run(p, [](const Particle& q) { return q.Light[0]; });
    ASSERT_EQ(light.size(), 19u);
    // Each update takes 0.005 times the ticks left: 19 * 0.005 = 0.095 first, 1 * 0.005 at the
    // end. Together that is 190 * 0.005 = 0.95, which leaves 0.05.
    EXPECT_NEAR(1.0f - light[0], 0.095f, 1e-5f);
    EXPECT_NEAR(light[17] - light[18], 0.005f, 1e-5f);
    EXPECT_NEAR(light[18], 0.05f, 1e-4f);
}

TEST_F(ShortLivedTest, FloatingPetalsTakeTheirSizeFromTheirLife) {
    Particle& p = Spawn(32353, 0, 5.0f);
    const std::vector<float> scale = Run(p, [](const Particle& q) { return q.Scale; });
    // The scale is the sine of the ticks left, read as degrees, so the scale argument of 5 has no
    // effect. The first reading has 29 ticks left, the last has 1.
    EXPECT_NEAR(scale.front(), std::sin(29.0f * kPi / 180.0f), 1e-5f);
    EXPECT_NEAR(scale.back(), std::sin(1.0f * kPi / 180.0f), 1e-5f);

    fx::ClearPools();
    ScriptDraws(3, 4);  // Velocity (1, 3, 3)
    Particle& q = Spawn(32353, 1);
    UpdateParticles();
    // The first update takes 1 off both x and y; the second leaves y at 2.
    EXPECT_NEAR(q.Velocity[0], 0.0f, 1e-6f);
    EXPECT_NEAR(q.Velocity[1], 2.0f, 1e-6f);
    UpdateParticles();
    EXPECT_NEAR(q.Velocity[1], 2.0f, 1e-6f);
    EXPECT_NEAR(q.Light[0], 1.0f / (1.01f * 1.01f), 1e-6f);
}

TEST_F(ShortLivedTest, PinLightsSinkOrRiseBySubTypeAndWanderInLightAsOne) {
    struct Case {
        int sub;
        float step;
    };
    for (const Case& c : {Case{0, -10.0f}, Case{1, -10.0f}, Case{2, 5.0f}, Case{3, 5.0f}}) {
        fx::ClearPools();
        Particle& p = Spawn(32374, c.sub);
        float z = p.Position[2];
        // The draws change the light by -0.05, +0.04 and 0 in turn.
        for (int draw : {0, 9, 5}) {
            const float before = p.Light[0];
            // The two zeros answer the wind; the third answer is the particle's own.
            SetRandomScript({0, 0, draw});
            UpdateParticles();
            EXPECT_NEAR(p.Position[2] - z, c.step, 1e-4f) << c.sub;
            EXPECT_NEAR(p.Light[0] - before, draw / 100.0f - 0.05f, 1e-5f) << c.sub;
            EXPECT_EQ(p.Light[1], p.Light[0]);
            EXPECT_EQ(p.Light[2], p.Light[0]);
            // The step is measured per tick, so the height is taken anew after each one.
            z = p.Position[2];
        }
    }
}

TEST_F(ShortLivedTest, ThePlusClimbsTwoATickWhileItDriftsByZeroOrMinusOne) {
    Particle& p = Spawn(32242, 0);
    for (int draw : {0, 1}) {
        const float x = p.Position[0], y = p.Position[1], z = p.Position[2];
        SetRandomScript({0, 0, draw, draw});
        UpdateParticles();
        // The step is the draw less 1, so 0 moves it by -1 and 1 leaves it in place.
        EXPECT_EQ(p.Position[0] - x, draw - 1.0f);
        EXPECT_EQ(p.Position[1] - y, draw - 1.0f);
        EXPECT_NEAR(p.Position[2] - z, 2.0f, 1e-4f);
    }
    // Light follows the ticks left out of 20; two updates have passed.
    EXPECT_NEAR(p.Light[0], 18.0f / 20.0f, 1e-6f);
}

TEST_F(ShortLivedTest, TheChromeGlintStopsAtZeroSizeAndRidesItsOwner) {
    OBJECT owner{};
    owner.Live = 1;
    // The owner stands 30 away on each axis, so the particle has to keep that offset rather than
    // jump onto its owner.
    for (int c = 0; c < 3; ++c) owner.Position[c] = origin[c] - 30.0f;
    ScriptDraws(4, 3);  // LifeTime 9, scale x 1.12
    Particle& p = Spawn(32216, 0, 0.08f, &owner);
    owner.Position[0] += 15.0f;
    UpdateParticles();
    // 0.0896 - 0.1 is slightly negative, about -0.0104. The next update brings it to exactly 0,
    // where it stays.
    EXPECT_NEAR(p.Scale, 0.08f * 1.12f - 0.1f, 1e-5f);
    EXPECT_NEAR(p.Position[0], origin[0] + 15.0f, 1e-4f);
    UpdateParticles();
    EXPECT_EQ(p.Scale, 0.0f);
    UpdateParticles();
    EXPECT_EQ(p.Scale, 0.0f);
}

TEST_F(ShortLivedTest, DamageFlashesGrowAndFadeByTheirOwnRates) {
    struct Case {
        int type;
        float light;
    };
    for (const Case& c : {Case{32469, 0.8f}, Case{32472, 0.55f}, Case{32141, 0.9f}}) {
        fx::ClearPools();
        Particle& p = Spawn(c.type, 0);
        UpdateParticles();
        EXPECT_NEAR(p.Light[0], c.light, 1e-6f) << c.type;
    }
    // Spawned without clearing the pool, so it takes another slot beside the last flash; its
    // reference is what keeps the two apart.
    Particle& wave = Spawn(32278, 4);
    UpdateParticles();
    UpdateParticles();
    // The growth itself grows: 0.09 in the first update and 0.126 in the second, giving 1.216.
    EXPECT_NEAR(wave.Scale, 1.0f + 6.0f * 0.015f + 8.4f * 0.015f, 1e-5f);
    EXPECT_NEAR(wave.Light[0], 1.0f / (1.01f * 1.01f), 1e-6f);
    // Green fades faster than red, so the wave turns redder as it ages.
    EXPECT_NEAR(wave.Light[1], 1.0f / (1.03f * 1.03f), 1e-6f);
}

}  // namespace
