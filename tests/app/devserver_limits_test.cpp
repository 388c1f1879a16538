// What one address or one guesser cannot take from everyone else: silent connections of one address leave
// slots for the others, a password is compared off the server's thread as long for an unknown account as
// for a known one, and failed logins back off by account and by address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "net/packet_builder.h"
#include "platform/clock.h"
#include "scripted_player.h"
#include "support/devserver_process.h"

namespace {

const std::string kHost = nettest::TestHost(131);
const std::string kStranger = nettest::TestHost(132);  // the silent connections' own address

// A connection from `from` that never says anything; -1 when it could not connect.
int SilentConnection(const std::string& from, uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{}, peer{};
    local.sin_family = peer.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    inet_pton(AF_INET, kHost.c_str(), &peer.sin_addr);
    peer.sin_port = htons(port);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof(peer)) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

size_t CountOf(const std::string& text, const std::string& line) {
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
}

// Milliseconds a login takes to be answered, and its result.
int TimedLogIn(nettest::ScriptedPlayer& p, const std::string& account, const std::string& password, double* ms) {
    const auto start = std::chrono::steady_clock::now();
    const int result = p.LogIn(account.c_str(), password.c_str());
    *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
}

class HardeningDevServerLimits : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::string(VASK_BINARY_DIR) + "/devserver_limits_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        std::vector<nettest::DevAccountRow> rows;
        for (int i = 0; i < 10; ++i) rows.push_back({Account(i), "pass" + std::to_string(i), "1234567", {"Limit0" + std::to_string(i)}});
        ASSERT_TRUE(nettest::WriteDevAccounts(m_Dir, rows));
        ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(m_Dir));
        ASSERT_TRUE(nettest::LoadRunClientInfo(m_Dir));
    }
    void TearDown() override {
        for (int fd : m_Silent) close(fd);
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        if (!HasFailure()) std::system(("rm -rf '" + m_Dir + "'").c_str());
    }
    static std::string Account(int i) { return "limit0" + std::to_string(i); }
    // The server of test n (1, 2, ...), with a chat port (55980 + n) and a shop port (44540 + n) of its own.
    static bool Start(test_support::DevServerProcess& server, const std::string& dir, int n,
                      std::vector<std::string> extra = {}) {
        extra.insert(extra.end(), {"--chat-port", std::to_string(55980 + n), "--shop-port", std::to_string(44540 + n)});
        return server.Start(dir, dir + "/devserver.log", extra);
    }
    static bool Greeted(nettest::ScriptedPlayer& p) { return p.Connect() && !p.Await(0xF1, 0x00).empty(); }
    bool WaitLog(const test_support::DevServerProcess& server, const std::string& line, size_t count) {
        for (int i = 0; i < 500; ++i) {
            if (CountOf(server.Log(), line) >= count) return true;
            platform::SleepMs(10);
        }
        return false;
    }
    std::string m_Dir;
    std::vector<int> m_Silent;
};

