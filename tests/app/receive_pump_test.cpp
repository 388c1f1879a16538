// Receive pump: deciphering, serials, re-heading, the decipher-failure report and what reaches the dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "net/game_dispatcher.h"
#include "net/packet_builder.h"
#include "net/receive_pump.h"
#include "net/net_test_support.h"
#include "ui/login/server_list_manager.h"

using nettest::TestLog;

namespace {

class ReceivePump : public ::testing::Test {
protected:
    void SetUp() override {
        nettest::InstallKeys(&keys);
        g_byPacketSerialRecv = 0;
        g_byPacketSerialSend = 0;
        std::memset(&g_PacketHistory, 0, sizeof(g_PacketHistory));
    }
    void TearDown() override {
        g_SendKey = CPacketCipherKeys();
        g_ReceiveKey = CPacketCipherKeys();
        g_pSocketClient = &g_SocketClient;
    }
    // The peer's encrypted form of a plain frame.
    std::vector<uint8_t> Encrypted(const std::vector<uint8_t>& plain, uint8_t serial, bool forceC4 = false) {
        std::vector<uint8_t> out(ENCRYPTED_FRAME_MAX);
        int n = EncipherFrame(keys.peerEncrypt, plain.data(), static_cast<int>(plain.size()), serial, forceC4,
                              out.data(), static_cast<int>(out.size()));
        EXPECT_GT(n, 0);
        out.resize(n > 0 ? n : 0);
        return out;
    }
    void Receive(const std::vector<uint8_t>& frame) {
        ASSERT_EQ(sock.ReceiveBytes(frame.data(), static_cast<int>(frame.size())), static_cast<int>(frame.size()));
    }
    nettest::KeySet keys;
    CClientSocket sock;
};

// A message of opcode 0B (its dispatch records it in the packet history) with `data` bytes.
std::vector<uint8_t> HistoryMessage(std::vector<uint8_t> data) {
    std::vector<uint8_t> f(3 + data.size());
    f[0] = 0xC1, f[1] = static_cast<uint8_t>(3 + data.size()), f[2] = 0x0B;
    std::copy(data.begin(), data.end(), f.begin() + 3);
    return f;
}

TEST_F(ReceivePump, SerialsAdvanceAndAMismatchIsLoggedButStillDispatched) {
    TestLog log("receive_pump_serial.log");
    Receive(Encrypted(HistoryMessage({1}), 0));
    Receive(Encrypted(HistoryMessage({2}), 1));
    ProcessReceivedPackets(0, &sock);
    EXPECT_EQ(g_byPacketSerialRecv, 2);
    EXPECT_EQ(g_PacketHistory.count, 2);
    EXPECT_FALSE(log.Contains("Decrypt error"));

    g_byPacketSerialRecv = 3;
    Receive(Encrypted(HistoryMessage({3}), 5));
    ProcessReceivedPackets(0, &sock);
    EXPECT_TRUE(log.Contains("Decrypt error : g_byPacketSerialRecv(0x03), byDec(0x05)\r\n"));
    EXPECT_TRUE(log.Contains("Dump : \r\n"));
    EXPECT_EQ(g_PacketHistory.count, 3);
    EXPECT_EQ(g_byPacketSerialRecv, 6);

    g_byPacketSerialRecv = 255;
    Receive(Encrypted(HistoryMessage({4}), 255));
    ProcessReceivedPackets(0, &sock);
    EXPECT_EQ(g_byPacketSerialRecv, 0);  // wraps
}

TEST_F(ReceivePump, EncryptedFramesArriveAsThePlainFramesTheSenderBuilt) {
    // C3: serial, opcode 0B and four data bytes (six deciphered bytes) come back as the sender's
    // seven-byte C1 frame, its size field and length the bytes it occupies.
    const std::vector<uint8_t> plain = HistoryMessage({0x10, 0x20, 0x30, 0x40});
    Receive(Encrypted(plain, 0));
    ProcessReceivedPackets(0, &sock);
    ASSERT_EQ(g_PacketHistory.count, 1);
    EXPECT_EQ(g_PacketHistory.length[0], 7);
    EXPECT_EQ(std::vector<uint8_t>(g_PacketHistory.data[0], g_PacketHistory.data[0] + 7), plain);

    // C4: a C2 server list of 74 entries (301 deciphered bytes) arrives as C2 01 2F; every entry
    // is read, the last one included.
    for (uint16_t g = 0; g < 4; ++g) {
        ServerGroupDescription d{};
        d.order = static_cast<uint8_t>(g);
        GetServerListManager()->AddGroupDescription(g, d);
    }
    std::vector<uint8_t> list = {0xC2, 0x01, 0x2F, 0xF4, 0x06, 0x00, 74};
    for (int i = 0; i < 74; ++i)
        list.insert(list.end(), {static_cast<uint8_t>(i), 0x00, static_cast<uint8_t>(i % 100), 0});
    ASSERT_EQ(list.size(), 303u);
    std::vector<uint8_t> c4 = Encrypted(list, 1);
    ASSERT_EQ(c4[0], 0xC4);
    Receive(c4);
    ProcessReceivedPackets(0, &sock);
    EXPECT_EQ(GetServerListManager()->GetListCount(), 74);
    // Code 73 is number 14 of group 3, the fourth group by order.
    CServerGroup* group = nullptr;
    GetServerListManager()->ResetGroupIterator();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(GetServerListManager()->NextGroup(&group));
    ASSERT_EQ(group->GetServerCount(), 14);
    ASSERT_NE(group->FindServerByPosition(13), nullptr);
    EXPECT_EQ(group->FindServerByPosition(13)->m_iCode, 73);

    // A forced short request comes back as the C2 frame it was built as.
    std::vector<uint8_t> c2 = {0xC2, 0x00, 0x05, 0x0B, 0x77};
    std::vector<uint8_t> forced = Encrypted(c2, 2, true);
    ASSERT_EQ(forced[0], 0xC4);
    Receive(forced);
    ProcessReceivedPackets(0, &sock);
    ASSERT_EQ(g_PacketHistory.count, 2);
    EXPECT_EQ(std::vector<uint8_t>(g_PacketHistory.data[1], g_PacketHistory.data[1] + 5), c2);
}

TEST_F(ReceivePump, FrameThatDoesNotDecipherIsReportedAndDropped) {
    nettest::LoopbackPeer peer(nettest::TestHost(36));
    ASSERT_TRUE(peer.Listening());
    CClientSocket link;
    ASSERT_TRUE(link.Create(1, false));
    ASSERT_EQ(link.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET), 1);
    ASSERT_TRUE(peer.Accept());
    g_pSocketClient = &link;

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    };
    const Case cases[] = {
        {"check byte flipped", [](std::vector<uint8_t>& f) { f[2 + 10] ^= 0x01; }},
        {"not whole blocks", [](std::vector<uint8_t>& f) { f.insert(f.end(), {1, 2, 3}); f[1] += 3; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        g_byPacketSerialRecv = 7;
        std::vector<uint8_t> frame = Encrypted(HistoryMessage({9, 9}), 7);
        k.spoil(frame);
        const int historyBefore = g_PacketHistory.count;
        const uint8_t sendSerial = g_byPacketSerialSend;
        Receive(frame);
        ProcessReceivedPackets(0, &sock);
        EXPECT_EQ(g_PacketHistory.count, historyBefore);  // not dispatched
        EXPECT_EQ(g_byPacketSerialRecv, 8);

        // The report C1 F1 03 06 00 went out encrypted with the send serial.
        std::vector<uint8_t> wire = peer.Receive(13);
        ASSERT_EQ(wire.size(), 13u);
        ASSERT_EQ(wire[0], 0xC3);
        uint8_t working[PACKET_BUFFER_SIZE];
        int d = DecipherFrame(keys.peerDecrypt, wire.data(), static_cast<uint32_t>(wire.size()), working);
        ASSERT_EQ(d, 5);
        EXPECT_EQ(working[2], sendSerial);
        int length = 0;
        uint8_t* message = const_cast<uint8_t*>(ReheadDeciphered(0xC3, working, d, &length));
        UnchainFrame(message, length);
        EXPECT_EQ(std::vector<uint8_t>(message, message + length),
                  (std::vector<uint8_t>{0xC1, 0x06, 0xF1, 0x03, 0x06, 0x00}));
    }
    link.Close();
}

TEST_F(ReceivePump, UnloadedKeysAreNeverUsed) {
    TestLog log("receive_pump_unloaded.log");
    std::vector<uint8_t> frame = Encrypted(HistoryMessage({1}), 0);
    g_ReceiveKey = CPacketCipherKeys();
    g_SendKey = CPacketCipherKeys();
    const std::string before = log.Text();
    Receive(frame);
    ProcessReceivedPackets(0, &sock);
    EXPECT_EQ(g_PacketHistory.count, 0);
    EXPECT_NE(log.Text(), before);  // the refusal leaves a line
}

TEST_F(ReceivePump, StandInHandlersCountAsHandledAndLeaveNoStrangePacket) {
    TestLog log("receive_pump_strange.log");
    // The messages whose handlers report a result but are not built yet: the inventory at world
    // entry, every kill in view, skills, item moves, talk and trade.
    const std::vector<std::vector<uint8_t>> frames = {
        {0xC1, 0x05, 0x16, 0x00, 0x01}, {0xC1, 0x05, 0x19, 0x00, 0x01}, {0xC1, 0x05, 0x1E, 0x00, 0x01},
        {0xC1, 0x05, 0x24, 0x00, 0x01}, {0xC1, 0x05, 0x30, 0x00, 0x01}, {0xC1, 0x05, 0x36, 0x00, 0x01},
        {0xC1, 0x05, 0x69, 0x00, 0x01}, {0xC1, 0x05, 0x9C, 0x00, 0x01}, {0xC2, 0x00, 0x06, 0xF3, 0x10, 0x00},
    };
    for (const std::vector<uint8_t>& f : frames) {
        SCOPED_TRACE(static_cast<int>(f[f[0] == 0xC2 ? 3 : 2]));
        EXPECT_TRUE(DispatchGamePacket(f[f[0] == 0xC2 ? 3 : 2], f.data(), static_cast<int>(f.size()), false));
        sock.ReceiveBytes(f.data(), static_cast<int>(f.size()));
        ProcessReceivedPackets(0, &sock);
    }
    EXPECT_EQ(log.Text().find("Strange packet"), std::string::npos) << log.Text();
    // An opcode without a handler is dropped silently.
    const uint8_t unknown[] = {0xC1, 0x04, 0x05, 0x00};
    const std::string before = log.Text();
    sock.ReceiveBytes(unknown, sizeof(unknown));
    ProcessReceivedPackets(0, &sock);
    EXPECT_EQ(log.Text(), before);
}

}  // namespace
