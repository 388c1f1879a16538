// Client socket over real loopback TCP: frame cutting, protocol faults, the transform and the send path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/scene_state.h"
#include "fakes/fake_calls.h"
#include "net/client_socket.h"
#include "net/packet_queue.h"
#include "net_test_support.h"

using nettest::LoopbackPeer;
using nettest::PumpUntil;
using nettest::TestLog;

namespace {

// A client socket connected to a fresh peer, with its events handled as the window would.
struct Connected {
    // Members are destroyed in reverse order, so sock goes first and the peer still exists while
    // the client socket is torn down.
    LoopbackPeer peer;
    CClientSocket sock;
    // Counts handled read events, not bytes or frames. Deliver compares it with an earlier value
    // to know that the client has reacted.
    int reads = 0;
    explicit Connected(const std::string& host, uint16_t port = 0) : peer(host, port) {}
    // Stops at the first step that fails. Connect must give exactly 1: 0 and 2 are both failures,
    // so testing it as a boolean would take 2 for success.
    bool Open() {
        if (!peer.Listening()) return false;
        // OnMessage tells sockets apart by number alone, so an event left over from an earlier
        // connection with the same number would be taken for this one.
        platform::ResetMessageQueue();
        sock.InitStreamTransform();
        if (!sock.Create(1, false)) return false;
        if (sock.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET) != 1) return false;
        return peer.Accept();
    }
    void OnMessage(const platform::Message& m) {
        // Once the client has closed, GetSocket no longer gives the old number, so late events for
        // the closed socket are dropped here as well.
        if (m.message != WM_GAME_SOCKET || static_cast<int>(m.wParam) != sock.GetSocket()) return;
        uint32_t e = platform::SocketEventOf(m.lParam);
        if (e == platform::SOCKET_EVENT_READ) {
            // Cutting comes before the count, so when Deliver sees the count rise the frames are
            // already in the queue. The count rises even if ReceiveFrames closes the socket, which
            // lets Deliver return true for faulty bytes.
            sock.ReceiveFrames();
            ++reads;
        } else if (e == platform::SOCKET_EVENT_WRITE) {
            sock.FlushSendBuffer();
        }
    }
    // The peer sends one chunk; the client handles the read event it raises.
    bool Deliver(const std::vector<uint8_t>& chunk) {
        int before = reads;
        peer.Send(chunk);
        // One read event is enough to end the wait. A large chunk can arrive in several reads, so
        // on return only part of it may have been taken; a test that needs all of it has to pump
        // on.
        return PumpUntil([&] { return reads > before; }, 2000,
                         [&](const platform::Message& m) { OnMessage(m); });
    }
    // Empties the queue as it goes, so each call reports just the frames cut since the one before.
    // The loop ends on the null that PopPacket gives for an empty queue.
    std::vector<uint32_t> QueuedLengths() {
        std::vector<uint32_t> lengths;
        uint32_t n = 0;
        while (sock.PopPacket(&n)) lengths.push_back(n);
        return lengths;
    }
};

// Does not compare the size byte with the real length, so a test can write frames that lie about
// their size.
std::vector<uint8_t> Frame(std::initializer_list<uint8_t> bytes) { return std::vector<uint8_t>(bytes); }

// Writes the size the way the type wants it: one byte for C1 and C3, two bytes with the high one
// first for the others. A C1 or C3 size must stay below 256, or the cast cuts it off.
std::vector<uint8_t> FilledFrame(uint8_t type, int size) {
    std::vector<uint8_t> f(size, 0x5A);
    f[0] = type;
    if (type == 0xC1 || type == 0xC3) {
        f[1] = static_cast<uint8_t>(size);
    } else {
        // For 8192, which is 0x2000, this gives 0x20 and then 0x00.
        f[1] = static_cast<uint8_t>(size >> 8);
        f[2] = static_cast<uint8_t>(size);
    }
    return f;
}

