// The Zedivez cut-scenes on the director: the states the server sends, the camera they take, the four
// scenes with their flights, triggers, scene monster and the hero's fall.
#include <gtest/gtest.h>

#include <memory>

#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world_behaviours/direction.h"

namespace {

// Each test sends a state and a detail through SetState, runs Update as the tick and reads back
// the camera, the triggers and the scene monsters. The fixture gives every test a fresh director
// in world 39 and a clock that moves only when the test advances it. Two scenes work by a
// handshake: the scene raises a trigger and waits, and the test lowers it in place of the world
// module so the scene can go on.
constexpr int kTouched = 6;

class ZedivezScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is one shared object, so it is copied whole here and assigned back in
        // TearDown; Init then runs on the blank one.
        m_Saved = *CDirection::GetInstance();
        *CDirection::GetInstance() = CDirection();
        D().Init();
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 39;
        // Scene waits are measured on this clock and not in ticks, so a test can stop one
        // millisecond short of a limit.
        platform::UseManualClock(5000);
        m_SavedHero = g_pHero;
        m_Hero = std::make_unique<CHARACTER>();
        m_Hero->Object.Position[0] = 8050.0f;
        m_Hero->Object.Position[1] = 8550.0f;
        g_pHero = m_Hero.get();
    }
    void TearDown() override {
        // Must come before the saved director is assigned back, which overwrites the list that
        // holds these monsters.
        D().DeleteDirectionMonsters();
        *CDirection::GetInstance() = m_Saved;
        platform::ResetClockHooks();
        // m_Hero dies with the fixture, so the global pointer has to leave it here or it would
        // dangle.
        g_pHero = m_SavedHero;
        g_MapManager.WorldActive = m_SavedWorld;
        for (int i = 0; i < kTouched; ++i) g_Characters[i] = CHARACTER();
    }
    static CDirection& D() { return *CDirection::GetInstance(); }
    static CZedivezDirection& Z() { return D().m_ZedivezDirection; }
    // Ticks until the camera stands at its point (at most n).
    static int FlyTo(int n = 400) {
        // Update runs at least once, and the move count is checked too, because the camera is not
        // yet moving before the first flight starts. Reaching n ends the loop without a failure;
        // callers notice through their position checks.
        int ticks = 0;
        do {
            D().Update();
            ++ticks;
        } while ((D().m_bCameraMoving || D().m_iCameraMoveCount < 1) && ticks < n);
        return ticks;
    }
    CDirection m_Saved;
    int m_SavedWorld = 0;
    CHARACTER* m_SavedHero = nullptr;
    std::unique_ptr<CHARACTER> m_Hero;
};

TEST_F(ZedivezScenes, OutsideTheTowerTheStatesAreKeptAndNothingElseHappens) {
    g_MapManager.WorldActive = 38;
    Z().SetState(2, 2);
    EXPECT_EQ(Z().m_iState, 2);
    EXPECT_EQ(Z().m_iBossBattleState, 2);
    EXPECT_FALSE(Z().m_bDirected);
    EXPECT_EQ(D().m_iCameraLevel, 0);
    EXPECT_FLOAT_EQ(D().m_fDirectedDistance, 1000.0f);
    EXPECT_FALSE(D().IsCameraDirected());
    // State 3 stores its detail in the tower field and clears the boss field, so 2 becomes 0 here.
    Z().SetState(3, 7);
    EXPECT_EQ(Z().m_iBossBattleState, 0);
    EXPECT_EQ(Z().m_iTowerBattleState, 7);
}

TEST_F(ZedivezScenes, ABossSceneTakesTheCameraAndEachRepeatGrowsTheDistanceToAtMost1210) {
    Z().SetState(2, 16);
    EXPECT_TRUE(D().IsCameraDirected());
    EXPECT_EQ(D().m_iCameraLevel, 5);
    EXPECT_FLOAT_EQ(D().m_fDirectedDistance, 1010.0f);
    EXPECT_EQ(fakes::Count("HideAllWindows"), 1);
    // Thirty more steps of 10 from 1010 would give 1310, so 1210 proves the cap. Switching between
    // 16 and 2 still counts as a repeat.
    for (int i = 0; i < 30; ++i) Z().SetState(2, i % 2 ? 2 : 16);
    EXPECT_FLOAT_EQ(D().m_fDirectedDistance, 1210.0f);
    // Another detail ends it at once.
    Z().SetState(2, 5);
    EXPECT_FALSE(D().IsCameraDirected());
    EXPECT_FLOAT_EQ(D().m_fDirectedDistance, 1000.0f);
    EXPECT_EQ(D().m_iCameraLevel, 0);
}

