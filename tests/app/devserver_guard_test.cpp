// The dev server takes the world only from logged-in owners: logins enciphered in turn and never replayed, characters
// from the account's own list by a valid name, teleports within reach and gates from their entrance, each refusal
// answered with the place the server holds and logged once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dev_accounts.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"
#include "devserver_run_folder.h"
#include "net/net_test_support.h"
#include "platform/clock.h"
#include "sample_tiles.h"
#include "scripted_player.h"
#include "support/devserver_process.h"
#include "support/test_files.h"

namespace {

const std::string kHost = nettest::TestHost(89);
constexpr uint16_t kConnectPort = 44492;
constexpr uint16_t kGamePort = 55930;

class DevServerGuard : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir = std::string(VASK_BINARY_DIR) + "/devserver_guard_" + std::to_string(getpid());
        ASSERT_NO_FATAL_FAILURE(nettest::MakeSampleRunFolder(m_Dir));
        ASSERT_TRUE(nettest::WriteDevAccounts(m_Dir, {{"wren", "tidal9moss", "4820613", {"Alpha"}},
                                                      {"oakley", "ember4pine", "9175302", {"Beta"}}}));
        ASSERT_NO_FATAL_FAILURE(nettest::LoadRunFolderKeys(m_Dir));
        ASSERT_TRUE(nettest::LoadRunClientInfo(m_Dir));
        ASSERT_TRUE(m_Server.Start(m_Dir, m_Dir + "/devserver.log", {"--wander-ms", "0"})) << m_Server.Log();
    }
    void TearDown() override {
        EXPECT_EQ(m_Server.Stop(), 0);
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        if (!HasFailure()) std::system(("rm -rf '" + m_Dir + "'").c_str());
    }
    // Waits up to 2 s for the line in the server's log.
    bool LogShows(const std::string& line) {
        for (int i = 0; i < 200; ++i) {
            if (m_Server.Log().find(line) != std::string::npos) return true;
            platform::SleepMs(10);
        }
        return false;
    }
    // The login enciphered with the serial, as wire bytes.
    static std::vector<uint8_t> LoginWire(uint8_t serial, uint32_t tick) {
        CStreamPacketEngine e = nettest::ScriptedPlayer::LoginRequest("wren", "tidal9moss", tick);
        e.WriteSize();
        uint8_t out[ENCRYPTED_FRAME_MAX];
        const int size = EncipherFrame(g_SendKey, e.GetBuffer(), e.GetLength(), serial, false, out, sizeof(out));
        return size > 0 ? std::vector<uint8_t>(out, out + size) : std::vector<uint8_t>();
    }
    static void Teleport(nettest::ScriptedPlayer& p, uint16_t gate, int x, int y) {
        CStreamPacketEngine e;
        e.Init(0xC1, 0x1C);
        e.AddByte(0);
        e.AddWord(gate);
        e.AddByte(static_cast<uint8_t>(x));
        e.AddByte(static_cast<uint8_t>(y));
        p.Send(e, true);
    }

    std::string m_Dir;
    test_support::DevServerProcess m_Server{kHost, kConnectPort, kGamePort};
};

TEST_F(DevServerGuard, ALoginCountsOnlyEncipheredInTurnAndOnlyOnce) {
    // Plain: no answer, and the world stays shut.
    nettest::ScriptedPlayer plain(kHost, kGamePort);
    ASSERT_TRUE(plain.Connect());
    ASSERT_FALSE(plain.Await(0xF1, 0x00).empty());
    CStreamPacketEngine e = nettest::ScriptedPlayer::LoginRequest("wren", "tidal9moss", 7);
    plain.Send(e, false);
    EXPECT_TRUE(plain.Await(0xF1, 0x01, 500).empty());
    EXPECT_TRUE(LogShows("# gs: OnLogin request refused: not enciphered with the serial expected\n"));
    plain.Join("Alpha");
    EXPECT_TRUE(plain.Quiet(0xF3, 500));
    EXPECT_TRUE(LogShows("# world: join of \"Alpha\" refused: not a character of the account logged in\n"));

    // Out of turn: serial 5 where 0 is expected.
    nettest::ScriptedPlayer early(kHost, kGamePort);
    ASSERT_TRUE(early.Connect());
    ASSERT_FALSE(early.Await(0xF1, 0x00).empty());
    early.SendWire(LoginWire(5, 8));
    EXPECT_TRUE(early.Await(0xF1, 0x01, 500).empty());

    // In turn it logs in; the same bytes on a new connection do not.
    const std::vector<uint8_t> wire = LoginWire(0, 9);
    ASSERT_FALSE(wire.empty());
    nettest::ScriptedPlayer first(kHost, kGamePort);
    ASSERT_TRUE(first.Connect());
    ASSERT_FALSE(first.Await(0xF1, 0x00).empty());
    first.SendWire(wire);
    const std::vector<uint8_t> accepted = first.Await(0xF1, 0x01);
    ASSERT_EQ(accepted.size(), 5u) << m_Server.Log();
    EXPECT_EQ(accepted[4], 1);
    first.Close();
    nettest::ScriptedPlayer replay(kHost, kGamePort);
    ASSERT_TRUE(replay.Connect());
    ASSERT_FALSE(replay.Await(0xF1, 0x00).empty());
    replay.SendWire(wire);
    EXPECT_TRUE(replay.Await(0xF1, 0x01, 500).empty());
    EXPECT_TRUE(LogShows("# gs: login refused: it repeats one already accepted\n"));
    replay.Join("Alpha");
    EXPECT_TRUE(replay.Quiet(0xF3, 500));
    plain.Close();
    early.Close();
    replay.Close();
}

