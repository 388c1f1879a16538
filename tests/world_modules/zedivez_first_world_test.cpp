// The first Zedivez world: its objects in worlds 37 and 40 only, and its monsters as they are made, choose
// their attacks, shoot at their attack ticks, sweep their trails and sound.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <cstring>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "characters/rigged_model.h"
#include "characters/upcalls.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/effects/characters_calls.h"
#include "platform/gl_api.h"
#include "world_modules/module_monster_sounds.h"
#include "world/world_objects.h"
#include "world_modules/world_modules.h"

namespace {

class ZedivezFirstWorld : public ModuleWorldTest {
protected:
    // Every test starts in world 37. Tests that need another world set WorldActive themselves, and
    // those that make monsters number them from kKey.
    ZedivezFirstWorld() : ModuleWorldTest(37, kKey) {}
    static constexpr int kKey = 5300;
};

TEST_F(ZedivezFirstWorld, EachTypeMakesItsMonsterAndTheSpareTypesMakeTheirTwins) {
    // Types that share a model also share its scale and bone, as 350 and 435 do with model 716. A
    // model of -1 marks a type this module must refuse by returning null: 358 is one of them, and
    // the second world's SpawnMonster makes it as model 724.
    const struct {
        int type, model;
        float scale;
        const char* bone;  // one registered bone, "" none
        bool named;        // a display name of its own
    } cases[] = {
        {350, 716, 0.95f, "BERSERK_MOUTH", false}, {435, 716, 0.95f, "BERSERK_MOUTH", false},
        {356, 722, 1.2f, "", false},               {434, 722, 1.2f, "", false},
        {351, 717, 0.8f, "SPL_WOLF_EYE_25", true}, {355, 721, 1.1f, "KENTAUROS_BIP_SPAIN_3", true},
        {554, 808, 1.3f, "KENTAUROS_BIP_TAIL", true}, {357, 723, 1.2f, "GENO_WP", false},
        {358, -1, 0, "", false},                   {436, -1, 0, "", false},
    };
    int key = kKey;
    // Made by type in any world.
    g_MapManager.WorldActive = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The key goes up on every row, also where nothing is made, so no two monsters of this
        // test share one.
        CHARACTER* made = Zedivez1stWorld::SpawnMonster(c.type, 40, 50, key++);
        if (c.model < 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->Object.Type, c.model);
        EXPECT_FLOAT_EQ(made->Object.Scale, c.scale);
        EXPECT_EQ(made->Weapon[0].Type, -1);
        EXPECT_EQ(made->Weapon[1].Type, -1);
        if (*c.bone) { EXPECT_NE(CBoneManager::GetInstance().Find(&made->Object, c.bone), nullptr); }
        // Its own display name (a double-byte text); the others take the name table's at the site.
        if (c.named) { EXPECT_GE(static_cast<uint8_t>(made->Name[0]), 0xB0); }
    }
    // The wolf's two red eye trails follow its own object.
    const std::vector<fakes::EffectSpawn> eyes = fakes::EffectSpawnsOf('R', 32223);
    // The spawns are counted over the whole loop, so two in all means that type 351 made its pair
    // and no other row added a trail of this effect. The check must stop the test here, because
    // the lines below index both entries.
    ASSERT_EQ(eyes.size(), 2u);
    EXPECT_EQ(eyes[0].subType, 24);
    EXPECT_EQ(eyes[1].subType, 25);
    EXPECT_FLOAT_EQ(eyes[0].scale, 10.0f);
}

