// The cut-scene director on a test clock: its timer, camera flight, camera levels, scene monsters and the
// hero's fall.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world_behaviours/direction.h"

namespace {

// Each test steps the one CDirection instance by hand, as a scene script would, and reads its
// public fields after every call. The fixture gives it a manual clock that starts at 5000, a hero
// of its own and a three-action walker in model slot 702, then puts the earlier state back.
// m_iStep is the common sign of progress: a finished wait, a finished action or a creation that
// asks for it moves it on by one. Scene monsters are entries in m_SceneMonsters that point at
// character records, so the tests check both the entry and the record.
constexpr int kTouched = 6;  // the table records a test may fill

// The director, the hero pointer and the model table are globals that outlive a test, so the
// fixture keeps a copy of what it replaces and restores it in TearDown.
class Director : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy must be taken before the next statement overwrites the instance, or there would
        // be nothing to restore.
        m_Saved = *CDirection::GetInstance();
        *CDirection::GetInstance() = CDirection();
        CDirection::GetInstance()->Init();
        platform::UseManualClock(5000);
        m_SavedHero = g_pHero;
        // The fixture owns the hero and g_pHero only borrows it, so tests can move the hero
        // through m_Hero and the director sees the change.
        m_Hero = std::make_unique<CHARACTER>();
        m_Hero->Object.Position[0] = 1000.0f;
        m_Hero->Object.Position[1] = 2000.0f;
        m_Hero->Object.Position[2] = 150.0f;
        m_Hero->Object.Angle[2] = 45.0f;
        g_pHero = m_Hero.get();
        // Scene monsters 340 and 440 both walk with this model, which is why the walk speed test
        // reads slot 702 for each of them.
        BmdModel& walker = g_ModelTable[702];
        m_SavedActions = walker.Actions;
        m_SavedActionCount = walker.ActionCount;
        // Action 2 is the walk. Its 0.3 is the speed that must be back once a scene's monsters are
        // deleted.
        m_Actions[2].PlaySpeed = 0.3f;
        walker.Actions = m_Actions;
        walker.ActionCount = 3;
    }
    void TearDown() override {
        // This has to run before the saved director is copied back, because the list of scene
        // monsters is lost with the old state. The model slot must still hold m_Actions too, since
        // deleting writes the walk speed back.
        CDirection::GetInstance()->DeleteDirectionMonsters();
        *CDirection::GetInstance() = m_Saved;
        platform::ResetClockHooks();
        g_pHero = m_SavedHero;
        // m_Actions is a member of the fixture and dies with it, so the table must not keep
        // pointing there.
        g_ModelTable[702].Actions = m_SavedActions;
        g_ModelTable[702].ActionCount = m_SavedActionCount;
        for (int i = 0; i < kTouched; ++i) g_Characters[i] = CHARACTER();
    }
    static CDirection& D() { return *CDirection::GetInstance(); }
    CDirection m_Saved;
    CHARACTER* m_SavedHero = nullptr;
    std::unique_ptr<CHARACTER> m_Hero;
    BmdAction m_Actions[3] = {};
    BmdAction* m_SavedActions = nullptr;
    int16_t m_SavedActionCount = 0;
};

TEST_F(Director, EachWaitRunsItsFullTimeFromItsOwnFirstCall) {
    // A wait of 0 is over on its first call and still moves the step on.
    EXPECT_TRUE(D().TimeDelay(0));
    EXPECT_EQ(D().m_iStep, 1);
    // This call starts the wait at 5000, so 5499 is still too early and 5500 ends it.
    EXPECT_FALSE(D().TimeDelay(500));
    platform::ManualClockAdvance(499);
    EXPECT_FALSE(D().TimeDelay(500));
    platform::ManualClockAdvance(1);
    EXPECT_TRUE(D().TimeDelay(500));
    EXPECT_EQ(D().m_iStep, 2);
    // The next wait starts when it is first asked, not when the last one ended.
    platform::ManualClockAdvance(1000);
    // The clock stands at 6500, already 1000 past the end of the last wait. Counted from there,
    // 300 would be over at once; counted from this call it ends at 6800.
    EXPECT_FALSE(D().TimeDelay(300));
    platform::ManualClockAdvance(300);
    EXPECT_TRUE(D().TimeDelay(300));
}

