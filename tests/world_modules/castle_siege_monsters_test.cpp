// Tests of the castle-siege creatures: the gate follows its open buff when an action ends, and the
// gate's bounds are set by its model.
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "world_modules/castle_siege_monsters.h"

namespace {

constexpr int kGateModel = 683;

class CastleSiegeMonsterTest : public ::testing::Test {
protected:
    void SetUp() override {
        BmdModel& m = g_ModelTable[kGateModel];
        savedActions = m.Actions, savedCount = m.ActionCount;
        m.Actions = actions, m.ActionCount = kActions;
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 30;
        saved = g_Characters[kUsed];
    }
    void TearDown() override {
        g_Characters[kUsed].Object.Buffs.ClearBuffs();
        g_Characters[kUsed] = saved;
        g_MapManager.WorldActive = savedWorld;
        g_ModelTable[kGateModel].Actions = savedActions, g_ModelTable[kGateModel].ActionCount = savedCount;
    }
    static constexpr int kActions = 8, kUsed = 40;
    BmdAction actions[kActions] = {};
    BmdAction* savedActions = nullptr;
    int16_t savedCount = 0;
    int savedWorld = 0;
    CHARACTER saved{};
};

TEST_F(CastleSiegeMonsterTest, AGateOpensWithItsBuffAndCanBePickedOnlyWhenClosed) {
    CHARACTER& gate = g_Characters[kUsed];
    gate.MonsterType = 277;
    gate.Object.Type = kGateModel;
    gate.Object.CurrentAction = 5;
    gate.Object.Buffs.RegisterBuff(13);
    ASSERT_TRUE(CastleSiegeWorld::SetMonsterAttackAction(&gate, &gate.Object));
    EXPECT_EQ(gate.Object.CurrentAction, 2);
    EXPECT_EQ(gate.Pickable, 0);
    gate.Object.Buffs.ClearBuffs();
    ASSERT_TRUE(CastleSiegeWorld::SetMonsterAttackAction(&gate, &gate.Object));
    EXPECT_EQ(gate.Object.CurrentAction, 0);
    EXPECT_EQ(gate.Pickable, 1);
    gate.MonsterType = 286;
    EXPECT_FALSE(CastleSiegeWorld::SetMonsterAttackAction(&gate, &gate.Object));
    gate.MonsterType = 277;
    g_MapManager.WorldActive = 31;
    EXPECT_FALSE(CastleSiegeWorld::SetMonsterAttackAction(&gate, &gate.Object));
}

TEST_F(CastleSiegeMonsterTest, TheGateAndTheAttackingCatapultTakeTheirBounds) {
    CHARACTER& c = g_Characters[kUsed];
    EXPECT_TRUE(CastleSiegeWorld::SetMonsterEquipment(&c, kGateModel));
    EXPECT_FLOAT_EQ(c.Object.BoundingBoxMin[0], -140.0f);
    EXPECT_FLOAT_EQ(c.Object.BoundingBoxMax[2], 300.0f);
    EXPECT_FALSE(CastleSiegeWorld::SetMonsterEquipment(&c, 1060));
    EXPECT_FLOAT_EQ(c.Object.BoundingBoxMin[1], -50.0f);
    EXPECT_FLOAT_EQ(c.Object.BoundingBoxMax[0], 200.0f);
    EXPECT_FALSE(CastleSiegeWorld::SetMonsterEquipment(&c, 684));
}

TEST_F(CastleSiegeMonsterTest, ABlowOnAClosedGateThrowsItsSparksAndTheBigOneOnlyForAnUnguardedHero) {
    CHARACTER* savedHero = g_pHero;
    g_pHero = &g_Characters[kUsed + 1];
    CHARACTER savedHeroRecord = *g_pHero;
    OBJECT gate{};
    gate.Type = kGateModel;
    gate.Position[0] = 9300.0f, gate.Position[1] = 11400.0f, gate.Position[2] = 100.0f;
    struct Case {
        int gateBuff, heroBuff;
        size_t big, small;
    };
    const Case cases[] = {{0, 0, 1, 5}, {0, 10, 0, 5}, {0, 11, 0, 5}, {13, 0, 0, 0}};
    for (const Case& c : cases) {
        fakes::EffectSpawns().clear();
        gate.Buffs.ClearBuffs();
        g_pHero->Object.Buffs.ClearBuffs();
        if (c.gateBuff) gate.Buffs.RegisterBuff(c.gateBuff);
        if (c.heroBuff) g_pHero->Object.Buffs.RegisterBuff(c.heroBuff);
        CastleSiegeWorld::OnTargetHit(&gate);
        const auto big = fakes::EffectSpawnsOf('E', 327);
        ASSERT_EQ(big.size(), c.big) << c.gateBuff << " " << c.heroBuff;
        if (c.big) {
            EXPECT_FLOAT_EQ(big[0].position[0], 9360.0f);
            EXPECT_FLOAT_EQ(big[0].position[1], 11300.0f);
            EXPECT_EQ(big[0].subType, 6);
        }
        size_t small = 0;
        for (const fakes::EffectSpawn& e : fakes::EffectSpawns())
            if (e.type >= 356 && e.type <= 358) {
                ++small;
                EXPECT_GE(e.position[2], 300.0f);
                EXPECT_LT(e.position[2], 330.0f);
                EXPECT_TRUE(e.subType == 1 || e.subType == 2);
            }
        EXPECT_EQ(small, c.small);
    }
    gate.Buffs.ClearBuffs();
    g_pHero->Object.Buffs.ClearBuffs();
    *g_pHero = savedHeroRecord;
    g_pHero = savedHero;
}

}  // namespace
