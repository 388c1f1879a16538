// The fortress worlds 69 to 72: the weather's rain, the gates' fixed places, the attack actions with their
// burst flags, the boss's swords and the slashes thrown at a checked target, and the later worlds asking
// the world-69 object first.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "support/sound_rows.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/still_skeleton.h"
#include "world_behaviours/world_registry_fixture.h"

namespace {

// Drives the hooks of fortress worlds 69 to 72, either through the registry or on one world's own
// object, and compares the effects, sounds, actions and positions that result with tables of
// cases. The active world, the character table, the spawn log and the random script are globals,
// so the cases set the world and empty the log right before the call they measure. Character slot
// 3 is the target that monsters throw at, which is why the fixture saves and restores it. The
// shared model has action entries but no loaded skeleton, and the tests that sample poses load
// their own.
class FortressWorlds : public WorldRegistryTest {
protected:
    FortressWorlds() : WorldRegistryTest(300.0f) {}
    void SetUp() override {
        WorldRegistryTest::SetUp();
        m_Model.BoneCount = 64;
        m_Model.ActionCount = 10;
        // The empty parentheses give the entries their default values before the loop sets the
        // speed. Ten entries cover actions 0 to 9, and 9 is the highest action the tests pose on
        // this model.
        m_Model.Actions = new BmdAction[10]();
        // The play speed is how far the frame moves in a tick, and the one-tick windows below are
        // built on it: something due at frame 4.5 shows from 4.5 up to 4.75, so frame 4.6 is
        // inside and frame 5.0 is past it. A change here moves those windows.
        for (int a = 0; a < 10; ++a) m_Model.Actions[a].PlaySpeed = 0.25f;
        // Slot 3 is saved before a test can write to it. Tests change its position and its live
        // flag, and both would otherwise carry over into the next test, because the table is
        // global.
        for (int i = 0; i < 3; ++i) m_SavedTarget[i] = g_Characters[3].Object.Position[i];
        m_SavedTargetLive = g_Characters[3].Object.Live;
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) g_Characters[3].Object.Position[i] = m_SavedTarget[i];
        g_Characters[3].Object.Live = m_SavedTargetLive;
        // The monsters the tests made (keys 900 and up) leave the table as a world unload clears them.
        for (CHARACTER& c : g_Characters)
            if (c.Key >= 900 && c.Key < 1000) c = CHARACTER();
        // The base teardown runs last, mirroring the setup, where the base runs first. The range
        // cleared above covers the keys in use here: 900 plus the world number gives 969 to 972,
        // and the archmage and refused-spawn cases use 990 to 992.
        WorldRegistryTest::TearDown();
    }
    // Gives the world-69 object whatever world is active, so a test can set another world and
    // still see how this one object answers.
    static GMEmpireGuardian1* Fortress() { return GetEmpireGuardian1Map(69); }
    // Writes the type, action and frame and leaves the rest of the monster alone. Posing the same
    // monster twice therefore keeps whatever was remembered on it, which the test of the
    // archmage's fall relies on.
    static void Pose(CHARACTER& monster, int model, int action, float frame) {
        monster.Object.Type = model;
        monster.Object.CurrentAction = static_cast<uint16_t>(action);
        monster.Object.AnimationFrame = frame;
    }
    // Places the object off the middle of its tile, 40 along x and 60 along y, so that a snap
    // shows up. Tile 233, 55 starts at 23340, 5560, and a gate moved to 23350, 5520 can be told
    // from one left alone. The height of 170 and the scale of 1.25 are likewise known starting
    // values.
    static OBJECT Gate(int model, int tileX, int tileY) {
        OBJECT o{};
        o.Type = model;
        o.Scale = 1.25f;
        o.Alpha = 1.0f;
        o.Position[0] = tileX * 100.0f + 40.0f;
        o.Position[1] = tileY * 100.0f + 60.0f;
        o.Position[2] = 170.0f;
        return o;
    }
    // The effects of the types asked for, in order, as "type/sub-type".
    static std::vector<std::string> EffectsMade(int from, int to) {
        // Kind 'E' keeps ribbons ('R') and particles ('P') out even when their type numbers fall
        // in the range, and both ends of the range count. The spawn order is kept, so comparing
        // the result with a list also checks the order in which effects were made.
        std::vector<std::string> out;
        for (const fakes::EffectSpawn& s : fakes::EffectSpawns())
            if (s.kind == 'E' && s.type >= from && s.type <= to)
                out.push_back(std::to_string(s.type) + "/" + std::to_string(s.subType));
        return out;
    }
    BmdModel m_Model;
    float m_SavedTarget[3] = {};
    uint8_t m_SavedTargetLive = 0;
};