TEST(ClientSocket, CutsSplitAndMergedFrames) {
    Connected c(nettest::TestHost(31));
    ASSERT_TRUE(c.Open());
    // Split after its first byte: the byte waits, the frame is cut at the next read.
    ASSERT_TRUE(c.Deliver(Frame({0xC1})));
    // ReceiveCount is the number of bytes held that do not yet make up a frame.
    EXPECT_EQ(c.sock.ReceiveCount(), 1);
    EXPECT_TRUE(c.QueuedLengths().empty());
    // Together with the waiting C1 this makes C1 05 F4 06 00, whose size byte 5 matches the five
    // bytes now held.
    ASSERT_TRUE(c.Deliver(Frame({0x05, 0xF4, 0x06, 0x00})));
    EXPECT_EQ(c.QueuedLengths(), (std::vector<uint32_t>{5}));
    EXPECT_EQ(c.sock.ReceiveCount(), 0);

    // Two whole frames and half a third: two queued, the half moved to the start of the buffer.
    ASSERT_TRUE(c.Deliver(Frame({0xC1, 0x03, 0x01, 0xC2, 0x00, 0x05, 0x02, 0xAA, 0xC1, 0x06, 0x03, 0x01})));
    EXPECT_EQ(c.QueuedLengths(), (std::vector<uint32_t>{3, 5}));
    EXPECT_EQ(c.sock.ReceiveCount(), 4);
    // The last two bytes complete the 6. This works only if the four earlier ones were kept in
    // order at the place where the next read appends.
    ASSERT_TRUE(c.Deliver(Frame({0x02, 0x03})));
    EXPECT_EQ(c.QueuedLengths(), (std::vector<uint32_t>{6}));

    // A frame of the full 8192 bytes fits the buffer and is cut whole.
    ASSERT_TRUE(c.Deliver(FilledFrame(0xC2, 8192)));
    // Deliver may have returned after the first part of the 8192 bytes, so this pumps until the
    // frame is queued. The result is not looked at because the next line fails anyway if the frame
    // never came.
    PumpUntil([&] { return c.sock.GetQueue()->WaitingCount() == 1; }, 2000,
              [&](const platform::Message& m) { c.OnMessage(m); });
    EXPECT_EQ(c.QueuedLengths(), (std::vector<uint32_t>{8192}));
}

TEST(ClientSocket, ImpossibleFrameSizeIsAProtocolErrorThatCloses) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // 0x2001 is 8193, one more than the largest frame that fits. Only four bytes of that frame are
    // sent, so the size has to be refused as soon as it can be read, without waiting for the rest.
    // The C3 of 12 and the C4 of 13 arrive whole and both leave ten bytes after the header, which
    // is less than a block.
    const Case cases[] = {
        {"C1 size 0", Frame({0xC1, 0x00, 0x00})},
        {"C1 below its header", Frame({0xC1, 0x02, 0x00})},
        {"C2 below its header", Frame({0xC2, 0x00, 0x03, 0x00})},
        {"C3 below one block", FilledFrame(0xC3, 12)},
        {"C4 below one block", FilledFrame(0xC4, 13)},
        {"C2 above the buffer", Frame({0xC2, 0x20, 0x01, 0x00})},
        {"C4 above the buffer", Frame({0xC4, 0xFF, 0xFF, 0x00})},
        {"no frame type", Frame({0x7F, 0x00, 0x00, 0xC1})},
        {"a zero type byte", Frame({0x00, 0xC1, 0x03, 0x01})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TestLog log("client_socket_protocol.log");
        Connected c(nettest::TestHost(31));
        ASSERT_TRUE(c.Open());
        std::vector<uint8_t> bytes = Frame({0xC1, 0x03, 0x01});  // a good frame first
        bytes.insert(bytes.end(), k.bytes.begin(), k.bytes.end());
        // Good frame and fault go out as one chunk, so the good one is already cut, or ready to be
        // cut, when the fault is met.
        ASSERT_TRUE(c.Deliver(bytes));
        EXPECT_EQ(c.sock.GetSocket(), platform::INVALID_SOCKET_HANDLE);
        EXPECT_TRUE(c.QueuedLengths().empty());  // closing empties the queue: nothing is dispatched
        EXPECT_TRUE(log.Contains("[Receive Packet Error]"));
        EXPECT_TRUE(log.Contains("[Socket Closed][Clear PacketQueue]\r\n"));
        // Shows that the connection itself was ended and that the client did not merely forget its
        // socket number.
        EXPECT_TRUE(c.peer.PeerClosed());
    }
}

