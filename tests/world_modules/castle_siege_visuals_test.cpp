// The castle-siege creatures and objects as they look: headings and the crown's shield, the lights and
// sparks at their feet, the crown stands that rise for a battle from where they were made, the attack
// effects, the objects' smoke by the siege flag and the mesh passes of the siege bodies.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/model_writer.h"
#include "characters/character_table.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "support/gl_recorder.h"
#include "world_modules/castle_siege_monsters.h"
#include "world_modules/castle_siege_objects.h"
#include "world_modules/castle_siege_state.h"

namespace {

// Draws siege creatures and objects of world 30 one case at a time and checks what came out:
// fields such as HiddenMesh and Pickable, effect spawns noted by the fakes, or recorded GL draws.
// The siege flag steers much of it, so the fixture saves it and puts it back. Box builds small
// models whose draws can be counted, and TearDown releases them and loads the null GL functions
// before the base fixture cleans up. Odd start values such as 7, 9 or 123 show when a field was
// left alone.
class CastleSiegeVisuals : public ModuleWorldTest {
protected:
    CastleSiegeVisuals() : ModuleWorldTest(30, 8600) {}
    void SetUp() override {
        ModuleWorldTest::SetUp();
        m_SavedSiege = g_bCastleSiegeInProgress;
    }
    void TearDown() override {
        g_bCastleSiegeInProgress = m_SavedSiege;
        for (int model : m_Boxes) g_ModelTable[model].Release();
        platform::LoadNullGlApi();
        ModuleWorldTest::TearDown();
    }
    // A box model of that many meshes on a chain of bones, so each mesh drawn is one recorded draw.
    void Box(int model, int meshes, int bones) {
        const float centre[3] = {0, 0, 40}, half[3] = {20, 10, 40};
        ModelSource m = MakeStillBoxModel("Siege", centre, half, "siege.jpg");
        for (int i = 1; i < meshes; ++i) m.Meshes.push_back(m.Meshes[0]);
        while (static_cast<int>(m.Bones.size()) < bones) {
            ModelSource::Bone b = m.Bones[0];
            b.Parent = 0;
            m.Bones.push_back(b);
        }
        const std::vector<uint8_t> file = WriteModelFile(m, 10);
        g_ModelTable[model].Release();
        ASSERT_TRUE(g_ModelTable[model].LoadFromMemory("siege.bmd", file.data(), file.size()));
        // Noted so that TearDown releases the model; the global table would otherwise keep it for
        // later tests.
        m_Boxes.push_back(model);
    }
    static int Draws() {
        int n = 0;
        // Each mesh pass opens one Begin, and the comparison adds 1 or 0.
        for (const glrec::Call& c : glrec::Calls()) n += c.name == "Begin";
        return n;
    }
    // kind is the letter the fakes file a spawn under: P for particles, S for sprites, E for
    // effects.
    static int Made(char kind, int type) { return static_cast<int>(fakes::EffectSpawnsOf(kind, type).size()); }

