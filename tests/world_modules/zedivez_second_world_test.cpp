// The second Zedivez world: the entrance device's run and its one enter request, targets named by record
// index, the attack choice, the monsters as made, and the objects of world 38 only.
#include <gtest/gtest.h>

#include "world_modules/module_world_fixture.h"

#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "characters/bone_registry.h"
#include "characters/character_table.h"
#include "characters/upcalls.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "platform/gl_api.h"
#include "world/world_objects.h"
#include "world_modules/world_modules.h"

namespace {

class ZedivezSecondWorld : public ModuleWorldTest {
protected:
    ZedivezSecondWorld() : ModuleWorldTest(38, kKey) {}
    void SetUp() override {
        ModuleWorldTest::SetUp();
        // The device's run needs actions 0 and 1, so its model gets two empty ones. This comes
        // after the base set-up and is undone before the base tear-down.
        BmdModel& device = g_ModelTable[1077];
        device.Actions = m_Actions;
        device.ActionCount = 2;
    }
    void TearDown() override {
        // The actions are a member of this fixture and die with it, so the global model table must
        // not keep the pointer into the next test.
        g_ModelTable[1077].Actions = nullptr;
        g_ModelTable[1077].ActionCount = 0;
        ModuleWorldTest::TearDown();
    }
    // This counts calls to the fake since it was last reset, so a test with several runs has to
    // compare against a count taken before each run.
    static int Requests() { return fakes::Count("SendZedivezEnterRequestOnce"); }
    static constexpr int kKey = 6100;
    BmdAction m_Actions[2] = {};
};

TEST_F(ZedivezSecondWorld, TheEntranceDeviceAsksToEnterFromFrame42AndStandsIdleAtFrame50) {
    CHARACTER* device = Zedivez2ndWorld::SpawnMonster(367, 100, 120, kKey);
    ASSERT_NE(device, nullptr);
    OBJECT& o = device->Object;
    EXPECT_EQ(o.Type, 1077);
    EXPECT_FLOAT_EQ(o.Scale, 4.76f);
    EXPECT_EQ(o.CastShadow, 0);
    EXPECT_EQ(o.CurrentAction, 0);
    EXPECT_NE(device->Name[0], 0);
    EXPECT_EQ(fakes::Count("LinkZedivezEntranceDevice"), 1);
    EXPECT_NE(CBoneManager::GetInstance().Find(&o, "ZEDIVEZ2ND_ENTER_NPC_14"), nullptr);

    // Standing idle it runs nothing.
    Zedivez2ndWorld::DrawMonsterSkill(device, &o, &g_ModelTable[1077]);
    EXPECT_TRUE(fakes::EffectSpawnsOf('S', 32066).empty());

    // The value goes into the hero's Dying field. At 0 the device asks on each of the eight
    // drawings from frame 42 to 49; at 1 it asks on none, though the run itself still plays to its
    // end.
    const struct {
        int deathCounter;
        int requests;  // asked on the drawings of frames 42 to 49
    } runs[] = {{0, 8}, {1, 0}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.deathCounter);
        m_Hero.Dying = static_cast<uint8_t>(run.deathCounter);
        const int before = Requests(), ended = fakes::Count("EndZedivezEntranceRun");
        o.CurrentAction = 1;
        for (int f = 0; f <= 49; ++f) {
            // Half frames show that the steps are ranges and not exact hits: 42.5 already asks,
            // and 49.5 has not yet ended the run.
            o.AnimationFrame = static_cast<float>(f) + 0.5f;
            EXPECT_FALSE(Zedivez2ndWorld::DrawMonsterSkill(device, &o, &g_ModelTable[1077]));
            EXPECT_EQ(o.CurrentAction, 1) << f;
            // The sum grows by one per drawing: at f = 42 it is 8 * 1 / 8 = 1 and at f = 49 it is
            // 8 * 8 / 8 = 8. With no requests allowed it stays 0.
            EXPECT_EQ(Requests() - before, f < 42 ? 0 : run.requests * (f - 41) / 8) << f;
        }
        // Reaching frame 50 ends the run in one drawing: the action and frame go back to 0 and the
        // end is reported once. The next run can therefore start again from action 1.
        o.AnimationFrame = 50.0f;
        Zedivez2ndWorld::DrawMonsterSkill(device, &o, &g_ModelTable[1077]);
        EXPECT_EQ(o.CurrentAction, 0);
        EXPECT_FLOAT_EQ(o.AnimationFrame, 0.0f);
        EXPECT_EQ(fakes::Count("EndZedivezEntranceRun") - ended, 1);
    }
}

