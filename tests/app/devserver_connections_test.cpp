// The dev server's connections under strangers and faults: clients that die while others broadcast free their slots,
// idle sockets and a flooding client leave the walkers' pings quick, silent connections time out, and the places
// are written at most once a second.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "net/packet_builder.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/socket.h"
#include "sample_tiles.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

namespace {

const std::string kHost = nettest::TestHost(88);

uint16_t KeyOf(const std::vector<uint8_t>& hello) { return static_cast<uint16_t>(hello[5] << 8 | hello[6]); }

// A fresh run folder with accounts acct00.. each holding one character Hero00..
class DevServerConnections : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::string(VASK_BINARY_DIR) + "/devserver_connections_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        std::vector<nettest::DevAccountRow> rows;
        for (int i = 0; i < 24; ++i) rows.push_back({Account(i), "pass" + Number(i), "1234567", {Hero(i)}});
        ASSERT_TRUE(nettest::WriteDevAccounts(m_Dir, rows));
        ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(m_Dir));
        ASSERT_TRUE(nettest::LoadRunClientInfo(m_Dir));
        m_Walkable = nettest::WalkableTiles(m_Dir, 0);
        ASSERT_FALSE(m_Walkable.empty());
    }
    void TearDown() override {
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        if (!HasFailure()) std::system(("rm -rf '" + m_Dir + "'").c_str());
    }
    static std::string Number(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }
    static std::string Account(int i) { return "acct" + Number(i); }
    static std::string Hero(int i) { return "Hero" + Number(i); }
    bool Enter(nettest::ScriptedPlayer& p, int i, uint32_t tick = 1) {
        return p.Enter(Account(i).c_str(), ("pass" + Number(i)).c_str(), Hero(i).c_str(), tick);
    }
    // A walkable tile next to the starting place.
    int NextToStart() const {
        for (int x : {124, 126})
            if (m_Walkable[125 * 256 + x]) return x;
        return -1;
    }
    static void Step(nettest::ScriptedPlayer& p, int x, int y) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x05);
        e.AddByte(static_cast<uint8_t>(x));
        e.AddByte(static_cast<uint8_t>(y));
        e.AddByte(2 << 4);
        p.Send(e, false);
    }
    static void Ping(nettest::ScriptedPlayer& p) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x71);
        p.Send(e, false);
    }
    size_t LogCount(const test_support::DevServerProcess& server, const std::string& line) const {
        const std::string log = server.Log();
        size_t n = 0;
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
        return n;
    }

    std::string m_Dir;
    std::vector<bool> m_Walkable;
};

