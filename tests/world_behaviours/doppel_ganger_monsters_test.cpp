// The arenas' monster visuals of a tick: the treasure goblin throws its coins once when it has fallen, in
// each arena world and no other.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "world_behaviours/map_process.h"

namespace {

// Draws the effects of one fresh goblin per case and counts the coins it throws. World, action and
// frame together decide the throw, which also changes the goblin's action. The second half of a
// case therefore puts the same object back into its fallen pose and expects nothing more. The
// world and the registry are globals, saved at the start and restored at the end.
TEST(DoppelGangerMonsters, TheTreasureGoblinThrowsItsCoinsOnceWhenItHasFallen) {
    const int savedWorld = g_MapManager.WorldActive;
    const std::shared_ptr<MapProcess> savedRegistry = g_MapProcess;
    g_MapProcess = MakeMapProcess();
    BmdModel model;
    // The throw needs action 7 and a frame past 18: 18.5 and 19 give fifteen coins, exactly 18
    // gives none, and neither does action 6. World 69 does not handle the goblin at all.
    const struct {
        int world, action;
        float frame;
        int coins;
        bool handled;
    } cases[] = {{65, 7, 18.5f, 15, true}, {66, 7, 19.0f, 15, true}, {68, 7, 18.0f, 0, true},
                 {67, 6, 19.0f, 0, true},  {69, 7, 19.0f, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " frame " + std::to_string(c.frame));
        g_MapManager.WorldActive = c.world;
        OBJECT goblin{};
        goblin.Type = 801;
        goblin.CurrentAction = static_cast<uint16_t>(c.action);
        goblin.AnimationFrame = c.frame;
        goblin.Position[0] = 3000.0f;
        goblin.Position[1] = 4000.0f;
        fakes::EffectSpawns().clear();
        EXPECT_EQ(GetMapProcess()->DrawMonsterEffects(&goblin, &model), c.handled);
        const auto coins = fakes::EffectSpawnsOf('E', 550);
        ASSERT_EQ(static_cast<int>(coins.size()), c.coins);
        for (const fakes::EffectSpawn& s : coins) {
            EXPECT_EQ(s.owner, &goblin);
            // Coins start within 100 of the goblin's x of 3000, the upper end excluded.
            EXPECT_GE(s.position[0], 2900.0f);
            EXPECT_LT(s.position[0], 3100.0f);
            EXPECT_FLOAT_EQ(s.light[1], 0.5f);
        }
        if (c.coins == 0) continue;
        EXPECT_EQ(goblin.CurrentAction, 3);  // it gets up again
        // Once in its life: falling again throws nothing more.
        goblin.CurrentAction = 7;
        // The throw left the goblin in action 3, so both action and frame are set back. Otherwise
        // the pose alone would explain the missing coins.
        goblin.AnimationFrame = 19.0f;
        fakes::EffectSpawns().clear();
        GetMapProcess()->DrawMonsterEffects(&goblin, &model);
        EXPECT_TRUE(fakes::EffectSpawnsOf('E', 550).empty());
    }
    g_MapManager.WorldActive = savedWorld;
    g_MapProcess = savedRegistry;
}

}  // namespace