TEST_F(Director, TheFirstFlightLeavesTheHeroAndLandsExactlyOnTheTileCentre) {
    // Segment 0 of a scene: the target, then the count back to 0 so the flight starts at the hero.
    D().SetCameraTarget(10, 20, 1, 100.0f);
    // Setting a target counts the segment up, here from 0 to 1. Only a count of 0 makes the flight
    // start at the hero, and MoveCamera then brings it back to 1.
    --D().m_iCameraMoveCount;
    D().m_bCameraArrived = false;
    ASSERT_TRUE(D().MoveCamera());
    EXPECT_EQ(D().m_iCameraMoveCount, 1);
    // The first tick shows the starting point itself, at offset 0, and the speed of 100 is added
    // for the next one.
    EXPECT_FLOAT_EQ(D().m_vCameraPos[0], 1000.0f);
    EXPECT_FLOAT_EQ(D().m_vCameraPos[1], 2000.0f);
    // From (1000, 2000, 150) to (1050, 2050, 150): 70.7 long, so the second tick arrives.
    ASSERT_TRUE(D().MoveCamera());
    EXPECT_TRUE(D().m_bCameraArrived);
    EXPECT_FALSE(D().m_bCameraMoving);
    // Tile 10 has its centre at 10 * 100 + 50 = 1050 and tile 20 at 2050. The second offset, 100,
    // is beyond the 70.7 to go, so the camera must be set on the target and not carried past it.
    EXPECT_FLOAT_EQ(D().m_vCameraPos[0], 1050.0f);
    EXPECT_FLOAT_EQ(D().m_vCameraPos[1], 2050.0f);
    EXPECT_FLOAT_EQ(D().m_vCameraPos[2], 150.0f);
    // After arrival there is no flight left to advance, and the call says so with false.
    EXPECT_FALSE(D().MoveCamera());

    // The next flight leaves the last target, however long the camera stood.
    m_Hero->Object.Position[0] = 9999.0f;
    // The hero now stands far away, so a flight that wrongly began at him would show in the
    // position. The same tile as before makes start and target equal.
    D().SetCameraTarget(10, 20, 1, 40.0f);
    EXPECT_EQ(D().m_iCameraMoveCount, 2);
    EXPECT_EQ(D().m_iStep, 0);
    EXPECT_TRUE(D().MoveCamera());  // where it stands: offset 0 reaches length 0
    EXPECT_TRUE(D().m_bCameraArrived);
    EXPECT_FLOAT_EQ(D().m_vCameraPos[0], 1050.0f);
    float at[3];
    EXPECT_EQ(D().GetCameraPosition(at), 0);
    EXPECT_FLOAT_EQ(at[1], 2050.0f);
}

TEST_F(Director, CameraLevelsStopAtFour) {
    // Seven calls are three more than the cap of 4 lets through, so the last ones must change
    // nothing.
    for (int i = 0; i < 7; ++i) D().NextCameraStep();
    EXPECT_EQ(D().m_iCameraLevel, 4);
    D().Init();
    EXPECT_EQ(D().m_iCameraLevel, 0);
    EXPECT_FLOAT_EQ(D().m_fDirectedDistance, 1000.0f);
    EXPECT_FLOAT_EQ(D().m_fCameraSpeed, 100.0f);
}

TEST_F(Director, TheHerosFallSpeedsUpToItsCapAndPitchesDown) {
    OBJECT& o = m_Hero->Object;
    D().UpdateHeroFall();  // not falling: the hero stays
    EXPECT_FLOAT_EQ(o.FallSpeed, 0.0f);
    D().m_bHeroFalling = true;
    for (int tick = 1; tick <= 100; ++tick) {
        D().UpdateHeroFall();
        // The pitch falls by 2 degrees a tick: 44 ticks give -88, 45 give -90, and there it stays.
        if (tick == 44) { EXPECT_FLOAT_EQ(o.Angle[0], -88.0f); }
        if (tick == 45) { EXPECT_FLOAT_EQ(o.Angle[0], -90.0f); }
        // The speed grows by 1.5 a tick, so tick 99 gives 148.5 and tick 100 reaches the cap of
        // 150.
        if (tick == 99) { EXPECT_FLOAT_EQ(o.FallSpeed, 148.5f); }
    }
    EXPECT_FLOAT_EQ(o.FallSpeed, 150.0f);
    EXPECT_FLOAT_EQ(o.Angle[0], -90.0f);
    EXPECT_FLOAT_EQ(o.Angle[2], 45.0f);
    EXPECT_EQ(o.FallFlag, 1);
    D().UpdateHeroFall();
    EXPECT_FLOAT_EQ(o.FallSpeed, 150.0f);
    // Cleared only once the fall is over.
    D().ClearHeroFall();
    EXPECT_FLOAT_EQ(o.FallSpeed, 150.0f);
    // Init ends the fall, and only then does ClearHeroFall reset the speed, the pitch and the
    // flag.
    D().Init();
    D().ClearHeroFall();
    EXPECT_FLOAT_EQ(o.FallSpeed, 0.0f);
    EXPECT_FLOAT_EQ(o.Angle[0], 0.0f);
    EXPECT_EQ(o.FallFlag, 0);
}

