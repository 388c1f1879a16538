// The Rezedaz worlds: the interval timer, the boss state with its earthquake on a manual clock, the monster
// roster with its attack actions, the boss's skill table, the snow and the tunes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/bone_animation.h"
#include "assets/texture_registry.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/particle_record.h"
#include "data/world_number.h"
#include "fakes/characters/world_calls.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "support/mesh_passes.h"
#include "support/sound_rows.h"
#include "world_behaviours/behaviour_music.h"
#include "world_behaviours/map_process.h"
#include "world_behaviours/world_registry_fixture.h"

namespace {

TEST(IntervalTimerRules, NoIntervalIsAlwaysElapsedAndAPeriodCountsFromTheFirstUpdate) {
    IntervalTimer t;
    t.SetInterval(0);
    t.Update(10);
    EXPECT_TRUE(t.IsElapsed());
    t.Update(10);
    EXPECT_TRUE(t.IsElapsed());

    t.SetInterval(500);
    const struct {
        uint32_t now;
        bool elapsed;
    } steps[] = {{1000, false}, {1400, false}, {1500, false}, {1501, true}, {1600, false}, {2002, true}};
    for (const auto& s : steps) {
        SCOPED_TRACE("at " + std::to_string(s.now));
        t.Update(s.now);
        EXPECT_EQ(t.IsElapsed(), s.elapsed);
    }
    // After a reset the next update starts the count again.
    t.Reset();
    t.Update(5000);
    EXPECT_FALSE(t.IsElapsed());
    t.Update(5400);
    EXPECT_FALSE(t.IsElapsed());
    t.Update(5501);
    EXPECT_TRUE(t.IsElapsed());
}

class RezedazWorld : public WorldRegistryTest {
protected:
    void SetUp() override {
        WorldRegistryTest::SetUp();
        platform::UseManualClock(100000);
        g_MapManager.WorldActive = 58;
    }
    void TearDown() override {
        platform::ResetClockHooks();
        for (CHARACTER& c : g_Characters)
            if (c.Key >= 700 && c.Key < 800) c = CHARACTER();
        WorldRegistryTest::TearDown();
    }
    static VORN4A::CGM_Rezedaz* Rezedaz() { return GetRezedazMapObject(57); }
    // One logic tick of the world objects: several objects, one boss effect step.
    static void TickObjects(int objects) {
        ++g_iLogicTickCount;
        for (int i = 0; i < objects; ++i) {
            OBJECT o{};
            o.Type = 5;
            GetMapProcess()->TickWorldObject(&o);
        }
    }
    static int Quakes() { return static_cast<int>(fakes::EffectSpawnsOf('E', 490).size() + fakes::EffectSpawnsOf('E', 491).size()); }
};

TEST_F(RezedazWorld, TheStatesSetMusicObjectsAndDetailAsTheServerSends) {
    const struct {
        int state, value;
        bool music, objects;
        int detail;
    } steps[] = {{4, 0, true, true, 0},   {5, 0, true, true, 0},  {11, 6, true, true, 6}, {7, 0, true, false, 6},
                 {6, 0, true, true, 6},   {10, 0, false, false, 6}, {11, 5, false, false, 5}, {255, 0, false, false, 5},
                 {0, 0, false, true, 5}};
    for (const auto& s : steps) {
        SCOPED_TRACE("state " + std::to_string(s.state) + " value " + std::to_string(s.value));
        Rezedaz()->SetBossState(static_cast<uint8_t>(s.state), static_cast<uint8_t>(s.value));
        EXPECT_EQ(Rezedaz()->m_bHatcheryMusic != 0, s.music);
        EXPECT_EQ(Rezedaz()->IsObjectsActive(), s.objects);
        EXPECT_EQ(Rezedaz()->m_byBossDetailState, s.detail);
    }
    // The hatchery plays its boss tune only in world 58 while the music flag is set.
    Rezedaz()->SetBossState(4, 0);
    Rezedaz()->PlayWorldMusic();
    EXPECT_EQ(fakes::Count("PlayMp3"), 1);
    g_MapManager.WorldActive = 57;
    Rezedaz()->PlayWorldMusic();
    EXPECT_EQ(fakes::Calls().back(), "StopMp3 data\\music\\Rezedaz_Hatchery.mp3 0");
}

// The earthquake of state 1 runs for 500 ms and that of state 2 for 1000 ms with a camera shake, counted from
// the first tick after the message, one step a tick however many objects tick.
TEST_F(RezedazWorld, TheEarthquakeRunsItsTimeOneStepATickAndStopsOnAStateAboveTwo) {
    const struct {
        int state;
        uint32_t runs;  // ms the effects go on
    } cases[] = {{1, 500}, {2, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        fakes::EffectSpawns().clear();
        Rezedaz()->SetBossState(static_cast<uint8_t>(c.state), 0);
        SetRandomScript(std::vector<int>(4000, 0));  // every step shakes
        const int step = c.state == 1 ? 5 : 1;  // five quakes of state 1 in a step, one of state 2
        TickObjects(5);                           // starts the timer
        EXPECT_EQ(Quakes(), step);
        platform::ManualClockAdvance(c.runs);
        TickObjects(5);
        EXPECT_EQ(Quakes(), 2 * step);
        EXPECT_TRUE(Rezedaz()->m_bBossEffectActive);
        platform::ManualClockAdvance(1);
        TickObjects(5);
        EXPECT_FALSE(Rezedaz()->m_bBossEffectActive);
        EXPECT_EQ(Quakes(), 2 * step);
    }
    EXPECT_EQ(fakes::Calls().back().rfind("SetCameraShake 0", 0), 0u);
    // State 3 during a run: the next step stops it and zeroes the shake.
    Rezedaz()->SetBossState(2, 0);
    TickObjects(1);
    Rezedaz()->SetBossState(3, 0);
    TickObjects(1);
    EXPECT_FALSE(Rezedaz()->m_bBossEffectActive);
    EXPECT_EQ(fakes::Calls().back(), "SetCameraShake 0.000000");
}

// An earthquake step draws each effect's place before its scale and a particle's texture before its scale,
// one creation after another: scripted draws 0, 1, 2 ... (the first, 0, lets the step run).
TEST_F(RezedazWorld, TheEarthquakeDrawsEachPlaceBeforeItsScale) {
    const struct Made {
        char kind;
        int type;
        float x, y, z, scale;
    } state1[] = {
        {'E', 490, 4201, 5202, 603, 4 / 5.0f + 2},        {'E', 492, 4205, 5206, 607, 8 / 5.0f + 0.5f},
        {'E', 420, 4209, 5210, 611, 12 % 10 / 200.0f + 0.005f}, {'P', 32288, 4513, 5514, 775, 17 / 40.0f + 0.2f},
        {'P', 32289, 4518, 5519, 780, 22 % 20 / 40.0f + 0.2f},  {'P', 32288, 4523, 5524, 785, 27 % 20 / 40.0f + 0.2f},
        {'E', 490, 4228, 5229, 630, 31 % 20 / 5.0f + 2},
    },
      state2[] = {
          {'E', 491, 4002, 5003, 504, 5 / 5.0f + 2},
          {'E', 493, 4006, 5007, 508, 9 / 5.0f + 0.5f},
          {'E', 420, 4010, 5011, 512, 13 % 10 / 20.0f + 0.05f},
      };
    const struct {
        int state;
        const Made *made, *end;
    } cases[] = {{1, std::begin(state1), std::end(state1)}, {2, std::begin(state2), std::end(state2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Rezedaz()->SetBossState(static_cast<uint8_t>(c.state), 0);
        std::vector<int> script(200);
        for (int i = 0; i < 200; ++i) script[i] = i;
        SetRandomScript(script);
        fakes::EffectSpawns().clear();
        TickObjects(1);
        const std::vector<fakes::EffectSpawn>& spawns = fakes::EffectSpawns();
        ASSERT_GE(spawns.size(), static_cast<size_t>(c.end - c.made));
        for (const Made* m = c.made; m != c.end; ++m) {
            const fakes::EffectSpawn& s = spawns[m - c.made];
            SCOPED_TRACE("creation " + std::to_string(m - c.made));
            EXPECT_EQ(s.kind, m->kind);
            EXPECT_EQ(s.type, m->type);
            EXPECT_FLOAT_EQ(s.position[0], m->x);
            EXPECT_FLOAT_EQ(s.position[1], m->y);
            EXPECT_FLOAT_EQ(s.position[2], m->z);
            EXPECT_FLOAT_EQ(s.scale, m->scale);
        }
        if (c.state == 2) {
            const std::vector<std::string>& calls = fakes::Calls();
            EXPECT_NE(std::find(calls.begin(), calls.end(), "SetCameraShake -0.500000"), calls.end());
        }
        SetRandomScript({});
        Rezedaz()->SetBossState(3, 0);
        TickObjects(1);
    }
}

// The hatchery gate's portals stand above it; the two turning ones take the gate's light, which goes dark
// for the gate and for the portals made after each.
TEST_F(RezedazWorld, TheGatesTurningPortalsTakeItsLight) {
    OBJECT gate{};
    gate.Type = 376;
    gate.Position[0] = 1000.0f, gate.Position[1] = 2000.0f, gate.Position[2] = 300.0f;
    gate.Light[0] = 0.6f, gate.Light[1] = 0.7f, gate.Light[2] = 0.8f;
    fakes::EffectSpawns().clear();
    EXPECT_TRUE(Rezedaz()->SetupWorldObject(&gate));
    const struct {
        int type;
        float y, red;
    } portals[] = {{376, 1960.0f, 0.6f}, {377, 1964.0f, 0.0f}, {378, 1980.0f, 0.0f}};
    const std::vector<fakes::EffectSpawn>& made = fakes::EffectSpawns();
    ASSERT_EQ(made.size(), std::size(portals));
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(portals[i].type);
        EXPECT_EQ(made[i].type, portals[i].type);
        EXPECT_EQ(made[i].subType, 1);
        EXPECT_FLOAT_EQ(made[i].position[0], 1000.0f);
        EXPECT_FLOAT_EQ(made[i].position[1], portals[i].y);
        EXPECT_FLOAT_EQ(made[i].position[2], 820.0f);
        EXPECT_FLOAT_EQ(made[i].light[0], portals[i].red);
    }
    EXPECT_FLOAT_EQ(gate.Light[0] + gate.Light[1] + gate.Light[2], 0.0f);
}

// The monsters' action sounds, model by model: walks on their chance (the iron knights' every call).
TEST_F(RezedazWorld, MonstersSoundTheirActions) {
    using R = test_support::SoundRow;
    const std::vector<R> rows = {
        {755, 3, 0, {}, {811}, true},  {755, 4, 0, {}, {811}, true},   {755, 2, 0, {0}, {812}, true},
        {755, 2, 0, {1}, {}, true},    {755, 6, 0, {}, {759}, true},   {755, 0, 0, {}, {}, true},
        {756, 3, 0, {}, {820}, true},  {756, 2, 0, {0}, {819}, true},  {756, 2, 0, {99}, {}, true},
        {756, 6, 0, {}, {821}, true},  {815, 4, 0, {}, {820}, true},   {815, 2, 0, {100}, {819}, true},
        {815, 6, 0, {}, {821}, true},  {757, 3, 0, {}, {}, true},      {757, 2, 0, {0}, {813}, true},
        {757, 2, 0, {5}, {}, true},    {757, 6, 0, {}, {814}, true},   {816, 2, 0, {200}, {813}, true},
        {816, 6, 0, {}, {814}, true},  {758, 3, 0, {}, {815}, true},   {758, 2, 0, {20}, {816}, true},
        {758, 2, 0, {21}, {}, true},   {758, 6, 0, {}, {244}, true},   {817, 4, 0, {}, {815}, true},
        {817, 6, 0, {}, {244}, true},  {759, 3, 0, {}, {818}, true},   {759, 2, 0, {}, {817}, true},
        {759, 6, 0, {}, {364}, true},  {759, 0, 0, {}, {817}, true},   {759, 1, 0, {}, {817}, true},
        {818, 4, 0, {}, {818}, true},  {818, 0, 0, {}, {817}, true},   {818, 2, 0, {}, {817}, true},
        {760, 3, 0, {}, {822}, true},  {760, 4, 0, {}, {822}, true},   {760, 6, 0, {}, {827}, true},
        {760, 8, 0, {}, {823}, true},  {760, 2, 0, {}, {}, true},      {760, 0, 0, {}, {}, true},
        {700, 3, 0, {}, {}, false},
    };
    for (int world : {57, 58}) {
        SCOPED_TRACE(world);
        g_MapManager.WorldActive = world;
        test_support::ExpectSoundRows([](OBJECT* o) { return Rezedaz()->EmitMonsterSound(o); },
                                      m_Hero->Object.Position, rows);
    }
}

TEST_F(RezedazWorld, MonstersTakeTheirSecondAttackOnTheirOwnSkill) {
    const struct {
        int type, model, skill, action;
        bool cleared;
    } cases[] = {
        {454, 755, 29, 4, true},  {455, 756, 30, 4, true},  {456, 757, 31, 4, true},  {457, 758, 32, 4, true},
        {458, 759, 33, 4, true},  {454, 755, 30, 3, false}, {458, 759, 7, 3, false}, {562, 815, 75, 4, true},
        {563, 816, 1, 3, true},   {564, 817, 77, 4, true},  {565, 818, 32, 4, true},
    };
    int key = 700;
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " skill " + std::to_string(c.skill));
        CHARACTER* m = GetMapProcess()->SpawnMonster(c.type, 30, 40, key++);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Object.Type, c.model);
        EXPECT_EQ(m->Weapon[0].Type, -1);
        m->MonsterType = static_cast<int16_t>(c.type);
        m->MonsterSkill = static_cast<int16_t>(c.skill);
        EXPECT_TRUE(GetMapProcess()->PickMonsterAction(m, &m->Object));
        EXPECT_EQ(m->Object.CurrentAction, c.action);
        EXPECT_EQ(m->MonsterSkill == -1, c.cleared);
    }
    // The eggs are made but never pick an attack.
    CHARACTER* egg = GetMapProcess()->SpawnMonster(461, 30, 40, key++);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->Object.CastShadow, 0);
    egg->MonsterType = 461;
    EXPECT_FALSE(GetMapProcess()->PickMonsterAction(egg, &egg->Object));
    EXPECT_EQ(fakes::Count("RegisterBone"), 12);  // the two mammoths' six named bones
}