TEST_F(ZedivezSecondWorld, TheLightningOverTheDeviceIsBlackToFrame10AndWhiteFrom29) {
    CHARACTER* device = Zedivez2ndWorld::SpawnMonster(367, 100, 120, kKey);
    ASSERT_NE(device, nullptr);
    device->Object.CurrentAction = 1;
    // Between the two ends the grey rises by 0.06 a frame from frame 11, so frame 12 gives 0.06
    // and frame 28 gives 17 * 0.06 = 1.02. That is slightly above white, and frame 29 then settles
    // at exactly 1.
    const struct {
        int frame;
        float grey;
    } cases[] = {{10, 0.0f}, {11, 0.0f}, {12, 0.06f}, {28, 1.02f}, {29, 1.0f}, {45, 1.0f}};
    for (const auto& c : cases) {
        fakes::EffectSpawns().clear();
        device->Object.AnimationFrame = static_cast<float>(c.frame);
        Zedivez2ndWorld::DrawMonsterSkill(device, &device->Object, &g_ModelTable[1077]);
        const std::vector<fakes::EffectSpawn> sprites = fakes::EffectSpawnsOf('S', 32066);
        ASSERT_EQ(sprites.size(), 1u) << c.frame;
        EXPECT_NEAR(sprites[0].light[0], c.grey, 1e-5f) << c.frame;
    }
}

TEST_F(ZedivezSecondWorld, TargetsOutsideTheCharacterTableAreNoOne) {
    // The table holds 400 characters, so 399 is the last index that names someone and 400 the
    // first that does not. Negative indexes are no one either, not only -1.
    const struct {
        int index;
        bool aimed;
    } cases[] = {{5, true}, {399, true}, {400, false}, {-1, false}, {32000, false}, {-300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        fakes::EffectSpawns().clear();
        CHARACTER beam;
        beam.Object.Type = 1078;
        beam.AttackTime = 3;
        beam.TargetIndex = static_cast<int16_t>(c.index);
        // The tick reports the monster as handled even with no valid target; only the beam is left
        // out.
        EXPECT_TRUE(TickMonsterEffects(&beam, &beam.Object, &g_ModelTable[1078]));
        const std::vector<fakes::EffectSpawn> beams = fakes::EffectSpawnsOf('R', 32223);
        // The count has to be right before the first beam is looked at, since a missing beam would
        // leave the list empty.
        ASSERT_EQ(beams.size(), c.aimed ? 1u : 0u);
        if (c.aimed) { EXPECT_EQ(beams[0].owner, &g_Characters[c.index].Object); }

        // The twin tail's splash lands on the target, five and two here, two and one in the tower.
        for (int world : {38, 39}) {
            g_MapManager.WorldActive = world;
            fakes::EffectSpawns().clear();
            CHARACTER twin;
            twin.Object.Type = 725;
            twin.Object.CurrentAction = 4;
            twin.Object.AnimationFrame = 6.0f;
            twin.TargetIndex = static_cast<int16_t>(c.index);
            // The hook returns false in both worlds even when it has spawned the splash, so its
            // result does not tell whether anything was drawn.
            EXPECT_FALSE(Zedivez2ndWorld::DrawMonsterEffects(&twin, &twin.Object, &g_ModelTable[725]));
            EXPECT_EQ(fakes::EffectSpawnsOf('P', 32101).size(), c.aimed ? (world == 39 ? 2u : 5u) : 0u);
            EXPECT_EQ(fakes::EffectSpawnsOf('P', 32300).size(), c.aimed ? (world == 39 ? 1u : 2u) : 0u);
        }
        // The inner loop ends in world 39, so the world is put back before the next index ticks
        // its beam.
        g_MapManager.WorldActive = 38;
    }
    // At rest the beam NPC glows instead.
    fakes::EffectSpawns().clear();
    // The target index is valid here but AttackTime is not set, so what separates this from the
    // beam above is the attack and not the target.
    CHARACTER resting;
    resting.Object.Type = 1078;
    resting.TargetIndex = 5;
    EXPECT_FALSE(Zedivez2ndWorld::DrawMonsterSkill(&resting, &resting.Object, &g_ModelTable[1078]));
    EXPECT_EQ(fakes::EffectSpawnsOf('S', 32265).size(), 1u);
    EXPECT_EQ(fakes::EffectSpawnsOf('S', 32002).size(), 2u);
}

TEST_F(ZedivezSecondWorld, ItsMonstersAreMadeInAnyWorldAndOnlyTheirFirstTypesChooseBySkill) {
    // Types 358 and 438 share model 724, and 360 and 439 share 726, each pair checked by two
    // different bones of the one model. Type 361 is not made by this module and must give null.
    const struct {
        int type, model;
        float scale;
        const char* bone;
    } made[] = {{358, 724, 1.0f, "PRSona_Tail1"}, {438, 724, 1.0f, "PRSona_A1"}, {359, 725, 1.3f, "Twintail_Hair32"},
                {360, 726, 1.3f, "Dreadfear_Eye54"}, {439, 726, 1.3f, "Dreadfear_Wing53"}, {105, 1078, 1.0f, ""},
                {361, -1, 0, ""}};
    g_MapManager.WorldActive = 0;
    int key = kKey;
    for (const auto& m : made) {
        SCOPED_TRACE(m.type);
        CHARACTER* c = Zedivez2ndWorld::SpawnMonster(m.type, 30, 30, key++);
        if (m.model < 0) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Object.Type, m.model);
        EXPECT_FLOAT_EQ(c->Object.Scale, m.scale);
        if (*m.bone) { EXPECT_NE(CBoneManager::GetInstance().Find(&c->Object, m.bone), nullptr); }
        // These two models get a starting value in UserFloat4. Only its range is checked, from 0
        // to 1.9 with both ends allowed.
        if (m.model == 725 || m.model == 726) {
            EXPECT_GE(c->Object.UserFloat4, 0.0f);
            EXPECT_LE(c->Object.UserFloat4, 1.9f);
        }
    }
    // Worlds 38 and 39 both ask the skill. The twin types 438 and 439 look like 358 and 360 but do
    // not, and in world 37 even type 358 is left alone.
    const struct {
        int world, type;
        bool asked;
    } choices[] = {{38, 358, true}, {39, 360, true}, {38, 438, false}, {38, 439, false}, {37, 358, false}};
    for (const auto& c : choices) {
        g_MapManager.WorldActive = c.world;
        CHARACTER m;
        m.MonsterType = static_cast<int16_t>(c.type);
        m.MonsterSkill = 7;
        Zedivez2ndWorld::PickMonsterAction(&m, &m.Object);
        // Choosing by the monster skill uses the skill up.
        EXPECT_EQ(m.MonsterSkill, c.asked ? -1 : 7) << c.world << " " << c.type;
    }
}

