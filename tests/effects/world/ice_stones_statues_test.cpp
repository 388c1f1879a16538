// Tests of the falling ice, the broken gates and the gargoyle statue: blocks that burst into shards,
// boulders that turn into shards, shards that bounce, the breakers' pieces and the ruin's short life.
#include <gtest/gtest.h>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using IceStoneTest = EffectFamilyTest;

// Drops a block from height 100 and lets it burst near the ground. Its life of 40 ticks is far
// longer than the 3 ticks this takes, so the burst comes from the fall and not from expiry.
TEST_F(IceStoneTest, IceBlockTakesItsOwnScaleAndBurstsIntoSixShardsFromOnePoint) {
    const float high[3] = {origin[0], origin[1], 100.0f};
    // The scale passed in is 0, yet the block ends up with one between 1.5 and 2.2. The boulder in
    // the next test keeps the 3.0 it is given.
    OBJECT* block = Make(491, 1, nullptr, 0.0f, -1, high);
    ASSERT_NE(block, nullptr);
    EXPECT_GE(block->Scale, 1.5f - 1e-5f);
    EXPECT_LE(block->Scale, 2.2f + 1e-5f);
    EXPECT_EQ(EffectLifeTime(block), 40);
    int ticks = 0;
    while (block->Live && ticks < 40) Tick(block), ++ticks;
    EXPECT_EQ(ticks, 3);
    // Only the sum over the three shard types is checked, so the test does not depend on how the
    // six are divided among them.
    EXPECT_EQ(Count(490, 0) + Count(491, 0) + Count(492, 0), 6);
    EXPECT_EQ(Count(293, 2), 1);
    const OBJECT* first = nullptr;
    for (const OBJECT& o : g_EffectPool) {
        if (!o.Live || o.Type < 490 || o.Type > 492 || o.Skin != 0) continue;
        // The first live shard found is the reference, and the others must share its position
        // exactly.
        if (!first) first = &o;
        EXPECT_FLOAT_EQ(o.Position[2], first->Position[2]);
        EXPECT_FLOAT_EQ(o.Position[0], first->Position[0]);
        EXPECT_FLOAT_EQ(o.Position[1], first->Position[1]);
    }
    // Without a shard the loop above would pass without comparing anything, and the next line
    // would read through null.
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->Position[2], 50.0f);
}

TEST_F(IceStoneTest, BoulderBelowTheGroundTurnsIntoAShardAtOnce) {
    const float low[3] = {origin[0], origin[1], 10.0f};
    OBJECT* boulder = Make(493, 2, nullptr, 3.0f, -1, low);
    ASSERT_NE(boulder, nullptr);
    EXPECT_FLOAT_EQ(boulder->Scale, 3.0f);
    EXPECT_EQ(EffectLifeTime(boulder), 100);
    // The boulder has 100 ticks of life, but starting at height 10 it dies on its first tick and
    // leaves one object of the same type with sub-type 0.
    Tick(boulder);
    EXPECT_FALSE(boulder->Live);
    EXPECT_EQ(Count(493, 0), 1);
}

// The upward speed after a bounce follows from the life left. The cases fit fallBefore - 4
// (gravity) + life, held at zero or above: -16 - 4 + 40 = 20, 0 - 4 + 30 = 26, and -4 - 4 + 1 =
// -7, which becomes 0.
TEST_F(IceStoneTest, ShardLeavesTheGroundByItsLifeTime) {
    struct Case {
        int life;
        float fallBefore, leaves;
    };
    for (const Case& c : {Case{40, -16.0f, 20.0f}, Case{1, -4.0f, 0.0f}, Case{30, 0.0f, 26.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // One unit above the ground, so a fall of 4 or more crosses it within a single tick and
        // the height is clamped to 0.
        const float at[3] = {origin[0], origin[1], 1.0f};
        OBJECT* shard = Make(490, 0, nullptr, 0.0f, -1, at);
        ASSERT_NE(shard, nullptr);
        EffectGravity(shard) = 4.0f;
        EffectLifeTime(shard) = c.life;
        // Points into the shard's own data, so the values written here feed the tick and the
        // checks afterwards read its result.
        float* t = EffectSecondAngle(shard);
        t[0] = 10.0f, t[1] = 0.0f, t[2] = c.fallBefore;
        shard->Alpha = 1.0f;
        Tick(shard);
        EXPECT_FLOAT_EQ(shard->Position[2], 0.0f);
        EXPECT_NEAR(t[2], c.leaves, 1e-4f) << c.life;
        EXPECT_FLOAT_EQ(t[0], 6.0f);
        EXPECT_FLOAT_EQ(shard->Alpha, 0.9f);
    }
}

// The three counts belong to consecutive types beginning at first. Type 518 with sub-type 1, for
// example, must give three each of 529, 530 and 531. Sub-type 2 is the unknown kind and must give
// none of them.
TEST_F(IceStoneTest, BreakersMakeTheirPiecesAndNothingForAnUnknownKind) {
    struct Case {
        int type, subType;
        int counts[3];
        int first;
    };
    for (const Case& c : {Case{518, 0, {1, 1, 1}, 519}, Case{518, 1, {3, 3, 3}, 529}, Case{532, 0, {2, 2, 2}, 533},
                          Case{518, 2, {0, 0, 0}, 529}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        Spawn(c.type, c.subType);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Count(c.first + k), c.counts[k]) << c.type << " " << c.subType;
        if (c.type == 518 && c.subType == 0) { EXPECT_EQ(Count(527), 1); }
        for (const OBJECT& o : g_EffectPool) {
            // The breaker sits in the same pool as its pieces and is left out of the checks on
            // them.
            if (!o.Live || o.Type == c.type) continue;
            EXPECT_EQ(EffectTargetKey(&o), -1);
            EXPECT_LE(o.Skin, 1);
            EXPECT_GE(o.Position[2], origin[2] - 100.0f);
            EXPECT_LE(o.Position[2], origin[2] + 99.0f);
        }
    }
}

TEST_F(IceStoneTest, RuinLastsFiftyTicksAndFadesInItsLastTwenty) {
    OBJECT* ruin = Make(536, 0);
    ASSERT_NE(ruin, nullptr);
    EXPECT_FLOAT_EQ(ruin->Scale, 0.9f);
    ruin->Alpha = 1.0f;
    int ticks = 0, faded = 0;
    // The limit of 100 ends the loop even if the ruin never dies, and the tick count then fails
    // the test.
    while (ruin->Live && ticks < 100) {
        const float alpha = ruin->Alpha;
        Tick(ruin), ++ticks;
        // The comparison adds 1 for a tick in which alpha dropped, so faded counts fading ticks
        // and not the amount lost.
        faded += ruin->Alpha < alpha;
    }
    EXPECT_EQ(ticks, 50);
    EXPECT_EQ(faded, 20);
}

}  // namespace
}  // namespace fx
