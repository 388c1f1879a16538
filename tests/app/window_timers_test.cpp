// The window procedure's timers, the tray icon timer and the buff system's share of every message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "app/tray_notifier.h"
#include "app/window_proc.h"
#include "assets/texture_registry.h"
#include "data/buffs/buff_state_system.h"
#include "platform/gl_api.h"
#include "platform/messages.h"
#include "platform/timers.h"
#include "net/request_wire.h"
#include "receive/guild_handlers.h"
#include "ui/framework/key_state_table.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/slide_window.h"
#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "support/slide_block.h"
#include "support/test_files.h"

namespace {

// Counts what reaches the buff system.
class CountingBuffSystem : public BuffStateSystem {
public:
    // Keeps only the latest message and its wParam, so a case has to check them before it sends
    // the next one.
    bool HandleWindowMessage(uint32_t message, uintptr_t wParam, intptr_t, intptr_t* result) override {
        ++count;
        lastMessage = message;
        lastWParam = wParam;
        return result != nullptr;
    }
    int count = 0;
    uint32_t lastMessage = 0;
    uintptr_t lastWParam = 0;
};

class WindowTimersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetMessageQueue();
        // The window system loads the message boxes' pictures from the run folder.
        ASSERT_TRUE(m_Cwd.Enter(VASK_BINARY_DIR "/run"));
        // With the null GL functions the cases can create the window system and load its pictures
        // without a graphics context.
        platform::LoadNullGlApi();
    }
    void TearDown() override {
        g_BuffStateSystem.reset();
        // The window system goes before the pictures it uses, and both go while the null GL
        // functions are still in place; the real ones return only after that.
        CNewUISystem::GetInstance()->Release();
        g_GlobalBitmap.UnloadAllImages();
        platform::LoadRealGlApi();
        EXPECT_TRUE(m_Cwd.Leave());
        g_bWindowActive = false;
        // Timers stop before the queue is emptied, so none of them can post into the clean queue
        // afterwards.
        platform::KillAllTimers();
        platform::ResetMessageQueue();
    }
    test_support::WorkingFolder m_Cwd;
};

TEST_F(WindowTimersTest, TheUnionListTimerAsksForTheListOnceAndStops) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(231));
    // The timer is really set, so the last check shows that the handler stopped it. The message
    // itself is sent by hand, so the case need not wait for the timer to run out.
    platform::SetTimer(UNION_LIST_TIMER_ID, UNION_LIST_TIMER_MS);
    WndProc(platform::MSG_TIMER, UNION_LIST_TIMER_ID, 0);
    EXPECT_EQ(wire.Next(3, 1500), (std::vector<uint8_t>{0xC1, 3, 0xE9}));
    EXPECT_FALSE(platform::IsTimerSet(UNION_LIST_TIMER_ID));
}

TEST_F(WindowTimersTest, SlideHelpStepsOnlyWhileActiveAndTheWindowExists) {
    WndProc(platform::MSG_TIMER, TIMER_SLIDE_HELP, 0);  // no slide window yet: nothing to step
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
    CSlideHelpMgr& help = CNewUISystem::GetInstance()->GetNewUISlideWindow()->GetSlideHelpMgr();
    const std::vector<uint8_t> hints = slidetest::Block(10, 2.0f, {{400, 1, {"Mind the river"}}});
    ASSERT_TRUE(help.ReadSlideHelp(hints.data(), hints.size()));
    HeroAttributes hero{};
    hero.level = 3;
    // The global points at a local and must be cleared before the case ends. The ASSERT checks all
    // come earlier, so no early return can skip the clearing.
    g_HeroAttributes = &hero;
    g_iSceneState = 5;
    // Each step that reaches the manager queues one hint on the help ticker.
    struct Case {
        bool active;
        size_t queued;
    } cases[] = {{false, 0}, {true, 1}, {true, 2}, {false, 2}};
    // The counts add up, since nothing takes hints off the queue here: the inactive step leaves 0,
    // two active steps make 1 and 2, and the last inactive step leaves 2. The window exists by
    // now, so only the inactive state holds the steps back.
    for (const Case& c : cases) {
        g_bWindowActive = c.active;
        WndProc(platform::MSG_TIMER, TIMER_SLIDE_HELP, 0);
        EXPECT_EQ(help.GetHelpTicker().GetQueue().size(), c.queued) << c.active;
    }
    g_iSceneState = 0;
    g_HeroAttributes = nullptr;
}

TEST_F(WindowTimersTest, TrayIconTimerRemovesTheIconAndStopsItself) {
    // A delay other than zero starts the timer that later removes the icon; the second half passes
    // zero and gets an icon that stays until it is removed by hand.
    g_TrayNotifier.SetIcon(true, TRAY_ICON_TIMER_MS);
    ASSERT_TRUE(g_TrayNotifier.HasIcon());
    ASSERT_TRUE(platform::IsTimerSet(TIMER_TRAY_ICON));
    WndProc(platform::MSG_TIMER, TIMER_TRAY_ICON, 0);
    EXPECT_FALSE(g_TrayNotifier.HasIcon());
    EXPECT_FALSE(platform::IsTimerSet(TIMER_TRAY_ICON));

    // Without the later removal no timer starts.
    g_TrayNotifier.SetIcon(true, 0);
    EXPECT_FALSE(platform::IsTimerSet(TIMER_TRAY_ICON));
    g_TrayNotifier.RemoveIcon();
}

TEST_F(WindowTimersTest, BuffSystemSeesEveryMessageThatReachesTheTail) {
    // The local pointer shares ownership with the global holder, so the counter can still be read
    // after the holder is emptied at the end.
    auto buffs = std::make_shared<CountingBuffSystem>();
    g_BuffStateSystem = buffs;
    WndProc(platform::MSG_TIMER, 1006, 0);  // a buff countdown
    EXPECT_EQ(buffs->count, 1);
    EXPECT_EQ(buffs->lastMessage, platform::MSG_TIMER);
    EXPECT_EQ(buffs->lastWParam, 1006u);
    // A mouse move also updates the cursor state, yet it still runs on to the tail and is counted.
    WndProc(platform::MSG_MOUSEMOVE, 0, 0);
    EXPECT_EQ(buffs->count, 2);
    // Messages the procedure ends early never reach it.
    WndProc(platform::MSG_PAINT, 0, 0);
    WndProc(platform::MSG_ERASEBKGND, 0, 0);
    WndProc(platform::MSG_SYSKEYDOWN, 0, 0);
    EXPECT_EQ(buffs->count, 2);

    g_BuffStateSystem.reset();  // an empty holder is skipped
    WndProc(platform::MSG_MOUSEMOVE, 0, 0);
    EXPECT_EQ(buffs->count, 2);
}

}  // namespace
