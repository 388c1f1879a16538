// Tests of the request builder (framing, XOR chaining, overflow) and the send path (C3/C4, serials).
#include "net/packet_builder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/constants/packet_xor.h"
#include "core/error_report.h"
#include "core/random.h"
#include "net/client_socket.h"
#include "net/packet_cipher.h"
#include "platform/socket.h"
#include "test_keys.h"

namespace {

// Follows a request from the builder to the socket: CStreamPacketEngine frames and chains it,
// EncipherFrame turns the plain frame into C3 or C4, and Send passes the result to the socket
// behind g_pSocketClient. The helpers restate the chain and undo the enciphering, so expected
// bytes are worked out apart from the builder. The send tests work on the global key and serial;
// each sets the serial it counts from, and puts the key back at its end. SendCapture swaps in a
// connected socket whose far end the test reads.
std::vector<uint8_t> Bytes(CStreamPacketEngine& e) {
    return std::vector<uint8_t>(e.GetBuffer(), e.GetBuffer() + e.GetLength());
}

// The chain as the protocol defines it, over a plain frame whose header ends at `first`.
std::vector<uint8_t> Chained(std::vector<uint8_t> frame, size_t first) {
    // Runs upwards so that frame[i - 1] is already chained when it is used; the other direction
    // would mix in plain bytes. The table is indexed by the position in the whole frame, header
    // included, not by the position in the data.
    for (size_t i = first; i < frame.size(); ++i) frame[i] ^= frame[i - 1] ^ g_byPacketXorTable[i % 32];
    return frame;
}

// Deciphers an encrypted frame's body: the serial, the opcode and the data.
std::vector<uint8_t> Decipher(const CPacketCipherKeys& key, const uint8_t* frame, int size) {
    // C3 has one size byte and C4 two, so the blocks start at 2 or 3.
    const int header = frame[0] == 0xC3 ? 2 : 3;
    // Each 11-byte block gives 8 bytes, and the last one is written whole with its padding, so the
    // buffer is sized by blocks and cut to the real count afterwards. A 13-byte C3 frame holds one
    // block and gets 8 + 8 = 16 bytes.
    std::vector<uint8_t> out((size - header) / 11 * 8 + 8);
    const int n = DecryptBlocks(key, out.data(), frame + header, size - header);
    // An empty result matches no expected plaintext, since each of those starts with a serial.
    if (n < 0) return {};
    out.resize(n);
    return out;
}

}  // namespace

TEST(PacketBuilder, FramesCarryTypeSizeAndOpcode) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF4);
    ASSERT_NE(e.WriteSize(), nullptr);
    EXPECT_EQ(Bytes(e), (std::vector<uint8_t>{0xC1, 0x03, 0xF4}));

    e.Init(0xC2, 0x42);
    // The first data byte of a C2 frame sits at index 4 and is chained on the opcode at index 3.
    // The opcode itself stays plain.
    e.AddByte(0x99);
    e.WriteSize();
    EXPECT_EQ(Bytes(e), (std::vector<uint8_t>{0xC2, 0x00, 0x05, 0x42,
                                              static_cast<uint8_t>(0x99 ^ 0x42 ^ g_byPacketXorTable[4])}));

    e.Init(0xC2, 0x10);
    e.AddZeros(300);
    e.WriteSize();
    EXPECT_EQ(e.GetBuffer()[1], 0x01);  // 304, high byte first
    EXPECT_EQ(e.GetBuffer()[2], 0x30);

    e.Init(0xC3, 0x10);  // the builder makes only plain frames
    // The type byte alone is in the buffer, and WriteSize reports with null that there is no frame
    // to finish.
    EXPECT_EQ(e.GetLength(), 1);
    EXPECT_EQ(e.WriteSize(), nullptr);
    e.Clear();
    EXPECT_EQ(e.GetLength(), 0);
}