TEST_F(RezedazWorld, VavozuvActsOnHisSkillAndComesDownAtHisFirstSkill) {
    Rezedaz()->SetBossState(3, 0);
    CHARACTER* boss = GetMapProcess()->SpawnMonster(459, 30, 40, 750);
    ASSERT_NE(boss, nullptr);
    boss->MonsterType = 459;
    EXPECT_FLOAT_EQ(boss->Object.Position[2], 1000.0f);
    const struct {
        int skill, action;
        const char* sound;  // the sound effect's slot, "" none
        int effects;
    } cases[] = {{36, 8, "", 0}, {34, 4, "", 0}, {35, 3, "", 0}, {37, 7, "", 0}, {38, 9, "829", 0},
                 {39, 9, "824", 2}, {40, 9, "828", 0}, {42, 9, "", 2}, {-1, 9, "", 0}, {41, 9, "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.skill));
        fakes::EffectSpawns().clear();
        boss->MonsterSkill = static_cast<int16_t>(c.skill);
        EXPECT_TRUE(GetMapProcess()->PickMonsterAction(boss, &boss->Object));
        EXPECT_EQ(boss->Object.CurrentAction, c.action);  // 41 keeps the action of -1 before it
        int effects = 0;
        for (const fakes::EffectSpawn& s : fakes::EffectSpawns()) effects += s.kind == 'E';
        EXPECT_EQ(effects, c.effects);
        // The first skill put him on the ground (the fake terrain is flat at 0).
        EXPECT_LT(boss->Object.Position[2], 1000.0f);
        EXPECT_EQ(Rezedaz()->m_bBossGroundSnap, 0);
    }
}

TEST_F(RezedazWorld, SnowFallsAroundTheHeroInTheRezedazWorldsOnly) {
    const struct {
        int world;
        bool taken;
    } cases[] = {{57, true}, {58, true}, {65, true}, {56, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("world " + std::to_string(c.world));
        g_MapManager.WorldActive = c.world;
        Particle p{};
        SetRandomScript({4, 1, 800, 700, 100, 10, 5});
        EXPECT_EQ(Rezedaz()->CreateAmbientParticle(&p), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(p.Type, 30357);
        EXPECT_FLOAT_EQ(p.Scale, 7.0f);
        EXPECT_FLOAT_EQ(p.Position[0], 5000.0f);
        EXPECT_FLOAT_EQ(p.Position[1], 6200.0f);
        EXPECT_FLOAT_EQ(p.Angle[0], -60.0f);
        EXPECT_LT(p.Velocity[2], 0.0f);
    }
}

// A dying ice giant shatters into its six pieces once and is drawn no more; every skill visual is handled.
TEST_F(RezedazWorld, TheIceGiantShattersOnceIntoItsPieces) {
    BmdModel model;
    model.BoneCount = 50;
    CHARACTER* giant = GetMapProcess()->SpawnMonster(456, 30, 40, 760);
    ASSERT_NE(giant, nullptr);
    giant->Object.CastShadow = 1;
    giant->Object.CurrentAction = 6;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(GetMapProcess()->DrawMonsterSkill(giant, &giant->Object, &model));
        int pieces = 0;
        for (int type = 479; type <= 484; ++type)
            for (const fakes::EffectSpawn& e : fakes::EffectSpawnsOf('E', type)) pieces += e.owner == &giant->Object;
        EXPECT_EQ(pieces, round == 0 ? 6 : 0);
        EXPECT_EQ(giant->Object.CastShadow, 0);
    }
    OBJECT other{};
    other.Type = 700;
    EXPECT_TRUE(GetMapProcess()->DrawMonsterSkill(nullptr, &other, &model));
}

// Vavozuv's red sparks grow with the detail state from 4 on; 7 and 8 add a third particle.
TEST_F(RezedazWorld, VavozuvSparksRedByTheDetailState) {
    BmdModel model;
    model.BoneCount = 60;
    const struct {
        int detail;
        int sparks, thirds;
        float scale;
    } cases[] = {{3, 0, 0, 0.0f}, {4, 2, 0, 0.5f}, {6, 2, 0, 1.0f}, {8, 2, 2, 1.5f}, {9, 0, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("detail " + std::to_string(c.detail));
        Rezedaz()->SetBossState(11, static_cast<uint8_t>(c.detail));
        OBJECT boss{};
        boss.Type = 760;
        boss.Scale = 2.0f;
        fakes::EffectSpawns().clear();
        SetRandomScript({0, 0, 0, 0, 0, 0});
        EXPECT_FALSE(GetMapProcess()->DrawMonsterEffects(&boss, &model));
        const auto sparks = fakes::EffectSpawnsOf('P', 32101);
        ASSERT_EQ(static_cast<int>(sparks.size()), c.sparks);
        for (const fakes::EffectSpawn& p : sparks) EXPECT_FLOAT_EQ(p.scale, c.scale);
        EXPECT_EQ(static_cast<int>(fakes::EffectSpawnsOf('P', 32392).size()), c.thirds);
    }
    Rezedaz()->m_byBossDetailState = 0;
}

// Vavozuv's bursts in his seventh and eighth actions, and the shake of the seventh in its window only.
TEST_F(RezedazWorld, VavozuvBurstsAndShakesTheCameraInHisWindows) {
    BmdModel model;
    const struct {
        int action;
        float frame;
        size_t bursts, rings;
        const char* shake;  // the last camera shake set, "" none
    } cases[] = {{8, 6.8f, 1, 4, ""}, {8, 7.5f, 0, 0, ""}, {7, 5.8f, 1, 4, "SetCameraShake -2.000000"},
                 {7, 6.5f, 0, 0, "SetCameraShake -2.000000"}, {7, 8.0f, 0, 0, "SetCameraShake 0.000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action) + " frame " + std::to_string(c.frame));
        OBJECT boss{};
        boss.Type = 760;
        boss.CurrentAction = static_cast<uint16_t>(c.action);
        boss.AnimationFrame = c.frame;
        fakes::EffectSpawns().clear();
        const size_t calls = fakes::Calls().size();
        SetRandomScript(std::vector<int>(40, 0));
        GetMapProcess()->DrawMonsterEffects(&boss, &model);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 32279).size(), c.bursts);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 32393).size(), c.rings);
        std::string shake;
        for (size_t i = calls; i < fakes::Calls().size(); ++i)
            if (fakes::Calls()[i].rfind("SetCameraShake", 0) == 0) shake = fakes::Calls()[i];
        EXPECT_EQ(shake, c.shake);
    }
}

