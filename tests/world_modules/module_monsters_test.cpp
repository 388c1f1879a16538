// The Korvath, Edrin and quest monsters' attack choice, attack-tick visuals, sounds and looks, and the object ticks
// of the Edrin and quest worlds, through the chains the character and world code ask.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "platform/gl_api.h"
#include "world/upcalls.h"
#include "world_modules/korvath_buff_look.h"
#include "world_modules/korvath_monsters.h"
#include "world_modules/module_monster_sounds.h"
#include "world_modules/third_class_worlds.h"

namespace {

// Shared ground for the tests below: a hero and a ten-action table that live inside the fixture
// are lent to the globals g_pHero and g_ModelTable. Cases may change WorldActive freely, since
// TearDown puts the saved world back.
class ModuleMonsters : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadNullGlApi();
        m_SavedWorld = g_MapManager.WorldActive;
        m_pSavedHero = g_pHero;
        g_pHero = &m_Hero;
        // The hero stands far from where Monster() puts its characters (1000, 2000), so an
        // effect's position tells which of the two it was placed on.
        m_Hero.Object.Position[0] = 5000.0f;
        m_Hero.Object.Position[1] = 6000.0f;
        m_Hero.Object.Position[2] = 100.0f;
        // The fighters' body: ten actions, so that SetAction takes the ones chosen.
        BmdModel& body = g_ModelTable[kBody];
        m_pSavedActions = body.Actions;
        m_SavedActionCount = body.ActionCount;
        // The table entry only borrows m_Actions, a member of this fixture. TearDown must hand the
        // old pointer back, or the entry would point into a destroyed object once the test ends.
        body.Actions = m_Actions;
        body.ActionCount = 10;
    }
    void TearDown() override {
        g_ModelTable[kBody].Actions = m_pSavedActions;
        g_ModelTable[kBody].ActionCount = m_SavedActionCount;
        g_MapManager.WorldActive = m_SavedWorld;
        // m_Hero dies with the fixture, so the global must stop pointing at it here.
        g_pHero = m_pSavedHero;
    }
    // Builds a loose character by value, not one from the character table, so nothing has to be
    // deleted afterwards. The counter is narrowed to eight bits and must stay within 0 to 255.
    static CHARACTER Monster(int type, int skill, int action, int counter) {
        CHARACTER c;
        c.MonsterType = static_cast<int16_t>(type);
        c.Skill = static_cast<uint16_t>(skill);
        c.AttackTime = static_cast<uint8_t>(counter);
        // No target: the attack ticks then have no victim to aim at, which is what sends type
        // 144's ring to the hero.
        c.TargetIndex = -1;
        c.Object.Type = kBody;
        c.Object.CurrentAction = static_cast<uint16_t>(action);
        c.Object.Position[0] = 1000.0f;
        c.Object.Position[1] = 2000.0f;
        return c;
    }
    static constexpr int kBody = 677;
    // Ten entries make 0 to 9 the valid actions. The tests use 9, the last one, as a starting
    // action that no attack chooses.
    BmdAction m_Actions[10] = {};
    BmdAction* m_pSavedActions = nullptr;
    int16_t m_SavedActionCount = 0;
    int m_SavedWorld = -1;
    CHARACTER m_Hero;
    CHARACTER* m_pSavedHero = nullptr;
};

// Calls the Korvath picker directly, without the world chain. Handled and chosen are separate
// answers: type 149 with skill 5 is handled yet keeps action 9, while skill 384 gives it 4 and
// skill 17 gives it 3.
TEST_F(ModuleMonsters, AttackActionsFollowTheTypeAndSkill) {
    const struct {
        int type, skill;
        bool handled;
        int action;  // -1: left as it was (9)
    } cases[] = {
        {145, 55, true, 4}, {145, 5, true, 3},  {183, 490, true, 4}, {147, 17, true, 4}, {272, 3, true, 3},
        {149, 384, true, 4}, {149, 17, true, 3}, {149, 5, true, -1}, {275, 0, true, 3},  {144, 1, false, -1},
        {146, 17, false, -1}, {331, 1, false, -1},
    };
    for (const auto& c : cases) {
        CHARACTER m = Monster(c.type, c.skill, 9, 0);
        EXPECT_EQ(KorvathWorld::PickMonsterAction(&m, &m.Object), c.handled) << c.type << " " << c.skill;
        // Type 275 may take either 3 or 4, so the table's 3 is not compared exactly for it. The -1
        // test comes first because those rows expect the starting 9.
        if (c.action < 0) EXPECT_EQ(m.Object.CurrentAction, 9) << c.type;
        else if (c.type == 275) EXPECT_TRUE(m.Object.CurrentAction == 3 || m.Object.CurrentAction == 4);
        else EXPECT_EQ(m.Object.CurrentAction, c.action) << c.type << " " << c.skill;
    }
}

