// The hunting ground: the cursed knights' family as made in any world, the fire giant's slam on the players
// in its reach, the mist around a hero in the mist area, the attack choice and the objects of world 31.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <cmath>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "platform/gl_api.h"
#include "support/test_files.h"
#include "world_modules/world_modules.h"

namespace {

// Runs its tests in world 31 and gives the characters they make keys from 6600 upwards. Tests that
// need another world overwrite g_MapManager.WorldActive themselves.
class HuntingGround : public ModuleWorldTest {
protected:
    HuntingGround() : ModuleWorldTest(31, kKey) {}
    static constexpr int kKey = 6600;
};

// Spawns one monster per type and checks its model, scale, first weapon slot and one named bone.
// Types 293 and 303 share model 694, and 294 and 302 share 695, so those pairs ask for different
// bones of the same skeleton.
TEST_F(HuntingGround, TheFamilyAndTheCursedKnightAreMadeInAnyWorld) {
    const struct {
        int type, model;
        float scale;
        const char* bone;
    } cases[] = {{290, 691, 1.2f, "Monster81_EyeLeft"}, {291, 692, 1.8f, "Monster82_Back"},
                 {293, 694, 1.4f, "Monster84_RightHand"}, {303, 694, 1.4f, "Monster84_PoisonTop"},
                 {294, 695, 0.7f, "Monster85_RightEye"}, {302, 695, 0.7f, "Monster85_LeftEye"},
                 {295, 697, 2.0f, "Monster87_LeftHand"}, {296, -1, 0, ""}};
    // World 0 replaces the fixture's 31, so a spawn that depended on the active world would return
    // null here.
    g_MapManager.WorldActive = 0;
    // The key goes up with every row, the refused one too: the eight rows take 6600 to 6607 and
    // the knight below gets 6608, so no two characters share a key.
    int key = kKey;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CHARACTER* made = HuntingGroundWorld::SpawnMonster(c.type, 20, 20, key++);
        // A model of -1 marks a type this module must refuse. The row ends here because there is
        // no character to look into.
        if (c.model < 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Object.Type, c.model);
        EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
        EXPECT_EQ(made->Weapon[0].Type, -1);
        // Finding the bone through this object shows that the spawn registered the bones for it,
        // which the model number alone would not.
        EXPECT_NE(CBoneManager::GetInstance().Find(&made->Object, c.bone), nullptr);
    }
    // The cursed knight wears the player model, so the model cannot identify it. Its name, PK
    // level, body parts and both weapons are checked instead.
    CHARACTER* knight = HuntingGroundWorld::SpawnMonster(297, 20, 20, key);
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Object.Type, MODEL_PLAYER);
    EXPECT_NE(knight->Name[0], 0);
    EXPECT_EQ(knight->PKLevel, 6);
    EXPECT_EQ(knight->BodyPart[1].Type, 4722);
    EXPECT_EQ(knight->BodyPart[5].Type, 6770);
    EXPECT_EQ(knight->BodyPart[3].Level, 9);
    EXPECT_EQ(knight->Weapon[0].Type, 1153);
    EXPECT_EQ(knight->Weapon[1].Type, 4222);
}

// Leaving the world releases the monster models its spawns opened: a later test's spawn reads its model
// afresh, and its bones are registered against that model's own skeleton.
TEST(HuntingGroundLeft, ReleasesTheMonsterModelsItsSpawnsOpened) {
    // A fixture driven by hand inside a plain TEST, so that the model table can still be read
    // after TearDown has run. The using lines make the protected SetUp and TearDown callable from
    // the test.
    struct World : HuntingGround {
        // The test base class leaves TestBody pure virtual, so without this empty body the struct
        // could not be instantiated.
        void TestBody() override {}
        bool Spawn() { return HuntingGroundWorld::SpawnMonster(290, 20, 20, kKey) != nullptr; }
        using HuntingGround::SetUp;
        using HuntingGround::TearDown;
    } world;
    test_support::WorkingFolder run;
    ASSERT_TRUE(run.Enter(VASK_BINARY_DIR "/run"));  // where the sample models are read
    world.SetUp();
    const bool made = world.Spawn();
    // Read while the world is still up. The check that it is above 0 gives the final 0 its
    // meaning: a model that had not loaded would also show 0 after TearDown.
    const int meshes = g_ModelTable[691].MeshCount;
    world.TearDown();
    EXPECT_TRUE(made);
    EXPECT_GT(meshes, 0);
    EXPECT_EQ(g_ModelTable[691].MeshCount, 0);
}

