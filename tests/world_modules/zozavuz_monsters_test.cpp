// The ZozAvuz worlds' monsters as they are made: one type is another monster in each world, each with
// its size, facing and the bones its effects use, and none outside its worlds; and their attack action.
#include <gtest/gtest.h>

#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world_modules/world_modules.h"

namespace {

// Runs the ZozAvuz monster factories and the attack hook over tables of world and type, setting
// the active world before each call because the outcome depends on it. The fixture puts that
// global back and deletes the characters made under the test's keys, so neither reaches the next
// test.
class ZozAvuzMonsters : public ::testing::Test {
protected:
    void SetUp() override { m_SavedWorld = g_MapManager.WorldActive; }
    void TearDown() override {
        g_MapManager.WorldActive = m_SavedWorld;
        // The sweep covers keys 4200 to 4219 whether or not a character was made under them. The
        // first test uses 14 of them, one per row, so a table of more than 20 rows needs a wider
        // sweep.
        for (int key = kKey; key < kKey + 20; ++key) DeleteCharacterByKey(key);
    }
    static constexpr int kKey = 4200;
    int m_SavedWorld = 0;
};

TEST_F(ZozAvuzMonsters, EachWorldMakesItsOwnMonsterOfAType) {
    const struct {
        int world, type, tileX;
        int model;  // -1: no monster of this module
        float scale, angle;
        const char* bone;  // one bone it registers, "" none
        int subType;
    } cases[] = {
        {34, 310, 100, 708, 1.2f, 0, "", 0},          {35, 310, 100, 701, 1.25f, 0, "", 0},
        {34, 315, 100, 705, 1.65f, 0, "Monster95_Head", 1}, {34, 313, 100, 705, 1.25f, 0, "Monster95_Head", 0},
        {34, 312, 100, 706, 1.2f, 0, "Monster96_Center", 0}, {35, 316, 100, 706, 1.2f, 0, "Monster96_Bottom", 0},
        {34, 340, 100, 702, 1.5f, 0, "Left_Hand", 0},  {34, 345, 100, 703, 1.25f, 0, "Monster94_zx01", 0},
        {34, 348, 100, 709, 1.0f, 180, "", 0},         {34, 348, 183, 709, 1.0f, 90, "", 0},
        {9, 349, 100, 699, 2.0f, 0, "", 0},            {35, 340, 100, -1, 0, 0, "", 0},
        {0, 310, 100, -1, 0, 0, "", 0},                {9, 310, 100, 708, 1.2f, 0, "", 0},
    };
    int key = kKey;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.type << " " << c.tileX);
        g_MapManager.WorldActive = c.world;
        CHARACTER* made = ZozAvuz34::SpawnMonster(c.type, c.tileX, 80, key);
        // ZozAvuz35 is asked only when ZozAvuz34 made nothing, so a row with model -1 passes only
        // if both decline.
        if (!made) made = ZozAvuz35::SpawnMonster(c.type, c.tileX, 80, key);
        ++key;
        if (c.model < 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Object.Type, c.model);
        EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
        EXPECT_FLOAT_EQ(made->Object.Angle[2], c.angle);
        EXPECT_EQ(made->Weapon[0].Type, -1);
        EXPECT_EQ(made->Weapon[1].Type, -1);
        // Types 313 and 315 share model 705 and the same bone; the skin (0 or 1) and the scale
        // tell them apart. For other types the subType column is not checked.
        if (c.type == 313 || c.type == 315) { EXPECT_EQ(made->Object.Skin, c.subType); }
        // An empty name skips the lookup; it does not check that the monster has no bones
        // registered.
        if (*c.bone) { EXPECT_NE(CBoneManager::GetInstance().Find(&made->Object, c.bone), nullptr); }
    }
}

TEST_F(ZozAvuzMonsters, OnlyTheSkilledTypesInTheirWorldsAttackByTheirMonsterSkill) {
    const struct {
        int world, type;
        bool handled;
    } cases[] = {{34, 340, true}, {34, 349, true}, {9, 440, true}, {34, 310, false}, {0, 340, false},
                 {35, 341, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.type);
        g_MapManager.WorldActive = c.world;
        CHARACTER monster;
        monster.MonsterType = static_cast<int16_t>(c.type);
        // 77 is just a marker that differs from -1, so a skill that was taken can be told from one
        // left alone.
        monster.MonsterSkill = 77;
        EXPECT_EQ(ZozAvuz34::PickMonsterAction(&monster, &monster.Object), c.handled);
        // The skill is taken (and forgotten) only by a monster this module answers for.
        EXPECT_EQ(monster.MonsterSkill, c.handled ? -1 : 77);
    }
}

}  // namespace