TEST(PacketBuilder, FieldsAreChainedOnTheirChainedPredecessor) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0x24);
    // The chain runs across field borders: the low byte of the word is chained on the byte before
    // it, and so on to the end of the text.
    e.AddByte(0x01).AddWord(0xBEEF).AddDword(0x11223344);
    const uint8_t name[5] = {'h', 'e', 'r', 'o', 0};
    e.AddData(name, sizeof name, true);
    e.WriteSize();
    // The size is 3 + 1 + 2 + 4 + 5 = 15. No chained byte depends on the size byte, as the chain
    // starts from the opcode, so WriteSize can fill it in last.
    std::vector<uint8_t> plain = {0xC1, 15, 0x24, 0x01, 0xEF, 0xBE, 0x44, 0x33, 0x22, 0x11, 'h', 'e', 'r', 'o', 0};
    EXPECT_EQ(Bytes(e), Chained(plain, 3));

    // Past position 32 the table wraps.
    e.Init(0xC2, 0x55);
    // Data starts at position 4, so the byte with i = 28 lands on position 32 and takes table
    // entry 0 again.
    for (int i = 0; i < 40; ++i) e.AddByte(static_cast<uint8_t>(i));
    std::vector<uint8_t> plain2 = {0xC2, 0, 44, 0x55};
    for (int i = 0; i < 40; ++i) plain2.push_back(static_cast<uint8_t>(i));
    e.WriteSize();
    EXPECT_EQ(Bytes(e), Chained(plain2, 4));
}

TEST(PacketBuilder, ConnectServerRequestsGoPlainAndUnchained) {
    CStreamPacketEngine e;
    e.Init(0xC1, 0xF4);
    const uint8_t list = 0x06;
    // The last argument turns the chain off for this append, and the byte goes into the frame as
    // it stands.
    e.AddData(&list, 1, false);
    e.WriteSize();
    EXPECT_EQ(Bytes(e), (std::vector<uint8_t>{0xC1, 0x04, 0xF4, 0x06}));
    e.Init(0xC1, 0xF4);
    const uint8_t choice[3] = {0x03, 0x34, 0x12};
    e.AddData(choice, sizeof choice, false);
    e.WriteSize();
    EXPECT_EQ(Bytes(e), (std::vector<uint8_t>{0xC1, 0x06, 0xF4, 0x03, 0x34, 0x12}));
}

// A server's answers take the typed adders unchained; high-byte-first fields chain like any other.
TEST(PacketBuilder, TypedAddersWriteTheirByteOrderChainedOrPlain) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing. Each one
        // passes the chain flag on, so a single row covers both forms.
        void (*add)(CStreamPacketEngine&, bool chain);
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"byte", [](CStreamPacketEngine& e, bool c) { e.AddByte(0x9A, c); }, {0x9A}},
        {"word", [](CStreamPacketEngine& e, bool c) { e.AddWord(0xBEEF, c); }, {0xEF, 0xBE}},
        {"word high byte first", [](CStreamPacketEngine& e, bool c) { e.AddWordBE(0xBEEF, c); }, {0xBE, 0xEF}},
        {"dword", [](CStreamPacketEngine& e, bool c) { e.AddDword(0x11223344, c); }, {0x44, 0x33, 0x22, 0x11}},
        {"dword high byte first", [](CStreamPacketEngine& e, bool c) { e.AddDwordBE(0x11223344, c); },
         {0x11, 0x22, 0x33, 0x44}},
        {"zeros", [](CStreamPacketEngine& e, bool c) { e.AddZeros(3, c); }, {0, 0, 0}},
        {"short text padded", [](CStreamPacketEngine& e, bool c) { e.AddFixedText("ab", 4, c); }, {'a', 'b', 0, 0}},
        {"text filling its field, no zero", [](CStreamPacketEngine& e, bool c) { e.AddFixedText("abcdef", 4, c); },
         {'a', 'b', 'c', 'd'}},
        {"no text", [](CStreamPacketEngine& e, bool c) { e.AddFixedText(nullptr, 2, c); }, {0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The expected frame is put together by hand: three header bytes, then the field. It
        // serves as it is for the plain form and through Chained for the other.
        std::vector<uint8_t> plain = {0xC1, static_cast<uint8_t>(3 + k.bytes.size()), 0x25};
        plain.insert(plain.end(), k.bytes.begin(), k.bytes.end());
        for (bool chain : {false, true}) {
            // A new engine for each form, so nothing from the plain run can carry over into the
            // chained one.
            CStreamPacketEngine e;
            e.Init(0xC1, 0x25);
            k.add(e, chain);
            e.WriteSize();
            EXPECT_EQ(Bytes(e), chain ? Chained(plain, 3) : plain) << "chain " << chain;
        }
    }
}