// The ice crystals sparkle at their bones in their windows of action 0, rest in action 1 from the end of the
// sparkle, and wake on their own draw of the random source.
TEST_F(RezedazWorld, IceCrystalsSparkleRestAndWake) {
    BmdModel model;
    model.BoneCount = 12;
    const struct {
        int type, action;
        float frame;
        int random;
        size_t bright, glints;  // particles 32290 and 32288
        int actionAfter;
    } cases[] = {{19, 0, 3.0f, 0, 12, 12, 0}, {19, 0, 8.0f, 0, 0, 12, 0}, {19, 0, 11.5f, 0, 3, 12, 0},
                 {19, 0, 19.5f, 0, 0, 12, 1}, {19, 1, 0.0f, 30, 0, 0, 0}, {19, 1, 0.0f, 29, 0, 0, 1},
                 {20, 0, 19.0f, 0, 1, 2, 1},
                 {21, 1, 0.0f, 19, 0, 0, 0}, {21, 0, 19.0f, 0, 0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " action " + std::to_string(c.action) + " frame " +
                     std::to_string(c.frame));
        OBJECT crystal{};
        crystal.Type = c.type;
        crystal.CurrentAction = static_cast<uint16_t>(c.action);
        crystal.AnimationFrame = c.frame;
        fakes::EffectSpawns().clear();
        SetRandomScript({c.random});
        EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&crystal, &model, false));
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32290).size(), c.bright);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32288).size(), c.glints);
        EXPECT_EQ(crystal.CurrentAction, c.actionAfter);
    }
}

