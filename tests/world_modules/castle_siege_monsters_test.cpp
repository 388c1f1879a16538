// Tests of the castle-siege creatures: the gate follows its open buff when an action ends, the gate's
// bounds are set by its model, and the guards share one alert raised by a player in front of any.
#include <gtest/gtest.h>

#include <cstring>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "world_modules/castle_siege_monsters.h"
#include "world_modules/castle_siege_state.h"

namespace {

// The tests call the static functions of CastleSiegeWorld on slots of the global character table
// and read back actions, bounds, buffs and recorded effects. The base fixture makes world 30
// active and lends the gate model a blank action array; the guard fixture adds two guards and a
// player. The guard alert lives outside the characters and is shared by the guards, so it is
// zeroed both before and after each guard test. Tables, world and slots are global, and the
// fixtures put back what they change.
constexpr int kGateModel = 683;

class CastleSiegeMonsterTest : public ::testing::Test {
protected:
    void SetUp() override {
        BmdModel& m = g_ModelTable[kGateModel];
        savedActions = m.Actions, savedCount = m.ActionCount;
        // The model table only borrows this array, which is a fixture member. TearDown must put
        // the old pointer back, or the table would point at freed memory.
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
    // Slot 40 is for the creature under test and 41 for the hero of the blow test; the guard tests
    // use 60 to 62, so the saved slots do not overlap.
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
    // Starting in action 5, neither open nor closed, shows that the later 2 and 0 were set by the
    // calls.
    gate.Object.CurrentAction = 5;
    gate.Object.Buffs.RegisterBuff(13);
    ASSERT_TRUE(CastleSiegeWorld::SetMonsterAttackAction(&gate, &gate.Object));
    EXPECT_EQ(gate.Object.CurrentAction, 2);
    EXPECT_EQ(gate.Pickable, 0);
    gate.Object.Buffs.ClearBuffs();
    ASSERT_TRUE(CastleSiegeWorld::SetMonsterAttackAction(&gate, &gate.Object));
    EXPECT_EQ(gate.Object.CurrentAction, 0);
    EXPECT_EQ(gate.Pickable, 1);
    // Monster type and world must both fit. Type 300 is refused in world 30, and then type 277 is
    // refused in world 31.
    gate.MonsterType = 300;  // no siege creature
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
    // The result does not tell whether the bounds were set: model 1060 gets its own box and still
    // returns false, while the gate returns true.
    EXPECT_FALSE(CastleSiegeWorld::SetMonsterEquipment(&c, 1060));
    EXPECT_FLOAT_EQ(c.Object.BoundingBoxMin[1], -50.0f);
    EXPECT_FLOAT_EQ(c.Object.BoundingBoxMax[0], 200.0f);
    EXPECT_FALSE(CastleSiegeWorld::SetMonsterEquipment(&c, 684));
}

TEST_F(CastleSiegeMonsterTest, ABlowOnAClosedGateThrowsItsSparksAndTheBigOneOnlyForAnUnguardedHero) {
    CHARACTER* savedHero = g_pHero;
    g_pHero = &g_Characters[kUsed + 1];
    // The record is saved after g_pHero has moved to slot 41, so at the end it must be copied back
    // before the pointer is restored. The other order would write it over the previous hero.
    CHARACTER savedHeroRecord = *g_pHero;
    OBJECT gate{};
    gate.Type = kGateModel;
    gate.Position[0] = 9300.0f, gate.Position[1] = 11400.0f, gate.Position[2] = 100.0f;
    struct Case {
        int gateBuff, heroBuff;
        size_t big, small;
    };
    // Each row gives the gate's buff, the hero's buff and the expected big and small counts. Buff
    // 10 or 11 on the hero stops only the big effect, while buff 13 on the gate, the one that
    // opens it, stops both.
    const Case cases[] = {{0, 0, 1, 5}, {0, 10, 0, 5}, {0, 11, 0, 5}, {13, 0, 0, 0}};
    for (const Case& c : cases) {
        // Spawns add up across calls, so without this each row would also count those of the rows
        // before it.
        fakes::EffectSpawns().clear();
        gate.Buffs.ClearBuffs();
        g_pHero->Object.Buffs.ClearBuffs();
        if (c.gateBuff) gate.Buffs.RegisterBuff(c.gateBuff);
        if (c.heroBuff) g_pHero->Object.Buffs.RegisterBuff(c.heroBuff);
        CastleSiegeWorld::OnTargetHit(&gate);
        const auto big = fakes::EffectSpawnsOf('E', 327);
        ASSERT_EQ(big.size(), c.big) << c.gateBuff << " " << c.heroBuff;
        if (c.big) {
            // The big effect stands off the gate's own position: 9300 + 60 in x and 11400 - 100 in
            // y.
            EXPECT_FLOAT_EQ(big[0].position[0], 9360.0f);
            EXPECT_FLOAT_EQ(big[0].position[1], 11300.0f);
            EXPECT_EQ(big[0].subType, 6);
        }
        size_t small = 0;
        // The five sparks may be any mix of types 356 to 358. Their height is checked as a range,
        // from 200 up to but not including 230 above the gate's 100.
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

class CastleSiegeGuardTest : public CastleSiegeMonsterTest {
protected:
    void SetUp() override {
        CastleSiegeMonsterTest::SetUp();
        // Subtracting kGuardA turns slots 60, 61 and 62 into indices 0, 1 and 2 of m_Saved, so the
        // three constants must stay consecutive.
        for (int i : {kGuardA, kGuardB, kPlayer}) m_Saved[i - kGuardA] = g_Characters[i];
        Guard(kGuardA, 286, 686, 1000.0f);
        Guard(kGuardB, 287, 687, 3000.0f);
        OBJECT& p = g_Characters[kPlayer].Object;
        p = OBJECT{};
        p.Kind = 1, p.Type = 1129, p.Visible = 1;
        p.Position[0] = 9000.0f, p.Position[1] = 9000.0f;  // far from both
        CastleSiegeWorld::SetGuardAlertState(0);
    }
    void TearDown() override {
        // The guard slots and the alert are put back first and the base fixture last, the reverse
        // of SetUp.
        for (int i : {kGuardA, kGuardB, kPlayer}) g_Characters[i] = m_Saved[i - kGuardA];
        CastleSiegeWorld::SetGuardAlertState(0);
        CastleSiegeMonsterTest::TearDown();
    }
    // Replacing the whole object leaves the guard in action 0 with no buffs. Both guards stand at
    // y 5000 and differ only in x.
    static void Guard(int index, int type, int model, float x) {
        CHARACTER& g = g_Characters[index];
        g.MonsterType = static_cast<int16_t>(type);
        g.Object = OBJECT{};
        g.Object.Type = model;
        g.Object.Position[0] = x, g.Object.Position[1] = 5000.0f;
    }
    // Guard A is updated before guard B, so an alert that A raises can reach B within the same
    // tick.
    static void Tick() {
        for (int i : {kGuardA, kGuardB}) CastleSiegeWorld::UpdateMonsterPosition(&g_Characters[i], &g_Characters[i].Object);
    }
    static int Action(int index) { return g_Characters[index].Object.CurrentAction; }
    static constexpr int kGuardA = 60, kGuardB = 61, kPlayer = 62;
    CHARACTER m_Saved[3];
};

TEST_F(CastleSiegeGuardTest, APlayerInFrontOfOneGuardAlertsBothUntilThreeHundredTicksAfterHeLeft) {
    Tick();
    EXPECT_EQ(Action(kGuardA), 0);
    EXPECT_EQ(CastleSiegeWorld::GuardAlertState(), 0);
    // Two tiles south of the first guard, in its column.
    g_Characters[kPlayer].Object.Position[0] = 1000.0f, g_Characters[kPlayer].Object.Position[1] = 4800.0f;
    // The player is 200 from guard A but 2000 off guard B's column, so B can enter action 4 only
    // through the shared alert.
    Tick();
    EXPECT_EQ(CastleSiegeWorld::GuardAlertState(), 2);
    EXPECT_EQ(Action(kGuardA), 4);
    EXPECT_EQ(Action(kGuardB), 4) << "the second guard takes the shared alert";
    g_Characters[kPlayer].Object.Position[1] = 9000.0f;  // gone
    // The watch must last all 300 ticks. The next loop allows three more for it to end, so the
    // exact tick is left open.
    for (int t = 0; t < 300; ++t) Tick();
    EXPECT_EQ(Action(kGuardA), 4) << "still on watch";
    for (int t = 0; t < 3; ++t) Tick();
    EXPECT_EQ(Action(kGuardA), 0);
    EXPECT_EQ(Action(kGuardB), 0);
    EXPECT_EQ(CastleSiegeWorld::GuardAlertState(), 0);
    // A player north of it, or off its column, or not drawn is not in front.
    const struct {
        float x, y;
        uint8_t visible;
    } unseen[] = {{1000.0f, 5200.0f, 1}, {1100.0f, 4800.0f, 1}, {1000.0f, 4400.0f, 1}, {1000.0f, 4800.0f, 0}};
    // The third row is in the right column and on the right side, but 600 away, past the reach of
    // 500 passed in.
    for (const auto& u : unseen) {
        OBJECT& p = g_Characters[kPlayer].Object;
        p.Position[0] = u.x, p.Position[1] = u.y, p.Visible = u.visible;
        EXPECT_FALSE(CastleSiegeWorld::IsPlayerNear(&g_Characters[kGuardA].Object, 1, 500.0f)) << u.x << "," << u.y;
    }
    // The last row left the player hidden at (1000, 4800), so he has to be made visible again. He
    // is then 200 from the guard, well within 700.
    g_Characters[kPlayer].Object.Visible = 1;
    EXPECT_TRUE(CastleSiegeWorld::IsPlayerNear(&g_Characters[kGuardA].Object, 2, 700.0f)) << "within reach in the plane";
    g_MapManager.WorldActive = 31;
    g_Characters[kPlayer].Object.Position[1] = 4800.0f;
    // The player still stands where he raised the alert before, so only the change of world can
    // keep the guard in action 0.
    Tick();
    EXPECT_EQ(Action(kGuardA), 0) << "guards watch only in the siege world";
}

TEST_F(CastleSiegeGuardTest, AnAttackRaisesTheAlertWhenItEndsAndOnlyTheGuardModelsPickIt) {
    CHARACTER& g = g_Characters[kGuardA];
    ASSERT_TRUE(CastleSiegeWorld::PickMonsterAction(&g, &g.Object));
    EXPECT_EQ(Action(kGuardA), 5);
    // The model decides here: MonsterType is still 286, yet with the gate's model the call is
    // refused.
    g.Object.Type = 683;
    EXPECT_FALSE(CastleSiegeWorld::PickMonsterAction(&g, &g.Object));
    g.Object.Type = 686;
    // This stands for the end of attack action 5. The guard goes to watch action 4, the prior
    // action is set to 4 as well, and the shared alert rises to 2.
    ASSERT_TRUE(CastleSiegeWorld::SetMonsterAttackAction(&g, &g.Object));
    EXPECT_EQ(Action(kGuardA), 4);
    EXPECT_EQ(g.Object.PriorAction, 4);
    EXPECT_EQ(CastleSiegeWorld::GuardAlertState(), 2);
    // These rows run with the alert already at 2. Action 2 turns into 4, while 4 and 0 are handled
    // but kept; 6 is not handled and must stay untouched.
    const struct {
        int before, after;
        bool handled;
    } ends[] = {{2, 4, true}, {4, 4, true}, {0, 0, true}, {6, 6, false}};
    for (const auto& e : ends) {
        g.Object.CurrentAction = static_cast<uint16_t>(e.before);
        EXPECT_EQ(CastleSiegeWorld::SetMonsterAttackAction(&g, &g.Object), e.handled) << e.before;
        EXPECT_EQ(Action(kGuardA), e.after) << e.before;
    }
}

TEST_F(CastleSiegeMonsterTest, TheSiegeCreaturesComeWithTheirModelsNamesAndSetUpOnlyInTheSiegeWorld) {
    // SpawnMonster's result depends on this global flag, and the fixture does not save it, so the
    // test keeps and restores it itself.
    const bool savedSiege = g_bCastleSiegeInProgress;
    g_bCastleSiegeInProgress = false;
    // An empty name or a shadow of 1 means that the row makes no claim about that field; see the
    // conditions in the loop.
    const struct {
        int type, model;
        float scale;
        const char* name;
        int weapon;
        uint8_t shadow;
    } kinds[] = {{221, 1060, 0.8f, "", -1, 0},
                 {223, 1062, 1.1f, "\xBF\xF8\xB7\xCE\xBF\xF8", -1, 1},
                 {277, 683, 1.0f, "", -1, 0},
                 {287, 687, 1.0f, "", -1, 1}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.type);
        // Adding the type to 0x0700 gives each row its own key, for example 0x07DD for type 221.
        CHARACTER* c = CastleSiegeWorld::SpawnMonster(k.type, 20, 30, 0x0700 + k.type);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Object.Type, k.model);
        EXPECT_FLOAT_EQ(c->Object.Scale, k.scale);
        if (*k.name) { EXPECT_STREQ(c->Name, k.name); }
        EXPECT_EQ(c->NoPushBack, 1) << "no skill pushes a siege creature";
        EXPECT_EQ(c->Weapon[0].Type, k.weapon);
        if (k.shadow == 0) { EXPECT_EQ(c->Object.CastShadow, 0); }
        c->Reset();
    }
    CHARACTER* guard = CastleSiegeWorld::SpawnMonster(287, 20, 30, 0x0799);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->Object.Skin, 30);
    guard->Reset();
    CHARACTER* clerk = CastleSiegeWorld::SpawnMonster(224, 20, 30, 0x0798);
    ASSERT_NE(clerk, nullptr);
    // strlen counts bytes, not letters, so this holds whatever encoding the name is in.
    EXPECT_EQ(std::strlen(clerk->Name), 5u) << "the five bytes the server's table has";
    // Either skin is accepted, so the test does not depend on which one the spawn picks.
    EXPECT_TRUE(clerk->Object.Skin == 10 || clerk->Object.Skin == 11);
    clerk->Reset();
    // The crown's stand sinks while no battle runs; the guard stone hides; the marker glows.
    g_bCastleSiegeInProgress = true;
    CHARACTER* stand = CastleSiegeWorld::SpawnMonster(217, 20, 30, 0x0797);
    ASSERT_NE(stand, nullptr);
    // The height during a battle is read before Reset and serves as the reference. Type 218 is
    // then spawned on the same tile with no battle and must stand exactly 100 lower, which relies
    // on both types sharing one base height.
    const float raised = stand->Object.Position[2];
    stand->Reset();
    g_bCastleSiegeInProgress = false;
    stand = CastleSiegeWorld::SpawnMonster(218, 20, 30, 0x0797);
    ASSERT_NE(stand, nullptr);
    EXPECT_FLOAT_EQ(stand->Object.Position[2], raised - 100.0f);
    stand->Reset();
    CHARACTER* stone = CastleSiegeWorld::SpawnMonster(283, 20, 30, 0x0796);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->Object.HiddenMesh, -2);
    stone->Reset();
    // The list is not cleared in this test, so the marker's effect is found by growth: exactly one
    // more entry means that back() is the glow.
    const size_t before = fakes::EffectSpawns().size();
    CHARACTER* marker = CastleSiegeWorld::SpawnMonster(278, 20, 30, 0x0795);
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(fakes::EffectSpawns().size(), before + 1);
    const fakes::EffectSpawn& glow = fakes::EffectSpawns().back();
    EXPECT_EQ(glow.type, 359);
    EXPECT_EQ(glow.targetKey, 120);
    EXPECT_FLOAT_EQ(glow.position[0], marker->Object.Position[0]);
    EXPECT_EQ(marker->Object.BlendMesh, 3);
    marker->Reset();

    EXPECT_EQ(CastleSiegeWorld::SpawnMonster(300, 20, 30, 0x0794), nullptr) << "not a siege creature";
    g_MapManager.WorldActive = 0;
    // Type 221 did spawn in the loop above, so the null here comes from world 0 alone. TearDown
    // puts the world back.
    EXPECT_EQ(CastleSiegeWorld::SpawnMonster(221, 20, 30, 0x0793), nullptr) << "outside the siege world";
    g_bCastleSiegeInProgress = savedSiege;
}

}  // namespace