TEST_F(ZedivezFirstWorld, AttacksFollowTheTypeAndSkillOnlyInWorld37) {
    // A skill that picks action 4 is used up and becomes -1, while one that picks action 3 stays.
    // Type 355 with skill 14 ends at action 4 and skill -1, but with skill 13 at action 3 and
    // skill 13. The same skill can differ by type: 70 is used up by 553 and kept by 556. Unhandled
    // rows must leave both the action and the skill untouched.
    const struct {
        int world, type, skill;
        bool handled;
        int action;  // -1 left as it was (9); 34 either 3 or 4
        int skillAfter;
    } cases[] = {
        {37, 355, 14, true, 4, -1}, {37, 355, 13, true, 3, 13}, {37, 554, 14, true, 4, -1},
        {37, 553, 70, true, 4, -1}, {37, 556, 70, true, 3, 70}, {37, 350, 0, true, 34, 0},
        {37, 435, 0, false, -1, 0}, {37, 434, 0, false, -1, 0}, {38, 355, 14, false, -1, 14},
    };
    // Model 716 borrows ten empty actions, so that the starting action 9 and the chosen 3 or 4 all
    // lie inside its table. Every row uses this model whatever its monster type, since only
    // MonsterType and MonsterSkill vary here.
    BmdAction actions[10] = {};
    BmdModel& body = g_ModelTable[716];
    body.Actions = actions;
    body.ActionCount = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << c.type << " " << c.skill);
        g_MapManager.WorldActive = c.world;
        CHARACTER m;
        m.MonsterType = static_cast<int16_t>(c.type);
        m.MonsterSkill = static_cast<int16_t>(c.skill);
        m.Object.Type = 716;
        m.Object.CurrentAction = 9;
        EXPECT_EQ(Zedivez1stWorld::PickMonsterAction(&m, &m.Object), c.handled);
        // For type 350 without a skill both attacks are right, so the test accepts either one and
        // does not depend on which is drawn.
        if (c.action == 34) EXPECT_TRUE(m.Object.CurrentAction == 3 || m.Object.CurrentAction == 4);
        else EXPECT_EQ(m.Object.CurrentAction, c.action < 0 ? 9 : c.action);
        EXPECT_EQ(m.MonsterSkill, c.skillAfter);
    }
    // The actions are a local array, so the global model table must let go of them before the test
    // returns; otherwise it would point into a dead stack frame.
    body.Actions = nullptr;
    body.ActionCount = 0;
}

TEST_F(ZedivezFirstWorld, TheCentaurFansThreeArrowsAtTick14AndKeepsItsFacing) {
    Rig(721, 90);
    CHARACTER* c = Zedivez1stWorld::SpawnMonster(355, 40, 50, kKey);
    ASSERT_NE(c, nullptr);
    // The test stops here if the monster has no bones, before any of the ticks below run.
    ASSERT_NE(c->Object.BoneTransform, nullptr);
    c->Object.Angle[2] = 90.0f;
    // The fan is the facing itself, then 15 degrees to each side: 90, 105 and 75. Action 3 shoots
    // only the straight arrow. The mist belongs to the attack actions and not to the shot, so it
    // appears at tick 13 without arrows, and action 0 at tick 14 gives three arrows without mist.
    const struct {
        int world, action, tick;
        bool handled;
        std::vector<float> arrows;  // the z angles of the effects 401
        size_t mist;                // the attack's mist particles
    } cases[] = {
        {37, 4, 14, true, {90.0f, 105.0f, 75.0f}, 8}, {37, 3, 14, true, {90.0f}, 8},
        {37, 3, 13, true, {}, 8},                     {37, 0, 14, true, {90.0f, 105.0f, 75.0f}, 0},
        {38, 4, 14, false, {}, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.world << " " << k.action << " " << k.tick);
        g_MapManager.WorldActive = k.world;
        // Spawns pile up in one shared list, so without this each row would also count the arrows
        // and mist of the rows before it.
        fakes::EffectSpawns().clear();
        c->Object.CurrentAction = static_cast<uint16_t>(k.action);
        c->AttackTime = static_cast<uint8_t>(k.tick);
        EXPECT_EQ(TickMonsterEffects(c, &c->Object, &g_ModelTable[721]), k.handled);
        const std::vector<fakes::EffectSpawn> arrows = fakes::EffectSpawnsOf('E', 401);
        ASSERT_EQ(arrows.size(), k.arrows.size());
        for (size_t i = 0; i < arrows.size(); ++i) EXPECT_FLOAT_EQ(arrows[i].angle[2], k.arrows[i]);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32101).size(), k.mist);
        // The same monster serves all rows. A turn left over from the side arrows would show here,
        // and it would also shift every angle expected of the next row.
        EXPECT_FLOAT_EQ(c->Object.Angle[2], 90.0f);
    }
}