TEST_F(ZedivezSecondWorld, World38sObjectsBurstOncePulseWithinBoundsAndDeferTheirGlass) {
    BmdModel model;
    for (int world : {38, 37, 39}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        const bool here = world == 38;
        fakes::EffectSpawns().clear();
        OBJECT emitter;
        emitter.Type = 45;
        emitter.HiddenMesh = -1;
        // Draw, tick and draw again without clearing the spawns between: 20 particles in total
        // mean that the first drawing burst and the second did not.
        EXPECT_EQ(Zedivez2ndWorld::DrawWorldObjectEffects(&emitter, &model), here);
        EXPECT_EQ(Zedivez2ndWorld::TickWorldObject(&emitter), here);
        EXPECT_EQ(Zedivez2ndWorld::DrawWorldObjectEffects(&emitter, &model), here);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32146).size(), here ? 20u : 0u);

        OBJECT gear;
        gear.Type = 10;
        // The pulse follows the world time, so it is sampled at four different times and must stay
        // between 0.1 and 0.9 at each of them.
        for (float t : {0.0f, 800.0f, 1600.0f, 2600.0f}) {
            g_fWorldTime = t;
            Zedivez2ndWorld::TickWorldObject(&gear);
            if (here) { EXPECT_TRUE(gear.BlendMeshLight >= 0.1f && gear.BlendMeshLight <= 0.9f) << t; }
        }
        OBJECT glass;
        glass.Type = 35;
        EXPECT_EQ(Zedivez2ndWorld::DrawWorldObjectMesh(&glass, &model, 0), here);
        EXPECT_EQ(ObjectAfterPass(&glass), here ? 1 : 0);
    }
}

TEST_F(ZedivezSecondWorld, ItsSparkingObjectsThrowThunderBoltsEachOfItsOwnKind) {
    BmdModel model;
    const struct {
        int object, bolt;
    } cases[] = {{54, 8}, {56, 9}, {65, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        fakes::EffectSpawns().clear();
        OBJECT o;
        o.Type = c.object;
        o.HiddenMesh = -1;
        // The bolts need not come on every drawing, so the object is drawn 400 times and at least
        // one bolt is required. Every bolt found must then carry the subtype of its own object
        // type and a scale from 30 up to but not including 40.
        for (int frame = 0; frame < 400; ++frame) Zedivez2ndWorld::DrawWorldObjectEffects(&o, &model);
        const std::vector<fakes::EffectSpawn> bolts = fakes::EffectSpawnsOf('R', 32135);
        ASSERT_FALSE(bolts.empty());
        for (const fakes::EffectSpawn& b : bolts) {
            EXPECT_EQ(b.subType, c.bolt);
            EXPECT_TRUE(b.scale >= 30.0f && b.scale < 40.0f) << b.scale;
        }
    }
}

}  // namespace