// The iron knight's second attack by the ticks it has run: lightning gathers behind it up to tick 8 while
// its attack point is kept, the bolt leaves its hand from tick 6 and shocks a live target after tick 9,
// and after tick 11 the attack is released with a last flash.
TEST_F(RezedazWorld, TheIronKnightsBoltRunsByTheTicksOfItsAttack) {
    BmdModel model;
    model.BoneCount = 60;
    OBJECT& target = g_Characters[5].Object;
    const uint8_t savedLive = target.Live, savedShock = target.UserByte4;
    target.Live = 1;
    const struct {
        int tick;
        size_t gathered, bolts, flashes;
        bool pointKept, shocked, released;
    } cases[] = {
        {1, 0, 0, 0, true, false, false},  {2, 3, 0, 0, true, false, false},  {6, 3, 1, 0, true, false, false},
        {9, 0, 1, 0, false, false, false}, {10, 0, 1, 0, false, true, false}, {12, 0, 1, 1, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("tick " + std::to_string(c.tick));
        CHARACTER knight;
        knight.TargetIndex = 5;
        knight.AttackTime = static_cast<uint8_t>(c.tick);
        knight.Object.Type = 759;
        knight.Object.CurrentAction = 4;
        knight.Object.Position[0] = 3000.0f;
        knight.Object.UserVector2[0] = -1.0f;
        target.UserByte4 = 0;
        const int released = fakes::Count("ReleaseCharacterAttack");
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(GetMapProcess()->DrawMonsterSkill(&knight, &knight.Object, &model));
        const auto gathered = fakes::EffectSpawnsOf('R', 322);
        EXPECT_EQ(gathered.size(), c.gathered);
        // Heading 0: the lightning gathers 1400 behind the knight, 120 up.
        for (const fakes::EffectSpawn& r : gathered) {
            EXPECT_FLOAT_EQ(r.position[1], 1400.0f);
            EXPECT_FLOAT_EQ(r.position[2], 120.0f);
            EXPECT_EQ(r.owner, &knight.Object);
        }
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 2673).size(), c.bolts);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 325).size(), c.flashes);
        EXPECT_EQ(knight.Object.UserVector2[0] != -1.0f, c.pointKept);
        EXPECT_EQ(target.UserByte4, c.shocked ? 35 : 0);
        EXPECT_EQ(fakes::Count("ReleaseCharacterAttack") - released, c.released ? 1 : 0);
    }
    // A target index off the table is never read.
    CHARACTER knight;
    knight.TargetIndex = 900;
    knight.AttackTime = 10;
    knight.Object.Type = 818;
    knight.Object.CurrentAction = 4;
    EXPECT_TRUE(GetMapProcess()->DrawMonsterSkill(&knight, &knight.Object, &model));
    target.Live = savedLive;
    target.UserByte4 = savedShock;
}