TEST(PacketBuilder, AppendsPast2048BytesAreDroppedWhole) {
    CStreamPacketEngine e;
    e.Init(0xC2, 0x01);
    std::vector<uint8_t> big(PACKET_ENGINE_SIZE, 0xAB);
    // Four header bytes and 2043 of data make 2047, which leaves room for exactly one byte.
    e.AddData(big.data(), PACKET_ENGINE_SIZE - 4 - 1, true);
    EXPECT_EQ(e.GetLength(), PACKET_ENGINE_SIZE - 1);
    // The first byte of the word would still fit, but an append goes in whole or not at all; a
    // half-written field would shift what the server reads after it.
    e.AddWord(0x1234);  // would end at 2049
    EXPECT_EQ(e.GetLength(), PACKET_ENGINE_SIZE - 1);
    e.AddByte(0x77);  // ends exactly at 2048
    EXPECT_EQ(e.GetLength(), PACKET_ENGINE_SIZE);
    // The last counts are larger than the 2048 bytes that `big` holds, so this relies on the
    // length being refused before the source is read.
    for (size_t count : {size_t{1}, size_t{2048}, size_t{70000}, size_t{65536 + 1}}) {
        e.AddData(big.data(), count, true);
        e.AddZeros(count);
        EXPECT_EQ(e.GetLength(), PACKET_ENGINE_SIZE) << count;
    }
    // A dropped append still returns the engine, so a chain of calls goes on and its later appends
    // are dropped too.
    e.AddByte(1).AddDword(2);
    EXPECT_EQ(e.GetLength(), PACKET_ENGINE_SIZE);
    // 2048 is 0x0800, and the high size byte of a C2 frame comes first.
    EXPECT_EQ(e.WriteSize()[1], 0x08);
}

TEST(EncipherFrame, FormFollowsTheEncipheredLength) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    struct Case {
        uint8_t type;
        int frameLength;
        bool forceC4;
        uint8_t outType;
        int outSize;
    };
    // The plaintext is the frame without its type and size bytes, plus one serial byte, in blocks
    // of 8 that become 11. For 186 bytes of C2 that is 186 - 3 + 1 = 184, or 23 blocks, and 23 *
    // 11 + 2 = 255 is the most that one size byte can tell. One byte more needs 24 blocks, and 264
    // + 3 = 267 requires C4.
    const Case cases[] = {
        {0xC1, 3, false, 0xC3, 13},     // serial and opcode: one block
        {0xC1, 3, true, 0xC4, 14},      // forced short request
        {0xC2, 186, false, 0xC3, 255},  // 184 plaintext bytes: a C2 request that goes out as C3
        {0xC2, 187, false, 0xC4, 267},  // 185 bytes: 24 blocks, two size bytes
        {0xC1, 200, false, 0xC4, 3 + 25 * 11},  // a long C1 request also goes out as C4
        {0xC2, 2048, false, 0xC4, 2819},  // the largest request
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameLength);
        std::vector<uint8_t> frame(c.frameLength);
        for (int i = 0; i < c.frameLength; ++i) frame[i] = static_cast<uint8_t>(i * 13 + 5);
        // Only the type is set. The size bytes keep the pattern (byte 1 is 18 in each case), so
        // the result has to follow the length argument and not the size inside the frame.
        frame[0] = c.type;
        std::vector<uint8_t> out(ENCRYPTED_FRAME_MAX);
        const int size = EncipherFrame(key, frame.data(), c.frameLength, 0x5A, c.forceC4, out.data(),
                                       static_cast<int>(out.size()));
        ASSERT_EQ(size, c.outSize);
        EXPECT_EQ(out[0], c.outType);
        // C3 keeps its size in byte 1, C4 in bytes 1 and 2 with the high byte first. It counts the
        // whole enciphered frame, header included.
        const int declared = c.outType == 0xC3 ? out[1] : (out[1] << 8) | out[2];
        EXPECT_EQ(declared, size);
        // The plaintext is the serial, then the frame from its opcode on.
        const int h = c.type == 0xC1 ? 2 : 3;
        std::vector<uint8_t> expected = {0x5A};
        expected.insert(expected.end(), frame.begin() + h, frame.end());
        EXPECT_EQ(Decipher(key, out.data(), size), expected);
    }
}

TEST(EncipherFrame, LastBlockIsPaddedWithTheRandomByte) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    const uint8_t frame[5] = {0xC1, 5, 0x11, 0x22, 0x33};  // plaintext of 4 bytes
    // The scripted random number is wider than a byte, and its low byte 0xC7 becomes the padding.
    SetRandomScript({0x1C7});
    uint8_t out[64];
    const int size = EncipherFrame(key, frame, 5, 9, false, out, sizeof out);
    ASSERT_EQ(size, 13);
    uint8_t plain[8];
    // The block starts after the two C3 header bytes. The 4 returned counts the serial, the opcode
    // and two data bytes; the padding follows them, uncounted, from index 4.
    EXPECT_EQ(DecryptBlock(key, plain, out + 2), 4);
    EXPECT_EQ(plain[4], 0xC7);
}

