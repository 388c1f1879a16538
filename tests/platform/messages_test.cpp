// The message queue and the window timers against a manual clock.
#include <gtest/gtest.h>

#include <signal.h>

#include <vector>

#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/timers.h"

namespace {

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetMessageQueue();
        platform::KillAllTimers();
        platform::UseManualClock(1000);
    }
    void TearDown() override {
        platform::KillAllTimers();
        platform::ResetMessageQueue();
        platform::ResetClockHooks();
    }
    std::vector<platform::Message> Drain() {
        std::vector<platform::Message> out;
        platform::Message m;
        while (platform::PeekMessage(&m, true)) {
            out.push_back(m);
            if (m.message == platform::MSG_QUIT) break;
        }
        return out;
    }
    int m_iFieldTag = 0;
};

TEST_F(MessagesTest, PostedMessagesComeInOrderAndQuitComesLast) {
    platform::PostMessage(platform::MSG_USER, 7, 0x200001);
    platform::PostQuitMessage(3);
    platform::PostMessage(0x501, 9, 32);

    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(&m, false));
    EXPECT_EQ(m.message, platform::MSG_USER);
    EXPECT_EQ(platform::PendingMessageCount(), 2);  // peeking left it in place

    EXPECT_EQ(platform::GetMessage(&m), 1);
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_EQ(platform::LowWord(static_cast<uintptr_t>(m.lParam)), 1u);
    EXPECT_EQ(platform::HighWord(static_cast<uintptr_t>(m.lParam)), 0x20u);
    EXPECT_EQ(platform::GetMessage(&m), 1);
    EXPECT_EQ(m.message, 0x501u);
    EXPECT_EQ(platform::GetMessage(&m), 0);
    EXPECT_EQ(m.message, platform::MSG_QUIT);
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_FALSE(platform::PeekMessage(&m, false));
}

// A message posted to an edit field overtakes the keys already waiting; among themselves both keep
// their order. The field is only a tag here, never dispatched to.
TEST_F(MessagesTest, MessagesForAnEditFieldComeBeforeWaitingInput) {
    auto* field = reinterpret_cast<platform::EditField*>(&m_iFieldTag);
    platform::PostMessage(platform::MSG_CHAR, 'a', 1);
    platform::PostMessage(platform::MSG_CHAR, 'b', 1);
    platform::PostMessageTo(field, platform::MSG_USER, 1, 0);
    platform::PostMessageTo(field, platform::MSG_USER, 2, 0);
    EXPECT_EQ(platform::PendingMessageCount(), 4);
    std::vector<platform::Message> got = Drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].field, field);
    EXPECT_EQ(got[0].wParam, 1u);
    EXPECT_EQ(got[1].wParam, 2u);
    EXPECT_EQ(got[2].wParam, static_cast<uintptr_t>('a'));
    EXPECT_EQ(got[3].wParam, static_cast<uintptr_t>('b'));
}