    bool m_SavedSiege = false;
    std::vector<int> m_Boxes;
};

// Types 683, 684 and 687 are turned to heading 0 and 689 to 45. The crown, 1064, keeps its heading
// and is hidden only by a siege without a shield: -2 against -1. The call returns false for it
// even so, so the return value does not say whether the object was changed.
TEST_F(CastleSiegeVisuals, CreaturesFaceTheirWayAndTheCrownHidesInABattleWithoutItsShield) {
    CHARACTER crown;
    crown.MonsterType = 216;
    crown.Object.Type = 1064;
    const struct {
        int model;
        bool siege, shield, handled;
        float heading;  // -1: left as it was
        int hidden;
    } cases[] = {
        {683, false, false, true, 0.0f, 7},  {687, true, false, true, 0.0f, 7}, {684, true, false, true, 0.0f, 7},
        {689, false, false, true, 45.0f, 7}, {1064, true, false, false, -1.0f, -2},
        {1064, true, true, false, -1.0f, -1}, {1064, false, false, false, -1.0f, -1}, {700, true, false, false, -1.0f, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " siege " << c.siege << " shield " << c.shield);
        g_bCastleSiegeInProgress = c.siege;
        crown.Object.Buffs.ClearBuffs();
        if (c.shield) crown.Object.Buffs.RegisterBuff(20);
        // The shield state passes through the module: this update stores it from the crown's buff
        // 20, and the drawing below, given another object without buffs, reads it.
        CastleSiegeWorld::UpdateMonsterPosition(&crown, &crown.Object);
        OBJECT o;
        o.Type = c.model;
        o.Angle[2] = 123.0f;
        o.HiddenMesh = 7;
        EXPECT_EQ(CastleSiegeWorld::DrawMonsterEffects(&o, nullptr), c.handled);
        EXPECT_FLOAT_EQ(o.Angle[2], c.heading < 0 ? 123.0f : c.heading);
        EXPECT_EQ(o.HiddenMesh, c.hidden);
    }
    crown.Object.Buffs.ClearBuffs();
    g_MapManager.WorldActive = 31;
    OBJECT o;
    o.Type = 683;
    EXPECT_FALSE(CastleSiegeWorld::DrawMonsterEffects(&o, nullptr));
}

TEST_F(CastleSiegeVisuals, ACrownStandRisesToWhereItWasMadeForABattleAndSinksAgainAfter) {
    g_bCastleSiegeInProgress = false;
    CHARACTER* stand = CastleSiegeWorld::SpawnMonster(217, 40, 50, Key(0));
    ASSERT_NE(stand, nullptr);
    OBJECT& o = stand->Object;
    // Spawned in peace, the stand is in its sunk place, 100 below its battle height. The loop goes
    // up, down and up again, so a height that added to itself would show.
    const float made = o.Position[2] + 100.0f;
    for (const bool siege : {true, false, true}) {
        g_bCastleSiegeInProgress = siege;
        EXPECT_TRUE(CastleSiegeWorld::DrawMonsterSkill(stand, &o, &g_ModelTable[1065]));
        EXPECT_FLOAT_EQ(o.Position[2], siege ? made : made - 100.0f) << siege;
        EXPECT_EQ(stand->Pickable, siege ? 1 : 0);
    }
    // The light follows the world time, so the time is fixed at 0, where the light is 0.5.
    g_fWorldTime = 0.0f;
    CastleSiegeWorld::DrawMonsterSkill(stand, &o, &g_ModelTable[1065]);
    EXPECT_FLOAT_EQ(o.BlendMeshLight, 0.5f);
}

// Type 689 has its sprites and can be picked only in a siege; in peace it is hidden, and a siege
// leaves HiddenMesh as it found it. Type 696 sparks at level 4 and not at the full level 5. Type
// 684 is handled but makes neither sprite.
TEST_F(CastleSiegeVisuals, TheSparksAtTheCreaturesFollowTheSiegeAndTheSiegeObjectsLevel) {
    Rig(689, 3);
    const struct {
        int model;
        bool siege;
        int level;
        int glows, flares;  // sprites 32002 and 32114
        int pickable, hidden;
    } cases[] = {
        {689, true, 0, 2, 1, 1, 5},  {689, false, 0, 0, 0, 0, -2}, {696, true, 4, 1, 1, 9, 5},
        {696, true, 5, 0, 0, 9, 5},  {684, true, 0, 0, 0, 9, 5},    {684, false, 0, 0, 0, 9, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " siege " << c.siege << " level " << c.level);
        fakes::EffectSpawns().clear();
        g_bCastleSiegeInProgress = c.siege;
        CHARACTER ch;
        ch.Pickable = 9;
        ch.Object.Type = c.model;
        ch.Object.EntryBits = static_cast<uint8_t>(c.level);
        ch.Object.HiddenMesh = 5;
        ch.Object.Light[0] = ch.Object.Light[1] = ch.Object.Light[2] = 1.0f;
        EXPECT_TRUE(CastleSiegeWorld::DrawMonsterSkill(&ch, &ch.Object, &g_ModelTable[c.model]));
        EXPECT_EQ(Made('S', 32002), c.glows);
        EXPECT_EQ(Made('S', 32114), c.flares);
        EXPECT_EQ(ch.Pickable, c.pickable);
        EXPECT_EQ(ch.Object.HiddenMesh, c.hidden);
    }
    CHARACTER other;
    other.Object.Type = 700;
    EXPECT_FALSE(CastleSiegeWorld::DrawMonsterSkill(&other, &other.Object, nullptr));
}

// Type 104 fires when AttackTime is 5, and is handled at 4 too though nothing is made. Type 288
// makes its effect at 1 and at 9 alike. Type 277 is not handled, nor is type 104 in world 31.
TEST_F(CastleSiegeVisuals, TheTowerShootsOnItsFifthAttackTickAndTheMarkerOnEveryTick) {
    const struct {
        int world, type, attackTime;
        bool handled;
        int tower, marker;  // effects 687 and 32215
    } cases[] = {
        {30, 104, 4, true, 0, 0}, {30, 104, 5, true, 1, 0},  {30, 288, 1, true, 0, 1},
        {30, 288, 9, true, 0, 1}, {30, 277, 5, false, 0, 0}, {31, 104, 5, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.type << " at " << c.attackTime);
        fakes::EffectSpawns().clear();
        g_MapManager.WorldActive = c.world;
        CHARACTER ch;
        ch.MonsterType = c.type;
        ch.AttackTime = static_cast<uint8_t>(c.attackTime);
        ch.Object.Position[2] = 100.0f;
        EXPECT_EQ(CastleSiegeWorld::TickMonsterEffects(&ch, &ch.Object, nullptr), c.handled);
        EXPECT_EQ(Made('E', 687), c.tower);
        EXPECT_EQ(Made('E', 32215), c.marker);
        // The shot starts 500 above the tower's own height: 100 + 500 = 600.
        if (c.tower) { EXPECT_FLOAT_EQ(fakes::EffectSpawnsOf('E', 687)[0].position[2], 600.0f); }
    }
}

// Chance decides in which frames some fires smoke, so their count over 60 frames has only wide
// limits, 5 to 40, while 0 and 60 are exact. Types 0 and 52 smoke in peace, 53 in a siege.
TEST_F(CastleSiegeVisuals, TheFiresSmokeByTheSiegeFlag) {
    const struct {
        int type;
        bool siege;
        int particle;
        int low, high;  // how many of 60 frames make it
    } cases[] = {
        {0, false, 32282, 5, 40},  {0, true, 32282, 0, 0},   {53, true, 32282, 5, 40}, {53, false, 32282, 0, 0},
        {42, true, 32101, 5, 40},  {52, false, 32290, 60, 60}, {52, true, 32290, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " siege " << c.siege);
        fakes::EffectSpawns().clear();
        g_bCastleSiegeInProgress = c.siege;
        OBJECT o;
        o.Type = c.type;
        o.Scale = 1.0f;
        for (int frame = 0; frame < 60; ++frame) EXPECT_TRUE(CastleSiegeWorld::DrawWorldObjectEffects(&o, nullptr));
        const int made = Made('P', c.particle);
        EXPECT_GE(made, c.low);
        EXPECT_LE(made, c.high);
    }
    OBJECT banner;
    banner.Type = 41;
    g_fWorldTime = 0.0f;
    CastleSiegeWorld::DrawWorldObjectEffects(&banner, nullptr);
    EXPECT_FLOAT_EQ(banner.BlendMeshLight, 0.7f);
    g_MapManager.WorldActive = 31;
    EXPECT_FALSE(CastleSiegeWorld::DrawWorldObjectEffects(&banner, nullptr));
}

// Type 696 has five meshes and draws level - 1 of them below the full level: 0 to 3 for levels 1
// to 4, then all 5. The other boxes have one mesh, so several draws mean several passes: 684 takes
// three in a siege and none in peace. On action 6, types 683 and 684 draw nothing and lose Live.
// 683 draws a pass in its normal action and still returns false.
TEST_F(CastleSiegeVisuals, TheSiegeBodiesDrawTheirPassesAndTheGateAndGuardStoneBreakOnActionSix) {
    Box(696, 5, 1);
    Box(1060, 1, 45);
    Box(350, 1, 1);
    Box(684, 1, 1);
    Box(683, 1, 1);
    const struct {
        int model, level, action;
        float frame;
        bool siege;
        int draws;
        bool handled, live;
    } cases[] = {
        {696, 1, 0, 0, true, 0, true, true},     {696, 2, 0, 0, true, 1, true, true},
        {696, 3, 0, 0, true, 2, true, true},     {696, 4, 0, 0, true, 3, true, true},
        {696, 5, 0, 0, true, 5, true, true},     {1060, 0, 0, 0, true, 2, true, true},
        {1060, 0, 1, 5, true, 1, true, true},    {1060, 0, 1, 15, true, 2, true, true},
        {684, 0, 0, 0, false, 0, true, true},    {684, 0, 0, 0, true, 3, true, true},
        {684, 0, 6, 0, true, 0, true, false},    {683, 0, 0, 0, true, 1, false, true},
        {683, 0, 6, 0, true, 0, false, false},   {700, 0, 0, 0, true, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " level " << c.level << " action " << c.action << " frame "
                                        << c.frame << " siege " << c.siege);
        g_bCastleSiegeInProgress = c.siege;
        OBJECT o;
        o.Live = 1;
        o.Type = c.model;
        o.Alpha = 1.0f;
        o.HiddenMesh = -1;
        o.EntryBits = static_cast<uint8_t>(c.level);
        o.CurrentAction = static_cast<uint16_t>(c.action);
        o.AnimationFrame = c.frame;
        glrec::Install();
        glrec::Calls().clear();
        // Type 700 has no box, so it borrows the model of 696; a wrong draw would then show up in
        // the count.
        BmdModel* m = c.model == 700 ? &g_ModelTable[696] : &g_ModelTable[c.model];
        EXPECT_EQ(CastleSiegeWorld::DrawWorldObjectMesh(&o, m), c.handled);
        EXPECT_EQ(Draws(), c.draws);
        EXPECT_EQ(o.Live != 0, c.live);
    }
}

}  // namespace
