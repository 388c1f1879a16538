// Tests of the flare ribbons' per-tick rules from scripted draws: columns, spark sources, the pillar, the
// wanderer, and the orbit, band, burst, arc and ring.
#include <cmath>
#include <functional>
#include <string>

#include "assets/bmd_model.h"
#include "effects/ribbon_family_fixture.h"

namespace fx {
namespace {

class FlareTickTest : public RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        other->Live = 1;
        other->CurrentAction = 0;
        VectorCopy(here, other->Position);
    }
    RibbonTrail& Flare(int subType, const std::vector<int>& draws, OBJECT* target = nullptr,
                       const float* point = nullptr, float width = 25.0f, const float* angle = nullptr,
                       int16_t targetKey = -1) {
        ClearEffectState();
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        SetRandomScript(draws);
        SpawnRibbon(32131, here, point ? point : aim, angle ? angle : zero, subType, target, width, targetKey);
        return g_RibbonPool[0];
    }
    static float Distance(const float a[3], const float b[3]) {
        const float d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    }
    const float aim[3] = {here[0] + 300.0f, here[1] - 200.0f, here[2] + 50.0f};
};

// A column stands on its anchor in x and y and moves only in height, by its rise that grows (or falls)
// each tick; 2, 24, 19 and 13 wait until their life is 25 or less, 50 and 51 rise at once.
TEST_F(FlareTickTest, ColumnsRiseOrFallOnTheirAnchor) {
    struct Case {
        int subType, life;     // the life set before the first tick (0: as created)
        float rise;            // Direction.z as created
        int createdLife;
        float firstZ, secondZ;  // the height gained over the first and both ticks
        int texture;
    };
    // Draws: rise 5 (then 35 + 5 = 40), life 30 (then 25 + 30 = 55).
    const Case cases[] = {
        {2, 25, 40.0f, 55, 45.0f, 95.0f, 32131},  {24, 25, 40.0f, 55, 45.0f, 95.0f, 32231},
        {50, 0, 40.0f, 55, 45.0f, 95.0f, 32229},  {51, 0, 40.0f, 55, 50.0f, 110.0f, 32229},
        {51, 25, 40.0f, 55, 105.0f, 240.0f, 32229}, {19, 25, -40.0f, 55, -45.0f, -95.0f, 32131},
        {13, 25, 40.0f, 55, 41.0f, 83.0f, 32131},  {2, 0, 40.0f, 55, 0.0f, 0.0f, 32131},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.subType) + " life " + std::to_string(c.life);
        RibbonTrail& r = Flare(c.subType, {5, 30});
        EXPECT_FLOAT_EQ(r.Direction[2], c.rise) << label;
        EXPECT_EQ(r.LifeTime, c.createdLife) << label;
        EXPECT_FLOAT_EQ(r.Width, 25.0f) << label;
        EXPECT_EQ(r.TexType, c.texture) << label;
        if (c.life) r.LifeTime = c.life;
        const float z = r.Position[2];
        Tick();
        EXPECT_NEAR(r.Position[2] - z, c.firstZ, 1e-3f) << label;
        Tick();
        EXPECT_NEAR(r.Position[2] - z, c.secondZ, 1e-3f) << label;
        if (c.firstZ != 0.0f) {
            EXPECT_FLOAT_EQ(r.Position[0], aim[0]) << label;
            EXPECT_FLOAT_EQ(r.Position[1], aim[1]) << label;
        }
    }
    // 5 falls faster each tick, takes a width of 6 to 9 each tick and is never dimmed.
    RibbonTrail& fall = Flare(5, {1, 2, 3});
    EXPECT_EQ(fall.LifeTime, 2);
    EXPECT_EQ(fall.MaxTails, 3);
    EXPECT_FLOAT_EQ(fall.Direction[2], -41.0f);
    EXPECT_FLOAT_EQ(fall.Width, 10.0f);
    const float z = fall.Position[2];
    Tick();
    EXPECT_FLOAT_EQ(fall.Position[2] - z, -101.0f);
    EXPECT_FLOAT_EQ(fall.Width, 8.0f);
    Tick();
    EXPECT_FLOAT_EQ(fall.Position[2] - z, -262.0f);
    EXPECT_FLOAT_EQ(fall.Width, 9.0f);
    EXPECT_FLOAT_EQ(fall.Light[0], 1.0f);
    // 41 takes its colour from two draws, falls from a life of 20 and dims by 1.1 a tick.
    RibbonTrail& spark = Flare(41, {100, 200, 3});
    EXPECT_EQ(spark.LifeTime, 40);
    EXPECT_EQ(spark.MaxTails, 50);
    EXPECT_NEAR(spark.Light[0], 0.9f, 1e-5f);
    EXPECT_NEAR(spark.Light[1], 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(spark.Light[2], 1.0f);
    EXPECT_FLOAT_EQ(spark.Direction[2], 8.0f);
    const float sz = spark.Position[2];
    Tick();
    EXPECT_FLOAT_EQ(spark.Position[2], sz);  // life 40: it waits
    spark.LifeTime = 20;
    Tick();
    EXPECT_FLOAT_EQ(spark.Position[2] - sz, 9.0f);
    EXPECT_NEAR(spark.Light[0], 0.9f / 1.1f, 1e-5f);
}