TEST_F(ZedivezScenes, TheRisingSceneWaitsForTheModuleThenHoldsThreeSecondsAndLetsGo) {
    Z().SetState(2, 2);
    FlyTo();
    EXPECT_FLOAT_EQ(D().m_vCameraPos[0], 196 * 100 + 50.0f);
    EXPECT_FLOAT_EQ(D().m_vCameraPos[1], 85 * 100 + 50.0f);
    D().Update();
    EXPECT_TRUE(Z().GetRiseTrigger());
    // Ticks alone must not move the scene on while the trigger is still raised.
    for (int i = 0; i < 5; ++i) D().Update();
    EXPECT_EQ(D().m_iStep, 1);  // the world module has not raised the body yet
    Z().SetRiseTrigger(false);
    D().Update();
    D().Update();  // the wait starts
    platform::ManualClockAdvance(2999);
    D().Update();
    EXPECT_TRUE(D().IsCameraDirected());
    platform::ManualClockAdvance(1);
    D().Update();
    D().Update();
    EXPECT_FALSE(D().IsCameraDirected());
    EXPECT_TRUE(Z().m_bFinished);
    // A repeat after the end hides the windows and sets the level but does not take the camera.
    Z().SetState(2, 2);
    EXPECT_EQ(D().m_iCameraLevel, 5);
    EXPECT_FALSE(D().IsCameraDirected());
}

TEST_F(ZedivezScenes, TheDeathSceneEndsWithTheHeroFallingOnTheOrdinaryCamera) {
    Z().SetState(2, 16);
    FlyTo();
    D().Update();
    EXPECT_TRUE(Z().GetAnimTrigger());
    Z().SetAnimTrigger(false);
    D().Update();
    D().Update();
    EXPECT_FALSE(D().IsCameraDirected());
    // The fall starts one tick after the camera is released, not in the same one.
    D().Update();
    EXPECT_TRUE(D().m_bHeroFalling);
    const float z = g_pHero->Object.Position[2];
    D().Update();
    EXPECT_LT(g_pHero->Object.Position[2], z);
}

TEST_F(ZedivezScenes, NightmareComesOutAfterASecondAndTowerDetailFourTakesHimAway) {
    Z().SetState(3, 2);
    EXPECT_TRUE(D().IsCameraDirected());
    FlyTo();
    EXPECT_FLOAT_EQ(D().m_vCameraPos[0], 80 * 100 + 50.0f);
    EXPECT_FLOAT_EQ(D().m_vCameraPos[1], 142 * 100 + 50.0f);
    D().Update();
    platform::ManualClockAdvance(1000);
    D().Update();
    D().Update();
    ASSERT_EQ(D().m_SceneMonsters.size(), 1u);
    int made = 0;
    // Matching at position 0 with the trailing space keeps out longer numbers such as 3610.
    for (const std::string& call : fakes::Calls()) made += call.rfind("CreateMonsterByType 361 ", 0) == 0;
    EXPECT_EQ(made, 1);
    const CHARACTER* nightmare = D().m_SceneMonsters[0].character;
    ASSERT_NE(nightmare, nullptr);
    EXPECT_FLOAT_EQ(nightmare->Object.Position[0], 79 * 100 + 50.0f);
    Z().SetState(3, 4);
    EXPECT_TRUE(D().m_SceneMonsters.empty());
    EXPECT_FALSE(D().IsCameraDirected());
    EXPECT_EQ(fakes::Count("DeleteCharacterByKey"), 1);
}

TEST_F(ZedivezScenes, BossDetailSeventeenMakesTheHeroFallUntilTheNextStandby) {
    Z().SetState(2, 17);
    D().Update();
    EXPECT_TRUE(D().m_bHeroFalling);
    Z().SetState(2, 16);  // a scene after it leaves the hero falling
    EXPECT_TRUE(D().m_bHeroFalling);
    // State 1 is what clears the fall; it also sets the boss detail back to 0.
    Z().SetState(1, 0);
    EXPECT_FALSE(D().m_bHeroFalling);
    EXPECT_EQ(Z().m_iBossBattleState, 0);
}

}  // namespace