TEST_F(DevServerGuard, ACharacterIsChosenOnlyFromTheAccountsListByAValidName) {
    nettest::ScriptedPlayer p(kHost, kGamePort);
    ASSERT_TRUE(p.Connect());
    ASSERT_FALSE(p.Await(0xF1, 0x00).empty());
    ASSERT_EQ(p.LogIn("wren", "tidal9moss"), 1);
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case refused[] = {
        {"Beta", "# world: join of \"Beta\" refused: not a character of the account logged in\n"},
        {"Al\tpha", "# world: join refused: the name field holds no valid name\n"},
        {"Alp", "# world: join refused: the name field holds no valid name\n"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        p.Join(c.name);
        EXPECT_TRUE(p.Quiet(0xF3, 300));
        EXPECT_TRUE(LogShows(c.logged));
    }
    p.Join("Alpha");
    EXPECT_FALSE(p.Await(0xF3, 0x03).empty());
    p.Close();
    // The chosen character is kept where it entered.
    ASSERT_TRUE(LogShows("connection closed"));
    EXPECT_EQ(nettest::StoredPlace(m_Dir, "Alpha"), "0\t125\t125\t3");
}

// From the start (125, 125): a teleport beyond reach and a gate away from its entrance are refused with the
// place the server holds; a gate taken from its entrance leads to its target's arrival area in world 1.
TEST_F(DevServerGuard, TeleportsGoWithinReachAndGatesOnlyFromTheirEntrance) {
    const std::vector<bool> walkable = nettest::WalkableTiles(m_Dir, 0);
    ASSERT_FALSE(walkable.empty());
    // Gate 1 of the sample: the entrance 120..124 x 130..134 of world 0, a tile of it within reach.
    int gateX = -1, gateY = -1;
    for (int y = 130; y <= 133 && gateX < 0; ++y)
        for (int x = 120; x <= 124 && gateX < 0; ++x)
            if (walkable[y * 256 + x]) gateX = x, gateY = y;
    ASSERT_GE(gateX, 0);
    int farX = -1;
    for (int x = 134; x < 256 && farX < 0; ++x)
        if (walkable[125 * 256 + x]) farX = x;
    ASSERT_GE(farX, 0);
    // Gate 2, where gate 1 leads: the first walkable tile of 109..111 x 109..111 in world 1.
    const std::vector<bool> beyond = nettest::WalkableTiles(m_Dir, 1);
    ASSERT_FALSE(beyond.empty());
    int arriveX = -1, arriveY = -1;
    for (int y = 109; y <= 111 && arriveX < 0; ++y)
        for (int x = 109; x <= 111 && arriveX < 0; ++x)
            if (beyond[y * 256 + x]) arriveX = x, arriveY = y;
    ASSERT_GE(arriveX, 0);

    nettest::ScriptedPlayer p(kHost, kGamePort);
    ASSERT_TRUE(p.Enter("wren", "tidal9moss", "Alpha")) << m_Server.Log();
    struct Case {
        uint16_t gate;
        int x, y;
        std::vector<uint8_t> answer;  // world, x, y, direction
    };
    const Case cases[] = {
        {0, farX, 125, {0, 125, 125, 3}},          // beyond reach
        {1, 0, 0, {0, 125, 125, 3}},               // gate 1 away from its entrance
        {700, 0, 0, {0, 125, 125, 3}},             // no such gate
        {0, gateX, gateY, {0, static_cast<uint8_t>(gateX), static_cast<uint8_t>(gateY), 3}},
        {1, 0, 0, {1, static_cast<uint8_t>(arriveX), static_cast<uint8_t>(arriveY), 3}},  // from its entrance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gate " + std::to_string(c.gate) + " to " + std::to_string(c.x) + "," + std::to_string(c.y));
        Teleport(p, c.gate, c.x, c.y);
        const std::vector<uint8_t> answer = p.Await(0x1C);
        ASSERT_EQ(answer.size(), 10u) << m_Server.Log();
        EXPECT_EQ(answer[4] | answer[5] << 8, c.gate);
        EXPECT_EQ(std::vector<uint8_t>(answer.begin() + 6, answer.end()), c.answer);
    }
    EXPECT_TRUE(LogShows("# world: Alpha may not take gate 0 to " + std::to_string(farX) + ",125 from 125,125\n"));
    EXPECT_TRUE(LogShows("# world: Alpha may not take gate 1 from world 0 at 125,125: You are not standing at that gate.\n"));
    EXPECT_TRUE(LogShows("# world: Alpha goes through gate 1 to world 1 at " + std::to_string(arriveX) + "," +
                         std::to_string(arriveY) + "\n"));
    p.Close();
}

}  // namespace