// Rain only in weathers 1 and 3; any other weather leaves the slot to the next world's creator.
TEST_F(FortressWorlds, RainFallsInRainAndStormAndLeavesTheSlotOtherwise) {
    // The world-69 object is asked in all rows, even when another world is active. The row for
    // world 74 shows the rain reaching past world 72, and the row for world 68 shows that weather
    // 1 is not enough without a fitting world.
    const struct {
        int world, weather;
        bool taken;
    } cases[] = {{69, 0, false}, {69, 1, true}, {69, 2, false}, {69, 3, true}, {69, 4, false},
                 {72, 1, true},  {74, 3, true}, {70, 2, false}, {68, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " weather " + std::to_string(c.weather));
        g_MapManager.WorldActive = c.world;
        Fortress()->m_iWeather = c.weather;
        Particle p{};
        p.Live = 1;
        // Type 7 is a marker: it must still be there when the object declines, and it must be
        // replaced when rain is made.
        p.Type = 7;
        // Scripted draws make the start position predictable. The script is set again for each
        // row, so draws used up by one row do not shift the next.
        SetRandomScript({100, 200, 50, 10, 1});
        EXPECT_EQ(Fortress()->CreateAmbientParticle(&p), c.taken);
        if (!c.taken) {
            EXPECT_EQ(p.Type, 7);
            continue;
        }
        EXPECT_EQ(p.Type, 30359);
        EXPECT_EQ(p.Live, 1);  // the second draw of two keeps it falling
        EXPECT_FLOAT_EQ(p.Angle[0], -30.0f);
        EXPECT_LT(p.Velocity[2], 0.0f);
        // The drop has already moved by one step of its velocity when the call returns, so the
        // velocity is part of the expected place: 5000 less 200 plus the step along x, and 6000
        // less 200 plus the step along y.
        EXPECT_NEAR(p.Position[0], 5000.0f - 200.0f + p.Velocity[0], 0.01f);
        EXPECT_NEAR(p.Position[1], 6000.0f - 200.0f + p.Velocity[1], 0.01f);
    }
}

TEST_F(FortressWorlds, GatesSnapToTheirWorldsPlacesAndKeepTheirOwnElsewhere) {
    // The tile counts as well as the world and model: the two rows for model 797 in world 72 start
    // at tiles 81 and 83 and end with scales 0.8 and 1.25. The last row puts the first row's gate
    // in world 70, where that tile has no fixed place, so it stays at 23340, 5560.
    const struct {
        int world, model, tileX, tileY;
        float x, y, scale;
    } cases[] = {
        {69, 793, 233, 55, 23350, 5520, 1.25f},  {69, 794, 154, 53, 15510, 5360, 1.15f},
        {70, 793, 50, 65, 5075, 6490, 1.25f},    {71, 793, 222, 160, 22300, 16000, 1.08f},
        {72, 797, 81, 69, 8115, 6880, 0.8f},     {72, 797, 83, 69, 8340, 6960, 1.25f},
        {72, 796, 197, 132, 19750, 13220, 1.0f}, {70, 793, 233, 55, 23340, 5560, 1.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " model " + std::to_string(c.model));
        g_MapManager.WorldActive = c.world;
        OBJECT gate = Gate(c.model, c.tileX, c.tileY);
        // True means the mesh call was handled, not that the gate moved, since the last row
        // expects true as well. A new gate is built for each row because the call writes to its
        // position and scale.
        EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&gate, &m_Model, false));
        EXPECT_FLOAT_EQ(gate.Position[0], c.x);
        EXPECT_FLOAT_EQ(gate.Position[1], c.y);
        EXPECT_FLOAT_EQ(gate.Position[2], 170.0f);
        EXPECT_FLOAT_EQ(gate.Scale, c.scale);
    }
}

// A boss that used its burst skill attacks with action 7 until the burst has been shown once.
TEST_F(FortressWorlds, AttackActionsFollowTheSkillAndTheBurstFlag) {
    // The same skill can mean different actions: skill 60 gives action 4 to type 506 and action 8
    // to type 511. Action 7 alone does not leave a burst waiting. Type 513 reaches it with skill
    // 49 and has no flag afterwards, while the rows with skill 59 do.
    const struct {
        int world, type, skill, action;
        bool burstAfter;
    } cases[] = {
        {69, 506, 52, 8, false}, {69, 506, 60, 4, false}, {69, 506, -1, 3, false}, {69, 506, 59, 7, true},
        {69, 507, 63, 8, false}, {69, 508, 57, 4, false}, {69, 511, 60, 8, false}, {69, 513, 49, 7, false},
        {69, 518, 45, 4, false}, {69, 519, 46, 4, false}, {72, 506, 52, 8, false}, {70, 506, 60, 4, false},
        {70, 509, 61, 8, false}, {70, 514, 50, 7, false}, {71, 510, 58, 4, false}, {71, 516, 53, 8, false},
        {71, 517, 55, 7, false}, {72, 504, 64, 4, false}, {72, 504, 67, 3, false}, {72, 504, 66, 9, false},
        {72, 505, 61, 8, false}, {72, 504, 59, 7, true},  {72, 505, 59, 7, true},  {71, 510, 59, 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type) + " skill " +
                     std::to_string(c.skill));
        // A new registry and a new monster for each row keep a burst left waiting by one row from
        // turning the next row's attack into action 7.
        g_MapProcess = MakeMapProcess();
        g_MapManager.WorldActive = c.world;
        CHARACTER monster;
        monster.MonsterType = static_cast<int16_t>(c.type);
        monster.MonsterSkill = static_cast<int16_t>(c.skill);
        ASSERT_TRUE(GetMapProcess()->PickMonsterAction(&monster, &monster.Object));
        EXPECT_EQ(monster.Object.CurrentAction, c.action);
        // Picking an action uses the skill up. The value -1 stands for no skill, and the row that
        // starts with it falls to action 3.
        EXPECT_EQ(monster.MonsterSkill, -1);
        // Every later attack takes action 7 while the burst is still to show.
        monster.MonsterSkill = 60;
        ASSERT_TRUE(GetMapProcess()->PickMonsterAction(&monster, &monster.Object));
        // Skill 60 does not lead to action 7 by itself for these types, as the rows without a
        // burst show, so a 7 here comes from the waiting flag. For type 506 the second pick is 4
        // after skill 52 but 7 after skill 59.
        EXPECT_EQ(monster.Object.CurrentAction == 7, c.burstAfter);
    }
    // Type 522 makes the same monster as 505 but has no attack rule; a type of no fortress world is left alone.
    g_MapManager.WorldActive = 72;
    CHARACTER other;
    other.MonsterType = 522;
    EXPECT_FALSE(GetMapProcess()->PickMonsterAction(&other, &other.Object));
    g_MapManager.WorldActive = 69;
    other.MonsterType = 504;
    // Type 504 has attack rules in world 72, as the table shows, yet it is declined while world 69
    // is active. The maps of the active world decide, not the type alone.
    EXPECT_FALSE(GetMapProcess()->PickMonsterAction(&other, &other.Object));
}

