// The Zedivez tower: its open grid, the boss body's storm, volleys and death, the outcome, its monsters'
// attacks, and the Zivad Ivodov arena's weapons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "characters/upcalls.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/effects/assets_calls.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "support/test_files.h"
#include "support/test_wave.h"
#include "world/terrain_grids.h"
#include "world/view_frustum.h"
#include "world/world_objects.h"
#include "world_behaviours/direction.h"
#include "world_modules/chaos_castle_weapons.h"
#include "world_modules/world_modules.h"
#include "world_modules/zedivez_tower_state.h"

namespace {

// The tower's closed grid walls off this tile; its open grid does not.
constexpr int kRoadX = 110, kRoadY = 61;

// These tests drive the tower's module one call at a time and read the result from recorded
// effects, sounds and shared globals. The fixture saves the globals they touch (active world,
// scene state, terrain grid, hero pointer) and puts them back afterwards. Time comes from a manual
// clock, so waits are exact to the millisecond.
class ZedivezTower : public ::testing::Test {
protected:
    // The saves come before the ASSERT lines on purpose: a fatal failure here skips the test body
    // but still runs TearDown, which must find real values to restore.
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedScene = CDirection::GetInstance()->m_ZedivezDirection;
        // The length is the live grid's own size, so the vector has to hold at least that many
        // bytes; it is sized to TERRAIN_SIZE squared for that.
        std::memcpy(m_SavedAttributes.data(), g_TerrainAttribute, sizeof g_TerrainAttribute);
        Zedivez3rdWorld::ClearState();
        platform::UseManualClock(10000);
        m_pSavedHero = g_pHero;
        // The hero is a member of the fixture, so the global must be pointed back before the
        // fixture dies. Its place, 5000 by 6000, is the centre from which the storm and volley
        // tests measure.
        g_pHero = &m_Hero;
        m_Hero.Object.Position[0] = 5000.0f;
        m_Hero.Object.Position[1] = 6000.0f;
        // mkdtemp writes the folder's final name over the X's, so this must be a writable array
        // and not a pointer to a literal.
        char folder[] = "/tmp/vask_tower_XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        m_Folder = folder;
        // A sound needs a slot here before a test can ask whether it was heard; a test that
        // listens for a new number must add it to this list.
        ASSERT_TRUE(testwave::StartWithSlots(m_Folder + "/tone.wav", {702, 703, 708, 713}));
        ASSERT_TRUE(m_Run.Enter(VASK_BINARY_DIR "/run"));  // the sample tower's two grids
    }
    // Sound is shut down before its tone file is removed, and the file goes before the folder
    // because rmdir takes an empty folder only.
    void TearDown() override {
        m_Run.Leave();
        DeleteMonsterModels();  // the bosses' sample models, as leaving the tower releases them
        ShutdownDirectSound();
        std::remove((m_Folder + "/tone.wav").c_str());
        rmdir(m_Folder.c_str());
        Zedivez3rdWorld::ClearState();
        platform::ResetClockHooks();
        g_pHero = m_pSavedHero;
        std::memcpy(g_TerrainAttribute, m_SavedAttributes.data(), sizeof g_TerrainAttribute);
        CDirection::GetInstance()->m_ZedivezDirection = m_SavedScene;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    // Tiles are stored row by row, so y picks the row and x the column. Just the TW_NOMOVE bit is
    // tested; other bits on the tile do not matter.
    static bool RoadWalled() { return (g_TerrainAttribute[kRoadY * TERRAIN_SIZE + kRoadX] & TW_NOMOVE) != 0; }
    // One drawn frame of the boss body.
    void BodyFrame() { Zedivez3rdWorld::UpdateVesraAttackEffects(&m_Body, &m_Model); }
    // The count is a running total and not the number made by the last frame, which is why later
    // expectations grow from 10 to 20 and on.
    static int Made(char kind, int type) { return static_cast<int>(fakes::EffectSpawnsOf(kind, type).size()); }
    int m_SavedWorld = 0;
    CZedivezDirection m_SavedScene;
    std::vector<uint16_t> m_SavedAttributes = std::vector<uint16_t>(TERRAIN_SIZE * TERRAIN_SIZE);
    CHARACTER m_Hero;
    CHARACTER* m_pSavedHero = nullptr;
    OBJECT m_Body;
    BmdModel m_Model;
    std::string m_Folder;
    test_support::WorkingFolder m_Run;
};

TEST_F(ZedivezTower, TheTowerOpensAndClosesItsGridOnceEachWithTheOpeningSound) {
    g_MapManager.WorldActive = 39;
    // A zeroed grid makes a read visible: the wall expected at tile 0 can then come only from the
    // grid that was loaded.
    std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
    Zedivez3rdWorld::SetTowerState(4, 1);
    EXPECT_TRUE(Zedivez3rdWorld::IsTowerOpen());
    EXPECT_FALSE(RoadWalled());
    EXPECT_EQ(g_TerrainAttribute[0], TW_NOMOVE);  // a grid was read: the border is walled
    EXPECT_TRUE(testwave::Heard(708));
    // The same value again reads nothing: a mark left on the grid stays.
    g_TerrainAttribute[0] = 0;
    // The earlier sound is stopped first, so that hearing it below would mean it was played again.
    StopSoundEffect(708);
    Zedivez3rdWorld::SetTowerState(4, 2);
    EXPECT_EQ(g_TerrainAttribute[0], 0);
    EXPECT_FALSE(testwave::Heard(708));
    // Closing loads a grid as well, which walls the road tile again, but it plays no opening
    // sound.
    Zedivez3rdWorld::SetTowerState(3, 0);
    EXPECT_FALSE(Zedivez3rdWorld::IsTowerOpen());
    EXPECT_TRUE(RoadWalled());
    EXPECT_FALSE(testwave::Heard(708));
}

// In world 38 the opening is noted as applied although no grid was read. If that flag survived
// into the tower, the same opening would pass for a repeat and the closed grid would stay, so the
// clear on entry matters.
TEST_F(ZedivezTower, AnOpeningHeardElsewhereOnlySetsTheFlagAndTheLoadForgetsIt) {
    g_MapManager.WorldActive = 38;
    std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
    Zedivez3rdWorld::SetTowerState(4, 1);
    EXPECT_TRUE(g_bTowerOpenApplied);
    EXPECT_EQ(g_TerrainAttribute[0], 0);
    EXPECT_FALSE(testwave::Heard(708));
    // Entering the tower clears both flags; the next opening reads the open grid.
    Zedivez3rdWorld::ClearState();
    g_MapManager.WorldActive = 39;
    Zedivez3rdWorld::SetTowerState(4, 1);
    EXPECT_TRUE(testwave::Heard(708));
    EXPECT_EQ(g_TerrainAttribute[0], TW_NOMOVE);
}

TEST_F(ZedivezTower, TheStormFallsOnceAroundTheHero) {
    // State 0 asks for the storm, and -1 is the idle value the module returns to when a run is
    // over.
    SetZedivez3rdState(0);
    BodyFrame();
    EXPECT_EQ(Made('E', 406), 1);
    // The split between the two stone types is left open; what is fixed is their sum of 100.
    const int stones = Made('E', 235) + Made('E', 236);
    EXPECT_EQ(stones, 100);
    for (char kind : {'E'})
        for (int type : {235, 236})
            for (const fakes::EffectSpawn& s : fakes::EffectSpawnsOf(kind, type)) {
                // With the hero at 5000 by 6000, stones may lie from 4100 to 5900 in x and from
                // 5100 to 6900 in y.
                EXPECT_LE(std::abs(s.position[0] - 5000.0f), 900.0f);
                EXPECT_LE(std::abs(s.position[1] - 6000.0f), 900.0f);
                EXPECT_LE(s.position[2], -500.0f);
            }
    EXPECT_TRUE(testwave::Heard(703));
    // The state falls back to idle within the same frame, which is what keeps the next frame from
    // making a second storm.
    EXPECT_EQ(g_iZedivez3rdState, -1);
    BodyFrame();
    EXPECT_EQ(Made('E', 406), 1);
}

TEST_F(ZedivezTower, FourVolleysFallASecondApartAndANewRunStartsAfterThem) {
    SetZedivez3rdState(1);
    BodyFrame();  // the first at once
    EXPECT_EQ(Made('E', 413), 10);
    // The ten stones may be any mix of the three types, so the sum is checked and not the single
    // counts.
    const int stones = Made('E', 408) + Made('E', 409) + Made('E', 410);
    EXPECT_EQ(stones, 10);
    for (const fakes::EffectSpawn& fire : fakes::EffectSpawnsOf('E', 413)) {
        // The fire's subtype lies in the same range, 408 to 410, as the stone effects counted
        // above.
        EXPECT_GE(fire.subType, 408);
        EXPECT_LE(fire.subType, 410);
        // The bound is the hero's x less a scatter of 800, moved by 500: 5000 - 800 + 500 = 4700.
        EXPECT_GE(fire.position[0], 5000.0f - 800.0f + 500.0f);
        EXPECT_GE(fire.position[2], 300.0f);
    }
    // The frame that drops a volley does not start the next wait; the frame after it does. From
    // there 999 ms is too early and 1000 ms is enough, so both sides of the limit are tried for
    // volleys two to four.
    for (int volley = 2; volley <= 4; ++volley) {
        BodyFrame();  // the interval begins
        platform::ManualClockAdvance(999);
        BodyFrame();
        EXPECT_EQ(Made('E', 413), 10 * (volley - 1));
        platform::ManualClockAdvance(1);
        BodyFrame();
        EXPECT_EQ(Made('E', 413), 10 * volley);
    }
    // The fourth volley ends the run by itself: the state is idle and the armed flag is down, so
    // the next frame leaves the total at 40.
    EXPECT_EQ(g_iZedivez3rdState, -1);
    EXPECT_FALSE(g_bVesraStoneArmed);
    BodyFrame();
    EXPECT_EQ(Made('E', 413), 40);
    // Asking again starts from a fresh volley count, so the first ten fall at once and the total
    // reaches 50.
    SetZedivez3rdState(1);
    BodyFrame();
    EXPECT_EQ(Made('E', 413), 50);
}

TEST_F(ZedivezTower, TheDeathSequenceOverridesEveryActionAndLowersItsTriggerAtTheEnd) {
    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    scene.SetAnimTrigger(true);
    // A volley run is asked for while the death trigger is up. The trigger wins: the state becomes
    // 2 and no volley falls.
    SetZedivez3rdState(1);
    BodyFrame();
    EXPECT_EQ(g_iZedivez3rdState, 2);
    EXPECT_EQ(Made('E', 413), 0);
    EXPECT_TRUE(testwave::Heard(702));
    int frames = 0;
    // The limit of 200 frames keeps a trigger that is never lowered from hanging the test; the
    // check after the loop then fails instead.
    while (scene.GetAnimTrigger() && frames < 200) {
        platform::ManualClockAdvance(100);
        BodyFrame();
        ++frames;
    }
    EXPECT_FALSE(scene.GetAnimTrigger());
    EXPECT_EQ(g_iZedivez3rdState, -1);
    EXPECT_EQ(g_iVesraSceneStep, 0);
    EXPECT_EQ(Made('E', 407), 6);  // steps 1 and 3
    // Three spans of 1.2 s make 3600 ms, which is 36 frames of 100 ms. It is a lower bound because
    // a step may take a frame of its own.
    EXPECT_GE(frames, 36);          // two waits of 1.2 s and the burst's 1.2 s
}

TEST_F(ZedivezTower, OnlyTheLastStageAcceptsASuccess) {
    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    // Shown is the result after the call, and -1 means it was left as set before it. Success (1)
    // counts at stage 3 and is ignored at stage 2, failure (0) is taken at both stages tried, and
    // the value 2 is ignored even at stage 3.
    const struct {
        int stage, outcome, shown;
    } cases[] = {{2, 1, -1}, {3, 1, 1}, {2, 0, 0}, {4, 0, 0}, {3, 2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " " << c.outcome);
        g_iZedivezResult = -1;
        scene.m_iState = c.stage;
        Zedivez3rdWorld::SetResult(static_cast<uint8_t>(c.outcome));
        EXPECT_EQ(g_iZedivezResult, c.shown);
    }
    Zedivez3rdWorld::SetMonsterCount(12, 3);
    EXPECT_EQ(g_iZedivezMonsterCount, 12);
    EXPECT_EQ(g_iZedivezUserCount, 3);
}

TEST_F(ZedivezTower, TheBodysStandInsAttackSetsTheBodysActionAndTheBossesAreMadeInTheTower) {
    g_MapManager.WorldActive = 39;
    CHARACTER* body = Zedivez3rdWorld::SpawnMonster(364, 30, 40, 9001);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Object.HiddenMesh, -2);
    EXPECT_FLOAT_EQ(body->Object.Scale, 0.2f);
    body->MonsterType = 364;
    body->MonsterSkill = 0x101;
    EXPECT_TRUE(PickMonsterAction(body, &body->Object));
    EXPECT_EQ(g_iZedivez3rdState, 1);
    EXPECT_TRUE(g_bVesraStoneArmed);
    const struct {
        int type;
        float scale;
        int lasers;
    } bosses[] = {{361, 1.6f, 4}, {362, 2.28f, 5}, {363, 2.28f, 5}};
    for (const auto& b : bosses) {
        SCOPED_TRACE(b.type);
        // Effects pile up over the loop, so the lasers of one boss are the difference between the
        // counts before and after it is made.
        const size_t before = fakes::EffectSpawnsOf('R', 32223).size();
        CHARACTER* c = Zedivez3rdWorld::SpawnMonster(b.type, 31, 41, 9002 + b.type);
        ASSERT_NE(c, nullptr);
        EXPECT_FLOAT_EQ(c->Object.Scale, b.scale);
        EXPECT_EQ(c->Weapon[0].Type, -1);
        EXPECT_EQ(fakes::EffectSpawnsOf('R', 32223).size() - before, static_cast<size_t>(b.lasers));
        c->Object.Live = 0;
    }
    body->Object.Live = 0;
    g_MapManager.WorldActive = 38;
    // The type that was made a moment ago in world 39 gives null in world 38, so a caller must be
    // ready for null.
    EXPECT_EQ(Zedivez3rdWorld::SpawnMonster(361, 31, 41, 9100), nullptr);
}