// Connections that have not begun take at most three quarters of a side's slots, one address's at most a
// quarter: two addresses of silent connections on every port leave a third address room on each, and a
// player logged in before keeps his slot. Past its quarter an address's oldest silent connection gives way
// to its next, so a flood of silent links keeps no player of that address out.
TEST_F(HardeningDevServerLimits, SilentConnectionsOfAFewAddressesLeaveSlotsForEveryoneElse) {
    test_support::DevServerProcess server(kHost, 44531, 55931);
    ASSERT_TRUE(Start(server, m_Dir, 1, {"--game-slots", "20", "--connect-slots", "20"})) << server.Log();
    nettest::ScriptedPlayer early(kHost, 55931);
    ASSERT_TRUE(early.Enter(Account(0).c_str(), "pass0", "Limit00")) << server.Log();
    const std::string second = nettest::TestHost(133), third = nettest::TestHost(134);
    for (const std::string& from : {kStranger, second})
        for (uint16_t port : {55931, 44531, 55981})
            for (int i = 0; i < 25; ++i) {
                m_Silent.push_back(SilentConnection(from, port));
                ASSERT_GE(m_Silent.back(), 0) << port;
            }
    const auto handled = [&] {
        const std::string log = server.Log();
        return CountOf(log, "connection from " + kStranger) + CountOf(log, "connection from " + second) +
               CountOf(log, "connection refused");
    };
    for (int i = 0; i < 1000 && handled() < 150; ++i) platform::SleepMs(10);
    ASSERT_EQ(handled(), 150u) << server.Log();
    // Of each address 5 of the 25 game connections are held, and 5 on the connect side.
    EXPECT_EQ(CountOf(server.Log(), "gives way to a new one"), 2u * (20 + 45));

    nettest::ScriptedPlayer player(kHost, 55931);
    EXPECT_TRUE(player.Enter(Account(1).c_str(), "pass1", "Limit01", 1, third)) << server.Log();
    nettest::ScriptedPlayer browser(kHost, 44531, false);
    ASSERT_TRUE(browser.Connect(third));
    EXPECT_FALSE(browser.Await(0xF4, 0x05).empty()) << server.Log();
    // The flooding address's own player comes in past its silent links.
    nettest::ScriptedPlayer own(kHost, 55931);
    EXPECT_TRUE(own.Enter(Account(2).c_str(), "pass2", "Limit02", 1, kStranger)) << server.Log();
    CStreamPacketEngine ping;
    ping.Init(0xC1, 0x71);
    early.Send(ping, false);
    EXPECT_FALSE(early.Await(0x71).empty()) << "the player logged in before lost his slot";
    EXPECT_EQ(CountOf(server.Log(), "connection refused"), 0u) << server.Log();
    for (nettest::ScriptedPlayer* p : {&early, &player, &browser, &own}) p->Close();
    EXPECT_EQ(server.Stop(), 0);
}

// A wrong password of a known account and any password of an unknown one take as long to answer (the
// quickest of four each, so the machine's load does not decide; a round that a loaded machine still
// skewed is taken again from another address, up to three); past three failures an account's next try
// waits, and the right password is still taken after the wait.
TEST_F(HardeningDevServerLimits, UnknownAccountsAnswerAsSlowlyAsKnownOnesAndAnAccountsFailuresBackOff) {
    test_support::DevServerProcess server(kHost, 44532, 55935);
    ASSERT_TRUE(Start(server, m_Dir, 2)) << server.Log();
    double known = 1e9, unknown = 1e9, ms = 0;
    std::string rounds;
    // Accounts 1 to 4, 6 to 9, then 1 to 4 again: no account fails more than twice, no address more than eight times.
    const int firstAccount[3] = {1, 6, 1};
    for (int round = 0; round < 3 && !(unknown > known * 0.5); ++round) {
        nettest::ScriptedPlayer guesser(kHost, 55935);
        ASSERT_TRUE(guesser.Connect(nettest::TestHost(140 + round)) && !guesser.Await(0xF1, 0x00).empty());
        known = unknown = 1e9;
        for (int i = 0; i < 4; ++i) {
            ASSERT_EQ(TimedLogIn(guesser, Account(firstAccount[round] + i), "guess", &ms), 0) << server.Log();
            known = std::min(known, ms);
            ASSERT_EQ(TimedLogIn(guesser, "ghost" + std::to_string(round * 10 + i), "guess", &ms), 2) << server.Log();
            unknown = std::min(unknown, ms);
        }
        rounds += " known " + std::to_string(known) + " ms, unknown " + std::to_string(unknown) + " ms;";
        guesser.Close();
    }
    EXPECT_GT(unknown, known * 0.5) << rounds;

    nettest::ScriptedPlayer p(kHost, 55935);
    ASSERT_TRUE(Greeted(p));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(TimedLogIn(p, Account(5), "guess", &ms), 0);
        EXPECT_LT(ms, 300) << "failure " << i + 1 << " is free";
    }
    ASSERT_EQ(TimedLogIn(p, Account(5), "guess", &ms), 0);
    EXPECT_GE(ms, 300);
    ASSERT_EQ(TimedLogIn(p, Account(5), "pass5", &ms), 1) << server.Log();
    EXPECT_GE(ms, 300);
    p.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// A login waiting out its account's back-off, with many requests sent behind it, leaves the server idle