// The orbiting source circles its start at 50, renews its life and sows a spark on a yaw that is a
// multiple of 45 with a draw of 50 or less; the spark source puts a rising spark beside its target on a
// draw of 0 in 3; the rising spark climbs on its anchor and fades.
TEST_F(FlareTickTest, SparkSourcesAndTheirSparks) {
    RibbonTrail& orbit = Flare(42, {99, 51, 50}, other);
    EXPECT_EQ(orbit.TailEnabled, 0);
    EXPECT_FLOAT_EQ(orbit.Direction[1], -50.0f);
    const float start[3] = {orbit.StartPosition[0], orbit.StartPosition[1], orbit.StartPosition[2]};
    EXPECT_NEAR(Distance(start, here), 15.0f, 1e-3f);
    for (int tick = 1; tick <= 3; ++tick) {
        Tick();
        EXPECT_FLOAT_EQ(orbit.Angle[2], 15.0f * static_cast<float>(tick));
        EXPECT_EQ(orbit.LifeTime, 99);
        EXPECT_NEAR(Distance(orbit.Position, start), 50.0f, 1e-3f);
        EXPECT_EQ(LiveRibbons(32131), tick < 3 ? 1 : 2) << "tick " << tick;
    }
    EXPECT_EQ(g_RibbonPool[1].SubType, 41);

    RibbonTrail& source = Flare(43, {0, 40, 10, 1, 1}, other);
    EXPECT_EQ(source.MaxTails, 0);
    EXPECT_EQ(source.TailEnabled, 0);
    Tick();
    const float beside[3] = {here[0] + 10.0f, here[1] - 20.0f, here[2] + 30.0f};
    ASSERT_EQ(LiveRibbons(32131), 2);
    const RibbonTrail& child = g_RibbonPool[1];
    EXPECT_EQ(child.SubType, 44);
    EXPECT_EQ(child.Target, other);
    EXPECT_NEAR(Distance(child.TargetPosition, beside), 0.0f, 1e-3f);
    // Made before its slot's turn, it has had its first tick too.
    EXPECT_EQ(child.LifeTime, 14);
    EXPECT_FLOAT_EQ(child.Direction[2], 4.0f);  // 1 % 2 + 2, then its first climb
    Tick();
    EXPECT_EQ(LiveRibbons(32131), 2);  // a draw of 1: no second spark

    RibbonTrail& rising = Flare(44, {1}, other, here);
    for (int tick = 1; tick <= 2; ++tick) {
        const float z = rising.Position[2];
        Tick();
        EXPECT_FLOAT_EQ(rising.Direction[2], 3.0f + static_cast<float>(tick));
        EXPECT_FLOAT_EQ(rising.Position[2] - z, rising.Direction[2]);
        EXPECT_NEAR(rising.Light[0], std::pow(1.0f / 1.05f, static_cast<float>(tick)), 1e-5f);
        EXPECT_EQ(Sprites(32374), 2 * tick);
    }
    other->Live = 0;
    Tick();
    EXPECT_EQ(rising.Live, 0);
}

// The pillar stands 20 segments 50 apart and moves with its target rigidly; its light grows while its
// life is 40 or more.
TEST_F(FlareTickTest, ThePillarRidesOnItsTarget) {
    RibbonTrail& pillar = Flare(16, {}, other, here);
    EXPECT_EQ(pillar.LifeTime, 60);
    EXPECT_EQ(pillar.TailEnabled, 0);
    EXPECT_FLOAT_EQ(pillar.Position[2], here[2] + 1000.0f);
    const int tails = pillar.NumTails;
    const float corner = pillar.Tails[0][0][0], light = pillar.Light[0];
    other->Position[0] += 100.0f;
    Tick();
    EXPECT_EQ(pillar.NumTails, tails);
    EXPECT_FLOAT_EQ(pillar.Tails[0][0][0], corner + 100.0f);
    EXPECT_NEAR(pillar.Light[0], light * 1.04f, 1e-6f);
    Tick();
    EXPECT_FLOAT_EQ(pillar.Tails[0][0][0], corner + 100.0f);
    EXPECT_NEAR(pillar.Light[0], light * 1.04f * 1.04f, 1e-6f);
    pillar.LifeTime = 30;
    Tick();
    EXPECT_FLOAT_EQ(pillar.Light[0], 0.25f);
}