// The shown burst clears the flag; creating the monster again clears it too.
TEST_F(FortressWorlds, TheBurstIsShownOnceAndTheFlagClears) {
    g_MapManager.WorldActive = 72;
    CHARACTER boss;
    boss.MonsterType = 504;
    boss.MonsterSkill = 59;
    // With no target the boss throws no swords, which leaves the burst as the thing under test.
    boss.TargetIndex = -1;
    GetMapProcess()->PickMonsterAction(&boss, &boss.Object);
    // The action was picked by monster type, here 504, while the visuals go by the object's model,
    // so the model has to be set before the visual hook is called.
    boss.Object.Type = 774;
    ASSERT_EQ(boss.Object.CurrentAction, 7);
    fakes::EffectSpawns().clear();
    // The call log is not emptied here, so the test compares counts from before and after.
    const int before = fakes::Count("SpawnRingOfBursts");
    EXPECT_TRUE(GetEmpireGuardian4Map(72)->UpdateMonsterVisuals(&boss, &boss.Object, &m_Model));
    EXPECT_TRUE(GetEmpireGuardian4Map(72)->UpdateMonsterVisuals(&boss, &boss.Object, &m_Model));
    EXPECT_EQ(fakes::Count("SpawnRingOfBursts") - before, 1);
    // Two effects of type 238 is the total over both calls. The second call runs on the same
    // action and frame and must add neither a ring nor another of these.
    EXPECT_EQ(EffectsMade(238, 238).size(), 2u);
    boss.MonsterSkill = 64;
    GetMapProcess()->PickMonsterAction(&boss, &boss.Object);
    // Skill 64 gets its usual action 4 again. Had showing the burst not cleared the flag, this
    // pick would still give 7.
    EXPECT_EQ(boss.Object.CurrentAction, 4);
}