// The mammoths stamp once in their second attack, in the tick the frame passes 8: frost and sixty shards.
TEST_F(RezedazWorld, TheMammothStampsOnceInItsSecondAttack) {
    BmdModel model;
    model.BoneCount = 50;
    model.ActionCount = 10;
    model.Actions = new BmdAction[10]();
    for (int a = 0; a < 10; ++a) model.Actions[a].PlaySpeed = 0.3f;
    const struct {
        int type, action;
        float frame;
        bool stamps;
    } cases[] = {{756, 4, 8.0f, true}, {815, 4, 8.29f, true}, {756, 4, 8.31f, false}, {756, 3, 8.1f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.type) + " frame " + std::to_string(c.frame));
        OBJECT mammoth{};
        mammoth.Type = c.type;
        mammoth.CurrentAction = static_cast<uint16_t>(c.action);
        mammoth.AnimationFrame = c.frame;
        fakes::EffectSpawns().clear();
        EXPECT_FALSE(GetMapProcess()->DrawMonsterEffects(&mammoth, &model));
        size_t shards = 0;
        for (int type = 490; type <= 492; ++type) shards += fakes::EffectSpawnsOf('E', type).size();
        EXPECT_EQ(shards, c.stamps ? 60u : 0u);
        EXPECT_EQ(fakes::EffectSpawnsOf('E', 32278).size(), c.stamps ? 3u : 0u);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32260).size(), c.stamps ? 2u : 0u);
    }
}