// The bone flare sits on bone 33 of its target, at creation and every tick.
TEST_F(FlareTickTest, TheBoneFlareSitsOnBone33OfItsTarget) {
    constexpr int kModel = 1153;
    BmdModel& model = g_ModelTable[kModel];
    const float savedScale = model.Scale;
    const int savedType = other->Type;
    float (*const savedBones)[3][4] = other->BoneTransform;
    float bones[40][3][4] = {};
    bones[33][0][3] = 5.0f, bones[33][1][3] = -7.0f, bones[33][2][3] = 120.0f;
    model.Scale = 1.0f;
    other->Type = kModel;
    other->BoneTransform = bones;
    RibbonTrail& r = Flare(20, {}, other);
    EXPECT_EQ(r.LifeTime, 30);
    EXPECT_EQ(r.MaxTails, 10);
    EXPECT_EQ(r.TexType, 32211);
    EXPECT_FLOAT_EQ(r.Light[1], 0.3f);
    const float on[3] = {here[0] + 5.0f, here[1] - 7.0f, here[2] + 120.0f};
    EXPECT_NEAR(Distance(r.Position, on), 0.0f, 1e-3f);
    other->Position[0] += 100.0f;
    Tick();
    const float moved[3] = {on[0] + 100.0f, on[1], on[2]};
    EXPECT_NEAR(Distance(r.Position, moved), 0.0f, 1e-3f);
    bones[33][2][3] = 140.0f;
    Tick();
    EXPECT_NEAR(r.Position[2], on[2] + 20.0f, 1e-3f);
    EXPECT_EQ(r.LifeTime, 28);
    other->BoneTransform = savedBones;
    other->Type = savedType;
    model.Scale = savedScale;
}

// The wanderer drifts about its anchor while its target stands, and loses ten of life a tick once the
// target attacks.
TEST_F(FlareTickTest, TheWandererDriftsUntilItsTargetActs) {
    RibbonTrail& w = Flare(17, {100, 200, 40, 5, 0, 0}, other);
    EXPECT_FLOAT_EQ(w.Position[0], here[0] - 400.0f);
    EXPECT_FLOAT_EQ(w.Position[1], here[1] - 300.0f);
    EXPECT_FLOAT_EQ(w.Velocity, 2.0f);
    EXPECT_EQ(w.LifeTime, 25);
    EXPECT_FLOAT_EQ(w.Light[2], 1.0f);
    Tick();
    const float first[3] = {aim[0], aim[1] + 4.0f, aim[2] + 2.0f};
    EXPECT_NEAR(Distance(w.Position, first), 0.0f, 1e-3f);
    EXPECT_EQ(w.LifeTime, 24);
    other->CurrentAction = 20;
    Tick();
    EXPECT_EQ(w.LifeTime, 13);
    EXPECT_NEAR(Distance(w.Position, first), 2.0f, 1e-3f);  // only the speed step moved it
}