TEST(EncipherFrame, RefusesWhatItCannotEncipher) {
    const CPacketCipherKeys key = nettest::RoundTripKey();
    uint8_t out[ENCRYPTED_FRAME_MAX];
    const uint8_t c1[3] = {0xC1, 3, 0x10};
    const uint8_t c3[3] = {0xC3, 3, 0x10};
    // Input must be a plain C1 or C2 frame; one that already carries an enciphered type is turned
    // away.
    EXPECT_EQ(EncipherFrame(key, c3, 3, 0, false, out, sizeof out), -1);
    EXPECT_EQ(EncipherFrame(key, c1, 2, 0, false, out, sizeof out), -1);  // no opcode
    EXPECT_EQ(EncipherFrame(key, c1, 3, 0, false, out, 12), -1);          // output too small
    EXPECT_EQ(EncipherFrame(CPacketCipherKeys(), c1, 3, 0, false, out, sizeof out), -1);
    // Thirteen bytes, the two of the header and one block of 11, are exactly enough, while the 12
    // tried above are one short.
    EXPECT_EQ(EncipherFrame(key, c1, 3, 0, false, out, 13), 13);
}

namespace {

// A connected loopback pair: the client end adopted by a CClientSocket that sends go to.
class SendCapture {
public:
    // Makes up to eight attempts, each with a new listener on a port that the system picks. When
    // none succeeds m_peer stays -1 and Ready() is false, so a test must assert Ready() before it
    // sends.
    SendCapture() {
        uint32_t loopback = 0;
        platform::ParseIPv4("127.0.0.1", &loopback);
        // A listener on a transform port would turn on the stream transform; take another.
        for (int tries = 0; tries < 8 && m_peer < 0; ++tries) {
            const int listener = platform::SocketListen(loopback, 0, 1);
            uint16_t port = 0;
            platform::SocketLocalPort(listener, &port);
            if (port >= TRANSFORM_PORT_FIRST && port <= TRANSFORM_PORT_LAST) {
                platform::SocketClose(listener);
                continue;
            }
            const int client = platform::SocketCreate();
            if (platform::SocketConnect(client, loopback, port) == 0) {
                uint32_t peer = 0;
                // Accept can come back empty while the connection is still being set up, so it is
                // polled up to 100 times, a millisecond apart.
                for (int i = 0; i < 100 && m_peer < 0; ++i) {
                    m_peer = platform::SocketAccept(listener, &peer);
                    if (m_peer < 0) usleep(1000);
                }
            }
            // One connection is all that is needed, and closing the listener does not touch the
            // accepted one.
            platform::SocketClose(listener);
            if (m_peer < 0) {
                platform::SocketClose(client);
                continue;
            }
            m_socket.Attach(client, true);
        }
        // Done even if no connection was made, so the destructor can put the old pointer back in
        // either case.
        m_saved = g_pSocketClient;
        g_pSocketClient = &m_socket;
    }
    ~SendCapture() {
        // The global goes back first, so it never points at a closed or destroyed socket.
        g_pSocketClient = m_saved;
        m_socket.Close();
        if (m_peer >= 0) platform::SocketClose(m_peer);
    }
    bool Ready() const { return m_peer >= 0; }
    // Everything sent so far (sends complete at once on loopback).
    std::vector<uint8_t> Received() {
        // Reads until a wait of 200 passes with nothing to read, or the connection ends. What is
        // read is gone from the socket, so a second call returns only what was sent after the
        // first.
        std::vector<uint8_t> all;
        bool readable = false;
        while (platform::SocketWaitReadable(&m_peer, 1, &readable, 200) > 0) {
            uint8_t buf[4096];
            const int n = platform::SocketRecv(m_peer, buf, sizeof buf);
            if (n <= 0) break;
            all.insert(all.end(), buf, buf + n);
        }
        return all;
    }

private:
    CClientSocket m_socket;
    CClientSocket* m_saved = nullptr;
    int m_peer = -1;
};

}  // namespace