// A press and its release queued between two frames: the press comes, the queue reads as empty once
// (the game draws a frame that sees the press), then the release; other buttons and later releases
// are not held.
TEST_F(MessagesTest, AReleaseWaitsOneFrameAfterAPressOfTheSameButton) {
    using namespace platform;
    auto names = [](const std::vector<Message>& got) {
        std::vector<uint32_t> m;
        for (const Message& g : got) m.push_back(g.message);
        return m;
    };
    PostMessage(MSG_LBUTTONDOWN, 0, 0);
    PostMessage(MSG_LBUTTONUP, 0, 0);
    PostMessage(MSG_RBUTTONUP, 0, 0);
    EXPECT_EQ(names(Drain()), std::vector<uint32_t>{MSG_LBUTTONDOWN});
    EXPECT_EQ(names(Drain()), std::vector<uint32_t>{MSG_LBUTTONUP});
    EXPECT_EQ(names(Drain()), std::vector<uint32_t>{MSG_RBUTTONUP});
    // The second press of a double click counts as a press.
    PostMessage(MSG_MBUTTONDOWN, 0, 0);
    PostMessage(MSG_LBUTTONDBLCLK, 0, 0);
    PostMessage(MSG_LBUTTONUP, 0, 0);
    EXPECT_EQ(names(Drain()), (std::vector<uint32_t>{MSG_MBUTTONDOWN, MSG_LBUTTONDBLCLK}));
    EXPECT_EQ(names(Drain()), std::vector<uint32_t>{MSG_LBUTTONUP});
    // A release in a later frame than its press comes at once.
    PostMessage(MSG_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(names(Drain()), std::vector<uint32_t>{MSG_RBUTTONDOWN});
    PostMessage(MSG_RBUTTONUP, 0, 0);
    EXPECT_EQ(names(Drain()), std::vector<uint32_t>{MSG_RBUTTONUP});
}

// A move, a click and the pointer moving off in one slow frame: each Drain is what one frame takes.
// The press waits for a frame that saw the pointer where it is pressed, the button up; the frame that
// sees the release still has the pointer where the button was let go; what came behind it follows in
// the next.
TEST_F(MessagesTest, AClickIsSeenWhereItHappenedWhateverTheFrameRate) {
    using namespace platform;
    PostMessage(MSG_MOUSEMOVE, 0, 10);
    PostMessage(MSG_LBUTTONDOWN, 0, 10);
    PostMessage(MSG_LBUTTONUP, 0, 10);
    PostMessage(MSG_MOUSEMOVE, 0, 99);
    PostMessage(MSG_CHAR, 'a', 1);
    PostMessage(MSG_RBUTTONDOWN, 0, 99);
    const std::vector<std::vector<uint32_t>> frames = {
        {MSG_MOUSEMOVE}, {MSG_LBUTTONDOWN}, {MSG_LBUTTONUP}, {MSG_MOUSEMOVE, MSG_CHAR}, {MSG_RBUTTONDOWN}, {}};
    for (size_t f = 0; f < frames.size(); ++f) {
        std::vector<uint32_t> got;
        for (const Message& m : Drain()) got.push_back(m.message);
        EXPECT_EQ(got, frames[f]) << "frame " << f;
    }
    // A press with no move before it in the pass comes at once.
    PostMessage(MSG_CHAR, 'b', 1);
    PostMessage(MSG_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(Drain().size(), 2u);
    // A release with no press before it in the pass holds what follows too; looking without taking
    // holds nothing.
    PostMessage(MSG_RBUTTONUP, 0, 0);
    PostMessage(MSG_MOUSEMOVE, 0, 5);
    Message m;
    ASSERT_TRUE(PeekMessage(&m, false));
    ASSERT_TRUE(PeekMessage(&m, true));
    EXPECT_EQ(m.message, MSG_RBUTTONUP);
    EXPECT_FALSE(PeekMessage(&m, true)) << "the frame comes first";
    ASSERT_TRUE(PeekMessage(&m, true));
    EXPECT_EQ(m.lParam, 5);
    // A reset forgets a release taken.
    PostMessage(MSG_LBUTTONUP, 0, 0);
    ASSERT_TRUE(PeekMessage(&m, true));
    ResetMessageQueue();
    PostMessage(MSG_CHAR, 'b', 1);
    EXPECT_TRUE(PeekMessage(&m, true));
}

// Between the ticks of the frame that saw a press, only the release held back for it can be taken:
// not a release the queue would give anyway, not what stands behind it.
TEST_F(MessagesTest, OnlyTheReleaseHeldForAFrameIsTakenBetweenTicks) {
    using namespace platform;
    Message m;
    PostMessage(MSG_LBUTTONUP, 0, 0);
    EXPECT_FALSE(TakeWaitingButtonRelease(&m)) << "no press before it: PeekMessage gives it";
    ASSERT_EQ(Drain().size(), 1u);

    PostMessage(MSG_LBUTTONDOWN, 0, 0);
    PostMessage(MSG_LBUTTONUP, 0, 7);
    PostMessage(MSG_CHAR, 'a', 1);
    ASSERT_EQ(Drain().size(), 1u);  // the press; the frame comes
    PostMessage(MSG_RBUTTONUP, 0, 0);  // posted during the frame, behind the rest
    ASSERT_TRUE(TakeWaitingButtonRelease(&m));
    EXPECT_EQ(m.message, MSG_LBUTTONUP);
    EXPECT_EQ(m.lParam, 7);
    EXPECT_FALSE(TakeWaitingButtonRelease(&m)) << "once";
    std::vector<Message> rest = Drain();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].message, MSG_CHAR);
    EXPECT_EQ(rest[1].message, MSG_RBUTTONUP);

    PostMessage(MSG_MBUTTONDOWN, 0, 0);
    PostMessage(MSG_MBUTTONUP, 0, 0);
    ASSERT_EQ(Drain().size(), 1u);
    ResetMessageQueue();
    EXPECT_FALSE(TakeWaitingButtonRelease(&m)) << "a reset forgets it";
}