TEST_F(ZedivezTower, AHandsSecondAttackSendsItsGlowingHandsAtTheFourteenthTick) {
    g_MapManager.WorldActive = 39;
    CHARACTER hand;
    hand.MonsterType = 363;
    hand.Object.CurrentAction = 4;
    hand.Object.Position[1] = 1000.0f;
    // The ticks on both sides of 14 are tried too. All three calls report the monster as handled,
    // yet just one effect may come of them. The model is passed as null, so this path has to
    // manage without one.
    for (int tick : {13, 14, 15}) {
        hand.AttackTime = static_cast<uint8_t>(tick);
        EXPECT_TRUE(TickMonsterEffects(&hand, &hand.Object, nullptr));
    }
    const std::vector<fakes::EffectSpawn> hands = fakes::EffectSpawnsOf('E', 414);
    ASSERT_EQ(hands.size(), 1u);
    // The hands start 160 units back along y from the monster: 1000 - 160 = 840.
    EXPECT_FLOAT_EQ(hands[0].position[1], 840.0f);
    EXPECT_FLOAT_EQ(hands[0].light[0], 1.0f);
    EXPECT_FLOAT_EQ(hands[0].light[2], 0.4f);
}

// The hands and Nightmare glow at the bones they name when made, in their own colours; dying, none.
TEST_F(ZedivezTower, TheBossesGlowAtTheirNamedBonesUnlessDying) {
    g_MapManager.WorldActive = 39;
    // The array has as many matrices as the bone count lent to the model below, so a bone index up
    // to 79 stays inside it.
    static float bones[80][3][4] = {};
    const struct {
        int type, look, glow;
        size_t glows, flares;
    } cases[] = {{362, 118, 32229, 15, 0}, {363, 119, 32231, 15, 0}, {361, 121, 32229, 16, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The named bones lie past the sample skeleton: the test lends the model a longer one before the
        // bones are registered, and the body its own matrices.
        OpenMonsterModel(c.look);
        // A boss's model sits at 610 plus its look: 118 gives 728, 119 gives 729 and 121 gives
        // 731.
        BmdModel& model = g_ModelTable[610 + c.look];
        const int16_t savedCount = model.BoneCount;
        model.BoneCount = 80;
        CHARACTER* boss = Zedivez3rdWorld::SpawnMonster(c.type, 31, 41, 9200 + c.type);
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(&g_ModelTable[boss->Object.Type], &model);
        float(*savedBones)[3][4] = boss->Object.BoneTransform;
        boss->Object.BoneTransform = bones;
        // Action 0 is standing and must glow; action 6 is dying and must make neither glows nor
        // flares. The call reports true for both.
        for (int action : {0, 6}) {
            fakes::EffectSpawns().clear();
            boss->Object.CurrentAction = static_cast<uint16_t>(action);
            EXPECT_TRUE(Zedivez3rdWorld::DrawMonsterSkill(boss, &boss->Object, &model));
            EXPECT_EQ(fakes::EffectSpawnsOf('S', c.glow).size(), action == 6 ? 0u : c.glows) << action;
            EXPECT_EQ(fakes::EffectSpawnsOf('S', 32002).size(), action == 6 ? 0u : c.flares) << action;
            if (c.type != 361) { EXPECT_EQ(boss->Object.CastShadow, 0) << action; }  // the hands cast none
        }
        // The object gets its own matrices back before it is given up, so nothing later works on
        // the test's static array.
        boss->Object.BoneTransform = savedBones;
        model.BoneCount = savedCount;
        boss->Object.Live = 0;
    }
    g_MapManager.WorldActive = 38;
    CHARACTER elsewhere;
    elsewhere.Object.Type = 731;
    EXPECT_FALSE(Zedivez3rdWorld::DrawMonsterSkill(&elsewhere, &elsewhere.Object, &g_ModelTable[731]));
}

TEST_F(ZedivezTower, EachClassGroupHoldsTheArenasWeaponAndNothingElse) {
    const struct {
        // A hand of -1 is empty. Class byte 7 belongs to no group and ends with both hands empty,
        // not with what it held before.
        int classByte, right, left;
    } cases[] = {{0, 3702, -1}, {5, 3702, -1}, {1, 1153, 1153}, {3, 1153, 1153},
                 {4, 1153, 1153}, {6, 1153, 1153}, {2, 3204, -1}, {7, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.classByte);
        CHARACTER ch;
        ch.Class = static_cast<uint8_t>(c.classByte);
        // Wings, helper, weapon, level and option all start with a value, so the zeros and -1
        // expected below prove they were cleared.
        ch.Wing.Type = 12;
        ch.Helper.Type = 40;
        ch.Weapon[0].Type = 1200;
        ch.Weapon[0].Level = 9;
        ch.Weapon[1].Option1 = 3;
        g_MapManager.WorldActive = 10;
        SetChaosCastleWeapons(&ch);
        EXPECT_EQ(ch.Weapon[0].Type, 1200);  // outside the arena nothing changes
        // In world 53 the old weapon's level and option go as well, even for a hand that ends up
        // empty: level 9 and option 3 both become 0.
        g_MapManager.WorldActive = 53;
        SetChaosCastleWeapons(&ch);
        EXPECT_EQ(ch.Wing.Type, -1);
        EXPECT_EQ(ch.Helper.Type, -1);
        EXPECT_EQ(ch.Weapon[0].Type, c.right);
        EXPECT_EQ(ch.Weapon[0].Level, 0);
        EXPECT_EQ(ch.Weapon[1].Type, c.left);
        EXPECT_EQ(ch.Weapon[1].Option1, 0);
    }
}

TEST_F(ZedivezTower, TheBossBodySinksRisesOnTheTriggerAndStopsAtItsRest) {
    g_MapManager.WorldActive = 39;
    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    OBJECT body;
    body.Type = 0;
    body.Position[2] = -749.5f;
    ASSERT_TRUE(Zedivez3rdWorld::SetupWorldObject(&body));
    // Setup sinks the body by 2000 units: -749.5 - 2000 = -2749.5.
    EXPECT_FLOAT_EQ(body.Position[2], -2749.5f);
    scene.m_iState = 2;
    scene.m_iBossBattleState = 2;
    scene.SetRiseTrigger(true);
    int frames = 0;
    while (scene.GetRiseTrigger() && frames < 400) {
        ASSERT_TRUE(Zedivez3rdWorld::DrawWorldObjectEffects(&body, &m_Model));
        ++frames;
    }
    EXPECT_EQ(frames, 155);  // 2000 units at 13 a frame, and the frame that finds it risen
    // After 153 steps of 13 the body has risen 1989 units, and the 154th takes it past 2000. The
    // end height is one step above the rest: -749.5 + 13 = -736.5.
    EXPECT_FLOAT_EQ(body.Position[2], -736.5f);
    // Later battle states set the height outright: 5 puts the body at its rest and 18 sinks it the
    // full 2000 units again, with no rise trigger involved.
    scene.m_iBossBattleState = 5;
    Zedivez3rdWorld::DrawWorldObjectEffects(&body, &m_Model);
    EXPECT_FLOAT_EQ(body.Position[2], -749.5f);
    scene.m_iBossBattleState = 18;
    Zedivez3rdWorld::DrawWorldObjectEffects(&body, &m_Model);
    EXPECT_FLOAT_EQ(body.Position[2], -2749.5f);
    // Outside the tower the hooks leave the objects alone.
    g_MapManager.WorldActive = 38;
    OBJECT other;
    other.Type = 32;
    EXPECT_FALSE(Zedivez3rdWorld::SetupWorldObject(&other));
    EXPECT_EQ(other.HiddenMesh, 0);
}

// The object pass draws the body on its own while the battle is early and it is in view: it rises 13 units a
// frame, not once for the early rule and again for its block.
TEST_F(ZedivezTower, TheObjectPassRaisesTheBodyOnceAFrame) {
    g_MapManager.WorldActive = 39;
    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    scene.m_iState = 2;
    scene.m_iBossBattleState = 2;
    // This is the precondition of the whole test: unless the battle counts as early, the object
    // pass would not take the path meant here.
    ASSERT_TRUE(scene.IsEarlyState());
    DeleteAllWorldObjects();
    const float at[3] = {12800.0f, 12800.0f, -749.5f}, angle[3] = {0.0f, 0.0f, 0.0f};
    OBJECT* body = CreateWorldObject(0, at, angle, 1.0f);
    ASSERT_NE(body, nullptr);
    // Creating the object runs the tower's setup, so it is already sunk when it is first looked
    // at.
    EXPECT_FLOAT_EQ(body->Position[2], -2749.5f);
    // The frustum is built around the body's own place before the pass, because an object out of
    // view would not be drawn and would not rise.
    CreateViewFrustum2D(at);
    scene.SetRiseTrigger(true);
    RenderWorldObjects();
    // One step gives -2749.5 + 13 = -2736.5; a second step in the same frame would show as
    // -2723.5.
    EXPECT_FLOAT_EQ(body->Position[2], -2736.5f);
    // The count starts at 1 for the pass above, so the total of 155 matches the body driven
    // directly.
    int frames = 1;
    while (scene.GetRiseTrigger() && frames < 400) {
        RenderWorldObjects();
        ++frames;
    }
    EXPECT_EQ(frames, 155);
    DeleteAllWorldObjects();
}

TEST_F(ZedivezTower, TheOpenTowerHidesItsDoorGlow) {
    g_MapManager.WorldActive = 39;
    OBJECT glow;
    glow.Type = 74;
    glow.HiddenMesh = -1;
    Zedivez3rdWorld::DrawWorldObjectEffects(&glow, &m_Model);
    EXPECT_EQ(glow.HiddenMesh, -1);
    // The flag is set by hand, so no grid is read and no sound played; ClearState in TearDown
    // lowers it again.
    g_bTowerOpen = true;
    Zedivez3rdWorld::DrawWorldObjectEffects(&glow, &m_Model);
    EXPECT_EQ(glow.HiddenMesh, -2);
}

TEST_F(ZedivezTower, TheBodyFadesWhileItsDeathRunsAndTheOverlayObjectsWaitForTheSecondPass) {
    g_MapManager.WorldActive = 39;
    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    OBJECT body;
    body.Type = 0;
    // The light starts at 0.3, so the full light expected next shows that the draw set it and did
    // not merely keep it.
    body.Light[0] = body.Light[1] = body.Light[2] = 0.3f;
    ASSERT_TRUE(Zedivez3rdWorld::DrawWorldObjectMesh(&body, &m_Model, 0));
    EXPECT_FLOAT_EQ(body.Light[0], 1.0f);  // no fade: full light
    scene.SetAnimTrigger(true);
    int frames = 0;
    while (body.HiddenMesh != -2 && frames < 400) {
        Zedivez3rdWorld::DrawWorldObjectMesh(&body, &m_Model, 0);
        ++frames;
    }
    // Dividing 1.0 by 1.02 falls below 0.05 at the 152nd step (about 0.0493). The light is held at
    // 0.05 and the mesh is hidden, which ends the loop.
    EXPECT_EQ(frames, 152);  // 1.02 a frame from full light down to 0.05
    EXPECT_FLOAT_EQ(body.Light[0], 0.05f);
    // The trigger's end makes the body drawable again in the effect pass.
    scene.SetAnimTrigger(false);
    Zedivez3rdWorld::DrawWorldObjectEffects(&body, &m_Model);
    EXPECT_EQ(body.HiddenMesh, 0);
    // True tells the caller not to draw these types itself, and the value 1 from ObjectAfterPass
    // puts them in the later pass.
    for (int type : {8, 10, 19, 20, 21, 24, 25, 73}) {
        OBJECT o;
        o.Type = type;
        EXPECT_TRUE(Zedivez3rdWorld::DrawWorldObjectMesh(&o, &m_Model, 0)) << type;
        EXPECT_EQ(ObjectAfterPass(&o), 1) << type;
    }
    OBJECT plain;
    plain.Type = 99;  // no rule: the default renderer draws it
    EXPECT_FALSE(Zedivez3rdWorld::DrawWorldObjectMesh(&plain, &m_Model, 0));
}

TEST_F(ZedivezTower, NightmaresAttackVoicePlaysOncePerAttackAndAHandGlowsInDeathOnlyEarlyInTheBattle) {
    g_MapManager.WorldActive = 39;
    OBJECT nightmare;
    nightmare.Type = 731;
    nightmare.CurrentAction = 3;
    int plays = 0;
    for (int frame = 0; frame < 3; ++frame) {
        // The sound is stopped before each frame, so Heard speaks for that frame alone and the sum
        // counts real starts.
        StopSoundEffect(713);
        Zedivez3rdWorld::DrawMonsterEffects(&nightmare, &m_Model);
        plays += testwave::Heard(713);
    }
    EXPECT_EQ(plays, 1);
    // One frame in another action is enough to arm the voice again for the next attack.
    nightmare.CurrentAction = 0;
    Zedivez3rdWorld::DrawMonsterEffects(&nightmare, &m_Model);
    nightmare.CurrentAction = 3;
    StopSoundEffect(713);
    Zedivez3rdWorld::DrawMonsterEffects(&nightmare, &m_Model);
    EXPECT_TRUE(testwave::Heard(713));

    CZedivezDirection& scene = CDirection::GetInstance()->m_ZedivezDirection;
    OBJECT hand;
    hand.Type = 728;
    hand.CurrentAction = 6;
    // The limit lies between battle states 13 and 14: at 13 the dying hand makes five effects and
    // has a blend mesh of -2, at 14 it makes none and has -1. Both calls return false.
    for (int detail : {13, 14}) {
        SCOPED_TRACE(detail);
        scene.m_iBossBattleState = detail;
        const size_t before = fakes::EffectSpawnsOf('P', 32288).size();
        EXPECT_FALSE(Zedivez3rdWorld::DrawMonsterEffects(&hand, &m_Model));
        EXPECT_EQ(hand.BlendMesh, detail < 14 ? -2 : -1);
        EXPECT_EQ(fakes::EffectSpawnsOf('P', 32288).size() - before, detail < 14 ? 5u : 0u);
    }
}

}  // namespace