TEST(SendPath, PlainAndEncryptedRequestsReachTheSocket) {
    SendCapture capture;
    ASSERT_TRUE(capture.Ready());
    const CPacketCipherKeys saved = g_SendKey;
    g_SendKey = nettest::RoundTripKey();
    g_byPacketSerialSend = 0;

    CStreamPacketEngine e;
    e.Init(0xC1, 0x0E);
    e.Send(false, false);
    EXPECT_EQ(g_byPacketSerialSend, 0) << "a plain send uses no serial";
    // The same built frame is sent again without a new Init: sending leaves the buffer as it was,
    // and only the serial differs between the two.
    e.Send(true, false);
    e.Send(true, false);
    e.Init(0xC2, 0xC5);
    e.AddByte(7);
    e.Send(true, true);  // the letter request: forced C4
    EXPECT_EQ(g_byPacketSerialSend, 3);

    const std::vector<uint8_t> wire = capture.Received();
    // One plain frame of 3 bytes, two C3 frames of 13 and a C4 of 14, which puts their starts at
    // 0, 3, 16 and 29.
    ASSERT_EQ(wire.size(), 3u + 13 + 13 + 14);
    EXPECT_EQ(std::vector<uint8_t>(wire.begin(), wire.begin() + 3), (std::vector<uint8_t>{0xC1, 0x03, 0x0E}));
    EXPECT_EQ(Decipher(g_SendKey, &wire[3], 13), (std::vector<uint8_t>{0x00, 0x0E}));
    EXPECT_EQ(Decipher(g_SendKey, &wire[16], 13), (std::vector<uint8_t>{0x01, 0x0E}));
    EXPECT_EQ(wire[29], 0xC4);
    EXPECT_EQ(wire[31], 14);
    // Chaining comes before enciphering, so the deciphered data byte is still chained. Its table
    // index is 4, its place in the plain C2 frame, not its place in the plaintext.
    const uint8_t chained = static_cast<uint8_t>(7 ^ 0xC5 ^ g_byPacketXorTable[4]);
    EXPECT_EQ(Decipher(g_SendKey, &wire[29], 14), (std::vector<uint8_t>{0x02, 0xC5, chained}));
    g_SendKey = saved;
}

TEST(SendPath, SerialWrapsAndIsUsedEvenWhenNothingIsSent) {
    const CPacketCipherKeys saved = g_SendKey;
    g_SendKey = nettest::RoundTripKey();
    g_byPacketSerialSend = 0;
    CStreamPacketEngine e;
    e.Init(0xC1, 0x0E);
    // The serial is one byte, so 256 sends bring it back to where it began.
    for (int i = 0; i < 256; ++i) e.Send(true, false);  // no socket open: dropped, serial used
    EXPECT_EQ(g_byPacketSerialSend, 0);                 // so the 257th carries 0 again
    e.Send(true, false);
    EXPECT_EQ(g_byPacketSerialSend, 1);
    g_SendKey = saved;
}

TEST(SendPath, UnloadedKeyAndOverlongC1AreDroppedWithALogLine) {
    const std::string path = std::string(testing::TempDir()) + "builder_" + std::to_string(::getpid()) + ".log";
    std::remove(path.c_str());
    g_ErrorReport.Create(path.c_str());
    SendCapture capture;
    ASSERT_TRUE(capture.Ready());
    const CPacketCipherKeys saved = g_SendKey;
    g_SendKey = CPacketCipherKeys();
    CStreamPacketEngine e;
    e.Init(0xC1, 0x0E);
    // With no key loaded the enciphered send must put nothing on the wire; the plain send after it
    // needs no key and is the only one to arrive.
    e.Send(true, false);
    e.Send(false, false);
    EXPECT_EQ(capture.Received(), (std::vector<uint8_t>{0xC1, 0x03, 0x0E}));
    // A plain C1 request past 255 bytes would lose the stream's framing: it is dropped whole, and
    // the next request still arrives as it was built.
    e.Init(0xC1, 0x0F);
    // Three header bytes and 300 zeros make 303, which a single size byte cannot hold: cut to 8
    // bits it would read 47.
    e.AddZeros(300);
    e.Send(false, false);
    e.Init(0xC1, 0x0E);
    e.Send(false, false);
    EXPECT_EQ(capture.Received(), (std::vector<uint8_t>{0xC1, 0x03, 0x0E}));
    g_SendKey = saved;
    // The log is closed before the file is read, so the lines written above are all in it.
    g_ErrorReport.Destroy();
    std::ifstream in(path);
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(log.find("packet key not loaded"), std::string::npos);
    EXPECT_NE(log.find("[SendPacketFrame] C1 frame of 303 bytes dropped"), std::string::npos);
    std::remove(path.c_str());
}
