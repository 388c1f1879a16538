// The Zedivez tower's messages (D1 02 to 07) on the director, the tower state and the information window,
// and the Vivar Urazid gate that the attribute message opens.
#include <gtest/gtest.h>

#include "data/world_number.h"
#include "receive/event_handlers.h"
#include "receive/frame_and_pools.h"
#include "receive/world_handlers.h"
#include "ui/framework/new_ui_system.h"
#include "world/world_objects.h"
#include "world_behaviours/direction.h"
#include "world_behaviours/gate_swing.h"
#include "world_modules/zedivez_tower_state.h"

namespace {

using handler_tests::C1;
constexpr int kInfoWindow = 40;

class ZedivezHandlers : public ::testing::Test {
protected:
    // Old values are taken before anything is cleared. If the ASSERT below fails, the test body is
    // skipped but TearDown still runs and needs them.
    void SetUp() override {
        m_SavedWorld = g_MapManager.WorldActive;
        m_SavedScene = CDirection::GetInstance()->m_ZedivezDirection;
        Zedivez3rdWorld::ClearState();
        ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    }
    void TearDown() override {
        CNewUISystem::GetInstance()->ReleaseMainSceneWindows();
        Zedivez3rdWorld::ClearState();
        ResetGateSwing();
        // Init comes before the saved scene is assigned. In the other order, whatever Init writes
        // to that scene would replace the restored value.
        CDirection::GetInstance()->Init();
        CDirection::GetInstance()->m_ZedivezDirection = m_SavedScene;
        g_MapManager.WorldActive = m_SavedWorld;
    }
    // Returns a reference into the shared director, so a test can write a starting state here and
    // the handlers see it.
    static CZedivezDirection& Scene() { return CDirection::GetInstance()->m_ZedivezDirection; }
    static bool InfoShown() { return CNewUISystem::GetInstance()->IsVisible(kInfoWindow); }
    int m_SavedWorld = 0;
    CZedivezDirection m_SavedScene;
};

TEST_F(ZedivezHandlers, TheBattleStateActsInAnyWorldAndTheStateChangeOnlyInTheTower) {
    g_MapManager.WorldActive = 38;
    ReceiveZedivezBattleState(C1({0xD1, 0x02, 4, 1}).data());
    EXPECT_EQ(Scene().m_iState, 4);
    EXPECT_TRUE(Zedivez3rdWorld::IsTowerOpen());
    // The rejected message carries 2/3, which opens the window in world 39 below. State 4 and a
    // hidden window therefore show that the world check stopped it.
    ReceiveZedivezStateChange(C1({0xD1, 0x03, 2, 3}).data());
    EXPECT_EQ(Scene().m_iState, 4);
    EXPECT_FALSE(InfoShown());
    g_MapManager.WorldActive = 39;
    const struct {
        int stage, detail;
        bool shown;
    } cases[] = {{2, 3, true}, {2, 4, true}, {2, 5, false}, {2, 14, true}, {3, 3, true}, {3, 4, false}, {2, 9, true},
                 {1, 0, false}};
    // Nothing is reset between rows, so their order matters. 2/5 has to hide the window that 2/4
    // left open, and 1/0 the one opened by 2/9.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << "/" << c.detail);
        ReceiveZedivezStateChange(
            C1({0xD1, 0x03, static_cast<uint8_t>(c.stage), static_cast<uint8_t>(c.detail)}).data());
        EXPECT_EQ(InfoShown(), c.shown);
        EXPECT_EQ(Scene().m_iState, c.stage);
    }
    ReceiveZedivezBattleState(C1({0xD1, 0x02, 2}).data());  // no detail byte: dropped
    EXPECT_EQ(Scene().m_iState, 1);
}

TEST_F(ZedivezHandlers, OutcomeBodyActionAndCountsReachTheTowerState) {
    Scene().m_iState = 3;
    ReceiveZedivezResult(C1({0xD1, 0x04, 1}).data());
    EXPECT_EQ(g_iZedivezResult, 1);
    // C1 puts two bytes in front of the list, so 0xD1 is byte 2, the two 9s are bytes 4 and 5, and
    // the final 1 is byte 6, the value that is stored.
    Receive_ZedivezValue06(C1({0xD1, 0x06, 9, 9, 1}).data());
    EXPECT_EQ(g_iZedivez3rdState, 1);
    EXPECT_TRUE(g_bVesraStoneArmed);
    // The zeros differ from the stored 1, so a handler that took this short message would show up
    // in the next check.
    Receive_ZedivezValue06(C1({0xD1, 0x06, 0, 0}).data());  // short of byte 6
    EXPECT_EQ(g_iZedivez3rdState, 1);
    Receive_ZedivezValue07(C1({0xD1, 0x07, 17, 4}).data());
    EXPECT_EQ(g_iZedivezMonsterCount, 17);
    EXPECT_EQ(g_iZedivezUserCount, 4);
}

TEST_F(ZedivezHandlers, FreeingTheGateTilesInAVivarUrazidWorldSwingsTheGateAtOnce) {
    const struct {
        int world, bits;
        bool swings;
    } cases[] = {{13, 8, true}, {13, 4, false}, {19, 8, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world << " bits " << c.bits);
        // Without this reset, the 36 set by the first row would still stand in the two rows that
        // expect -1. World 13 with bits 4 tests the bits alone, and world 19 with bits 8 tests the
        // world alone.
        ResetGateSwing();
        g_MapManager.WorldActive = c.world;
        ReceiveSetAttribute(C1({0x46, 0, static_cast<uint8_t>(c.bits), 1, 1, 13, 70, 15, 75}).data());
        EXPECT_EQ(g_iGateSwingType, c.swings ? 36 : -1);
        EXPECT_EQ(g_iGateSwingSteps, c.swings ? 0 : -1);
    }
}

}  // namespace