// A cluster of spider eggs is drawn three times, beside, beyond and at the egg itself, each copy glowing
// at its own bones while whole; the egg is left where it stands.
TEST_F(RezedazWorld, SpiderEggsAreDrawnAsAClusterOfThree) {
    fakes::g_bObjectModelsPrepared = true;
    BmdModel model;
    model.BoneCount = 180;
    const struct {
        int type;
        float d;
        size_t glows;  // a copy's glowing bones
    } cases[] = {{761, 60.0f, 1}, {762, 100.0f, 2}, {763, 100.0f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("egg " + std::to_string(c.type));
        OBJECT egg{};
        egg.Type = c.type;
        egg.Alpha = 1.0f;
        egg.Position[0] = 4000.0f;
        egg.Position[1] = 5000.0f;
        fakes::PreparedObjects().clear();
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&egg, &model, false));
        EXPECT_EQ(fakes::PreparedObjects().size(), 3u);
        const auto glows = fakes::EffectSpawnsOf('S', 32002);
        ASSERT_EQ(glows.size(), 3 * c.glows);
        const fakes::EffectSpawn& first = glows[0];
        const fakes::EffectSpawn& second = glows[c.glows];
        const fakes::EffectSpawn& third = glows[2 * c.glows];
        EXPECT_FLOAT_EQ(second.position[0], first.position[0]);
        EXPECT_FLOAT_EQ(second.position[1], first.position[1] + c.d);
        EXPECT_FLOAT_EQ(third.position[0], first.position[0] - c.d);
        EXPECT_FLOAT_EQ(third.position[1], first.position[1]);
        EXPECT_FLOAT_EQ(egg.Position[0], 4000.0f);
        EXPECT_FLOAT_EQ(egg.Position[1], 5000.0f);
        // A breaking egg fades through its shell: no glow.
        egg.CurrentAction = 6;
        fakes::EffectSpawns().clear();
        EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&egg, &model, false));
        EXPECT_TRUE(fakes::EffectSpawnsOf('S', 32002).empty());
    }
}

