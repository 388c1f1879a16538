// Stopwatch and interval checks against the manual test clock.
#include <gtest/gtest.h>

#include "core/timer.h"
#include "platform/clock.h"

namespace {
struct TimeCheck : ::testing::Test {
    void SetUp() override { platform::UseManualClock(5000); }
    void TearDown() override { platform::ResetClockHooks(); }
};
}  // namespace

TEST_F(TimeCheck, TimerWithoutCounterAnswersInMilliseconds) {
    CTimer timer(false);
    EXPECT_FALSE(timer.UsesPerformanceCounter());
    EXPECT_DOUBLE_EQ(timer.GetAbsTime(), 5000.0);
    platform::ManualClockAdvance(250);
    EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 250.0);
    timer.ResetTimer();
    platform::ManualClockAdvance(40);
    EXPECT_DOUBLE_EQ(timer.GetTimeElapsed(), 40.0);
    EXPECT_DOUBLE_EQ(timer.GetAbsTime(), 5290.0);
}

TEST(Timer, PerformanceCounterMeasuresMilliseconds) {
    CTimer timer;
    ASSERT_TRUE(timer.UsesPerformanceCounter());
    double before = timer.GetAbsTime();
    platform::SleepMs(20);
    double elapsed = timer.GetTimeElapsed();
    EXPECT_GE(elapsed, 19.0);
    EXPECT_LT(elapsed, 2000.0);
    EXPECT_GE(timer.GetAbsTime() - before, 19.0);
    timer.ResetTimer();
    EXPECT_LT(timer.GetTimeElapsed(), elapsed);
}

TEST_F(TimeCheck, IntervalCheckEvery100ms) {
    CTimeCheck* checks = GetTimeCheck();
    ASSERT_NE(checks, nullptr);
    // id 7 at 1000 ms, asked every 100 ms: true at 1000 and 2100 only; id 8 at 300 ms starts 50 ms later and keeps its own start.
    std::string answers7, answers8;
    for (int t = 0; t <= 2100; t += 100) {
        answers7 += checks->CheckTime(7, 1000) ? 'T' : '.';
        platform::ManualClockAdvance(50);
        answers8 += checks->CheckTime(8, 300) ? 'T' : '.';
        platform::ManualClockAdvance(50);
    }
    EXPECT_EQ(answers7, "..........T..........T");
    EXPECT_EQ(answers8, "...T...T...T...T...T..");
    EXPECT_EQ(checks->GetCheckIndex(7), checks->GetCheckIndex(7));
    EXPECT_NE(checks->GetCheckIndex(7), checks->GetCheckIndex(8));
    EXPECT_TRUE(checks->CheckTime(9, 0));  // a zero interval answers true at once
    EXPECT_TRUE(checks->CheckTime(9, 0));
}