// A game connection the client drops itself is told as a lost connection before the game scene; in the game
// scene the frame loop's check tells.
TEST(ClientSocket, AGameConnectionDroppedForAFaultSaysTheConnectionIsLost) {
    struct Case {
        int scene;
        bool told;  // the login interface's connection-lost window (112) was asked for
        std::vector<uint8_t> bytes;
    };
    // The faults come in three forms: a size below the header (C1 02), a first byte that is no
    // frame type (7F or 05), and a whole three-byte frame followed by a stray 05. The result
    // depends on the scene, not on the form of the fault.
    const Case cases[] = {{2, true, Frame({0xC1, 0x02, 0x00})},     {4, true, Frame({0xC1, 0x02, 0x00})},
                          {5, false, Frame({0xC1, 0x02, 0x00})},    {2, true, Frame({0x7F, 0x03, 0x00})},
                          {4, true, Frame({0xC1, 0x03, 0x00, 0x05})}, {5, false, Frame({0x05, 0x03, 0x00})}};
    // The scene is a global that other tests read too, so it is put back after the last case.
    const int savedScene = g_iSceneState;
    for (const Case& k : cases) {
        SCOPED_TRACE("scene " + std::to_string(k.scene));
        TestLog log("client_socket_dropped.log");
        Connected c(nettest::TestHost(37));
        ASSERT_TRUE(c.peer.Listening());
        platform::ResetMessageQueue();
        // The second argument makes this a game connection. Open passes false there, so its steps
        // are written out here instead.
        ASSERT_TRUE(c.sock.Create(1, true));
        ASSERT_EQ(c.sock.Connect(c.peer.Host(), c.peer.Port(), WM_GAME_SOCKET), 1);
        ASSERT_TRUE(c.peer.Accept());
        g_iSceneState = k.scene;
        // The list of recorded calls grows from case to case, so only the entries from this index
        // on belong to the current one.
        const size_t first = fakes::Calls().size();
        ASSERT_TRUE(c.Deliver(k.bytes));
        EXPECT_EQ(c.sock.GetSocket(), platform::INVALID_SOCKET_HANDLE);
        const std::vector<std::string> after(fakes::Calls().begin() + static_cast<long>(first), fakes::Calls().end());
        // Counting, instead of just searching, also catches a loss that is told twice.
        const long told = std::count(after.begin(), after.end(), std::string("PopUpLoginMessage 112"));
        EXPECT_EQ(told, k.told ? 1 : 0);
    }
    g_iSceneState = savedScene;
}

TEST(ClientSocket, StreamTransformRunsOnPort55950AndNotOn55951) {
    for (uint16_t port : {uint16_t(55950), uint16_t(55951)}) {
        SCOPED_TRACE(port);
        Connected c(nettest::TestHost(32), port);
        // These port numbers are fixed, so another program may hold one. The skip leaves the whole
        // test, so a port later in the list is not tried either.
        if (!c.peer.Listening()) GTEST_SKIP() << "port " << port << " is taken";
        ASSERT_TRUE(c.Open());
        const bool transformed = port == 55950;
        EXPECT_EQ(c.sock.IsTransformPort(c.sock.GetSocket()), transformed);

        const std::vector<uint8_t> plain = Frame({0xC1, 0x05, 0x0E, 0x00, 0xFF});
        ASSERT_TRUE(c.sock.SendRaw(plain.data(), static_cast<int>(plain.size())));
        std::vector<uint8_t> wire = c.peer.Receive(plain.size());
        ASSERT_EQ(wire.size(), plain.size());
        // The expected bytes come from the same function the client uses, so this checks on which
        // port the transform is applied, not its arithmetic. TransformBytesInverseEachOther covers
        // the round trip.
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ(wire[i], transformed ? TransformSendByte(plain[i], STREAM_TRANSFORM_K1, STREAM_TRANSFORM_K2)
                                           : plain[i]);

        // The other way: the peer transforms, the client undoes it before cutting.
        std::vector<uint8_t> sent = plain;
        // The peer uses the send function because the client applies the receive function to what
        // comes in. Without the undo the type and size bytes would be wrong and no frame could be
        // cut.
        if (transformed)
            for (uint8_t& b : sent) b = TransformSendByte(b, STREAM_TRANSFORM_K1, STREAM_TRANSFORM_K2);
        ASSERT_TRUE(c.Deliver(sent));
        uint32_t n = 0;
        const uint8_t* got = c.sock.PopPacket(&n);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(got, got + n), plain);
    }
}

TEST(ClientSocket, TransformBytesInverseEachOther) {
    // Goes through all 256 byte values. Since each one comes back, no two values can share a
    // transformed byte under this pair of keys.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(TransformRecvByte(TransformSendByte(uint8_t(b), 0x3B, 0xA7), 0x3B, 0xA7), b);
}

