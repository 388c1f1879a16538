// The altar defence played in its world: the state messages through the dispatcher open and close the
// event window, move the hunting log aside, start the battle clock and read the occupation's terrain;
// and its weather kind drawn from the start-up seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "characters/character_table.h"
#include "core/random.h"
#include "core/scene_state.h"
#include "effects/world/weather.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "helper/hunting_log.h"
#include "hero/altar_contract_layout.h"
#include "hero/hero_control.h"
#include "net/game_dispatcher.h"
#include "platform/clock.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/events/zoz_avuz.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/world_loading.h"
#include "world/world_objects.h"
#include "world_modules/zozavuz_event.h"

namespace {

class ZozAvuzWorld : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        ASSERT_TRUE(m_Windows.Start());
        platform::UseManualClock(777000);
        g_iSceneState = 5;
        m_LogX = GetNewUIHuntingLog()->GetX();
        m_LogY = GetNewUIHuntingLog()->GetY();
        std::memcpy(m_Altars, g_byZozAvuzAltar, sizeof m_Altars);
        std::memcpy(m_Scores, g_iZozAvuzRankScore, sizeof m_Scores);
        m_Banner = g_chZozAvuzBanner;
        m_Result = g_byZozAvuzResult;
        m_World = g_MapManager.WorldActive;
        ZozAvuz34::ClearState();
    }
    void TearDown() override {
        ZozAvuz34::ClearState();
        std::memcpy(g_byZozAvuzAltar, m_Altars, sizeof m_Altars);
        std::memcpy(g_iZozAvuzRankScore, m_Scores, sizeof m_Scores);
        g_chZozAvuzBanner = m_Banner;
        g_byZozAvuzResult = m_Result;
        GetNewUIHuntingLog()->SetPos(m_LogX, m_LogY);
        m_Windows.Stop();
        UnloadWorld();
        DeleteAllWorldObjects();
        // World 34 left active would have a later log-out read the occupation's terrain from the working folder.
        g_MapManager.WorldActive = m_World;
        platform::ResetClockHooks();
        g_iSceneState = 0;
    }
    static void Send(std::vector<uint8_t> body) {
        body.insert(body.begin(), {0xC1, 0});
        body[1] = static_cast<uint8_t>(body.size());
        ASSERT_TRUE(DispatchGamePacket(0xBD, body.data(), static_cast<int>(body.size()), false));
    }
    // Blocked tiles of the road below the altars that each occupation variant closes.
    static bool RoadClosed(int variant) {
        return (g_TerrainAttribute[(60 + variant) * TERRAIN_SIZE + 115] & TW_NOMOVE) != 0;
    }
    test_support::StartedWindowSystem m_Windows;
    int m_LogX = 0, m_LogY = 0;
    uint8_t m_Altars[ZOZAVUZ_ALTARS] = {};
    int32_t m_Scores[ZOZAVUZ_RANK_ROWS] = {};
    int8_t m_Banner = -1;
    uint8_t m_Result = 0xFF;
    int m_World = 0;
};