// Handled does not mean that something was made: type 144 is handled at counters 13 and 14 but
// spawns only at 14. The last row repeats the spawning case in world 0, where the same monster is
// not handled at all.
TEST_F(ModuleMonsters, AttackTicksMakeTheirEffectsAtTheirCounterInKorvathOnly) {
    struct Made {
        char kind;
        int type, subType;
    };
    // counterAfter catches handlers that move the attack counter themselves: type 145 turns 14
    // into 15, and type 275 with skill 201 jumps from 13 to 15, while the other rows leave it
    // alone.
    const struct {
        int world, type, skill, action, counter;
        bool handled;
        std::vector<Made> made;
        int counterAfter;
    } cases[] = {
        {24, 144, 0, 3, 14, true, {{'P', 32117, 1}}, 14},
        {24, 144, 0, 3, 13, true, {}, 13},
        {24, 145, 0, 4, 14, true, {{'E', 301, 0}, {'E', 32135, 0}}, 15},
        {24, 147, 0, 4, 14, true, {{'E', 333, 0}}, 14},
        {24, 275, 55, 3, 13, true, {{'E', 334, 1}, {'E', 334, 1}, {'E', 334, 1}}, 13},
        {24, 275, 201, 3, 13, true, {}, 15},
        {24, 161, 1, 0, 13, true, {{'E', 229, 8}, {'E', 229, 8}, {'E', 229, 8}, {'E', 229, 8}, {'E', 229, 8}}, 13},
        {24, 200, 0, 3, 14, false, {}, 14},
        {24, 300, 0, 3, 14, false, {}, 14},
        {0, 144, 0, 3, 14, false, {}, 14},
    };
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        // The spawn record is global and keeps growing, so it is emptied for each row; otherwise
        // the counts would include earlier rows' effects.
        fakes::EffectSpawns().clear();
        CHARACTER m = Monster(c.type, c.skill, c.action, c.counter);
        EXPECT_EQ(TickMonsterEffects(&m, &m.Object, nullptr), c.handled) << c.type;
        const std::vector<fakes::EffectSpawn>& spawns = fakes::EffectSpawns();
        // This has to be an ASSERT: with unequal sizes the loop below could index past the end of
        // c.made.
        ASSERT_EQ(spawns.size(), c.made.size()) << c.type;
        for (size_t i = 0; i < spawns.size(); ++i) {
            // Spawns are compared by position in the list, so order counts: for type 145, effect
            // 301 must come before 32135.
            EXPECT_EQ(spawns[i].kind, c.made[i].kind) << c.type;
            EXPECT_EQ(spawns[i].type, c.made[i].type) << c.type;
            EXPECT_EQ(spawns[i].subType, c.made[i].subType) << c.type;
        }
        EXPECT_EQ(m.AttackTime, c.counterAfter) << c.type;
        if (c.type == 144 && c.handled && !spawns.empty()) {
            // No target: the ring stands over the hero.
            EXPECT_FLOAT_EQ(spawns[0].position[0], 5000.0f);
            // The hero's height of 100 plus 150.
            EXPECT_FLOAT_EQ(spawns[0].position[2], 250.0f);
        }
        // Skill 201 spawns nothing, so its visible result is buff 4 on the monster itself.
        if (c.skill == 201) { EXPECT_TRUE(m.Object.Buffs.IsBuffed(4)); }
        if (c.skill == 1) {
            for (const fakes::EffectSpawn& s : spawns)  // the poison ring: 300 units out round the monster
                EXPECT_NEAR(std::hypot(s.position[0] - 1000.0f, s.position[1] - 2000.0f), 300.0f, 0.5f);
        }
    }
}

