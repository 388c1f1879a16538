// The world handlers of monster creation and drawing as the character code reaches them: the holiday
// monsters are made and lit through the same chains as every other.
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "platform/gl_api.h"

namespace {

class MonsterHooks : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadNullGlApi();
        ReleaseAllCharacters();
    }
    void TearDown() override {
        ReleaseAllCharacters();
        DeleteMonsterModels();
    }
    static int Sprites(int texture) { return static_cast<int>(fakes::EffectSpawnsOf('S', texture).size()); }
};

TEST_F(MonsterHooks, HolidayMonstersAreMadeAndLitThroughTheWorldChains) {
    CHARACTER* pouch = SpawnWorldMonster(365, 20, 30, 71);
    ASSERT_NE(pouch, nullptr);
    EXPECT_EQ(pouch->Object.Type, 732);
    CHARACTER* umbrella = SpawnWorldMonster(463, 21, 30, 72);
    ASSERT_NE(umbrella, nullptr);
    EXPECT_EQ(umbrella->Object.Type, 764);

    EXPECT_FALSE(DrawMonsterEffects(pouch, &pouch->Object, &g_ModelTable[732]));
    EXPECT_EQ(Sprites(32002), 0);
    EXPECT_TRUE(DrawMonsterEffects(umbrella, &umbrella->Object, &g_ModelTable[764]));
    EXPECT_EQ(Sprites(32002), 2);
}

// Every fortress world's own visuals ask the first fortress world's, so the chain asks only the current
// world's: the guardian's streak storm, which the first world makes and leaves unhandled, comes once.
TEST_F(MonsterHooks, AFortressGuardiansStormIsMadeOnceInEachFortressWorld) {
    const int saved = g_MapManager.WorldActive;
    CHARACTER guardian;
    guardian.Object.Type = 778;
    guardian.Object.CurrentAction = 8;
    for (int world : {69, 70, 71, 72}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        fakes::EffectSpawns().clear();
        EXPECT_FALSE(DrawMonsterEffects(&guardian, &guardian.Object, &g_ModelTable[778]));
        EXPECT_EQ(fakes::EffectSpawnsOf('R', 32224).size(), 3u);
    }
    g_MapManager.WorldActive = saved;
}

}  // namespace