TEST_F(Director, AFacingSceneMonsterTurnsThreeDegreesATickTheShortWay) {
    // From tile (10, 10) toward (10, 20) the angle to the tile is 180.
    const struct {
        // The turn d is 180 less the heading, brought into the half circle: -10 gives 190, which
        // is -170, so the monster turns down to -13. A d of 3 or less either way needs no turn.
        float heading, after;
        bool walks;
    } cases[] = {
        {176.0f, 179.0f, false},  // d = 4
        {0.0f, 3.0f, false},      // d = 180
        {184.0f, 181.0f, false},  // d = -4
        {-10.0f, -13.0f, false},  // d = 190
        {183.0f, 183.0f, true},   // d = -3: it faces the tile and walks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // Emptying the list makes the new monster entry 0 again, the index that the calls below
        // use.
        D().DeleteDirectionMonsters();
        D().CreateSceneMonster(340, 10, 10, c.heading, false, false, -1.0f);
        EXPECT_FALSE(D().MoveSceneMonster(0, 10, 20, 0.0f, 12));
        CHARACTER* m = D().m_SceneMonsters[0].character;
        ASSERT_NE(m, nullptr);
        EXPECT_FLOAT_EQ(m->Object.Angle[2], c.after);
        // While it still turns, the monster stays in action 0 with speed 0; the walk and the given
        // speed of 12 are set only once it faces the tile.
        EXPECT_EQ(m->Object.CurrentAction, c.walks ? 2 : 0);
        EXPECT_EQ(m->MoveSpeed, c.walks ? 12 : 0);
    }
}

TEST_F(Director, ASceneMonsterOnItsTileIsSnappedToTheCentreAndArrives) {
    D().CreateSceneMonster(344, 10, 10, 0.0f, true, false, -1.0f);
    // The fifth argument of the creation was true, which moves the step on; the other tests pass
    // false and keep it.
    EXPECT_EQ(D().m_iStep, 1);
    CHARACTER* m = D().m_SceneMonsters[0].character;
    // (1012, 1088) is off the centre but still within tile (10, 10), which is enough to arrive.
    m->Object.Position[0] = 1012.0f;
    m->Object.Position[1] = 1088.0f;
    // The second round shows that asking again after arrival gives the same answer and the same
    // place.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(D().MoveSceneMonster(0, 10, 10, 0.0f, 10));
        EXPECT_FLOAT_EQ(m->Object.Position[0], 1050.0f);
        EXPECT_FLOAT_EQ(m->Object.Position[1], 1050.0f);
    }
    EXPECT_EQ(fakes::Count("MoveCharacterForward"), 0);
    EXPECT_FALSE(D().MoveSceneMonster(1, 10, 10, 0.0f, 10));  // no such entry
}

TEST_F(Director, AnActionCountedOnceEndsWhenItsFrameReachesEight) {
    D().CreateSceneMonster(345, 12, 12, 0.0f, false, false, -1.0f);
    OBJECT& o = D().m_SceneMonsters[0].character->Object;
    EXPECT_FALSE(D().PlaySceneMonsterAction(0, 3, 1, false, true));
    EXPECT_EQ(o.CurrentAction, 3);
    EXPECT_FALSE(D().PlaySceneMonsterAction(0, 3, 1, false, false));
    // The test sets the frame by hand. Until it reaches 8, the two calls above must leave the
    // action unfinished.
    o.AnimationFrame = 8.0f;
    EXPECT_TRUE(D().PlaySceneMonsterAction(0, 3, 1, false, true));
    EXPECT_EQ(D().m_iStep, 1);
    // The count goes back to 0, so the next action of this monster starts counting afresh.
    EXPECT_EQ(D().m_SceneMonsters[0].actionCount, 0);
}

