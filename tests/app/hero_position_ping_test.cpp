// The hero position info's ping: asked at most once a second while the window shows, the answer's
// delay kept in milliseconds.
#include <gtest/gtest.h>

#include <vector>

#include "ui/framework/framework_fixture.h"
#include "receive/connection_handlers.h"
#include "net/request_wire.h"
#include "platform/clock.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/hero_position_info.h"

namespace {

using framework_test::FrameworkTest;

TEST_F(FrameworkTest, ThePingIsAskedOnceASecondWhileShownAndItsAnswerTimed) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(61));
    platform::UseManualClock(50000);
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    CNewUIHeroPositionInfo* info = GetNewUIHeroPositionInfo();
    ASSERT_NE(info, nullptr);

    EXPECT_TRUE(info->IsVisible());  // part of the game scene's HUD
    info->Show(false);
    Tick();  // hidden: nothing asked
    EXPECT_TRUE(wire.Next(3, 100).empty());

    info->Show(true);
    Tick();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x71}));
    platform::ManualClockAdvance(999);
    Tick();
    EXPECT_TRUE(wire.Next(3, 100).empty());
    platform::ManualClockAdvance(1);
    Tick();
    EXPECT_EQ(wire.Next(3), (std::vector<uint8_t>{0xC1, 0x03, 0x71}));

    platform::ManualClockAdvance(37);
    const uint8_t answer[] = {0xC1, 0x03, 0x71};
    ReceivePing(answer);
    EXPECT_EQ(info->GetPingTime(), 37u);
    platform::ResetClockHooks();
}

// A server that stops answering: the ping shown grows with the time waited since the first
// unanswered request, however many went out since, and a late answer gives the measured time back.
TEST_F(FrameworkTest, AnUnansweredPingShowsTheTimeWaited) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(62));
    platform::UseManualClock(80000);
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    CNewUIHeroPositionInfo* info = GetNewUIHeroPositionInfo();
    ASSERT_NE(info, nullptr);
    const uint8_t answer[] = {0xC1, 0x03, 0x71};
    Tick();
    platform::ManualClockAdvance(40);
    ReceivePing(answer);  // measured 40 ms
    platform::ManualClockAdvance(960);
    Tick();  // the first request left unanswered
    struct Step {
        uint32_t advance;
        uint32_t shown;
    } steps[] = {{30, 40}, {170, 200}, {800, 1000}, {2500, 3500}};
    for (const Step& step : steps) {
        platform::ManualClockAdvance(step.advance);
        Tick();  // a request a second goes on
        EXPECT_EQ(info->GetShownPingTime(), step.shown);
    }
    platform::ManualClockAdvance(25);
    ReceivePing(answer);
    EXPECT_EQ(info->GetShownPingTime(), 25u);
    platform::ResetClockHooks();
}

}  // namespace