TEST_F(ZedivezFirstWorld, TrailsAreSweptOnlyInsideTheSwingWindow) {
    Rig(723, 90);
    BmdModel& body = g_ModelTable[723];
    // The window is open at its end: model 723 sweeps at frame 6.0 and no longer at 7.0, and model
    // 716 has stopped by 6.8. The 72 points are 18 rounds of the keys 0, 1, 2, 3, while the
    // ten-point trails use key 0 alone. Model 717 sweeps nothing even in action 3.
    const struct {
        int model, action;
        float frame;
        size_t points;
        int keys;  // distinct keys 0..keys-1
    } cases[] = {
        {723, 3, 6.0f, 72, 4}, {723, 3, 7.0f, 0, 0}, {723, 2, 6.0f, 0, 0}, {716, 3, 5.0f, 10, 1},
        {716, 3, 6.8f, 0, 0},  {720, 4, 7.55f, 10, 1}, {717, 3, 5.0f, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.action << " " << c.frame);
        fakes::g_SwingPoints.clear();
        CHARACTER m;
        m.Object.Type = c.model;
        m.Object.CurrentAction = static_cast<uint16_t>(c.action);
        m.Object.AnimationFrame = c.frame;
        g_MapManager.WorldActive = 0;
        // All rows pass the rigged body of model 723; the object's Type is what selects the trail.
        // The world is 0, so these trails do not depend on being in world 37.
        DrawWeaponTrail(&m, &m.Object, &body);
        ASSERT_EQ(fakes::g_SwingPoints.size(), c.points);
        // With four keys the expected value repeats 0 to 3, and with one key it is 0 throughout.
        // Rows with zero keys also have zero points, so the loop never takes a remainder by zero.
        for (size_t i = 0; i < c.points; ++i) EXPECT_EQ(fakes::g_SwingPoints[i].key, static_cast<int>(i % 4) % c.keys);
    }
}

TEST_F(ZedivezFirstWorld, OnlyTheFamiliesThatStandBetweenAttacksSoundThemAgain) {
    // Action 3 raises the flag for all four models. Going back to action 0 lowers it again for 716
    // and 722, which lets their next attack sound, while 717 and 718 keep it raised.
    for (int model : {716, 717, 722, 718}) {
        SCOPED_TRACE(model);
        CHARACTER m;
        m.Object.Type = model;
        m.Object.CurrentAction = 3;
        Zedivez1stWorld::DrawMonsterSkill(&m, &m.Object, &g_ModelTable[model]);
        EXPECT_EQ(MonsterSoundFlag(&m.Object), 1);
        m.Object.CurrentAction = 0;
        Zedivez1stWorld::DrawMonsterSkill(&m, &m.Object, &g_ModelTable[model]);
        const bool clears = model == 716 || model == 722;
        EXPECT_EQ(MonsterSoundFlag(&m.Object), clears ? 0 : 1);
    }
}

// A record freed and made again for a new monster starts with its attack unsounded, also for the families
// that keep the sound until they are set up again.
TEST_F(ZedivezFirstWorld, AMonsterMadeInAFreedRecordSoundsItsFirstAttack) {
    CHARACTER* first = Zedivez1stWorld::SpawnMonster(351, 10, 10, Key(0));
    ASSERT_NE(first, nullptr);
    OBJECT& o = first->Object;
    ASSERT_EQ(o.Type, 717);
    o.CurrentAction = 6;
    Zedivez1stWorld::DrawMonsterSkill(first, &o, &g_ModelTable[o.Type]);
    ASSERT_EQ(MonsterSoundFlag(&o), 1);  // its death sounded
    DeleteCharacter(first, &o);
    CHARACTER* next = Zedivez1stWorld::SpawnMonster(351, 12, 10, Key(1));
    // This must hold for the test to mean anything: in a different record the flag could be 0
    // simply because nothing had ever raised it there.
    ASSERT_EQ(next, first);  // the first free record
    EXPECT_EQ(MonsterSoundFlag(&next->Object), 0);
}

