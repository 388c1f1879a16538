// The castle events and the Zedivez tower played in their sample worlds: the server's messages through the
// dispatcher open the Vivar Urazid gate, close a Zivad Ivodov ring, open the tower's grid and start its
// cut-scene, and a world load forgets the tower's state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/scene_state.h"
#include "data/world_number.h"
#include "net/game_dispatcher.h"
#include "platform/clock.h"
#include "support/started_window_system.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/upcalls.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/world_loading.h"
#include "world/world_objects.h"
#include "world_behaviours/chaos_castle_world.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/gate_swing.h"
#include "world_behaviours/match_event.h"
#include "world_modules/zedivez_tower_state.h"

namespace {

class CastleTowerWorlds : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        ASSERT_TRUE(m_Windows.Start());
        platform::UseManualClock(50000);
        g_iSceneState = 5;
        m_SavedStage = g_byChaosCastleStage;
        // No frame has drawn yet: an earlier test's frame left its blocks marked in view, and the object
        // pass skips the new objects of a block in view until a frame has looked at them.
        for (OBJECT_BLOCK& block : g_ObjectBlocks) block.Visible = false;
    }
    void TearDown() override {
        g_byChaosCastleStage = m_SavedStage;
        ResetGateSwing();
        DestroyMatchEvent();
        Zedivez3rdWorld::ClearState();
        m_Windows.Stop();
        UnloadWorld();
        DeleteAllWorldObjects();
        platform::ResetClockHooks();
        g_iSceneState = 0;
        g_MapManager.WorldActive = 0;
    }
    static void Enter(int world) {
        g_MapManager.WorldActive = world;
        g_MapManager.LoadWorld(world);
        CreateMatchEvent(world);
    }
    static void Send(int opcode, std::vector<uint8_t> body) {
        body.insert(body.begin(), {0xC1, 0});
        body[1] = static_cast<uint8_t>(body.size());
        ASSERT_TRUE(DispatchGamePacket(opcode, body.data(), static_cast<int>(body.size()), false));
    }
    // A 0x9B state message: type, time left, count 1, count 2, no character.
    static void MatchState(int type, int time, int count2) {
        Send(0x9B, {0x9B, static_cast<uint8_t>(type), static_cast<uint8_t>(time), 0, 5, 0,
                    static_cast<uint8_t>(count2), 0, 0xFF, 0xFF, 0});
    }
    static uint16_t Attribute(int x, int y) { return g_TerrainAttribute[y * TERRAIN_SIZE + x]; }
    test_support::StartedWindowSystem m_Windows;
    uint8_t m_SavedStage = 255;
};

TEST_F(CastleTowerWorlds, TheVivarUrazidGateOpensOverTheObjectPassesAndFreesItsTiles) {
    Enter(11);
    ASSERT_NE(Attribute(14, 72) & TW_NOGROUND, 0);  // the sample castle's gate tiles
    const float at[3] = {1400.0f, 7200.0f, 0.0f}, angle[3] = {0.0f, 0.0f, 0.0f};
    OBJECT* gate = CreateWorldObject(36, at, angle, 1.0f);
    ASSERT_NE(gate, nullptr);
    MatchState(0, 200, 30);
    EXPECT_EQ(g_pCurrentMatch->GetMatchState(), 1);
    RenderEventMatchOverlay();  // the frame feeds the timer window
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(44));
    MatchState(3, 150, 30);
    for (int tick = 0; tick < 21; ++tick) MoveWorldObjects();
    EXPECT_EQ(gate->HiddenMesh, -2);
    EXPECT_EQ(Attribute(14, 72) & TW_NOGROUND, 0);
    EXPECT_EQ(g_iGateSwingType, -1);
    MatchState(2, 0, 0);
    RenderEventMatchOverlay();
    EXPECT_FALSE(CNewUISystem::GetInstance()->IsVisible(44));
}

TEST_F(CastleTowerWorlds, AZivadIvodovRingIsWarnedByTheCountThenClosedAndFalls) {
    Enter(18);
    MatchState(5, 0, 0);
    EXPECT_EQ(g_byChaosCastleStage, 255);
    MatchState(6, 250, 44);
    RenderEventMatchOverlay();
    EXPECT_EQ(g_byChaosCastleStage, 0);
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(45));
    MatchState(8, 240, 44);
    EXPECT_EQ(g_byChaosCastleStage, 1);
    EXPECT_NE(Attribute(30, 75) & TW_NOGROUND, 0);
    const float at[3] = {3000.0f, 7550.0f, 0.0f}, angle[3] = {0.0f, 0.0f, 0.0f};
    OBJECT* piece = CreateWorldObject(14, at, angle, 1.0f);
    ASSERT_NE(piece, nullptr);
    for (int tick = 0; tick < 41; ++tick) MoveWorldObjects();
    EXPECT_EQ(g_byChaosCastleStage, 2);
    EXPECT_EQ(piece->HiddenMesh, -2);
}

TEST_F(CastleTowerWorlds, TheTowerOpensItsRoadStartsItsSceneAndALoadForgetsItsState) {
    Enter(39);
    const auto roadWalled = [] { return (Attribute(110, 61) & TW_NOMOVE) != 0; };
    ASSERT_TRUE(roadWalled());
    Send(0xD1, {0xD1, 0x02, 4, 1});
    EXPECT_FALSE(roadWalled());
    Send(0xD1, {0xD1, 0x03, 2, 2});
    EXPECT_TRUE(CDirection::GetInstance()->IsCameraDirected());
    Send(0xD1, {0xD1, 0x03, 2, 3});
    EXPECT_FALSE(CDirection::GetInstance()->IsCameraDirected());
    EXPECT_TRUE(CNewUISystem::GetInstance()->IsVisible(40));
    Send(0xD1, {0xD1, 0x04, 0});
    EXPECT_EQ(g_iZedivezResult, 0);
    Enter(39);
    EXPECT_EQ(g_iZedivezResult, -1);
    EXPECT_EQ(CDirection::GetInstance()->m_ZedivezDirection.m_iState, 0);
    EXPECT_TRUE(roadWalled());
}

}  // namespace