TEST_F(MessagesTest, TimersFireWhenDueOncePerPassAndStopWhenKilled) {
    platform::SetTimer(1000, 20000);
    platform::SetTimer(1006, 900);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(platform::NextTimerDueIn(), 900);

    platform::ManualClockAdvance(899);
    EXPECT_TRUE(Drain().empty());
    platform::ManualClockAdvance(1);
    std::vector<platform::Message> got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, platform::MSG_TIMER);
    EXPECT_EQ(got[0].wParam, 1006u);

    // A pump that comes late gets one message per timer, not a burst.
    platform::ManualClockAdvance(20000);
    got = Drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wParam, 1000u);
    EXPECT_EQ(got[1].wParam, 1006u);

    platform::KillTimer(1006);
    EXPECT_FALSE(platform::IsTimerSet(1006));
    platform::ManualClockAdvance(5000);
    EXPECT_TRUE(Drain().empty());
}

TEST_F(MessagesTest, TimersSurviveTheTickCountWrapping) {
    platform::UseManualClock(0xFFFFFF00u);
    platform::SetTimer(1000, 0x200);
    platform::ManualClockAdvance(0x1FF);
    EXPECT_TRUE(Drain().empty());
    platform::ManualClockAdvance(1);
    EXPECT_EQ(Drain().size(), 1u);
}

TEST_F(MessagesTest, TerminateSignalBecomesOneCloseRequest) {
    platform::InstallCloseOnTerminate();
    raise(SIGTERM);
    std::vector<platform::Message> got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].message, platform::MSG_CLOSE);
    EXPECT_TRUE(Drain().empty());
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
}

TEST_F(MessagesTest, DispatchAndSendReachTheWindowProcedure) {
    static std::vector<uint32_t> s_seen;
    s_seen.clear();
    platform::SetWindowProc([](uint32_t m, uintptr_t w, intptr_t) -> intptr_t {
        s_seen.push_back(m);
        return static_cast<intptr_t>(w) + 1;
    });
    EXPECT_EQ(platform::DispatchMessage({platform::MSG_TIMER, 41, 0}), 42);
    EXPECT_EQ(platform::SendMessage(platform::MSG_PAINT, 1, 0), 2);
    EXPECT_EQ(s_seen, (std::vector<uint32_t>{platform::MSG_TIMER, platform::MSG_PAINT}));
    platform::SetWindowProc(nullptr);
    EXPECT_EQ(platform::DispatchMessage({platform::MSG_TIMER, 41, 0}), 0);
}

}  // namespace

namespace {

TEST_F(MessagesTest, GetMessageWaitsForTheNextTimer) {
    platform::SetTimer(1002, 15);
    platform::Message m;
    ASSERT_EQ(platform::GetMessage(&m), 1);  // the manual clock moves only by the wait's sleeps
    EXPECT_EQ(m.message, platform::MSG_TIMER);
    EXPECT_EQ(m.wParam, 1002u);
    EXPECT_GE(platform::ManualClockSleptTotal(), 15u);
    EXPECT_LE(platform::ManualClockSleptTotal(), 20u);
}

}  // namespace