// Orbit 8 circles its centre at 50, ten degrees a tick; band 9 is laid at once to its point and freed at
// its first update; burst 3 flies its negated angle at 50 a tick.
TEST_F(FlareTickTest, OrbitBandAndBurst) {
    RibbonTrail& orbit = Flare(8, {}, nullptr, zero);
    const float centre[3] = {here[0], here[1], here[2]};
    EXPECT_NEAR(Distance(orbit.StartPosition, centre), 0.0f, 1e-3f);
    EXPECT_NEAR(orbit.Position[1], here[1] - 50.0f, 1e-3f);
    Tick();
    EXPECT_FLOAT_EQ(orbit.TargetPosition[2], 10.0f);
    Tick();
    EXPECT_NEAR(Distance(orbit.Position, centre), 50.0f, 1e-3f);
    EXPECT_NEAR(std::fabs(orbit.Position[0] - here[0]), 50.0f * std::sin(10.0f * 3.14159265f / 180.0f), 1e-2f);

    RibbonTrail& band = Flare(9, {}, nullptr, aim);
    EXPECT_EQ(band.LifeTime, 0);
    EXPECT_EQ(band.MaxTails, 10);
    EXPECT_NEAR(Distance(band.Position, aim), 0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(band.Light[0], 0.3f);
    Tick();
    EXPECT_EQ(band.Live, 0);

    const float blue[3] = {0.0f, 0.0f, 1.0f};
    ClearEffectState();
    SetRandomScript({90, 4});
    SpawnRibbon(32131, here, aim, zero, 3, nullptr, 25.0f, -1, 0, 0, -1, blue, -1);
    RibbonTrail& burst = g_RibbonPool[0];
    EXPECT_EQ(burst.LifeTime, 5);
    EXPECT_FLOAT_EQ(burst.Velocity, 50.0f);
    EXPECT_FLOAT_EQ(burst.Angle[1], -45.0f);
    EXPECT_FLOAT_EQ(burst.Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(burst.Light[2], 1.0f);
    EXPECT_FLOAT_EQ(burst.Light[0], 1.0f);
    EXPECT_NEAR(Distance(burst.Position, here), 100.0f, 1e-3f);
    ASSERT_EQ(Sprites(32114), 1);
    for (const OBJECT& s : g_SpritePool)
        if (s.Live && s.Type == 32114) {
            EXPECT_NEAR(s.Scale, 12.0f * 0.3f, 1e-5f);  // the rotation drawn first, then 4 + 8
            EXPECT_FLOAT_EQ(s.Light[0], 0.0f);          // in the light it was given
        }
    for (int tick = 1; tick <= 2; ++tick) {
        const float was[3] = {burst.Position[0], burst.Position[1], burst.Position[2]};
        Tick();
        EXPECT_NEAR(Distance(burst.Position, was), 50.0f, 1e-3f);
        EXPECT_EQ(burst.LifeTime, 5 - tick);
    }
}

// Arc 23 waits until its life is below 20, then lays one segment 200 from its fixed start per step,
// more steps each tick, its bend growing by 1.5 a step.
TEST_F(FlareTickTest, TheArcSweepsFromItsFixedStart) {
    RibbonTrail& arc = Flare(23, {}, nullptr, nullptr, 25.0f, nullptr, 4);
    EXPECT_EQ(arc.LifeTime, 20);
    EXPECT_EQ(arc.NumTails, -1);
    EXPECT_FLOAT_EQ(arc.TurningForce[2], 180.0f);
    EXPECT_FLOAT_EQ(arc.Position[2], here[2] + 100.0f);
    const float start[3] = {arc.StartPosition[0], arc.StartPosition[1], arc.StartPosition[2]};
    Tick();
    EXPECT_EQ(arc.NumTails, -1);
    EXPECT_EQ(arc.LifeTime, 19);
    Tick();
    EXPECT_FLOAT_EQ(arc.Velocity, 200.0f);
    EXPECT_FLOAT_EQ(arc.Direction[1], 6.5f);
    EXPECT_FLOAT_EQ(arc.Direction[2], 5.0f);
    EXPECT_FLOAT_EQ(arc.TurningForce[2], 173.5f);
    EXPECT_NEAR(Distance(arc.Position, start), 200.0f, 1e-2f);
    EXPECT_EQ(arc.NumTails, 0);
    Tick();
    EXPECT_FLOAT_EQ(arc.Direction[2], 9.0f);
    EXPECT_FLOAT_EQ(arc.Direction[1], 14.0f);  // five steps of 1.5 more
    EXPECT_EQ(arc.NumTails, 5);
}

// Ring 40 is rebuilt each tick round its head, widens by a tenth and takes a new colour.
TEST_F(FlareTickTest, TheRingIsRebuiltEachTick) {
    RibbonTrail& ring = Flare(40, {32, 64, 100, 0, 0, 0});
    EXPECT_EQ(ring.TailEnabled, 0);
    const float head[3] = {ring.Position[0], ring.Position[1], ring.Position[2]};
    Tick();
    EXPECT_NEAR(ring.Width, 11.0f, 1e-4f);
    EXPECT_NEAR(Distance(ring.Position, head), 0.0f, 1e-3f);
    EXPECT_NEAR(Distance(ring.TargetPosition, head), 0.0f, 1e-3f);
    EXPECT_NEAR(ring.Light[0], 32.0f / 255.0f + 0.5f, 1e-5f);
    EXPECT_NEAR(ring.Light[1], 0.5f, 1e-5f);
    EXPECT_NEAR(ring.Light[2], 100.0f / 255.0f + 0.5f, 1e-5f);
    EXPECT_EQ(ring.NumTails, ring.MaxTails - 1);
    Tick();
    EXPECT_NEAR(ring.Width, 12.1f, 1e-4f);
    EXPECT_EQ(ring.NumTails, ring.MaxTails - 1);
}

}  // namespace
}  // namespace fx
