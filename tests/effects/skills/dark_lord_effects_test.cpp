// Tests of the dark lord's skill effects: waves, thrusts, homing spears, blades and ground stones.
#include <gtest/gtest.h>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using DarkLordTest = EffectFamilyTest;

TEST_F(DarkLordTest, ThrustLeavesFiveWaveRingsSizedByItsLifeLeft) {
    struct Case {
        int subType;
        // The key is the scale in steps of 0.05: 10 gives a first ring of 0.5 and 6 gives one of
        // 0.3.
        int firstScaleKey;
    } cases[] = {{0, 10}, {1, 6}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* thrust = Make(328, c.subType);
        ASSERT_NE(thrust, nullptr);
        Tick(thrust);
        // The thrust is what was ticked, not the ring, so the ring still has the scale it was made
        // with.
        const OBJECT* ring = First(327, 2);
        ASSERT_NE(ring, nullptr);
        EXPECT_FLOAT_EQ(ring->Scale, c.firstScaleKey * 0.05f);
        // With the tick above this makes 21, enough to end the thrust, so the five rings are its
        // full number.
        Tick(thrust, 20);
        EXPECT_FALSE(thrust->Live);
        EXPECT_EQ(Count(327, 2), 5) << c.subType;
    }
}

TEST_F(DarkLordTest, WaveRingGrowsFasterEachTickUpToItsCap) {
    // The 9 passed as the last argument is the scale key: 9 * 0.05 = 0.45.
    OBJECT* ring = Make(327, 2, nullptr, 0.0f, 9);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Scale, 0.45f);
    EXPECT_EQ(EffectTargetKey(ring), -1);
    // The steps are 0.01, 0.02, 0.03 and 0.04: the growth itself grows by 0.01 a tick.
    const float expected[] = {0.46f, 0.48f, 0.51f, 0.55f};
    for (float scale : expected) {
        Tick(ring);
        EXPECT_NEAR(ring->Scale, scale, 1e-5f);
    }
    // Set just below the cap. The fifth step would pass 1.5, so the result must be cut to exactly
    // 1.5.
    ring->Scale = 1.49f;
    Tick(ring);
    EXPECT_FLOAT_EQ(ring->Scale, 1.5f);

    OBJECT* spinning = Make(327, 3, nullptr, 0.0f, 0);
    ASSERT_NE(spinning, nullptr);
    EXPECT_FLOAT_EQ(spinning->Scale, 0.0f);
    const float y = spinning->Angle[1];
    Tick(spinning);
    EXPECT_FLOAT_EQ(spinning->Angle[1], y + 45.0f);
}

TEST_F(DarkLordTest, HomingSpearTakesAStepForEveryWholeNumberBelowItsCountAndStandsWithoutATarget) {
    OBJECT* target = &g_Characters[12].Object;
    target->Live = 1;
    // The target lies 2000 off, far enough that the spear is still on its way through the twelve
    // ticks whose steps are counted.
    target->Position[0] = origin[0], target->Position[1] = origin[1] - 2000.0f, target->Position[2] = 0.0f;
    OBJECT* spear = Make(329, 0, target);
    ASSERT_NE(spear, nullptr);
    // The count starts at 2.0 and grows by 0.1 a tick: one step, then two from 2.1, three from 3.1.
    Tick(spear);
    EXPECT_EQ(Count(329, 1), 1);
    // Counts 2.1 to 3.0 take two steps each, so 1 + 10 * 2 = 21. At 3.0 it is still two, as 3
    // isn't below itself; the next tick, at 3.1, takes three and makes 24.
    Tick(spear, 10);
    EXPECT_EQ(Count(329, 1), 21);
    Tick(spear);
    EXPECT_EQ(Count(329, 1), 24);

    // Without a target the spear must neither move nor leave another piece of its trail, though it
    // was flying the tick before.
    spear->Owner = nullptr;
    const float x = spear->Position[0], y = spear->Position[1];
    Tick(spear);
    EXPECT_EQ(Count(329, 1), 24);
    EXPECT_FLOAT_EQ(spear->Position[0], x);
    EXPECT_FLOAT_EQ(spear->Position[1], y);
    target->Live = 0;
}

TEST_F(DarkLordTest, GroundStoneNeverRisesFromAClosedTile) {
    // Each of the three bits is tried alone, since any one of them is enough to keep the stone
    // from being made.
    for (uint16_t bit : {0x04, 0x08, 0x10}) {
        ClearEffectState();
        RegisterEffectFamilies();
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        // The grid is stored by rows of 256 tiles, each tile 100 units wide: y picks the row and x
        // the column. Only the tile under the spawn point is closed.
        g_TerrainAttribute[static_cast<int>(origin[1] / 100) * 256 + static_cast<int>(origin[0] / 100)] = bit;
        SpawnEffect(331, origin, zero, white, 0, nullptr, -1, 0, 0, 0, 0.0f, -1);
        EXPECT_EQ(Count(331), 0) << bit;
    }
    // Opens the tiles again, as the last pass left a closed one under the origin, where the next
    // stone is made.
    std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
    OBJECT* stone = Make(332, 0);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(EffectLifeTime(stone), 40);
    Tick(stone, 8);  // life 40 .. 33: four ticks in 36 .. 33 throw a stone each
    // A thrown stone may be of either type, so just the sum of the two is fixed.
    EXPECT_EQ(Count(235, 10) + Count(236, 10), 4);
}

TEST_F(DarkLordTest, PetBurstWithoutItsOwnerGoesAtOnceWithoutTheCountDown) {
    OBJECT* pet = &g_Characters[13].Object;
    pet->Live = 1;
    OBJECT* burst = Make(326, 1, pet);
    ASSERT_NE(burst, nullptr);
    Tick(burst);
    EXPECT_EQ(EffectLifeTime(burst), 19);
    burst->Owner = nullptr;
    Tick(burst);
    EXPECT_FALSE(burst->Live);
    // The life time stays at the 19 that the tick with an owner left, so the missing owner is
    // noticed before the count goes down.
    EXPECT_EQ(EffectLifeTime(burst), 19);
    pet->Live = 0;
}

TEST_F(DarkLordTest, BladesGrowByTheirSpeedAndFadeLateInLife) {
    struct Case {
        int subType;
        float speedStep;
        int fadeBelow;
        float fade;
    } cases[] = {{0, 0.02f, 7, 1.8f}, {1, 0.02f, 7, 1.8f}, {2, -0.06f, 8, 1.5f}, {3, 0.04f, 8, 1.8f}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* blade = Make(330, c.subType);
        ASSERT_NE(blade, nullptr);
        // Taken before the tick, because the blade first grows from 0.2 by its present speed and
        // then changes that speed. The other order would put speedStep into the scale as well.
        const float speed = EffectSpeed(blade);
        Tick(blade);
        EXPECT_NEAR(blade->Scale, 0.2f + speed, 1e-5f) << c.subType;
        EXPECT_NEAR(EffectSpeed(blade), speed + c.speedStep, 1e-5f) << c.subType;
        EXPECT_FLOAT_EQ(blade->BlendMeshLight, 1.0f) << c.subType;
        while (EffectLifeTime(blade) >= c.fadeBelow) Tick(blade);
        // The loop above stops at the first life below fadeBelow, 6 for a limit of 7, so this is
        // the first tick that fades. The light is then 1 divided once by the case's fade: 1 / 1.8
        // is about 0.56.
        Tick(blade);
        EXPECT_NEAR(blade->BlendMeshLight, 1.0f / c.fade, 1e-5f) << c.subType;
    }
}

}  // namespace
}  // namespace fx