// The boss's swords rest with him or are thrown from his bones at the target in their windows; a target
// index that names no character throws none and reads nothing past the table.
TEST_F(FortressWorlds, TheBossShowsItsSwordsRestingOrThrownAtACheckedTarget) {
    g_Characters[3].Object.Live = 1;
    // An x of 5300 is a recognisable value that the thrown swords must carry back in their colour,
    // which shows that the target's position was read and not the boss's.
    g_Characters[3].Object.Position[0] = 5300.0f;
    // Lists are in spawn order, resting swords (sub-type 0) before thrown ones. In action 3 swords
    // 543 and 545 fly at frame 0.2, and at 0.6 they are neither thrown nor resting. Action 8
    // throws all five at 0.49 and shows none at 0.5, so the end of its window is exclusive. With
    // target 1000 action 3 still shows its three resting swords, so a bad target holds back just
    // the throws.
    const struct {
        int action;
        float frame;
        int target;
        std::vector<std::string> swords;
    } cases[] = {
        {0, 3.0f, 3, {"542/0", "543/0", "544/0", "545/0", "546/0"}},
        {3, 0.2f, 3, {"542/0", "544/0", "546/0", "543/1", "545/1"}},
        {3, 0.6f, 3, {"542/0", "544/0", "546/0"}},
        {4, 0.6f, 3, {"543/0", "545/0", "546/0", "542/1", "544/1"}},
        {8, 0.49f, 3, {"542/3", "544/3", "543/3", "545/3", "546/3"}},
        {8, 0.5f, 3, {}},
        {9, 0.1f, 3, {"542/0", "543/0", "544/0", "545/0", "546/1"}},
        {8, 0.2f, -1, {}},
        {8, 0.2f, 400, {}},
        {3, 0.2f, 1000, {"542/0", "544/0", "546/0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action) + " frame " + std::to_string(c.frame) + " target " +
                     std::to_string(c.target));
        g_MapManager.WorldActive = 72;
        CHARACTER boss;
        boss.Object.Type = 774;
        boss.Object.Scale = 1.4f;
        boss.Object.CurrentAction = static_cast<uint16_t>(c.action);
        boss.Object.AnimationFrame = c.frame;
        boss.TargetIndex = static_cast<int16_t>(c.target);
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(GetEmpireGuardian4Map(72)->UpdateMonsterVisuals(&boss, &boss.Object, &m_Model));
        EXPECT_EQ(EffectsMade(542, 546), c.swords);
        for (const fakes::EffectSpawn& s : fakes::EffectSpawns()) {
            // The visual hook may make other effects as well, and the owner, scale and colour
            // rules below hold for the five swords.
            if (s.type < 542 || s.type > 546) continue;
            EXPECT_EQ(s.owner, &boss.Object);
            EXPECT_FLOAT_EQ(s.scale, 1.4f);
            // A thrown sword carries the target's place in its colour.
            if (s.subType != 0) { EXPECT_FLOAT_EQ(s.light[0], 5300.0f); }
        }
    }
}

// The slashes and the shock ring of the fortress monsters, the shield bearer's saved facing.
TEST_F(FortressWorlds, GuardiansThrowTheirSlashesAndShockRingsInTheirFrames) {
    g_Characters[3].Object.Live = 1;
    g_Characters[3].Object.Position[0] = 5300.0f;
    // Effects 547 and 552 need a valid target: the same model, action and frame make one with
    // target 3 and none with -1, 450 or 999. The shock ring 553 appears with target -1, so it
    // depends on the frame alone. At frame 5.0 its window, which begins at 4.5, has passed.
    const struct {
        int world, model, action;
        float frame;
        int target;
        int effect;
        bool made;
    } cases[] = {
        {70, 779, 8, 2.0f, 3, 547, true},  {70, 779, 8, 2.0f, 450, 547, false}, {70, 779, 8, 3.0f, 3, 547, false},
        {72, 775, 8, 0.5f, 3, 547, true},  {72, 775, 8, 0.5f, -1, 547, false},  {69, 788, 4, 4.5f, -1, 553, true},
        {71, 788, 4, 5.0f, -1, 553, false}, {69, 778, 4, 4.5f, 3, 552, true},   {69, 778, 4, 4.5f, 999, 552, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " frame " + std::to_string(c.frame) + " target " +
                     std::to_string(c.target));
        g_MapManager.WorldActive = c.world;
        CHARACTER monster;
        Pose(monster, c.model, c.action, c.frame);
        monster.TargetIndex = static_cast<int16_t>(c.target);
        fakes::EffectSpawns().clear();
        // The getters return a different class for each world, so the call is written out per
        // world. The default branch stands for 72, the one world left in the table.
        switch (c.world) {
            case 69: GetEmpireGuardian1Map(69)->UpdateMonsterVisuals(&monster, &monster.Object, &m_Model); break;
            case 70: GetEmpireGuardian2Map(70)->UpdateMonsterVisuals(&monster, &monster.Object, &m_Model); break;
            case 71: GetEmpireGuardian3Map(71)->UpdateMonsterVisuals(&monster, &monster.Object, &m_Model); break;
            default: GetEmpireGuardian4Map(72)->UpdateMonsterVisuals(&monster, &monster.Object, &m_Model); break;
        }
        const std::vector<fakes::EffectSpawn> made = fakes::EffectSpawnsOf('E', c.effect);
        // This has to be an assertion that ends the test, because the checks below read the first
        // element, which would not exist in an empty list.
        ASSERT_EQ(made.size(), c.made ? 1u : 0u);
        if (c.made) { EXPECT_EQ(made[0].owner, &monster.Object); }
        // Effect 553 is left out because its made row has no target whose position could be
        // carried.
        if (c.made && c.effect != 553) { EXPECT_FLOAT_EQ(made[0].light[0], 5300.0f); }
    }
}

// The later fortress worlds ask the world-69 object first: its roster, its gates' effects and its weather.
TEST_F(FortressWorlds, LaterWorldsAskTheFirstWorldsObjectFirst) {
    for (int world : {69, 70, 71, 72}) {
        SCOPED_TRACE("world " + std::to_string(world));
        g_MapManager.WorldActive = world;
        // Adding the world number gives the four statues different keys, 969 to 972, all in the
        // range that the teardown clears.
        CHARACTER* statue = GetMapProcess()->SpawnMonster(526, 40, 50, 900 + world);
        ASSERT_NE(statue, nullptr);
        EXPECT_EQ(statue->Object.Type, 795);
        EXPECT_FLOAT_EQ(statue->Object.Scale, 0.6f);
        EXPECT_EQ(statue->Object.CastShadow, 0);
        // It breaks once, on the first frame that shows it dying.
        statue->Object.CurrentAction = 6;
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(GetMapProcess()->DrawMonsterEffects(&statue->Object, &m_Model));
        // The statue is still in action 6 on this second call, so the single 532 and single 536
        // counted below show that the break is remembered and not repeated on each draw.
        EXPECT_TRUE(GetMapProcess()->DrawMonsterEffects(&statue->Object, &m_Model));
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 532).size(), 1u);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 536).size(), 1u);
    }
    // The world-70 monsters are made in any world, after the world-69 roster declined.
    g_MapManager.WorldActive = 0;
    CHARACTER* archmage = GetMapProcess()->SpawnMonster(515, 10, 10, 990);
    ASSERT_NE(archmage, nullptr);
    EXPECT_EQ(archmage->Object.Type, 785);
    // No roster knows type 540, so after all the maps have been asked the answer is null and not
    // some default monster.
    EXPECT_EQ(GetMapProcess()->SpawnMonster(540, 10, 10, 991), nullptr);
}