// Both the action and the counter gate the effect: type 304 makes 32215 with action 4 at counter
// 10, but with action 3 it is handled and makes nothing.
TEST_F(ModuleMonsters, EdrinAndQuestAttackTicksFireOnTheirTimerInTheirWorldsOnly) {
    const struct {
        int world, type, model, action, counter;
        bool handled;
        int effect, effects;  // the type made and how many
    } cases[] = {
        {33, 304, 710, 4, 10, true, 32215, 1}, {54, 552, 806, 4, 10, true, 32215, 1},
        {33, 304, 710, 3, 10, true, 0, 0},     {33, 308, 714, 4, 9, true, 0, 0},
        {33, 309, 715, 3, 10, true, 242, 5},   {33, 305, 711, 3, 10, false, 0, 0},
        {24, 304, 710, 4, 10, false, 0, 0},    {41, 409, 701, 3, 14, true, 295, 1},
        {42, 409, 701, 3, 13, false, 0, 0},    {9, 409, 701, 3, 14, true, 295, 1},  // the ZozAvuz hook serves world 9
        {43, 409, 701, 3, 14, false, 0, 0},
    };
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        fakes::EffectSpawns().clear();
        CHARACTER m = Monster(c.type, 0, c.action, c.counter);
        // Monster() gives the shared body 677; the row's own model replaces it, so type and model
        // change together in these rows.
        m.Object.Type = c.model;
        EXPECT_EQ(TickMonsterEffects(&m, &m.Object, nullptr), c.handled) << c.world << " " << c.type;
        EXPECT_EQ(static_cast<int>(fakes::EffectSpawnsOf('E', c.effect).size()), c.effects) << c.type;
        // The total must equal the count of the expected type, which proves that no other effect
        // came along with it.
        EXPECT_EQ(static_cast<int>(fakes::EffectSpawns().size()), c.effects) << c.type;
    }
}

// World 0 shows that this strike does not depend on the world. Frames 9.0 and 9.5 strike, 8.0 and
// 10.5 do not, and action 3 does not even at 9.5.
TEST_F(ModuleMonsters, TheEdrinFireLordStrikesOnEveryRenderOfItsLateFramesInAnyWorld) {
    g_MapManager.WorldActive = 0;
    const struct {
        int action;
        float frame;
        int strikes;  // effects 32089 after two renders
    } cases[] = {{4, 9.5f, 2}, {4, 9.0f, 2}, {4, 10.5f, 0}, {4, 8.0f, 0}, {3, 9.5f, 0}};
    for (const auto& c : cases) {
        fakes::EffectSpawns().clear();
        CHARACTER m = Monster(309, 0, c.action, 0);
        m.Object.Type = 715;
        m.Object.AnimationFrame = c.frame;
        // Drawing twice without moving the frame gives two strikes, one for each call: nothing
        // remembers that the frame has already struck.
        for (int i = 0; i < 2; ++i) DrawMonsterSkill(&m, &m.Object, nullptr);
        EXPECT_EQ(static_cast<int>(fakes::EffectSpawnsOf('E', 32089).size()), c.strikes) << c.action << " " << c.frame;
    }
}

TEST_F(ModuleMonsters, TheKeepersAppearanceShowsOnceAndQuestSkillsOnlyInTheQuestWorlds) {
    CGM3rdChangeUp* quest = CGM3rdChangeUp::GetInstance();
    const uint8_t saved = quest->m_bAppearEffect;
    quest->m_bAppearEffect = 1;
    CHARACTER keeper = Monster(412, 0, 0, 0);
    keeper.Object.Type = 736;
    CHARACTER soldier = Monster(409, 0, 0, 0);
    soldier.Object.Type = 701;
    // Another model's visuals leave the flag for the keeper.
    DrawMonsterEffects(&soldier, &soldier.Object, &g_ModelTable[701]);
    EXPECT_EQ(quest->m_bAppearEffect, 1);
    // The answer is false although the call uses up the flag, so the return value does not tell
    // whether the appearance was shown.
    EXPECT_FALSE(DrawMonsterEffects(&keeper, &keeper.Object, &g_ModelTable[736]));
    EXPECT_EQ(quest->m_bAppearEffect, 0);
    // The quest object is a singleton outside the fixture's care, so the test restores its flag
    // itself.
    quest->m_bAppearEffect = saved;

    const struct {
        int world, model;
        bool handled;
    } cases[] = {{41, 701, true}, {42, 736, true}, {41, 710, false}, {0, 701, false}, {9, 703, false}};
    // The quest object is asked directly, so a false answer is its own and not another handler's.
    // The monster type is 409 in every row; only world and model vary. Model 701 is handled in
    // world 41 but not in world 0, and model 710 is refused even in 41.
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        CHARACTER m = Monster(409, 0, 3, 0);
        m.Object.Type = c.model;
        EXPECT_EQ(quest->DrawMonsterSkill(&m, &m.Object, &g_ModelTable[c.model]), c.handled) << c.world << " " << c.model;
        // The attack's sound is taken once, where the hook acts.
        EXPECT_EQ(MonsterSoundFlag(&m.Object), c.handled ? 1 : 0) << c.world << " " << c.model;
    }
}