// Fills the network until a send would block; returns what the client handed to SendRaw.
std::vector<uint8_t> FillUntilPending(Connected& c) {
    // The peer accepts but does not read here, so the network fills up and SendRaw has to keep
    // bytes back. The loop gives up after 20000 frames of 2048 bytes, about 41 million bytes, so
    // callers check PendingCount before they rely on it.
    std::vector<uint8_t> stream;
    std::vector<uint8_t> frame(2048);
    for (int i = 0; i < 20000 && c.sock.PendingCount() == 0; ++i) {
        // The stream size is a multiple of 2048 and adds nothing to the low byte, so the value is
        // 7k + i modulo 256. Frame 0 starts 0, 7, 14 and frame 1 starts 1, 8, 15, so lost or
        // swapped frames show up as differences.
        for (size_t k = 0; k < frame.size(); ++k) frame[k] = static_cast<uint8_t>((stream.size() + k) * 7 + i);
        stream.insert(stream.end(), frame.begin(), frame.end());
        c.sock.SendRaw(frame.data(), static_cast<int>(frame.size()));
    }
    return stream;
}

TEST(ClientSocket, SendRawKeepsOrderBehindPendingBytesAndTransformsEachByteOnce) {
    // Traffic on this port is transformed, which is why the comparison at the end undoes it first.
    Connected c(nettest::TestHost(33), 55949);
    if (!c.peer.Listening()) GTEST_SKIP() << "port 55949 is taken";
    ASSERT_TRUE(c.Open());
    std::vector<uint8_t> stream = FillUntilPending(c);
    ASSERT_GT(c.sock.PendingCount(), 0);
    // New frames wait behind the pending bytes instead of overtaking them.
    int queuedBehind = 0;
    // Stops while another 100 bytes still fit, because a frame that does not fit would close the
    // connection. No messages are pumped in this loop, so no write event is handled between the
    // sends.
    for (int i = 0; i < 5 && c.sock.PendingCount() > 0 && c.sock.PendingCount() + 100 <= SOCKET_BUFFER_SIZE; ++i) {
        std::vector<uint8_t> small(100, static_cast<uint8_t>(0xE0 + i));
        c.sock.SendRaw(small.data(), 100);
        stream.insert(stream.end(), small.begin(), small.end());
        ++queuedBehind;
    }
    // If nothing had been queued behind the pending bytes, the order check below would prove
    // nothing.
    EXPECT_GT(queuedBehind, 0);
    // The peer drains; the write events send what is pending, in order.
    std::vector<uint8_t> wire;
    // The condition does the peer's reading. Each read makes room in the network, the client then
    // gets a write event, and OnMessage flushes more of the pending bytes, until the whole stream
    // is across.
    PumpUntil(
        [&] {
            std::vector<uint8_t> more = c.peer.Receive(0, 0);
            wire.insert(wire.end(), more.begin(), more.end());
            return wire.size() >= stream.size();
        },
        10000, [&](const platform::Message& m) { c.OnMessage(m); });
    // Must stop the test on a difference, since the loop below uses the stream's length to index
    // wire.
    ASSERT_EQ(wire.size(), stream.size());
    EXPECT_EQ(c.sock.PendingCount(), 0);
    // Counted and checked once, because a single lost byte would otherwise print a failure for
    // almost every byte after it. A pending byte that was transformed again when flushed would be
    // counted here too.
    size_t mismatches = 0;
    for (size_t i = 0; i < stream.size(); ++i)
        if (TransformRecvByte(wire[i], STREAM_TRANSFORM_K1, STREAM_TRANSFORM_K2) != stream[i]) ++mismatches;
    EXPECT_EQ(mismatches, 0u);
}