// Draws one attack over several frames and counts the effects recorded, then lets the giant stand
// and attacks again to see that the slam repeats.
TEST_F(HuntingGround, TheFireGiantsSlamFlashesOnThePlayersInItsReachOnceAnAttack) {
    Rig(692, 50);
    CHARACTER* giant = HuntingGroundWorld::SpawnMonster(291, 20, 20, kKey);
    ASSERT_NE(giant, nullptr);
    ASSERT_NE(giant->Object.BoneTransform, nullptr);
    float hand[3];
    // The reach is measured from this bone, so the players are placed relative to it and not to
    // the giant's own position.
    ASSERT_TRUE(GetBonePosition(&giant->Object, "Monster82_RHand", hand));
    // Three players east of the hand: too near, in reach, at the edge.
    const float distances[] = {150.0f, 500.0f, 1100.0f};
    std::vector<CHARACTER*> players;
    for (int i = 0; i < 3; ++i) {
        // The giant holds kKey, so the players take the three keys after it.
        CHARACTER* p = CreateCharacter(kKey + 1 + i, MODEL_PLAYER, 20, 20, 0.0f);
        ASSERT_NE(p, nullptr);
        p->Object.Kind = 1;
        p->Object.Visible = 1;
        p->Object.Position[0] = hand[0] + distances[i];
        p->Object.Position[1] = hand[1];
        players.push_back(p);
    }
    giant->Object.CurrentAction = 3;
    // Four draws within one attack. The count below stays at two flashes, so the slam must
    // remember that it has struck; striking on two of these frames would give four.
    for (float frame : {8.0f, 8.5f, 9.0f, 10.0f}) {
        giant->Object.AnimationFrame = frame;
        DrawMonsterSkill(giant, &giant->Object, &g_ModelTable[692]);
    }
    const std::vector<fakes::EffectSpawn> flashes = fakes::EffectSpawnsOf('E', 32077);
    // An assert and not an expect, because the next check indexes the second flash.
    ASSERT_EQ(flashes.size(), 2u);  // the hand and the player in reach, once
    EXPECT_FLOAT_EQ(flashes[1].position[0], players[1]->Object.Position[0]);
    // Each flash comes with its sweep ribbon of sub-type 6.
    const std::vector<fakes::EffectSpawn> sweeps = fakes::EffectSpawnsOf('R', 32215);
    ASSERT_EQ(sweeps.size(), 2u);
    for (const fakes::EffectSpawn& r : sweeps) EXPECT_EQ(r.subType, 6);
    // Standing again arms the next slam.
    giant->Object.CurrentAction = 0;
    DrawMonsterSkill(giant, &giant->Object, &g_ModelTable[692]);
    giant->Object.CurrentAction = 3;
    giant->Object.AnimationFrame = 9.0f;
    DrawMonsterSkill(giant, &giant->Object, &g_ModelTable[692]);
    // The recorder was not cleared, so the second slam's two flashes add to the first two.
    EXPECT_EQ(fakes::EffectSpawnsOf('E', 32077).size(), 4u);
}