// The archmage's two glow rings start in the first fifth of a frame of its fall; a slow frame whose ticks
// carried the fall past it still shows them, once.
TEST_F(FortressWorlds, TheArchmagesFallRingsEvenWhenTheTicksSteppedOverItsFirstFrames) {
    g_MapManager.WorldActive = 70;
    CHARACTER* archmage = GetMapProcess()->SpawnMonster(515, 10, 10, 992);
    ASSERT_NE(archmage, nullptr);
    // A fifth of a frame is 0.2. Frame 0.1 lies inside it, while 0.75 is already past it, and both
    // must show the rings because neither fall has shown them yet.
    const struct {
        const char* what;
        float frame;
    } cases[] = {{"drawn inside the fifth", 0.1f}, {"drawn first at frame 0.75", 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use the same monster, so it is first drawn outside its fall to make the next
        // fall count as a new one. Without this draw the second case would find the rings already
        // shown.
        Pose(*archmage, 785, 0, 2.0f);
        EXPECT_TRUE(GetMapProcess()->DrawMonsterSkill(archmage, &archmage->Object, &m_Model));
        fakes::EffectSpawns().clear();
        Pose(*archmage, 785, 6, c.frame);
        GetMapProcess()->DrawMonsterSkill(archmage, &archmage->Object, &m_Model);
        EXPECT_EQ(EffectsMade(403, 403), (std::vector<std::string>{"403/1", "403/2"}));
        fakes::EffectSpawns().clear();
        // Frame 1.5 belongs to the same fall, in which the rings have been made, so drawing again
        // must add nothing.
        Pose(*archmage, 785, 6, 1.5f);
        GetMapProcess()->DrawMonsterSkill(archmage, &archmage->Object, &m_Model);
        EXPECT_TRUE(EffectsMade(403, 403).empty());
    }
}

// The second boss fans three pairs of slashes and keeps its heading; the healer beams only at a real target.
TEST_F(FortressWorlds, TheSlashFanKeepsTheHeadingAndTheHealersBeamNeedsItsTarget) {
    g_MapManager.WorldActive = 69;
    g_Characters[3].Object.Live = 1;
    CHARACTER boss;
    // Key 77 is a marker that the slashes must hand on as their target key.
    boss.Key = 77;
    boss.Object.Type = 777;
    boss.Object.CurrentAction = 4;
    boss.Object.AnimationFrame = 4.2f;
    boss.Object.Angle[2] = 90.0f;
    fakes::EffectSpawns().clear();
    EXPECT_TRUE(Fortress()->UpdateMonsterVisuals(&boss, &boss.Object, &m_Model));
    const auto slashes = fakes::EffectSpawnsOf('E', 415);
    ASSERT_EQ(slashes.size(), 3u);
    EXPECT_EQ(fakes::EffectSpawnsOf('E', 416).size(), 3u);
    // The fan turns around the boss's heading of 90: the second slash is 10 degrees to one side,
    // at 100, and the third 10 to the other, at 80.
    EXPECT_FLOAT_EQ(slashes[1].angle[2], 100.0f);
    EXPECT_FLOAT_EQ(slashes[2].angle[2], 80.0f);
    EXPECT_EQ(slashes[0].targetKey, 77);
    // The heading must read 90 again after the call. If one of the fan's turns stayed on the boss,
    // it would swing round a little with each attack.
    EXPECT_FLOAT_EQ(boss.Object.Angle[2], 90.0f);

    // Slot 3 was made live above, while 999 names no character. The hook reports the healer as
    // handled in both cases, and the two beams depend on the target.
    for (int target : {3, 999}) {
        SCOPED_TRACE("target " + std::to_string(target));
        CHARACTER healer;
        healer.Object.Type = 789;
        healer.Object.CurrentAction = 3;
        healer.Object.AnimationFrame = 11.0f;
        healer.TargetIndex = static_cast<int16_t>(target);
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(Fortress()->UpdateMonsterVisuals(&healer, &healer.Object, &m_Model));
        EXPECT_EQ(fakes::EffectSpawnsOf('R', 32134).size(), target == 3 ? 2u : 0u);
    }
}

// World 72's ember pillar sparks at its bones; the town's copies in worlds 73 and 74 stay dark but handled,
// and type 51 has no effects in these worlds.
TEST_F(FortressWorlds, EmberPillarsSparkOnlyInTheFourthWorld) {
    // Handled and visible are separate answers. In worlds 73 and 74 the pillar returns true with
    // nothing spawned, while type 51 returns false, which leaves it to others.
    const struct {
        int world, type;
        bool handled;
        size_t embers, sparks;
    } cases[] = {{72, 157, true, 30, 12}, {73, 157, true, 0, 0}, {74, 157, true, 0, 0}, {72, 51, false, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world) + " type " + std::to_string(c.type));
        g_MapManager.WorldActive = c.world;
        OBJECT pillar{};
        pillar.Type = c.type;
        pillar.Scale = 1.0f;
        pillar.AnimationFrame = 6.0f;
        fakes::EffectSpawns().clear();
        EXPECT_EQ(GetEmpireGuardian4Map(72)->DrawWorldObjectEffects(&pillar, &m_Model), c.handled);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32394).size(), c.embers);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32101).size(), c.sparks);
    }
}