TEST(ClientSocket, PendingBufferOverflowClosesWithItsLogLine) {
    TestLog log("client_socket_overflow.log");
    Connected c(nettest::TestHost(34));
    ASSERT_TRUE(c.Open());
    FillUntilPending(c);
    ASSERT_GT(c.sock.PendingCount(), 0);
    // Frames that fit are kept pending; only the first that does not fit closes the connection.
    std::vector<uint8_t> small(200, 0x11);
    int pendingBefore = 0;
    // When the loop ends by a close, pendingBefore holds the count from just before the send that
    // caused it. The limit of 100000 rounds keeps the test from hanging if the close never comes.
    for (int i = 0; i < 100000 && c.sock.GetSocket() != platform::INVALID_SOCKET_HANDLE; ++i) {
        pendingBefore = c.sock.PendingCount();
        c.sock.SendRaw(small.data(), 200);
    }
    ASSERT_EQ(c.sock.GetSocket(), platform::INVALID_SOCKET_HANDLE);
    // Proves the close was not early: the pending bytes and the 200 new ones really were more than
    // the buffer holds.
    EXPECT_GT(pendingBefore + 200, SOCKET_BUFFER_SIZE);
    // Closing drops the pending bytes, so they cannot go out on a later connection.
    EXPECT_EQ(c.sock.PendingCount(), 0);
    EXPECT_TRUE(log.Contains("[Send Packet Error] SendBuffer Overflow\r\n"));
    EXPECT_FALSE(c.sock.SendRaw(small.data(), 200));  // no socket: refused at once
}

TEST(ClientSocket, ConnectRefusesLocalhostNamesThatDoNotResolveAndLeavingLoopback) {
    // In force for the connects up to the matching unsetenv, so that it does not reach other
    // tests.
    setenv("VASK_LOOPBACK_ONLY", "1", 1);
    LoopbackPeer peer(nettest::TestHost(35));
    ASSERT_TRUE(peer.Listening());
    struct Case {
        const char* host;
        int expected;
    };
    // 2 stands for a name that does not resolve, 0 for an address that is refused. Names under
    // .invalid are reserved and never resolve.
    const Case cases[] = {{"127.0.0.1", 0}, {"no-such-host.invalid", 2}, {"10.1.2.3", 0}, {"192.0.2.7", 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.host);
        CClientSocket sock;
        ASSERT_TRUE(sock.Create(1, false));
        uint32_t started = platform::GetTickCount();
        EXPECT_EQ(sock.Connect(k.host, peer.Port(), WM_GAME_SOCKET), k.expected);
        // A refusal has to come at once and not after a network timeout. The unsigned subtraction
        // stays right even if the tick counter wraps between the two readings.
        EXPECT_LT(platform::GetTickCount() - started, 3000u);
        sock.Close();
    }
    CClientSocket windowless;
    // A first argument of 0 means no window to send the socket events to. Connect then gives 0
    // although the peer is listening.
    ASSERT_TRUE(windowless.Create(0, false));
    EXPECT_EQ(windowless.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET), 0);
    windowless.Close();
    unsetenv("VASK_LOOPBACK_ONLY");

    // Where no connect may go out (fuzz targets), a name is not even looked up.
    uint32_t address = 0;
    // The name must resolve first; otherwise the failed lookup below could be due to the machine
    // and not to the switch.
    ASSERT_TRUE(platform::ResolveIPv4("localhost", &address));
    // Holds for the whole process, so it has to be turned off again at the end or the connects of
    // later tests would fail.
    platform::SetConnectsRefused(true);
    EXPECT_FALSE(platform::ResolveIPv4("localhost", &address));
    CClientSocket refused;
    ASSERT_TRUE(refused.Create(1, false));
    // With the switch on, the name gives 2 like any unresolved one, while the peer's plain address
    // needs no lookup and gives 0.
    EXPECT_EQ(refused.Connect("localhost", peer.Port(), WM_GAME_SOCKET), 2);
    EXPECT_EQ(refused.Connect(peer.Host(), peer.Port(), WM_GAME_SOCKET), 0);
    refused.Close();
    platform::SetConnectsRefused(false);
}