class RezedazRocks : public RezedazWorld {
protected:
    void SetUp() override {
        RezedazWorld::SetUp();
        meshpass::LoadBoxes(m_Model, 3);
        m_Model.TextureIds[0] = kOwn;
        meshpass::Install();
    }
    void TearDown() override {
        m_Model.Release();
        platform::LoadNullGlApi();
        RezedazWorld::TearDown();
    }
    static constexpr int kOwn = 31500;
    BmdModel m_Model;
};

TEST_F(RezedazRocks, IceRocksDrawEveryMeshAtAnEvenHalfOfTheBodyLight) {
    g_MapManager.WorldActive = 57;
    m_Model.VertexLighting = 1;
    for (int type : {6, 9, 12}) {
        SCOPED_TRACE("type " + std::to_string(type));
        // What the shading left: a different intensity at every corner.
        for (int mesh = 0; mesh < m_Model.MeshCount; ++mesh)
            for (int j = 0; j < m_Model.Meshes[mesh].NormalCount; ++j)
                g_VertexIntensity[mesh][j] = 0.1f * static_cast<float>(j + 1);
        m_Model.Light[0] = 0.6f, m_Model.Light[1] = 0.8f, m_Model.Light[2] = 1.0f;
        OBJECT rock{};
        rock.Type = type;
        rock.Alpha = 1.0f;
        rock.BlendMesh = -1;
        rock.HiddenMesh = 1;
        rock.Light[0] = 0.2f, rock.Light[1] = 0.3f, rock.Light[2] = 0.4f;
        meshpass::Passes().clear();
        EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&rock, &m_Model, false));
        glrec::Calls();
        const std::array<float, 3> half = {0.3f, 0.4f, 0.5f};
        const std::vector<meshpass::Pass> expected = {{0, kOwn, 0, half}, {1, kOwn, 0, half}, {2, kOwn, 0, half}};
        EXPECT_EQ(meshpass::Passes(), expected) << "every mesh, its own hidden mesh set aside";
        for (const meshpass::Pass& p : meshpass::Passes()) EXPECT_TRUE(p.uniform) << p;
        for (float ch : rock.Light) EXPECT_FLOAT_EQ(ch, 1.0f);
    }
}