// The sampled passes of the later worlds' monsters: each pose of a pass adds its trail points, and the
// streaks and sparks ride on the same poses only inside their frames.
TEST_F(FortressWorlds, SampledPassesLeaveTrailsStreaksAndSparksInTheirFrames) {
    // The passes sample bone poses, so they run on a loaded skeleton and not on the fixture's
    // model, whose actions hold little more than a speed. It is loaded once and shared by all the
    // rows.
    BmdModel skeleton;
    LoadSkeleton(skeleton);
    // The rows come in pairs around the edges of the frame windows. Model 786 in action 3 leaves
    // ten points at frame 14.9 and none at 15.0. Where no points are expected the call's name
    // stands alone, so a trail of another kind or key would fail the row too.
    const struct {
        int world, model, action;
        float frame;
        const char* point;  // the trail call its poses make
        size_t points;
        // A type of 0 here or in the particle field means that the count is not checked. A real
        // type with a count of 0 does check that none were made, as for model 775 at frame 7.0,
        // where the trail runs without its streaks and sparks.
        int ribbon;
        size_t ribbons;
        int particle;
        size_t particles;
    } cases[] = {
        {71, 786, 3, 14.9f, "AddObjectSwingPoint kind 3 key 1 long life -1", 10, 0, 0, 0, 0},
        {71, 786, 3, 15.0f, "AddObjectSwingPoint", 0, 0, 0, 0, 0},
        {71, 786, 4, 4.55f, "AddWeaponSwingPoint kind 2 key 0", 8, 32215, 4, 0, 0},
        {71, 786, 8, 4.6f, "AddWeaponSwingPoint", 0, 32215, 0, 0, 0},
        {71, 780, 8, 7.5f, "AddWeaponSwingPoint kind 2 key 21", 16, 0, 0, 32385, 16 * 8 * 4},
        {71, 780, 8, 6.5f, "AddWeaponSwingPoint kind 2 key 10", 16, 0, 0, 32385, 0},
        {72, 775, 3, 8.0f, "AddObjectSwingPoint kind 0 key 11 short life 30", 14, 0, 0, 0, 0},
        {72, 775, 4, 9.0f, "AddWeaponSwingPoint kind 2 key 0", 40, 32134, 100, 32071, 100},
        {72, 775, 4, 7.0f, "AddWeaponSwingPoint kind 2 key 0", 40, 32134, 0, 32071, 0},
        {72, 775, 8, 10.0f, "AddObjectSwingPoint kind 10 key 2 long life -1", 10, 0, 0, 0, 0},
        {72, 775, 8, 14.0f, "AddObjectSwingPoint", 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " action " + std::to_string(c.action) + " frame " +
                     std::to_string(c.frame));
        g_MapManager.WorldActive = c.world;
        CHARACTER monster;
        Pose(monster, c.model, c.action, c.frame);
        monster.Object.Position[2] = 200.0f;
        const size_t before = CallsLike(c.point);
        fakes::EffectSpawns().clear();
        // In world 71 both the visual hook and the weapon trail hook are run, so the expected
        // points are the sum of the two. In world 72 the visual hook alone makes them.
        if (c.world == 71) {
            GetEmpireGuardian3Map(71)->UpdateMonsterVisuals(&monster, &monster.Object, &skeleton);
            GetEmpireGuardian3Map(71)->DrawWeaponTrail(&monster, &monster.Object, &skeleton);
        } else {
            GetEmpireGuardian4Map(72)->UpdateMonsterVisuals(&monster, &monster.Object, &skeleton);
        }
        EXPECT_EQ(CallsLike(c.point) - before, c.points);
        if (c.ribbon) { EXPECT_EQ(fakes::EffectSpawnsOf('R', c.ribbon).size(), c.ribbons); }
        if (c.particle) { EXPECT_EQ(fakes::EffectSpawnsOf('P', c.particle).size(), c.particles); }
    }
    // The assassin's four streaks run along its blade, each 30 lower than the one before.
    g_MapManager.WorldActive = 71;
    CHARACTER assassin;
    Pose(assassin, 786, 4, 4.55f);
    fakes::EffectSpawns().clear();
    GetEmpireGuardian3Map(71)->UpdateMonsterVisuals(&assassin, &assassin.Object, &skeleton);
    const auto streaks = fakes::EffectSpawnsOf('R', 32215);
    ASSERT_EQ(streaks.size(), 4u);
    // Both ends drop by the same amount, which keeps the streaks parallel: the second lies 30
    // below the first and the fourth 90 below it.
    for (size_t i = 1; i < streaks.size(); ++i) {
        EXPECT_FLOAT_EQ(streaks[i].position[2], streaks[0].position[2] - 30.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(streaks[i].target[2], streaks[0].target[2] - 30.0f * static_cast<float>(i));
    }
    EXPECT_EQ(streaks[0].owner, &assassin.Object);
    EXPECT_FLOAT_EQ(streaks[0].light[1], 0.6f);
}

// Monster 508's third attack: three streaks of 500 fall on it from 120 above the far end, red sparks every
// frame, and one blast only in the tick its frame passes 4.5; its visual hook still leaves the chain going.
TEST_F(FortressWorlds, TheThirdBossStreaksAndSparksInItsThirdAttack) {
    g_MapManager.WorldActive = 69;
    for (float frame : {4.6f, 5.0f}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        CHARACTER boss;
        Pose(boss, 778, 8, frame);
        boss.Object.Position[0] = 1000.0f;
        boss.Object.Position[1] = 2000.0f;
        boss.Object.Position[2] = 300.0f;
        fakes::EffectSpawns().clear();
        EXPECT_FALSE(Fortress()->UpdateMonsterVisuals(&boss, &boss.Object, &m_Model));
        const auto streaks = fakes::EffectSpawnsOf('R', 32224);
        ASSERT_EQ(streaks.size(), 3u);
        for (const fakes::EffectSpawn& r : streaks) {
            EXPECT_EQ(r.subType, 17);
            EXPECT_EQ(r.owner, &boss.Object);
            EXPECT_FLOAT_EQ(r.target[0], 1000.0f);
            // The far end is measured from 120 above the boss: its height of 300 gives 420. The
            // direction of a streak is left open, so the test checks its length of 500 and not its
            // coordinates.
            const float d[3] = {r.position[0] - 1000.0f, r.position[1] - 2000.0f, r.position[2] - 420.0f};
            EXPECT_NEAR(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 500.0f, 0.01f);
        }
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32002).size(), 20u);
        // With a step of 0.25 the tick that passes 4.5 ends at 4.75. Frame 4.6 is inside and makes
        // one blast, frame 5.0 makes none, and the streaks and sparks appear at both.
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 301).size(), frame < 4.75f ? 1u : 0u);
    }
}