TEST_F(ZozAvuzWorld, TheStateSequenceRunsTheWindowAndReadsTheOccupiedTerrain) {
    g_MapManager.WorldActive = 34;
    g_MapManager.LoadWorld(34);
    ASSERT_FALSE(RoadClosed(1));
    CNewUISystem* ui = CNewUISystem::GetInstance();
    CNewUIZozAvuz* window = GetNewUIZozAvuz();
    ASSERT_NE(window, nullptr);
    ui->Hide(51);
    // Where the log stands after start-up, in the way of the event's window.
    GetNewUIHuntingLog()->SetPos(534, 330);

    Send({0xBD, 0x00, 0, 2});
    EXPECT_FALSE(ui->IsVisible(51));
    EXPECT_EQ(GetNewUIHuntingLog()->GetY(), 330);

    Send({0xBD, 0x00, 0, 3});
    EXPECT_TRUE(ui->IsVisible(51));
    EXPECT_EQ(GetNewUIHuntingLog()->GetX(), 534);
    EXPECT_EQ(GetNewUIHuntingLog()->GetY(), 175);

    Send({0xBD, 0x00, 0, 4});
    EXPECT_TRUE(ui->IsVisible(51));
    EXPECT_EQ(window->GetLastTick(), 777000u);
    EXPECT_TRUE(g_bZozAvuzBattleStart);
    Send({0xBD, 0x05, 50, 0, 0, 0, 3});
    EXPECT_TRUE(g_bZozAvuzBossBar);
    Send({0xBD, 0x04, 0, 5});
    EXPECT_EQ(window->GetRemainMs(), 60000);

    Send({0xBD, 0x00, 1, 5});
    // Opened (its fields cleared) and kept up for the end banner, which hides it when it has run.
    EXPECT_TRUE(ui->IsVisible(51));
    EXPECT_EQ(window->GetLastTick(), 0u);
    EXPECT_FALSE(g_bZozAvuzBossBar);
    EXPECT_EQ(g_chZozAvuzBanner, 1);
    EXPECT_EQ(g_iZozAvuzBannerImage, 10);
    EXPECT_EQ(g_byZozAvuzResult, 0xFF);
    for (int32_t score : g_iZozAvuzRankScore) EXPECT_EQ(score, -1);
    EXPECT_TRUE(RoadClosed(1));

    // Elsewhere a new occupation is only stored; world 34 loads it when it is entered.
    g_MapManager.WorldActive = 0;
    g_MapManager.LoadWorld(0);
    Send({0xBD, 0x00, 2, 5});
    g_MapManager.WorldActive = 34;
    g_MapManager.LoadWorld(34);
    EXPECT_TRUE(RoadClosed(2));
    EXPECT_FALSE(RoadClosed(1));

    // Leaving the game forgets the talk and the contract with the event, and keeps the altars.
    g_TalkNpc = g_SelectedNpc = 5;
    g_ZozAvuzAltarKey = 0x013C;
    g_ZozAvuzAnswerState = 2;
    g_byZozAvuzAltar[4] = 0x12;
    ZozAvuz34::ClearState();
    EXPECT_EQ(g_TalkNpc, -1);
    EXPECT_EQ(g_SelectedNpc, -1);
    EXPECT_EQ(g_ZozAvuzAltarKey, 0);
    EXPECT_EQ(g_ZozAvuzAnswerState, 0);
    EXPECT_EQ(g_byZozAvuzAltar[4], 0x12);
    EXPECT_EQ(ZozAvuz34::GetOccupationState(), 0);
}

}  // namespace

namespace {

// The weather of world 34 is drawn after the seed, so runs seeded apart do not all get the same kind.
TEST(ZozAvuzWeatherRoll, TheStartUpSeedDecidesTheWeatherKind) {
    int savedAngles[100];
    std::memcpy(savedAngles, g_RandomAngles, sizeof savedAngles);
    const int savedWeather = g_ZozAvuzWeather;
    bool seen[3] = {};
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        g_ZozAvuzWeather = -1;
        SeedClientRandom(seed);
        ASSERT_GE(g_ZozAvuzWeather, 0);
        ASSERT_LE(g_ZozAvuzWeather, 2);
        seen[g_ZozAvuzWeather] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    std::memcpy(g_RandomAngles, savedAngles, sizeof savedAngles);
    g_ZozAvuzWeather = savedWeather;
    SeedRandom(1);
}

// The event's state 3 lets the altar monsters the server then brings in stand at once; in any other state
// they come out of the ground with their entrance effects.
TEST_F(ZozAvuzWorld, StateThreeShowsTheArrivingMonstersAtOnce) {
    g_MapManager.WorldActive = 34;
    g_MapManager.LoadWorld(34);
    const auto arrive = [](uint8_t key) {
        // One monster of type 340 (0x154) with its appearance flag, at tile (100, 100).
        const uint8_t frame[] = {0xC1, 15, 0x13, 0x00, 1, 0x85, key, 0x01, 0x54, 100, 100, 100, 100, 0, 0};
        EXPECT_TRUE(DispatchGamePacket(0x13, frame, sizeof frame, false));
        return &g_Characters[FindCharacterByKey(0x0500 | key)];
    };
    const struct {
        uint8_t state;
        float alpha;
    } cases[] = {{3, 1.0f}, {2, 0.0f}, {4, 0.0f}};
    uint8_t key = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Send({0xBD, 0x00, 0, c.state});
        CHARACTER* monster = arrive(key);
        ASSERT_EQ(monster->MonsterType, 340);
        EXPECT_FLOAT_EQ(monster->Object.Alpha, c.alpha);
        DeleteCharacterByKey(0x0500 | key++);
    }
}

}  // namespace