// Crystal 20 draws its two meshes, then the second twice more in texture 32273, whether it sparkles or
// rests; the body (mesh 2 here) stays undrawn.
TEST_F(RezedazRocks, IceCrystal20DrawsItsOwnMeshesInEveryAction) {
    g_MapManager.WorldActive = 57;
    for (int action : {0, 1}) {
        SCOPED_TRACE("action " + std::to_string(action));
        OBJECT crystal{};
        crystal.Type = 20;
        crystal.CurrentAction = static_cast<uint16_t>(action);
        crystal.AnimationFrame = 10.0f;
        crystal.Alpha = 1.0f;
        crystal.BlendMesh = -1;
        crystal.BlendMeshLight = 1.0f;
        SetRandomScript({0});  // a resting crystal does not wake
        meshpass::Passes().clear();
        EXPECT_TRUE(GetMapProcess()->DrawWorldObjectMesh(&crystal, &m_Model, false));
        std::vector<std::pair<int, int>> drawn;
        for (const meshpass::Pass& p : meshpass::Passes()) drawn.push_back({p.mesh, p.texture});
        const std::vector<std::pair<int, int>> expected = {{0, kOwn}, {1, kOwn}, {1, 32273}, {1, 32273}};
        EXPECT_EQ(drawn, expected);
        ASSERT_EQ(meshpass::Passes().size(), 4u);
        EXPECT_NE(meshpass::Passes()[2].blend, meshpass::Passes()[3].blend) << "its two texture passes blend apart";
        EXPECT_EQ(crystal.CurrentAction, action);
    }
}

}  // namespace
