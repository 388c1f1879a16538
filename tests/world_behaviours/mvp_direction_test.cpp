// The ZozAvuz cut-scene on a test clock: its five-second wait, the tour of its five camera points with
// its scene monsters, and the battle state that calls it off.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/object_records.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "platform/clock.h"
#include "world_behaviours/direction.h"

namespace {

class ZozAvuzScene : public ::testing::Test {
protected:
    void SetUp() override {
        m_Saved = *CDirection::GetInstance();
        *CDirection::GetInstance() = CDirection();
        CDirection::GetInstance()->Init();
        platform::UseManualClock(1000);
        m_SavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 34;
        m_SavedHero = g_pHero;
        m_Hero = std::make_unique<CHARACTER>();
        m_Hero->Object.Position[0] = 11350.0f;
        m_Hero->Object.Position[1] = 23000.0f;
        g_pHero = m_Hero.get();
    }
    void TearDown() override {
        CDirection::GetInstance()->DeleteDirectionMonsters();
        *CDirection::GetInstance() = m_Saved;
        platform::ResetClockHooks();
        g_MapManager.WorldActive = m_SavedWorld;
        g_pHero = m_SavedHero;
        for (CHARACTER& c : g_Characters) c = CHARACTER();
    }
    static CDirection& D() { return *CDirection::GetInstance(); }
    // One game tick of 40 ms; the scene monsters' animations run on as the character pass would run them.
    static void Tick() {
        platform::ManualClockAdvance(40);
        for (CHARACTER& c : g_Characters)
            if (c.Object.Live) c.Object.AnimationFrame += 1.0f;
        D().Update();
    }
    static int LiveCharacters() {
        int n = 0;
        for (const CHARACTER& c : g_Characters) n += c.Object.Live ? 1 : 0;
        return n;
    }
    CDirection m_Saved;
    int m_SavedWorld = 0;
    CHARACTER* m_SavedHero = nullptr;
    std::unique_ptr<CHARACTER> m_Hero;
};

TEST_F(ZozAvuzScene, StartsFiveSecondsAfterStateTwoAndVisitsItsFivePointsToTheEnd) {
    D().m_MVP1STDirection.SetState(2);
    D().Update();
    EXPECT_FALSE(D().IsCameraDirected());
    platform::ManualClockAdvance(4999);
    D().Update();
    EXPECT_FALSE(D().IsCameraDirected());
    platform::ManualClockAdvance(1);
    D().Update();
    EXPECT_TRUE(D().IsCameraDirected());

    // Where the camera stands each time a flight ends.
    std::vector<std::pair<float, float>> stops;
    bool wasMoving = false;
    int ticks = 0;
    for (; ticks < 40000 && !D().m_bSceneFinished; ++ticks) {
        Tick();
        if (wasMoving && !D().m_bCameraMoving) stops.emplace_back(D().m_vCameraPos[0], D().m_vCameraPos[1]);
        wasMoving = D().m_bCameraMoving;
    }
    ASSERT_TRUE(D().m_bSceneFinished) << "the scene did not end in " << ticks << " ticks";
    const std::vector<std::pair<float, float>> points = {
        {11350, 23250}, {11450, 22050}, {11450, 16050}, {12150, 7550}, {12150, 8750}};
    EXPECT_EQ(stops, points);
    EXPECT_EQ(fakes::Count("CreateMonsterByType"), 15 + 13 + 27);
    EXPECT_EQ(D().m_iCameraLevel, 4);
    EXPECT_EQ(LiveCharacters(), 0);
    EXPECT_FALSE(D().IsCameraDirected());
    // The same visit does not play it again.
    D().m_MVP1STDirection.SetState(2);
    Tick();
    EXPECT_FALSE(D().IsCameraDirected());
}

TEST_F(ZozAvuzScene, OnlyStateTwoInItsOwnWorldPlaysAndStateThreeCallsItOff) {
    const struct {
        int world;
        uint8_t state;
        bool directed;
    } cases[] = {{34, 2, true}, {33, 2, false}, {34, 1, false}, {34, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " " << int(c.state));
        D().Init();
        g_MapManager.WorldActive = c.world;
        D().m_MVP1STDirection.SetState(c.state);
        for (int i = 0; i < 200; ++i) Tick();
        EXPECT_EQ(D().IsCameraDirected(), c.directed);
        D().DeleteDirectionMonsters();
    }
    // In the middle of the first segment the battle begins: its monsters go, the camera is let go.
    D().Init();
    g_MapManager.WorldActive = 34;
    D().m_MVP1STDirection.SetState(2);
    for (int i = 0; i < 200; ++i) Tick();
    ASSERT_TRUE(D().IsCameraDirected());
    ASSERT_GT(LiveCharacters(), 0);
    D().m_MVP1STDirection.SetState(3);
    Tick();
    EXPECT_EQ(LiveCharacters(), 0);
    EXPECT_FALSE(D().IsCameraDirected());
    EXPECT_EQ(D().m_MVP1STDirection.m_iState, 0);
    EXPECT_TRUE(D().m_MVP1STDirection.m_bWaiting);
}

}  // namespace
