// What every logic tick and frame calls besides the scenes: physics, notices, chat counters,
// cool-downs, and the once-per-run server-lost box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "core/scene_state.h"
#include "app/window_proc.h"
#include "characters/cloth/physics_cloth.h"
#include "characters/physics_manager.h"
#include "core/random.h"
#include "data/hero_attributes.h"
#include "data/skill_manager.h"
#include "data/text_table.h"
#include "data/world_number.h"
#include "hero/chat/chat_send.h"
#include "ui/windows/social/chat_input_window.h"
#include "hero/chat/notices.h"
#include "platform/clock.h"
#include "platform/gl_api.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "ui/framework/server_lost_msgbox.h"
#include "support/said_boxes.h"
#include "support/test_files.h"

namespace {

test_support::SaidBoxes s_boxes;

class FrameLoopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scenes read the sample data from the run folder; their first-tick set-up (world
        // loading, the connection) is not what these tests are about, so it counts as done.
        ASSERT_TRUE(m_Cwd.Enter(VASK_BINARY_DIR "/run"));
        g_bLoginSceneInit = g_bCharacterSceneInit = g_bMainSceneInit = true;
        platform::LoadNullGlApi();
        platform::UseManualClock(50000);
        g_dwFrameStartTick = 50000;
        g_iFrameAccumulator = 40;
        g_iSceneState = 2;
        // The login scene's first tick makes its world the active one; another world's weather
        // would draw from the random source in the tick.
        m_iSavedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = WD_LOGIN_SCENE;
        g_bExiting = false;
        g_bConnectionWatch = false;
        g_bServerLostShown = 0;
        // Nothing pending, as between two frames of the running client: a message an earlier test
        // posted and never pumped would stand before the ones these tests read.
        platform::ResetMessageQueue();
        s_boxes.Start();
    }
    void TearDown() override {
        s_boxes.Stop();
        platform::ResetClockHooks();
        platform::LoadRealGlApi();
        platform::ResetMessageQueue();
        g_bExiting = false;
        g_bConnectionWatch = false;
        g_bServerLostShown = 0;
        g_iSceneState = 1;
        g_MapManager.WorldActive = m_iSavedWorld;
        g_bLoginSceneInit = g_bCharacterSceneInit = g_bMainSceneInit = false;
        EXPECT_TRUE(m_Cwd.Leave());
    }
    test_support::WorkingFolder m_Cwd;
    int m_iSavedWorld = 0;
};

TEST_F(FrameLoopServicesTest, EachTickStepsPhysicsFiveTimesAndLowersTheChatCounters) {
    g_ClothWind = 0.0f;
    // Every draw of the tick answers 150, so each of the five wind steps adds 0.05.
    SetRandomScript(std::vector<int>(500, 150));
    g_ChatRepeatCounter = 2;
    g_ChatBlockTime = 1;
    ClearNoticeLines();
    AddNoticeLine("old notice", 1);

    RenderScene(nullptr);  // one tick
    EXPECT_NEAR(g_ClothWind, 0.25f, 1e-5f);
    SetRandomScript({});
    EXPECT_EQ(g_ChatRepeatCounter, 1);
    EXPECT_EQ(g_ChatBlockTime, 0);
    RenderScene(nullptr);
    EXPECT_EQ(g_ChatRepeatCounter, 0);
    EXPECT_EQ(g_ChatBlockTime, 0);  // never below 0

    // Only the login, character and game scenes tick: elsewhere the wind holds.
    SetRandomScript(std::vector<int>(500, 150));
    const float wind = g_ClothWind;
    g_iSceneState = 0;
    RenderScene(nullptr);
    EXPECT_EQ(g_ClothWind, wind);
    g_iSceneState = 2;
    SetRandomScript({});

    // The two game ticks above count: the 301st tick without a notice pushes an empty line and the
    // old notice moves up one.
    for (int i = 0; i < NOTICE_CLEAR_TICKS - 2; ++i) UpdateNoticeTimer();
    EXPECT_STREQ(g_NoticeLines[g_iNoticeLineCount - 1].text, "old notice");
    UpdateNoticeTimer();
    EXPECT_STREQ(g_NoticeLines[g_iNoticeLineCount - 1].text, "");
    EXPECT_STREQ(g_NoticeLines[g_iNoticeLineCount - 2].text, "old notice");
    ClearNoticeLines();
}

TEST_F(FrameLoopServicesTest, CooldownsRunDownByTheTimeBetweenGameFramesOnly) {
    HeroAttributes* saved = g_HeroAttributes;
    HeroAttributes hero{};
    g_HeroAttributes = &hero;
    hero.skillCount = 1;  // counters 0..2 count down
    hero.coolDowns[0] = 100;
    hero.coolDowns[2] = 30;
    hero.coolDowns[3] = 500;

    // The measure starts from a call outside the game: the one before it may have read another clock.
    g_iSceneState = 4;
    UpdateFrameTiming();
    EXPECT_EQ(hero.coolDowns[0], 100);
    g_iSceneState = 5;
    platform::ManualClockAdvance(40);
    UpdateFrameTiming();
    EXPECT_EQ(hero.coolDowns[0], 60);
    EXPECT_EQ(hero.coolDowns[2], 0);  // not below 0
    EXPECT_EQ(hero.coolDowns[3], 500);

    g_iSceneState = 4;  // outside the game the time passes uncounted
    platform::ManualClockAdvance(40);
    UpdateFrameTiming();
    EXPECT_EQ(hero.coolDowns[0], 60);
    g_HeroAttributes = saved;
}

TEST_F(FrameLoopServicesTest, ServerLostBoxOpensOnceAndItsButtonDestroysTheWindow) {
    g_TextTable.RemoveText(SERVER_LOST_TEXT);
    g_TextTable.AddText(SERVER_LOST_TEXT, "The server connection was lost.");
    platform::SetWindowProc(WndProc);
    g_iSceneState = 5;

    CheckLostConnection();  // not watched yet: the login scene has not started
    EXPECT_TRUE(s_boxes.Texts().empty());

    g_bConnectionWatch = true;
    CheckLostConnection();
    ASSERT_EQ(s_boxes.Texts().size(), 1u);
    EXPECT_EQ(s_boxes.Texts()[0], "The server connection was lost.");
    EXPECT_EQ(g_bServerLostShown, 1);
    EXPECT_TRUE(g_bExiting);  // the one button sent the destroy message
    // A timer of the client's run (the chat rooms' keep-alive) may have queued its message before.
    platform::Message quit{};
    bool quitQueued = false;
    while (!quitQueued && platform::PeekMessage(&quit, true)) quitQueued = quit.message == platform::MSG_QUIT;
    ASSERT_TRUE(quitQueued);
    EXPECT_EQ(quit.wParam, 1u);  // a lost connection ends the run as a failure

    CheckLostConnection();
    EXPECT_EQ(s_boxes.Texts().size(), 1u);
    g_TextTable.RemoveText(SERVER_LOST_TEXT);
}

}  // namespace