TEST_F(Director, SceneMonstersNeverTakeOverAServersCharacter) {
    // The first record is live and already holds the first scene key, so the new monster needs
    // both another record and another key.
    CHARACTER& real = g_Characters[0];
    real.Object.Live = 1;
    real.Key = CDirection::kSceneKeyBase;
    real.MonsterType = 7;
    real.Object.Position[0] = 4321.0f;
    D().CreateSceneMonster(341, 30, 30, 90.0f, false, false, -1.0f);
    const SceneMonster& scene = D().m_SceneMonsters[0];
    ASSERT_NE(scene.character, nullptr);
    EXPECT_NE(scene.character, &real);
    EXPECT_NE(scene.key, CDirection::kSceneKeyBase);
    EXPECT_EQ(real.MonsterType, 7);
    EXPECT_FLOAT_EQ(real.Object.Position[0], 4321.0f);
    // Moving and deleting the scene's monster leave the server's character where it is.
    D().MoveSceneMonster(0, 40, 40, 0.0f, 10);
    EXPECT_FLOAT_EQ(real.Object.Angle[2], 0.0f);
    D().DeleteDirectionMonsters();
    // Deletion goes by key. Had the scene shared the key of this record, the server's character
    // would have gone with it.
    EXPECT_TRUE(real.Object.Live);
    EXPECT_TRUE(D().m_SceneMonsters.empty());
}

TEST_F(Director, TheWalkSpeedsAScenesMonstersSetAreGivenBack) {
    D().CreateSceneMonster(340, 10, 10, 0.0f, false, false, 0.8f);
    EXPECT_FLOAT_EQ(g_ModelTable[702].Actions[2].PlaySpeed, 0.8f);
    D().CreateSceneMonster(440, 11, 10, 0.0f, false, false, 1.1f);
    EXPECT_FLOAT_EQ(g_ModelTable[702].Actions[2].PlaySpeed, 1.1f);
    D().DeleteDirectionMonsters();
    // The speed returns to the 0.3 from before the first monster, not to the 0.8 that the second
    // one found.
    EXPECT_FLOAT_EQ(g_ModelTable[702].Actions[2].PlaySpeed, 0.3f);
    // A negative speed leaves the model alone.
    D().CreateSceneMonster(340, 10, 10, 0.0f, false, false, -1.0f);
    EXPECT_FLOAT_EQ(g_ModelTable[702].Actions[2].PlaySpeed, 0.3f);
}

TEST_F(Director, AfterDeletingTheNextSceneMonsterHasTheFirstKeyAgain) {
    D().DeleteDirectionMonsters();
    // With no scene monsters, deleting asks for no character to be removed.
    EXPECT_EQ(fakes::Count("DeleteCharacterByKey"), 0);
    D().CreateSceneMonster(349, 10, 10, 0.0f, false, false, -1.0f);
    D().CreateSceneMonster(349, 11, 10, 0.0f, false, false, -1.0f);
    EXPECT_EQ(D().m_SceneMonsters[1].key, CDirection::kSceneKeyBase + 1);
    D().DeleteDirectionMonsters();
    EXPECT_EQ(fakes::Count("DeleteCharacterByKey"), 2);
    D().CreateSceneMonster(349, 10, 10, 0.0f, false, false, -1.0f);
    // Keys are handed out from the base upward, and deleting starts them over. The entry and its
    // record must agree on the key.
    EXPECT_EQ(D().m_SceneMonsters[0].key, CDirection::kSceneKeyBase);
    EXPECT_EQ(D().m_SceneMonsters[0].character->Key, CDirection::kSceneKeyBase);
}

TEST_F(Director, HidingTheInterfaceReturnsTheHeldItemFirst) {
    D().HideInterface();
    // The size is asserted first because the next two lines index the list.
    ASSERT_GE(fakes::Calls().size(), 2u);
    EXPECT_EQ(fakes::Calls()[0], "ReturnPickedInventoryItem");
    EXPECT_EQ(fakes::Calls()[1], "HideAllWindows");
}

}  // namespace