// The world-69 action sounds, model by model: walks in their frames (777 draws one of two on every call).
TEST_F(FortressWorlds, FirstWorldMonstersSoundTheirActions) {
    g_MapManager.WorldActive = 69;
    using R = test_support::SoundRow;
    // A row gives model, action, frame, scripted draws, expected sounds and expected answer. Model
    // 776 walks with sound 905 at frame 7.5, 906 at 1.5 and silence at 4.0, while for 777 a draw
    // of 0 or 1 picks between the two. A silent row can still expect true, and the unknown model
    // 700 expects false.
    const std::vector<R> rows = {
        {776, 2, 7.5f, {}, {905}, true}, {776, 2, 1.5f, {}, {906}, true}, {776, 2, 4.0f, {}, {}, true},
        {776, 3, 0.0f, {}, {903}, true}, {776, 4, 0.0f, {}, {909}, true}, {776, 6, 0.0f, {}, {908}, true},
        {776, 7, 0.0f, {}, {910}, true}, {776, 8, 0.0f, {}, {909}, true}, {776, 0, 0.0f, {}, {}, true},
        {777, 2, 4.0f, {0}, {905}, true}, {777, 2, 4.0f, {1}, {906}, true}, {777, 3, 0.0f, {}, {903}, true},
        {777, 4, 0.0f, {}, {904}, true}, {777, 6, 0.0f, {}, {908}, true}, {777, 7, 0.0f, {}, {910}, true},
        {777, 8, 0.0f, {}, {911}, true}, {778, 2, 7.5f, {}, {905}, true}, {778, 2, 1.5f, {}, {906}, true},
        {778, 3, 0.0f, {}, {921}, true}, {778, 4, 0.0f, {}, {912}, true}, {778, 6, 0.0f, {}, {908}, true},
        {778, 7, 0.0f, {}, {907}, true}, {778, 8, 0.0f, {}, {913}, true}, {781, 2, 4.0f, {}, {918}, true},
        {781, 3, 0.0f, {}, {903}, true}, {781, 4, 0.0f, {}, {919}, true}, {781, 6, 0.0f, {}, {916}, true},
        {781, 7, 0.0f, {}, {907}, true}, {781, 8, 0.0f, {}, {919}, true}, {782, 2, 1.5f, {}, {906}, true},
        {782, 3, 0.0f, {}, {903}, true}, {782, 4, 0.0f, {}, {920}, true}, {782, 6, 0.0f, {}, {908}, true},
        {782, 7, 0.0f, {}, {}, true},    {782, 8, 0.0f, {}, {920}, true}, {783, 2, 7.5f, {}, {905}, true},
        {783, 3, 0.0f, {}, {921}, true}, {783, 4, 0.0f, {}, {922}, true}, {783, 6, 0.0f, {}, {908}, true},
        {783, 8, 0.0f, {}, {923}, true}, {788, 2, 7.5f, {}, {905}, true}, {788, 3, 0.0f, {}, {921}, true},
        {788, 4, 0.0f, {}, {922}, true}, {788, 6, 0.0f, {}, {930}, true}, {788, 8, 0.0f, {}, {}, true},
        {789, 0, 0.0f, {}, {931}, true}, {789, 1, 0.0f, {}, {931}, true}, {789, 2, 7.5f, {}, {}, true},
        {789, 3, 0.0f, {}, {21}, true},  {789, 4, 0.0f, {}, {824}, true}, {789, 6, 0.0f, {}, {455}, true},
        {700, 3, 0.0f, {}, {}, false},
    };
    test_support::ExpectSoundRows([](OBJECT* o) { return Fortress()->EmitMonsterSound(o); },
                                  m_Hero->Object.Position, rows);
}

