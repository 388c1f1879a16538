// A click on an NPC through the message queue and a slow frame of many catch-up ticks: the press
// talks once, and only a button still down repeats the click as a hold does.
#include "hero_arrival_fixture.h"

#include <vector>

#include "app/frame_loop.h"
#include "app/window_proc.h"
#include "data/class_change_quests.h"
#include "hero/npc_talk.h"
#include "hero/requests/hero_walk.h"
#include "net/request_frames.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "ui/windows/hud/hero_position_info.h"
#include "world/world_loading.h"

namespace {

using namespace arrival_test;

constexpr int kNpc = 4;
constexpr int kSlowFrameTicks = TALK_CLICK_DELAY + 3;  // long enough for a hold to talk again

class FrameClickTest : public HeroArrivalTest {
protected:
    void SetUp() override {
        HeroArrivalTest::SetUp();
        if (HasFatalFailure()) return;
        platform::LoadNullGlApi();
        platform::UseManualClock(20000);
        platform::ResetMessageQueue();
        platform::SetWindowProc(WndProc);
        UnloadWorld();  // the flat ground of the fixture, no objects of an earlier test's world
        g_dwFrameStartTick = 20000;
        g_iSceneState = 5;
        g_bMainSceneInit = g_bSceneReady = true;
        g_bExiting = false;
        g_bConnectionWatch = false;
        // The hero stands where the server last heard of him: the tick sends no position.
        g_LastSentTileX = Hero().PositionX;
        g_LastSentTileY = Hero().PositionY;
        // The quest states are known and the position window does not ping: the talk is the only request.
        GetNewUIHeroPositionInfo()->Show(false);
        const uint8_t states[13] = {};
        g_csQuest.SetQuestStates(states, sizeof states, 50, 1);
        CHARACTER& npc = g_Characters[kNpc];
        npc.Reset();
        npc.Object.Live = 1;
        npc.MonsterType = 250;
        npc.Object.Type = 400;
        npc.Key = 0x0321;
        Place(npc, 100, 100);  // no walk before the talk
        // As created records, never due for deletion while the characters move.
        Hero().DeleteCountdown = npc.DeleteCountdown = -128;
        // Shown and staying so: a hero still fading in is busy and takes no click.
        Hero().Object.AlphaTarget = 1.0f;
        // The standing ticks towards the next body-turn check start afresh: these frames send no turn.
        m_SavedTurnFrames = g_TurnRequestFrames;
        g_TurnRequestFrames = 0;
        g_iHeroClickRepeat = g_iHeroClickDelay = 6;
        g_iMouseX = 320;
        g_iMouseY = 200;
    }
    void TearDown() override {
        g_TurnRequestFrames = m_SavedTurnFrames;
        g_Characters[kNpc].Reset();
        g_TalkNpc = -1;
        ClearHeroSelections();
        g_csQuest.Clear();
        ResetHeroPositionReport();
        g_bMouseLeftPressed = g_bMouseLeftHeld = g_bMouseLeftReleased = false;
        platform::SetWindowProc(nullptr);
        platform::ResetMessageQueue();
        platform::ResetClockHooks();
        platform::LoadRealGlApi();
        g_iSceneState = 1;
        g_bMainSceneInit = g_bSceneReady = false;
        HeroArrivalTest::TearDown();
    }
    // The window messages that came since the last frame, as the message loop takes them.
    static void Pump() {
        platform::Message msg;
        while (platform::PeekMessage(&msg, false)) {
            platform::GetMessage(&msg);
            platform::DispatchMessage(msg);
        }
    }
    // A frame after one that took `ticks` logic ticks to draw; with the cursor on the NPC as picking
    // left it after that frame.
    static void SlowFrame(int ticks) {
        g_SelectedNpc = kNpc;
        g_iFrameAccumulator = ticks * LOGIC_TICK_MS;
        const int before = g_iLogicTickCount;
        RenderScene(nullptr);
        EXPECT_EQ(g_iLogicTickCount - before, ticks);
    }
    std::vector<std::vector<uint8_t>> Requests() { return nettest::ReadRequestFrames(wire, 200); }
    const std::vector<uint8_t> kTalk = {0xC1, 0x05, 0x30, 0x03, 0x21};
    int32_t m_SavedTurnFrames = 0;
};

TEST_F(FrameClickTest, AShortClickBeforeASlowFrameTalksOnce) {
    platform::PostMessage(platform::MSG_LBUTTONDOWN, 0, 0);
    platform::PostMessage(platform::MSG_LBUTTONUP, 0, 0);
    Pump();
    SlowFrame(kSlowFrameTicks);
    EXPECT_FALSE(g_bMouseLeftHeld);
    Pump();
    SlowFrame(kSlowFrameTicks);
    EXPECT_EQ(Requests(), std::vector<std::vector<uint8_t>>{kTalk}) << "the click acted once";
}

TEST_F(FrameClickTest, AButtonStillDownHoldsThroughTheTicksAndClicksAgain) {
    platform::PostMessage(platform::MSG_LBUTTONDOWN, 0, 0);
    Pump();
    SlowFrame(kSlowFrameTicks);
    EXPECT_TRUE(g_bMouseLeftHeld);
    EXPECT_EQ(Requests(), (std::vector<std::vector<uint8_t>>{kTalk, kTalk}))
        << "the press, then the hold once the talk's delay ran out";
    platform::PostMessage(platform::MSG_LBUTTONUP, 0, 0);
    Pump();
    SlowFrame(kSlowFrameTicks);
    EXPECT_TRUE(Requests().empty()) << "let go: no more clicks";
}

}  // namespace
