// Connection and session: ConnectToServer failures and serials, the machine identifier, the keep-alive.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "core/scene_state.h"
#include "data/hero_attributes.h"
#include "net/game_session.h"
#include "net/keep_alive.h"
#include "net/packet_builder.h"
#include "net_test_support.h"
#include "request_wire.h"
#include "ui/login/ui_mng.h"

using nettest::TestLog;

namespace {

// Drives the session calls of the client and checks what they leave in global state and on the
// wire. The connect and machine identifier tests need no peer; the later ones run on the
// SessionWire fixture, which opens a loopback connection and points g_HeroAttributes at a zeroed
// record of its own. A test sets speeds, flags or the connected state, makes one send, and reads
// that frame back before the next. The send serial runs on through a test, so the order of the
// sends decides which serial is expected.
TEST(GameSession, FailedConnectsReportAndStillResetBothSerials) {
    TestLog log("session_connect.log");
    g_iSceneState = 2;
    for (const char* host : {"127.0.0.1", "no-such-host.invalid"}) {
        SCOPED_TRACE(host);
        // Any value but 0 does here; it makes the reset visible although the connect itself fails.
        g_byPacketSerialSend = 9;
        g_byPacketSerialRecv = 9;
        EXPECT_FALSE(ConnectToServer(host, 44405));
        EXPECT_EQ(g_byPacketSerialSend, 0);
        EXPECT_EQ(g_byPacketSerialRecv, 0);
        EXPECT_EQ(g_SocketClient.GetSocket(), platform::INVALID_SOCKET_HANDLE);
        EXPECT_FALSE(g_bGameServerConnected);
        EXPECT_EQ(GetUIMng().GetMsgWinKind(), 112);
        // Closed in each pass, so the second host has to bring up the message itself instead of
        // being matched by the one left from the first.
        GetUIMng().CloseMsgWin();
    }
    g_iSceneState = 1;
    EXPECT_TRUE(log.Contains("[Connect to Server] ip address = 127.0.0.1, port = 44405\r\n"));
    EXPECT_TRUE(log.Contains("[Connect to Server] ip address = no-such-host.invalid, port = 44405\r\n"));
    EXPECT_TRUE(log.Contains("Failed to connect. "));
}

TEST(GameSession, MachineIdIsFiveGroupsOfEightHexDigits) {
    const char* id = MakeMachineId();
    ASSERT_NE(id, nullptr);
    ASSERT_EQ(std::strlen(id), static_cast<size_t>(MACHINE_ID_LENGTH));
    for (int i = 0; i < MACHINE_ID_LENGTH; ++i) {
        // Eight digits and a dash repeat every nine characters, so dashes fall on 8, 17, 26 and
        // 35, and the 44th and last character is a digit.
        if (i % 9 == 8)
            EXPECT_EQ(id[i], '-') << i;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::islower(id[i])) << i;
    }
    EXPECT_STREQ(std::string(id).c_str(), MakeMachineId());  // stable on one machine
}

// A game connection to a peer, so requests can be read off the wire.
class SessionWire : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(wire.Open(37));
        std::memset(&hero, 0, sizeof(hero));
        g_HeroAttributes = &hero;
    }
    void TearDown() override {
        // The record is a member of the fixture and dies with it, so the global pointer must not
        // outlive the test.
        g_HeroAttributes = nullptr;
        g_bGameServerConnected = false;
    }
    // The next request on the wire as the plain, unchained frame the client built.
    std::vector<uint8_t> NextRequest(size_t wireBytes) { return wire.Next(wireBytes); }
    nettest::RequestWire wire;
    HeroAttributes hero;
};

TEST_F(SessionWire, KeepAliveOnlyWhileAGameServerIsConnected) {
    hero.attackSpeed = 30;
    hero.magicSpeed = 45;
    g_bGameServerConnected = false;
    SendKeepAlive();
    EXPECT_TRUE(wire.peer->Receive(1, 100).empty());

    g_bGameServerConnected = true;
    // Four different bytes show the order on the wire: the time goes low byte first, as 04 03 02
    // 01.
    platform::UseManualClock(0x01020304);
    SendKeepAlive();
    platform::ResetClockHooks();
    std::vector<uint8_t> plain = NextRequest(24);  // eleven plaintext bytes: two blocks, C3 18
    ASSERT_EQ(plain.size(), 12u);
    EXPECT_EQ(plain, (std::vector<uint8_t>{0xC1, 0x0C, 0x0E, 0x00, 0x04, 0x03, 0x02, 0x01, 30, 0, 45, 0}));
    // The call made while disconnected used up no serial.
    EXPECT_EQ(wire.lastSerial, 0);

    // Bits 0 and 3 of the speed-effect flags lower both speeds by 20 (wrapping); bit 1 does not.
    struct Case {
        uint8_t flags;
        uint16_t attack;
        uint16_t magic;
        uint16_t sentAttack;
        uint16_t sentMagic;
    };
    // 30 - 20 gives 10 and 45 - 20 gives 25. 5 - 20 is not held at 0: in 16 bits it becomes 65536
    // - 15 = 65521.
    const Case cases[] = {{0x08, 30, 45, 10, 25}, {0x01, 30, 45, 10, 25}, {0x02, 30, 45, 30, 45},
                          {0x08, 5, 45, 65521, 25}};
    // Serial 0 went to the keep-alive above.
    int serial = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.flags));
        hero.effectFlag = k.flags;
        hero.attackSpeed = k.attack;
        hero.magicSpeed = k.magic;
        SendKeepAlive();
        plain = NextRequest(24);
        ASSERT_EQ(plain.size(), 12u);
        EXPECT_EQ(plain[8] | (plain[9] << 8), k.sentAttack);
        EXPECT_EQ(plain[10] | (plain[11] << 8), k.sentMagic);
        EXPECT_EQ(wire.lastSerial, serial++);
    }
}

TEST_F(SessionWire, MachineIdAndConnectServerRequests) {
    SendRequestMachineId();
    // As many wire bytes as frame bytes: this request is not enciphered, unlike the keep-alive,
    // whose 12 bytes took 24. Its layout is 4 header bytes, 44 of text, a zero and a closing 3.
    std::vector<uint8_t> id = NextRequest(50);
    ASSERT_EQ(id.size(), 50u);
    EXPECT_EQ(id[1], 50);
    EXPECT_EQ(id[2], 0xF3);
    EXPECT_EQ(id[3], 0x09);
    // The string ends at the first zero, so a match also shows that none comes before offset 48.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&id[4])), MakeMachineId());
    EXPECT_EQ(id[4 + 44], 0);
    EXPECT_EQ(id[49], 3);

    // The connect-server requests go plain and unchained.
    SendRequestServerList();
    // Read straight from the peer, because NextRequest would undo a chain that these frames do not
    // have.
    EXPECT_EQ(wire.peer->Receive(4), (std::vector<uint8_t>{0xC1, 0x04, 0xF4, 0x06}));
    SendRequestServerAddress(0x0123);
    EXPECT_EQ(wire.peer->Receive(6), (std::vector<uint8_t>{0xC1, 0x06, 0xF4, 0x03, 0x23, 0x01}));
}

}  // namespace