// The world-70 monsters' action sounds; only the walks of 779 and 784 draw.
TEST_F(FortressWorlds, SecondWorldMonstersSoundTheirActions) {
    g_MapManager.WorldActive = 70;
    using R = test_support::SoundRow;
    // Model 785 plays two sounds in action 3. The row for 776 is a world-69 monster asked of the
    // world-70 object, and it must give the same 903 as in its own world.
    const std::vector<R> rows = {
        {779, 2, 4.0f, {0}, {905}, true}, {779, 2, 4.0f, {1}, {906}, true}, {779, 3, 0.0f, {}, {914}, true},
        {779, 4, 0.0f, {}, {915}, true},  {779, 6, 0.0f, {}, {916}, true},  {779, 7, 0.0f, {}, {907}, true},
        {779, 8, 0.0f, {}, {914}, true},  {779, 0, 0.0f, {}, {}, true},     {784, 2, 4.0f, {0}, {905}, true},
        {784, 2, 4.0f, {1}, {906}, true}, {784, 3, 0.0f, {}, {923}, true},  {784, 4, 0.0f, {}, {923}, true},
        {784, 6, 0.0f, {}, {908}, true},  {784, 7, 0.0f, {}, {}, true},     {784, 8, 0.0f, {}, {923}, true},
        {785, 2, 4.0f, {}, {900}, true},  {785, 3, 0.0f, {}, {64, 66}, true}, {785, 4, 0.0f, {}, {734}, true},
        {785, 6, 0.0f, {}, {924}, true},  {785, 7, 0.0f, {}, {}, true},     {785, 8, 0.0f, {}, {64}, true},
        {776, 3, 0.0f, {}, {903}, true},  {700, 3, 0.0f, {}, {}, false},
    };
    test_support::ExpectSoundRows([](OBJECT* o) { return GetEmpireGuardian2Map(70)->EmitMonsterSound(o); },
                                  m_Hero->Object.Position, rows);
}

// The world-71 monsters' action sounds; 787 walks in two frame windows.
TEST_F(FortressWorlds, ThirdWorldMonstersSoundTheirActions) {
    g_MapManager.WorldActive = 71;
    using R = test_support::SoundRow;
    // The row for model 777 checks that this world's object also answers for a world-69 monster,
    // with the same sound 904. Model 787 is silent at frame 4.0, between its two walking windows.
    const std::vector<R> rows = {
        {780, 2, 4.0f, {}, {918}, true}, {780, 3, 0.0f, {}, {921}, true}, {780, 4, 0.0f, {}, {917}, true},
        {780, 6, 0.0f, {}, {916}, true}, {780, 7, 0.0f, {}, {910}, true}, {780, 8, 0.0f, {}, {917}, true},
        {780, 0, 0.0f, {}, {}, true},    {786, 2, 4.0f, {}, {900}, true}, {786, 3, 0.0f, {}, {921}, true},
        {786, 4, 0.0f, {}, {922}, true}, {786, 6, 0.0f, {}, {925}, true}, {786, 7, 0.0f, {}, {}, true},
        {786, 8, 0.0f, {}, {922}, true}, {787, 2, 7.5f, {}, {928}, true}, {787, 2, 1.5f, {}, {929}, true},
        {787, 2, 4.0f, {}, {}, true},    {787, 3, 0.0f, {}, {926}, true}, {787, 4, 0.0f, {}, {927}, true},
        {787, 6, 0.0f, {}, {821}, true}, {787, 8, 0.0f, {}, {926}, true}, {787, 9, 0.0f, {}, {927}, true},
        {787, 7, 0.0f, {}, {}, true},    {777, 4, 0.0f, {}, {904}, true}, {700, 3, 0.0f, {}, {}, false},
    };
    test_support::ExpectSoundRows([](OBJECT* o) { return GetEmpireGuardian3Map(71)->EmitMonsterSound(o); },
                                  m_Hero->Object.Position, rows);
}

// Object 85's flames carry the object's truncated scale in the effect's ninth argument, the hit flag, in
// the two milliseconds of every 200 that make them.
TEST_F(FortressWorlds, TheFlamesOfObject85CarryTheScaleInTheNinthArgument) {
    g_MapManager.WorldActive = 69;
    // The helper is used here for its placement. Its scale is replaced below by 2.7, whose
    // fraction is large enough to tell truncating from rounding.
    OBJECT flame = Gate(85, 30, 40);
    flame.Scale = 2.7f;
    // Taken modulo 200 the times are 0, 1 and 2. The first two fall in the window and make six
    // flames each, and the third is just outside it.
    for (float time : {400.0f, 601.0f, 402.0f}) {
        SCOPED_TRACE(time);
        g_fWorldTime = time;
        fakes::EffectSpawns().clear();
        SetRandomScript({2});
        // The object counts as handled at time 402 too, although no flame is made then.
        EXPECT_TRUE(Fortress()->DrawWorldObjectEffects(&flame, &m_Model));
        const std::vector<fakes::EffectSpawn> made = fakes::EffectSpawnsOf('E', 32077);
        ASSERT_EQ(made.size(), time == 402.0f ? 0u : 6u);
        for (const fakes::EffectSpawn& e : made) {
            EXPECT_EQ(e.subType, 6);
            EXPECT_EQ(e.owner, nullptr);
            EXPECT_EQ(e.targetKey, -1);
            EXPECT_EQ(e.skill, 0);
            // 2.7 is cut to 2, where rounding would give 3. The effect's own scale stays 0, so the
            // size travels in this argument alone.
            EXPECT_EQ(e.hitFlag, 2);
            EXPECT_EQ(e.extraByte, 0);
            EXPECT_FLOAT_EQ(e.scale, 0.0f);
            EXPECT_FLOAT_EQ(e.position[0], flame.Position[0]);
            EXPECT_FLOAT_EQ(e.light[0], 0.5f);
        }
    }
}

}  // namespace