// Offers live particle slots to the hook with the hero at four places, then repeats an inside
// place in another world.
TEST_F(HuntingGround, MistRisesAroundAHeroOnlyInsideTheMistArea) {
    // The second place misses the area by x alone and the third by y alone, since 10000 is inside
    // on both axes in the first row.
    const struct {
        float x, y;
        bool inside;
    } places[] = {{10000.0f, 10000.0f, true}, {5449.0f, 10000.0f, false}, {10000.0f, 22419.0f, false},
                  {3000.0f, 3000.0f, false}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << place.x << " " << place.y);
        fakes::EffectSpawns().clear();
        m_Hero.Object.Position[0] = place.x;
        m_Hero.Object.Position[1] = place.y;
        int handled = 0;
        // The hook may decline a slot even inside the area, so many tries are needed before a
        // count of zero can mean that the place is outside.
        for (int i = 0; i < 3000; ++i) {
            Particle slot{};
            slot.Live = 1;
            // A declined slot must stay live and untouched for whoever is asked next, while a
            // handled one comes back with Live at 0.
            if (!HuntingGroundWorld::CreateAmbientParticle(&slot)) {
                EXPECT_EQ(slot.Live, 1);
                continue;
            }
            ++handled;
            EXPECT_EQ(slot.Live, 0);
        }
        EXPECT_EQ(handled > 0, place.inside);
        const std::vector<fakes::EffectSpawn> mist = fakes::EffectSpawnsOf('P', 32146);
        // A handled slot need not produce mist, so the count is bounded by the handled calls and
        // not equal to them.
        EXPECT_LE(static_cast<int>(mist.size()), handled);
        for (const fakes::EffectSpawn& m : mist) {
            // Never nearer than 200 along the axis it was thrown.
            const float dx = std::fabs(m.position[0] - place.x), dy = std::fabs(m.position[1] - place.y);
            // The larger of the two distances is tested: mist at dx 250 and dy 10 passes with 250,
            // though it is close on y.
            EXPECT_GE(std::fmax(dx, dy), 200.0f);
            EXPECT_EQ(m.subType, 8);
        }
    }
    // The hero goes back to a place that gave mist in world 31, so the world is the one reason
    // left to refuse.
    g_MapManager.WorldActive = 30;
    m_Hero.Object.Position[0] = m_Hero.Object.Position[1] = 10000.0f;
    Particle slot{};
    for (int i = 0; i < 300; ++i) EXPECT_FALSE(HuntingGroundWorld::CreateAmbientParticle(&slot));
}

TEST_F(HuntingGround, TheBigKnightAttacksByItsSkillAndTheObjectsActOnlyInWorld31) {
    // Lent to the global model table so that actions 3 and 4 exist for model 692. The array lives
    // on this stack, so the table entry must be cleared before the test returns or it would keep a
    // dangling pointer.
    BmdAction actions[10] = {};
    BmdModel& body = g_ModelTable[692];
    body.Actions = actions;
    body.ActionCount = 10;
    const struct {
        int world, type, skill;
        bool handled;
        // Skill 50 picks action 3 and skill 49 picks action 4. The last two rows change the type
        // or the world alone and leave the action at 0.
        int action;
    } cases[] = {{31, 291, 50, true, 3}, {31, 291, 49, true, 4}, {31, 290, 50, false, 0}, {30, 291, 50, false, 0}};
    for (const auto& c : cases) {
        g_MapManager.WorldActive = c.world;
        CHARACTER m;
        m.MonsterType = static_cast<int16_t>(c.type);
        m.Skill = static_cast<uint16_t>(c.skill);
        m.Object.Type = 692;
        EXPECT_EQ(PickMonsterAction(&m, &m.Object), c.handled) << c.world << " " << c.type;
        EXPECT_EQ(m.Object.CurrentAction, c.action) << c.world << " " << c.type;
    }
    body.Actions = nullptr;
    body.ActionCount = 0;

    for (int world : {31, 30}) {
        g_MapManager.WorldActive = world;
        OBJECT fire;
        fire.Type = 42;
        EXPECT_EQ(HuntingGroundWorld::TickWorldObject(&fire), world == 31);
        // In world 31 the tick sets the hidden mesh to -2; in world 30 the object keeps the 0 it
        // was made with.
        EXPECT_EQ(fire.HiddenMesh, world == 31 ? -2 : 0);
        OBJECT floating;
        floating.Type = 27;
        floating.Position[2] = 100.0f;
        HuntingGroundWorld::TickWorldObject(&floating);
        // A bound and not an exact height, so it holds for a small drift in world 31 and for no
        // movement at all in world 30.
        EXPECT_LE(std::fabs(floating.Position[2] - 100.0f), 0.3f);
    }
}

}  // namespace
