// Tests of the spark and lightning texture effects: the skill ribbon launched once, the spark column,
// sparkles that end with their owner, the rising ring's raw scale and the monster sparks' ticks.
#include <gtest/gtest.h>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using SparkEffectTest = EffectFamilyTest;

// Searches in pool order and gives nullptr when no live ribbon has the type, so the test below
// asserts the count before it reads through the result.
const RibbonTrail* FirstRibbon(int type) {
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == type) return &r;
    return nullptr;
}

// Each comparison adds 0 or 1. Only live slots count, so a ribbon that has ended drops out of the
// total.
int CountRibbons(int type) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type;
    return n;
}

TEST_F(SparkEffectTest, LauncherSendsItsSkillRibbonOnceOnItsFirstTick) {
    struct Case {
        int subType, ribbonSubType;
    } cases[] = {{0, 0}, {1, 10}, {2, 8}, {5, 8}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->Live = 1;
        // Spawned directly so that key 0x0123 and skill 17 can both be given; the checks below
        // expect the ribbon to carry the two on unchanged.
        SpawnEffect(32039, origin, zero, white, c.subType, other, 0x0123, 17, 0, 0, 0.0f, -1);
        OBJECT* launcher = First(32039);
        ASSERT_NE(launcher, nullptr);
        // Three ticks rather than one: a launcher that sent a ribbon on each tick would leave
        // three, and the count of exactly one would fail.
        Tick(launcher, 3);
        ASSERT_EQ(CountRibbons(32215), 1) << c.subType;
        const RibbonTrail* r = FirstRibbon(32215);
        EXPECT_EQ(r->SubType, c.ribbonSubType);
        EXPECT_EQ(r->Target, other);
        EXPECT_EQ(r->TargetKey, 0x0123);
        EXPECT_EQ(r->SkillIndex, 17);
        EXPECT_FLOAT_EQ(r->Position[2], origin[2] + 100.0f);
        EXPECT_FLOAT_EQ(r->Angle[2], 45.0f);
    }
    // Found at any other life on its first tick, it launches nothing.
    ClearEffectState();
    RegisterEffectFamilies();
    OBJECT* late = Make(32039, 0, other);
    ASSERT_NE(late, nullptr);
    // Lowered before the first tick, so the launcher never sees its starting life. It then runs to
    // its end, which would reveal a ribbon launched on a later tick as well.
    EffectLifeTime(late) = 29;
    while (late->Live) Tick(late);
    EXPECT_EQ(CountRibbons(32215), 0);
    other->Live = 0;
}

TEST_F(SparkEffectTest, SparkColumnOnItsLastTickClimbsEighteenDimSparks) {
    OBJECT* column = Make(32049, 0);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(EffectLifeTime(column), 10);
    // Skips to the final tick, since all the sparks are expected from that one call.
    EffectLifeTime(column) = 1;
    Tick(column);
    EXPECT_FALSE(column->Live);
    std::vector<const Particle*> sparks;
    for (const Particle& p : g_ParticlePool)
        if (p.Live && p.Type == 32049) sparks.push_back(&p);
    ASSERT_EQ(sparks.size(), 18u);
    // The list follows pool order, and the height checks after the loop rely on that matching the
    // climb: spark k stands (k + 1) x 24 above the origin, so 24 for the first and 432 for the
    // eighteenth.
    for (size_t k = 0; k < sparks.size(); ++k) {
        EXPECT_EQ(sparks[k]->SubType, 1);
        EXPECT_NEAR(sparks[k]->Light[0], 0.1f, 1e-6f) << k;
    }
    EXPECT_FLOAT_EQ(sparks[0]->StartPosition[2], origin[2] + 24.0f);
    EXPECT_FLOAT_EQ(sparks[17]->StartPosition[2], origin[2] + 18 * 24.0f);
}

TEST_F(SparkEffectTest, SparklesAndBodyGlitterRenewWhileTheOwnerLivesAndEndWhenItIsFreed) {
    for (int type : {32050, 32119}) {
        other->Live = 1;
        OBJECT* sparkle = Make(type, 1, other);
        ASSERT_NE(sparkle, nullptr);
        // 150 ticks outlast the life of about 100. A life still at 99 afterwards shows that it is
        // renewed while the owner lives, not just counted down.
        Tick(sparkle, 150);
        EXPECT_TRUE(sparkle->Live) << type;
        EXPECT_EQ(EffectLifeTime(sparkle), 99) << type;
        other->Live = 0;
        Tick(sparkle);
        EXPECT_FALSE(sparkle->Live) << type;
        // A missing owner is treated like a freed one: the effect is made, then ends on its first
        // tick.
        OBJECT* lone = Make(type, 1, nullptr);
        ASSERT_NE(lone, nullptr);
        Tick(lone);
        EXPECT_FALSE(lone->Live) << type;
    }
}

TEST_F(SparkEffectTest, RingKeepsTheRawScaleArgumentEvenAtZero) {
    OBJECT* ring = Make(32117, 0, nullptr, 0.0f);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Scale, 0.0f);
    EXPECT_EQ(EffectLifeTime(ring), 16);
    OBJECT* sized = Make(32117, 0, nullptr, 2.5f);
    ASSERT_NE(sized, nullptr);
    Tick(sized);
    const Particle* p = nullptr;
    for (const Particle& q : g_ParticlePool)
        if (q.Live && q.Type == 32117 && q.SubType == 2) p = &q;
    ASSERT_NE(p, nullptr);
    // The height range is half open: 50 above the origin is allowed, 150 is not.
    EXPECT_GE(p->StartPosition[2], origin[2] + 50.0f);
    EXPECT_LT(p->StartPosition[2], origin[2] + 150.0f);
}

TEST_F(SparkEffectTest, MonsterSparksMakeRibbonsOnlyAtLifeFourAndTwo) {
    OBJECT* sparks = Make(32135, 0);
    ASSERT_NE(sparks, nullptr);
    std::vector<int> lives;
    while (sparks->Live) {
        // Both values are read before the tick, because the tick lowers the life and may add
        // ribbons. The list therefore holds the life at which each ribbon appeared, in falling
        // order.
        const int life = EffectLifeTime(sparks), before = CountRibbons(32135);
        Tick(sparks);
        if (CountRibbons(32135) > before) lives.push_back(life);
    }
    EXPECT_EQ(lives, (std::vector<int>{4, 2}));
}

TEST_F(SparkEffectTest, ThunderboltFliesForwardAndBurstsBackAtItsOwner) {
    // The owner stands exactly at the spawn point, which makes the first bolt count as near it at
    // once.
    other->Live = other->Visible = 1;
    for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    OBJECT* bolt = Make(32054, 0, other);
    ASSERT_NE(bolt, nullptr);
    EXPECT_FLOAT_EQ(bolt->Position[2], origin[2] + 100.0f);
    // Near its owner on the first tick it is sent off with one tick left.
    Tick(bolt);
    EXPECT_FALSE(bolt->Live);
    // Moved 1000 away so that the second bolt stays clear of its owner and its flight can be
    // measured: three ticks at 60 each take it 180 towards negative y.
    other->Position[1] = origin[1] + 1000.0f;
    OBJECT* away = Make(32054, 0, other);
    ASSERT_NE(away, nullptr);
    Tick(away, 3);
    EXPECT_TRUE(away->Live);
    EXPECT_NEAR(away->Position[1], origin[1] - 180.0f, 1e-3f);
    // The owner is shared with the other tests, so its flags and position are put back.
    other->Live = other->Visible = 0;
    for (float& c : other->Position) c = 0.0f;
}

}  // namespace
}  // namespace fx