// One update both removes buff 4 and leaves mark 33 on the object, so the mark is what remains to
// tell that a shield was there.
TEST_F(ModuleMonsters, AnEndedShieldIsMarkedAndShownOnce) {
    CHARACTER m = Monster(338, 0, 0, 0);
    m.Object.Type = 679;
    m.Object.Buffs.RegisterBuff(4);
    KorvathWorld::UpdateMonsterBuffLook(&m.Object);
    EXPECT_FALSE(m.Object.Buffs.IsBuffed(4));
    EXPECT_EQ(KorvathWorld::BuffEndMark(&m.Object), 33);
    // The player's body keeps its buffs.
    CHARACTER player = Monster(0, 0, 0, 0);
    player.Object.Type = 1129;
    player.Object.Buffs.RegisterBuff(2);
    KorvathWorld::UpdateMonsterBuffLook(&player.Object);
    EXPECT_TRUE(player.Object.Buffs.IsBuffed(2));
}

// A shield that ended on a boss freed before its next drawing leaves no break to the monster made next in
// its record.
TEST_F(ModuleMonsters, AMonsterMadeInAFreedRecordHasNoEndedShieldToShow) {
    // The two spawns use different keys, 7400 and 7401, so the deletion at the end names the
    // second monster.
    constexpr int kKey = 7400;
    CHARACTER* first = KorvathWorld::SpawnMonster(160, 10, 10, kKey);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Object.Type, 679);
    first->Object.Buffs.RegisterBuff(4);
    KorvathWorld::UpdateMonsterBuffLook(&first->Object);
    // The mark must really be set before the record is freed; without this the final check for 0
    // would pass without proving anything.
    ASSERT_EQ(KorvathWorld::BuffEndMark(&first->Object), 33);
    DeleteCharacter(first, &first->Object);
    CHARACTER* next = KorvathWorld::SpawnMonster(160, 12, 10, kKey + 1);
    // The same address is essential: in another record the mark would be 0 anyway. If the reused
    // record were not cleared, the 33 left by the first monster would show below.
    ASSERT_EQ(next, first);  // the first free record
    EXPECT_EQ(KorvathWorld::BuffEndMark(&next->Object), 0);
    DeleteCharacterByKey(kKey + 1);
    // TearDown restores only body 677, so the spawned monsters' model is released here.
    g_ModelTable[679].Release();
}

// Handling follows the world even where nothing changes: type 12 is handled in 33 and 42 with its
// mesh and alpha untouched. Type 56 is hidden in world 33 but ignored in 44.
TEST_F(ModuleMonsters, EdrinAndQuestWorldObjectsTickOnlyInTheirWorlds) {
    const struct {
        int world, type;
        bool handled;
        int hidden;   // the hidden mesh after the tick (from -1)
        float alpha;  // after the tick (from 1)
    } cases[] = {
        {33, 56, true, -2, 1.0f}, {54, 70, true, -2, 1.0f}, {33, 41, true, -1, 0.5f}, {33, 12, true, -1, 1.0f},
        {41, 2, true, -2, 1.0f},  {42, 93, true, -2, 1.0f}, {41, 78, true, -1, 0.5f}, {42, 12, true, -1, 1.0f},
        {44, 56, false, -1, 1.0f}, {43, 2, false, -1, 1.0f},
    };
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        OBJECT o;
        o.Type = c.type;
        // Starting from -1 and full alpha makes either change visible: -2 for a hidden mesh, 0.5
        // for a faded object.
        o.HiddenMesh = -1;
        o.Alpha = 1.0f;
        EXPECT_EQ(TickWorldObject(&o), c.handled) << c.world << " " << c.type;
        EXPECT_EQ(o.HiddenMesh, c.hidden) << c.world << " " << c.type;
        EXPECT_FLOAT_EQ(o.Alpha, c.alpha) << c.world << " " << c.type;
    }
}

}  // namespace