// The victims die while the watcher's steps are broadcast to them, so the server finds them gone in a send;
// their slots and accounts come free, the watcher loses them from view, and 16 others fill the slots.
TEST_F(DevServerConnections, ClientsKilledDuringBroadcastsFreeTheirSlotsAndAccounts) {
    const int side = NextToStart();
    ASSERT_GE(side, 0);
    test_support::DevServerProcess server(kHost, 44488, 55914);
    ASSERT_TRUE(server.Start(m_Dir, m_Dir + "/devserver.log",
                             {"--game-slots", "17", "--requests-per-second", "100000", "--wander-ms", "0"}))
        << server.Log();
    nettest::ScriptedPlayer watcher(kHost, 55914);
    ASSERT_TRUE(Enter(watcher, 0)) << server.Log();
    std::vector<std::unique_ptr<nettest::ScriptedPlayer>> victims;
    std::vector<uint16_t> victimKeys;
    for (int i = 1; i <= 4; ++i) {
        victims.emplace_back(new nettest::ScriptedPlayer(kHost, 55914));
        ASSERT_TRUE(victims.back()->Connect());
        const std::vector<uint8_t> hello = victims.back()->Await(0xF1, 0x00);
        ASSERT_EQ(hello.size(), 12u);
        victimKeys.push_back(KeyOf(hello));
        ASSERT_EQ(victims.back()->LogIn(Account(i).c_str(), ("pass" + Number(i)).c_str()), 1);
        victims.back()->Join(Hero(i).c_str());
        ASSERT_FALSE(victims.back()->Await(0xF3, 0x03).empty());
    }
    for (int i = 0; i < 4; ++i) ASSERT_FALSE(watcher.Await(0x12).empty()) << server.Log();

    // Steps back and forth, each told to the four; half-way the four die with a reset.
    for (int n = 0; n < 3000; ++n) {
        Step(watcher, n % 2 ? side : 125, 125);
        if (n == 1500)
            for (auto& v : victims) v->Close();
    }
    std::vector<uint16_t> gone;
    for (std::vector<uint8_t> f; gone.size() < 4 && !(f = watcher.Await(0x14, -1, 5000)).empty();)
        for (int k = 0; k < f[3]; ++k) gone.push_back(static_cast<uint16_t>(f[4 + 2 * k] << 8 | f[5 + 2 * k]));
    std::sort(gone.begin(), gone.end());
    std::sort(victimKeys.begin(), victimKeys.end());
    EXPECT_EQ(gone, victimKeys) << server.Log();

    // Their accounts log in again, and with them the slots hold 16 others beside the watcher.
    std::vector<std::unique_ptr<nettest::ScriptedPlayer>> others;
    for (int i = 1; i <= 16; ++i) {
        others.emplace_back(new nettest::ScriptedPlayer(kHost, 55914));
        EXPECT_TRUE(Enter(*others.back(), i, 2)) << "player " << i << "\n" << server.Log();
    }
    EXPECT_EQ(LogCount(server, "connection refused"), 0u);
    for (auto& o : others) o->Close();
    watcher.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// 200 sockets that never speak and a client that floods pings while two players walk: each walker's ping comes
// back within 50 ms, less the time the server and the test waited for a processor (the machine's load, not
// the server's turns).
TEST_F(DevServerConnections, IdleSocketsAndAFloodingClientLeaveTheWalkersPingsQuick) {
    const int side = NextToStart();
    ASSERT_GE(side, 0);
    test_support::DevServerProcess server(kHost, 44489, 55918);
    ASSERT_TRUE(server.Start(m_Dir, m_Dir + "/devserver.log", {"--wander-ms", "0"})) << server.Log();
    std::vector<int> idle;
    uint32_t address = 0;
    ASSERT_TRUE(platform::ParseIPv4(kHost.c_str(), &address));
    for (int i = 0; i < 200; ++i) {
        const int handle = platform::SocketCreate();
        ASSERT_NE(handle, platform::INVALID_SOCKET_HANDLE);
        ASSERT_EQ(platform::SocketConnect(handle, address, i % 2 ? 44489 : 55918), 0) << i;
        idle.push_back(handle);
    }
    nettest::ScriptedPlayer flooder(kHost, 55918), first(kHost, 55918), second(kHost, 55918);
    ASSERT_TRUE(flooder.Connect());
    ASSERT_FALSE(flooder.Await(0xF1, 0x00).empty()) << server.Log();
    ASSERT_TRUE(Enter(first, 1)) << server.Log();
    ASSERT_TRUE(Enter(second, 2)) << server.Log();
    // The first step reads the world's tiles.
    Step(first, 125, 125);
    Ping(first);
    ASSERT_FALSE(first.Await(0x71).empty());
    for (int n = 0; n < 20000 && flooder.Open(); ++n) Ping(flooder);

    int64_t slowest = 0, slowestWall = 0;
    for (int n = 0; n < 20; ++n) {
        for (nettest::ScriptedPlayer* walker : {&first, &second}) {
            Step(*walker, n % 2 ? 125 : side, 125);
            const uint64_t queued = server.RunQueueNs() + test_support::RunQueueNsOf("/proc/thread-self/schedstat");
            const uint32_t sent = platform::GetTickCount();
            Ping(*walker);
            ASSERT_FALSE(walker->Await(0x71, -1, 2000).empty()) << server.Log();
            const int64_t wall = platform::GetTickCount() - sent;
            const int64_t load = static_cast<int64_t>(
                (server.RunQueueNs() + test_support::RunQueueNsOf("/proc/thread-self/schedstat") - queued) / 1000000);
            slowest = std::max(slowest, wall - load);
            slowestWall = std::max(slowestWall, wall);
        }
    }
    EXPECT_LT(slowest, 50) << "slowest ping " << slowestWall << " ms";
    EXPECT_EQ(LogCount(server, "connection refused"), 0u);
    for (int h : idle) platform::SocketClose(h);
    flooder.Close();
    first.Close();
    second.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// Without a login in time, or silent too long after it, a connection is closed; one that pings stays.
TEST_F(DevServerConnections, ConnectionsThatNeverLogInOrFallSilentAreClosed) {
    test_support::DevServerProcess server(kHost, 44490, 55922);
    ASSERT_TRUE(server.Start(m_Dir, m_Dir + "/devserver.log", {"--login-wait-ms", "400", "--idle-ms", "1200"}))
        << server.Log();
    nettest::ScriptedPlayer stranger(kHost, 55922), silent(kHost, 55922), talker(kHost, 55922);
    ASSERT_TRUE(stranger.Connect());
    ASSERT_FALSE(stranger.Await(0xF1, 0x00).empty());
    ASSERT_TRUE(Enter(silent, 1)) << server.Log();
    ASSERT_TRUE(Enter(talker, 2)) << server.Log();
    for (uint32_t start = platform::GetTickCount(); platform::GetTickCount() - start < 2000;) {
        Ping(talker);
        talker.Await(0x71, -1, 200);
    }
    EXPECT_EQ(LogCount(server, ": no login in time"), 1u) << server.Log();
    EXPECT_EQ(LogCount(server, ": silent too long"), 1u) << server.Log();
    // The talker is still served.
    Ping(talker);
    EXPECT_FALSE(talker.Await(0x71, -1, 1000).empty());
    stranger.Close();
    silent.Close();
    talker.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// Twenty steps inside a second are stored at most twice; the last place is kept after the log-out.
TEST_F(DevServerConnections, PlacesAreWrittenAtMostOnceASecondAndKeptAfterTheLogOut) {
    const int side = NextToStart();
    ASSERT_GE(side, 0);
    test_support::DevServerProcess server(kHost, 44491, 55926);
    ASSERT_TRUE(server.Start(m_Dir, m_Dir + "/devserver.log")) << server.Log();
    nettest::ScriptedPlayer walker(kHost, 55926), other(kHost, 55926);
    ASSERT_TRUE(Enter(walker, 1)) << server.Log();
    ASSERT_TRUE(Enter(other, 2)) << server.Log();
    const size_t before = LogCount(server, "places stored");
    const uint32_t start = platform::GetTickCount();
    for (int n = 1; n <= 21; ++n) {
        Step(walker, n % 2 ? side : 125, 125);
        Ping(walker);
        ASSERT_FALSE(walker.Await(0x71).empty());
    }
    if (platform::GetTickCount() - start < 1000) {
        EXPECT_LE(LogCount(server, "places stored") - before, 2u) << server.Log();
    }
    EXPECT_EQ(LogCount(server, "# world: Hero01 stands at "), 21u);
    walker.Close();
    ASSERT_FALSE(other.Await(0x14).empty());
    const std::string row = "0\t" + std::to_string(side) + "\t125\t2";
    std::string place;
    for (int i = 0; i < 200 && place != row; ++i) {
        place = nettest::StoredPlace(m_Dir, "Hero01");
        platform::SleepMs(10);
    }
    EXPECT_EQ(place, row);
    other.Close();
    EXPECT_EQ(server.Stop(), 0);
}

// The client's log that opens itself in the working folder is not the server's: the server leaves none there.
TEST(DevServerOwnLog, TheServerLeavesNoClientLogInItsWorkingFolder) {
    test_support::ScratchFolder folder;
    ASSERT_TRUE(folder.Create("devserver_cwd"));
    const std::string exe = std::string(VASK_BINARY_DIR) + "/devserver";
    // A game port outside the transform ports ends the run at once, after the start-up of its globals.
    const int rc = std::system(("cd '" + folder.Path() + "' && '" + exe + "' --game-port 45000 2>/dev/null").c_str());
    EXPECT_NE(rc, 0);
    EXPECT_FALSE(platform::FileExists((folder.Path() + "/VaskError.log").c_str()));
}

}  // namespace