class ZedivezFirstWorldObjects : public ZedivezFirstWorld {
protected:
    OBJECT m_Object;
    BmdModel m_Model;
};

TEST_F(ZedivezFirstWorldObjects, TheObjectHooksServeWorlds37And40AndTheSetUpOnly37) {
    // World 40 shares the tick, effect and mesh hooks with world 37 but not the set-up. All hooks
    // must refuse worlds 38 and 0.
    const struct {
        int world;
        bool setup, handled;
    } cases[] = {{37, true, true}, {40, false, true}, {38, false, false}, {0, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        g_MapManager.WorldActive = c.world;
        // A fresh object for each world keeps the after-pass mark and the light of the previous
        // row from passing as results of this one.
        m_Object = OBJECT();
        m_Object.Type = 46;
        // The light starts far outside the pulse's range, so finding it inside proves that the
        // tick wrote it; in worlds 38 and 0 it stays at -5.
        m_Object.BlendMeshLight = -5.0f;
        EXPECT_EQ(Zedivez1stWorld::SetupWorldObject(&m_Object), c.setup);
        EXPECT_EQ(Zedivez1stWorld::TickWorldObject(&m_Object), c.handled);
        // The pulse stays within 0.2 to 1.8 where the hook acts.
        EXPECT_EQ(m_Object.BlendMeshLight >= 0.2f && m_Object.BlendMeshLight <= 1.8f, c.handled);
        m_Object.Type = 120;  // no row of its own: still handled there
        EXPECT_EQ(Zedivez1stWorld::DrawWorldObjectEffects(&m_Object, &m_Model), c.handled);
        // The after-pass types are only deferred where the hook acts.
        m_Object.Type = 95;
        EXPECT_EQ(Zedivez1stWorld::DrawWorldObjectMesh(&m_Object, &m_Model, 0), c.handled);
        EXPECT_EQ(ObjectAfterPass(&m_Object), c.handled ? 1 : 0);
    }
}

TEST_F(ZedivezFirstWorldObjects, TheDripperDropsOnSteps51To99OfEachHundredAndCloudsComeBeforeTheFirstTick) {
    m_Object.Type = 97;
    std::vector<int> dropping;
    // Each hundred ticks give 49 dropping steps, 51 to 99, so two hundred give 98. Index 48 is the
    // last of the first run and index 49 the first of the second, which shows that step 100 drops
    // nothing and the count starts over.
    for (int step = 1; step <= 200; ++step) {
        fakes::EffectSpawns().clear();
        Zedivez1stWorld::TickWorldObject(&m_Object);
        if (!fakes::EffectSpawnsOf('P', 32214).empty()) dropping.push_back(step);
    }
    ASSERT_EQ(dropping.size(), 98u);
    EXPECT_EQ(dropping.front(), 51);
    EXPECT_EQ(dropping[48], 99);
    EXPECT_EQ(dropping[49], 151);
    EXPECT_EQ(m_Object.HiddenMesh, -2);

    OBJECT cloud;
    cloud.Type = 107;
    // The cloud has not been ticked yet, so its first drawing throws all 20 particles. After one
    // tick the same drawing must throw none, or the burst would repeat on every frame.
    cloud.HiddenMesh = -1;
    fakes::EffectSpawns().clear();
    Zedivez1stWorld::DrawWorldObjectEffects(&cloud, &m_Model);
    EXPECT_EQ(fakes::EffectSpawnsOf('P', 32146).size(), 20u);
    Zedivez1stWorld::TickWorldObject(&cloud);
    fakes::EffectSpawns().clear();
    Zedivez1stWorld::DrawWorldObjectEffects(&cloud, &m_Model);
    EXPECT_TRUE(fakes::EffectSpawnsOf('P', 32146).empty());
}

}  // namespace