TEST(PacketQueue, KeepsOrderAndPoppedFramesUntilFreed) {
    CPacketQueue q;
    const uint8_t a[] = {0xC1, 0x03, 0x01}, b[] = {0xC1, 0x04, 0x02, 0x09};
    ASSERT_TRUE(q.Push(a, 3));
    ASSERT_TRUE(q.Push(b, 4));
    PacketBuffer* first = q.Front();
    // Pop only takes the frame out of the waiting line. The pointer got from Front before it
    // remains valid.
    q.Pop();
    PacketBuffer* second = q.Front();
    q.Pop();
    EXPECT_TRUE(q.IsEmpty());
    // Both popped frames stay readable until FreePopped.
    EXPECT_EQ(first->length, 3u);
    EXPECT_EQ(first->data[2], 0x01);
    // Index 3 is one past the three bytes of the frame: the queue writes 0xFD right behind the
    // data.
    EXPECT_EQ(first->data[3], 0xFD);
    EXPECT_EQ(second->data[3], 0x09);
    EXPECT_EQ(q.PoppedCount(), 2u);
    // From here on first and second must not be read any more.
    q.FreePopped();
    EXPECT_EQ(q.PoppedCount(), 0u);

    std::vector<uint8_t> big(PACKET_BUFFER_SIZE, 0x42);
    ASSERT_TRUE(q.Push(big.data(), PACKET_BUFFER_SIZE));
    EXPECT_EQ(q.Front()->length, static_cast<uint32_t>(PACKET_BUFFER_SIZE));
    // Reads the last byte of the largest frame allowed, which would differ if the copy were cut
    // short.
    EXPECT_EQ(q.Front()->data[PACKET_BUFFER_SIZE - 1], 0x42);
}

TEST(PacketQueue, FreedBuffersCarryTheNextFramesWholeAndStayFew) {
    CPacketQueue q;
    // A long frame, then shorter ones into the buffers it and others left: each reads as its own.
    std::vector<uint8_t> longFrame(600, 0x77);
    for (int round = 0; round < 3; ++round) {
        // A hundred frames are more than the 64 buffers that may be kept as spares, so the limit
        // checked below is really reached for.
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(q.Push(longFrame.data(), static_cast<uint32_t>(longFrame.size())));
        while (!q.IsEmpty()) q.Pop();
        q.FreePopped();
        EXPECT_LE(q.SpareCount(), 64u);  // a burst of frames does not stay held for good
        // The round number in the last byte tells this frame from the short one of the round
        // before.
        const uint8_t shortFrame[] = {0xC1, 0x04, 0x0F, static_cast<uint8_t>(round)};
        ASSERT_TRUE(q.Push(shortFrame, 4));
        const PacketBuffer* got = q.Front();
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->length, 4u);
        EXPECT_EQ(0, std::memcmp(got->data, shortFrame, 4));
        // A buffer that last held a long frame had 0x77 at this index, so 0xFD shows that the end
        // mark is written anew for the shorter length.
        EXPECT_EQ(got->data[4], 0xFD);
        q.Pop();
        q.FreePopped();
    }
}

TEST(ClientSocket, CloseWithFramesWaitingLeavesNothingToDispatch) {
    CClientSocket sock;
    const uint8_t frames[] = {0xC1, 0x03, 0x01, 0xC1, 0x03, 0x02};
    // Bytes can be fed in without a connection or even a created socket. The result is the number
    // of bytes taken, here all six.
    EXPECT_EQ(sock.ReceiveBytes(frames, sizeof(frames)), static_cast<int>(sizeof(frames)));
    EXPECT_EQ(sock.GetQueue()->WaitingCount(), 2u);
    sock.Close();
    EXPECT_EQ(sock.PopPacket(), nullptr);
    EXPECT_EQ(sock.ReceiveCount(), 0);
}

TEST(ClientSocket, ANewSocketStartsWithoutTheLastConnectionsBytes) {
    CClientSocket sock;
    const uint8_t bytes[] = {0xC1, 0x03, 0x01, 0xC1, 0x05, 0xF4};  // a frame and the start of one
    sock.ReceiveBytes(bytes, sizeof(bytes));
    // The first three bytes became a frame; C1 05 F4 is three bytes of a frame of five and stays
    // behind.
    ASSERT_EQ(sock.ReceiveCount(), 3);
    ASSERT_EQ(sock.GetQueue()->WaitingCount(), 1u);
    // Create is called without a Close before it, so it must clear both the waiting frame and the
    // partial one by itself.
    ASSERT_TRUE(sock.Create(1, false));
    EXPECT_EQ(sock.ReceiveCount(), 0);
    EXPECT_EQ(sock.PopPacket(), nullptr);
    // The next peer's first frame is cut on its own.
    const uint8_t next[] = {0xC1, 0x04, 0xF4, 0x05};
    // Had the old C1 05 F4 stayed, it would join with C1 04 into a false frame of five bytes, and
    // the new one would be lost.
    sock.ReceiveBytes(next, sizeof(next));
    uint32_t length = 0;
    const uint8_t* frame = sock.PopPacket(&length);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(frame, frame + length), std::vector<uint8_t>(next, next + sizeof(next)));
    sock.Close();
}

}  // namespace
