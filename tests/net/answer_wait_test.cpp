// The wait for a server's answer on the road into the world: given up after its time, with the log line and
// the connection-lost message, and not before or when the answer came.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "fakes/fake_calls.h"
#include "net/answer_wait.h"
#include "net/client_socket.h"
#include "net_test_support.h"
#include "platform/clock.h"

namespace {

class AnswerWaitTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedScene = g_iSceneState;
        g_iSceneState = 2;
        platform::UseManualClock(500000);
        ForgetAnswerWait();
    }
    void TearDown() override {
        g_SocketClient.Close();
        ForgetAnswerWait();
        platform::ResetClockHooks();
        g_iSceneState = m_SavedScene;
    }
    // The game connection to the peer.
    bool Connect(nettest::LoopbackPeer& peer) {
        if (!peer.Listening()) return false;
        platform::ResetMessageQueue();
        if (!g_SocketClient.Create(1, true)) return false;
        return g_SocketClient.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET) == 1 && peer.Accept();
    }
    static long Told(size_t from) {
        return std::count(fakes::Calls().begin() + static_cast<long>(from), fakes::Calls().end(),
                          std::string("PopUpLoginMessage 112"));
    }
    int m_SavedScene = 0;
};

TEST_F(AnswerWaitTest, EachUnansweredWaitEndsTheConnectionAfterItsTimeAndSaysWhichAnswerNeverCame) {
    struct Case {
        AnswerWait wait;
        const char* line;
    };
    // Only the login's silence names the send key: it is the first enciphered request.
    const char* const kKeyHint = "[No Answer] the login went out enciphered with Data\\Enc1.dat: a server that cannot"
                                 " decipher it does not answer";
    const Case cases[] = {
        {ANSWER_GREETING, "[No Answer] no greeting from the server in 20 s. "},
        {ANSWER_SERVER_LIST, "[No Answer] no server list from the server in 20 s. "},
        {ANSWER_SERVER_ADDRESS, "[No Answer] no server address from the server in 20 s. "},
        {ANSWER_LOGIN, "[No Answer] no login answer from the server in 20 s. "},
        {ANSWER_CHARACTER_LIST, "[No Answer] no character list from the server in 20 s. "},
        {ANSWER_WORLD_ENTRY, "[No Answer] no world entry from the server in 20 s. "},
        {ANSWER_CHARACTER_CREATION, "[No Answer] no character creation answer from the server in 20 s. "},
        {ANSWER_CHARACTER_DELETION, "[No Answer] no character deletion answer from the server in 20 s. "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AnswerWaitName(c.wait));
        nettest::TestLog log("answer_wait.log");
        nettest::LoopbackPeer peer(nettest::TestHost(51));
        ASSERT_TRUE(Connect(peer));
        ExpectAnswer(c.wait);
        const size_t first = fakes::Calls().size();
        platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS - 1);
        EXPECT_FALSE(GiveUpUnansweredWait());
        EXPECT_NE(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
        platform::ManualClockAdvance(1);
        EXPECT_TRUE(GiveUpUnansweredWait());
        EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
        EXPECT_TRUE(peer.PeerClosed());
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(log.Contains(kKeyHint), c.wait == ANSWER_LOGIN);
        EXPECT_EQ(Told(first), 1);
        EXPECT_EQ(GetAnswerWait(), ANSWER_NONE);
        platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS);
        EXPECT_FALSE(GiveUpUnansweredWait());  // once only
        EXPECT_EQ(Told(first), 1);
    }
}

TEST_F(AnswerWaitTest, OnlyTheAnswerWaitedForEndsTheWaitAndAClosedLinkWaitsForNothing) {
    nettest::LoopbackPeer peer(nettest::TestHost(52));
    ASSERT_TRUE(Connect(peer));
    ExpectAnswer(ANSWER_LOGIN);
    AnswerArrived(ANSWER_SERVER_LIST);  // a late answer of an earlier wait
    EXPECT_EQ(GetAnswerWait(), ANSWER_LOGIN);
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS / 2);
    AnswerArrived(ANSWER_LOGIN);
    EXPECT_EQ(GetAnswerWait(), ANSWER_NONE);
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS);
    EXPECT_FALSE(GiveUpUnansweredWait());
    EXPECT_NE(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);

    // A new wait is timed from its own start.
    ExpectAnswer(ANSWER_CHARACTER_LIST);
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS - 1);
    EXPECT_FALSE(GiveUpUnansweredWait());

    // The link closed (the server went away, already told): nothing is left to give up.
    const size_t first = fakes::Calls().size();
    g_SocketClient.Close();
    EXPECT_EQ(GetAnswerWait(), ANSWER_NONE);
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS);
    EXPECT_FALSE(GiveUpUnansweredWait());
    EXPECT_EQ(Told(first), 0);
}

// In the game scene the client does not raise the login interface's window: the frame loop's lost-connection
// check tells the player.
TEST_F(AnswerWaitTest, AWorldEntryWithoutAnswerInTheGameSceneClosesWithoutTheLoginWindow) {
    nettest::LoopbackPeer peer(nettest::TestHost(53));
    ASSERT_TRUE(Connect(peer));
    g_iSceneState = 5;
    ExpectAnswer(ANSWER_WORLD_ENTRY);
    const size_t first = fakes::Calls().size();
    platform::ManualClockAdvance(ANSWER_WAIT_TIMEOUT_MS);
    EXPECT_TRUE(GiveUpUnansweredWait());
    EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    EXPECT_EQ(Told(first), 0);
}

}  // namespace