// until the wait ends; then it is answered and the requests behind it are served.
TEST_F(HardeningDevServerLimits, ALoginWaitingOutItsBackOffLeavesTheServerIdle) {
    test_support::DevServerProcess server(kHost, 44534, 55943);
    ASSERT_TRUE(Start(server, m_Dir, 4)) << server.Log();
    nettest::ScriptedPlayer p(kHost, 55943);
    ASSERT_TRUE(Greeted(p));
    for (int i = 0; i < 5; ++i) ASSERT_EQ(p.LogIn(Account(7).c_str(), "guess"), 0) << server.Log();
    // The sixth waits 1.6 s after the fifth; a kilobyte of pings follows it, more than one read of the server takes.
    CStreamPacketEngine login = nettest::ScriptedPlayer::LoginRequest(Account(7).c_str(), "guess", 1);
    p.Send(login, true);
    for (int i = 0; i < 300; ++i) {
        CStreamPacketEngine ping;
        ping.Init(0xC1, 0x71);
        p.Send(ping, false);
    }
    ASSERT_TRUE(WaitLog(server, "for the failures before it", 3)) << "the fourth and fifth waited, then the sixth; " << server.Log();
    const double cpuBefore = server.CpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    platform::SleepMs(1000);
    const double cpu = server.CpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    EXPECT_LT(cpu, 0.2 * wall) << cpu << " CPU-s in " << wall << " s of the wait";
    const std::vector<uint8_t> answer = p.Await(0xF1, 0x01, 5000);
    ASSERT_GE(answer.size(), 5u) << server.Log();
    EXPECT_EQ(answer[4], 0);
    EXPECT_FALSE(p.Await(0x71).empty()) << "the pings behind the login";
    p.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// An account's failures count by the address they come from: a stranger's guesses do not hold the owner's
// right password from another address, and the owner's login does not give the stranger free tries again.
TEST_F(HardeningDevServerLimits, AStrangersFailuresNeitherHoldTheOwnerNorAreUndoneByHim) {
    test_support::DevServerProcess server(kHost, 44535, 55946);
    ASSERT_TRUE(Start(server, m_Dir, 5)) << server.Log();
    const std::string home = nettest::TestHost(133);
    nettest::ScriptedPlayer stranger(kHost, 55946), owner(kHost, 55946), again(kHost, 55946);
    ASSERT_TRUE(stranger.Connect(kStranger) && !stranger.Await(0xF1, 0x00).empty());
    ASSERT_TRUE(owner.Connect(home) && !owner.Await(0xF1, 0x00).empty());
    ASSERT_TRUE(again.Connect(home) && !again.Await(0xF1, 0x00).empty());
    for (int i = 0; i < 5; ++i) ASSERT_EQ(stranger.LogIn(Account(8).c_str(), "guess"), 0) << server.Log();
    const auto guess = [&] {
        CStreamPacketEngine e = nettest::ScriptedPlayer::LoginRequest(Account(8).c_str(), "guess", 1);
        stranger.Send(e, true);
    };
    // The stranger's sixth waits 1.6 s; the owner's right password is answered meanwhile.
    guess();
    ASSERT_TRUE(WaitLog(server, "from " + kStranger + " waits", 3)) << server.Log();
    EXPECT_EQ(owner.LogIn(Account(8).c_str(), "pass8", 1), 1) << server.Log();
    EXPECT_TRUE(stranger.Quiet(0xF1, 300)) << "the owner was held as long as the stranger";
    ASSERT_FALSE(stranger.Await(0xF1, 0x01, 5000).empty()) << server.Log();
    // After the owner's login the stranger's seventh waits longer still; the owner's next try does not.
    guess();
    ASSERT_TRUE(WaitLog(server, "from " + kStranger + " waits", 4)) << server.Log();
    EXPECT_EQ(again.LogIn(Account(8).c_str(), "pass8", 2), 3) << server.Log();
    EXPECT_TRUE(stranger.Quiet(0xF1, 500)) << "the owner's login gave the stranger free tries";
    EXPECT_FALSE(stranger.Await(0xF1, 0x01, 6000).empty()) << server.Log();
    for (nettest::ScriptedPlayer* c : {&stranger, &owner, &again}) c->Close();
    EXPECT_EQ(server.Stop(), 0);
}

// Sixteen links send guesses as fast as they are answered: a player's pings come back within 50 ms, less the
// time the server and the test waited for a processor, and past its twelve free failures the address waits
// before each next try, however many links and accounts it guesses with, while the server stays near idle.
TEST_F(HardeningDevServerLimits, GuessingLinksLeaveAPlayersPingsQuickAndTheirAddressBacksOff) {
    test_support::DevServerProcess server(kHost, 44533, 55939);
    ASSERT_TRUE(Start(server, m_Dir, 3)) << server.Log();
    nettest::ScriptedPlayer player(kHost, 55939);
    ASSERT_TRUE(player.Enter(Account(0).c_str(), "pass0", "Limit00")) << server.Log();
    std::vector<std::unique_ptr<nettest::ScriptedPlayer>> guessers;
    for (int g = 0; g < 16; ++g) {
        guessers.emplace_back(new nettest::ScriptedPlayer(kHost, 55939));
        ASSERT_TRUE(Greeted(*guessers.back()));
    }
    for (int round = 0; round < 8; ++round)
        for (int g = 0; g < 16; ++g) {
            CStreamPacketEngine e = nettest::ScriptedPlayer::LoginRequest(Account(1 + g % 9).c_str(), "guess", 1);
            guessers[g]->Send(e, true);
        }
    int64_t slowest = 0, slowestWall = 0;
    for (int n = 0; n < 20; ++n) {
        const uint64_t queued = server.RunQueueNs() + test_support::RunQueueNsOf("/proc/thread-self/schedstat");
        const uint32_t sent = platform::GetTickCount();
        CStreamPacketEngine ping;
        ping.Init(0xC1, 0x71);
        player.Send(ping, false);
        ASSERT_FALSE(player.Await(0x71, -1, 5000).empty()) << server.Log();
        const int64_t wall = platform::GetTickCount() - sent;
        const int64_t load = static_cast<int64_t>(
            (server.RunQueueNs() + test_support::RunQueueNsOf("/proc/thread-self/schedstat") - queued) / 1000000);
        slowest = std::max(slowest, wall - load);
        slowestWall = std::max(slowestWall, wall);
        platform::SleepMs(20);
    }
    EXPECT_LT(slowest, 50) << "slowest ping " << slowestWall << " ms";
    // 12 free, then waits of 0.4, 0.8 and 1.6 s: of the 128 guesses no more than 15 are answered by now.
    ASSERT_TRUE(WaitLog(server, ": wrong password", 12)) << server.Log();
    // While the rest wait their turns, the server stays near idle.
    const double cpuBefore = server.CpuSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    platform::SleepMs(1000);
    const double cpu = server.CpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    EXPECT_LT(cpu, 0.2 * wall) << cpu << " CPU-s in " << wall << " s of the waits";
    EXPECT_LE(CountOf(server.Log(), ": wrong password"), 15u) << server.Log();
    for (auto& g : guessers) g->Close();
    player.Close();
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
