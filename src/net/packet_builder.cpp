// The frame builder (CStreamPacketEngine: C1/C2 framing, XOR chaining of requests) and the send path.
#include "net/packet_builder.h"

#include <cstring>

#include "core/constants/packet_xor.h"
#include "core/error_report.h"
#include "core/random.h"
#include "net/client_socket.h"
#include "net/packet_cipher.h"

// Builds outgoing frames in a fixed buffer and takes each finished frame to the socket. A caller
// runs Init, appends its fields and calls Send, which fills in the size and hands the buffer down
// through SendPacketFrame, SendFrameOn and FrameOnWire; the last passes a plain frame through or
// has EncipherFrame rewrite it. Fields are XOR-chained while they are appended, so they must be
// added in wire order. Encrypted sends through SendPacketFrame share g_byPacketSerialSend, which
// steps by one each time and wraps from 255 to 0.
uint8_t g_byPacketSerialSend = 0;

CStreamPacketEngine::CStreamPacketEngine() : m_wLength(0) {}

CStreamPacketEngine::~CStreamPacketEngine() = default;

// The old bytes stay in the buffer; just those below m_wLength count as contents.
void CStreamPacketEngine::Clear() { m_wLength = 0; }

void CStreamPacketEngine::Init(uint8_t type, uint8_t opcode) {
    Clear();
    AddData(&type, 1, false);
    // Another type gets no size field and its opcode is ignored: the buffer then holds the type
    // byte alone.
    if (type != 0xC1 && type != 0xC2) return;
    const uint8_t placeholder[2] = {0, 0};
    AddData(placeholder, type == 0xC1 ? 1 : 2, false);
    AddData(&opcode, 1, false);
}

void CStreamPacketEngine::AddData(const void* data, size_t count, bool chain) {
    // Comparing with the room left, instead of adding first, keeps a huge count from wrapping.
    // m_wLength stays at or below 2048, so the subtraction cannot go negative.
    if (count > static_cast<size_t>(PACKET_ENGINE_SIZE - m_wLength)) return;  // dropped whole
    if (count == 0) return;
    std::memcpy(m_byBuffer + m_wLength, data, count);
    const int from = m_wLength;
    m_wLength = static_cast<uint16_t>(m_wLength + count);
    // The first field of a C1 frame, at position 3, is mixed with the opcode at 2 and not with a
    // size byte, so WriteSize can fill in the size later without disturbing the chain.
    if (chain) XorChainRange(*this, from, m_wLength);
}

CStreamPacketEngine& CStreamPacketEngine::AddByte(uint8_t value, bool chain) {
    AddData(&value, 1, chain);
    return *this;
}

CStreamPacketEngine& CStreamPacketEngine::AddWord(uint16_t value, bool chain) {
    const uint8_t b[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
    AddData(b, 2, chain);
    return *this;
}

CStreamPacketEngine& CStreamPacketEngine::AddWordBE(uint16_t value, bool chain) {
    const uint8_t b[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    AddData(b, 2, chain);
    return *this;
}

CStreamPacketEngine& CStreamPacketEngine::AddDword(uint32_t value, bool chain) {
    const uint8_t b[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                          static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    AddData(b, 4, chain);
    return *this;
}

CStreamPacketEngine& CStreamPacketEngine::AddDwordBE(uint32_t value, bool chain) {
    const uint8_t b[4] = {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    AddData(b, 4, chain);
    return *this;
}

void CStreamPacketEngine::AddZeros(size_t count, bool chain) {
    if (count > PACKET_ENGINE_SIZE) return;
    static const uint8_t s_zeros[PACKET_ENGINE_SIZE] = {};
    // Chained zeros need not stay zeros: each becomes its chained predecessor XOR the table byte
    // of its position.
    AddData(s_zeros, count, chain);
}

void CStreamPacketEngine::AddFixedText(const char* text, size_t width, bool chain) {
    // The length is at most the width, so the subtraction below cannot wrap; a null text gives a
    // field of zeros.
    const size_t length = text ? strnlen(text, width) : 0;
    if (length) AddData(text, length, chain);
    AddZeros(width - length, chain);
}

uint8_t* CStreamPacketEngine::WriteSize() {
    if (m_wLength == 0) return nullptr;
    if (m_byBuffer[0] == 0xC1) {
        if (m_wLength < 2) return nullptr;
        // Keeps the low byte: a length of 300 (0x12C) stores 0x2C. FrameOnWire drops such a frame
        // when it is to go plain; EncipherFrame works from the length passed to it and puts the
        // serial over this byte in its copy.
        m_byBuffer[1] = static_cast<uint8_t>(m_wLength);
        return m_byBuffer;
    }
    if (m_byBuffer[0] == 0xC2) {
        if (m_wLength < 3) return nullptr;
        m_byBuffer[1] = static_cast<uint8_t>(m_wLength >> 8);
        m_byBuffer[2] = static_cast<uint8_t>(m_wLength);
        return m_byBuffer;
    }
    return nullptr;
}

void CStreamPacketEngine::Send(bool encrypt, bool forceC4) {
    WriteSize();
    SendPacketFrame(m_byBuffer, m_wLength, encrypt, forceC4);
}

void XorChainRange(CStreamPacketEngine& engine, int from, int to) {
    uint8_t* buffer = engine.GetBuffer();
    if (from < 1) from = 1;  // position 0 has no predecessor
    if (to > engine.GetLength()) to = engine.GetLength();
    // Going upwards, each byte takes in its already chained predecessor. The table index is the
    // absolute position, so several short appends give the same bytes as one long one.
    for (int i = from; i < to; ++i) buffer[i] ^= buffer[i - 1] ^ g_byPacketXorTable[i % 32];
}

void UnchainFrame(uint8_t* frame, int length) {
    if (!frame || length < 1 || (frame[0] != 0xC1 && frame[0] != 0xC2)) return;
    const int first = frame[0] == 0xC2 ? 4 : 3;
    // Backwards, so each byte is unchained with its predecessor still as it was chained on.
    for (int i = length - 1; i >= first; --i) frame[i] ^= frame[i - 1] ^ g_byPacketXorTable[i % 32];
}

int EncipherFrame(const CPacketCipherKeys& key, const uint8_t* frame, int length, uint8_t serial, bool forceC4,
                  uint8_t* out, int outCap) {
    if (!frame || length < 1 || (frame[0] != 0xC1 && frame[0] != 0xC2)) return -1;
    const int h = frame[0] == 0xC1 ? 2 : 3;
    // The frame must hold its opcode, and the working buffer room for the last block's pad.
    if (length < h + 1 || length > SEND_WORKING_SIZE - CIPHER_PLAIN_BLOCK) return -1;
    if (!key.IsLoaded()) return -1;

    uint8_t working[SEND_WORKING_SIZE];
    std::memcpy(working, frame, length);
    // The pad after the plaintext: one random byte, then zeros (the receiver drops them).
    std::memset(working + length, 0, CIPHER_PLAIN_BLOCK);
    working[length] = static_cast<uint8_t>(Random() & 0xFF);
    // The serial replaces the last size byte, directly before the opcode, so it is enciphered
    // together with opcode and body. For a 12-byte C1 frame the plaintext starts at position 1 and
    // is 11 bytes long.
    working[h - 1] = serial;
    const uint8_t* plain = working + h - 1;
    const int plainLength = length - h + 1;

    // With a null output EncryptBlocks just returns the size, so the header form and the fit are
    // settled before `out` is touched. 11 plain bytes make two blocks: n is 22 and the C3 frame 24
    // bytes.
    const int n = EncryptBlocks(key, nullptr, plain, plainLength);
    // n is a multiple of 11, so the largest short one is 253, whose total of 255 still fits the
    // size byte; 264 goes out as C4.
    const bool shortForm = n < 256 && !forceC4;
    const int header = shortForm ? 2 : 3;
    if (header + n > outCap) return -1;
    if (shortForm) {
        out[0] = 0xC3;
        out[1] = static_cast<uint8_t>(n + 2);
    } else {
        out[0] = 0xC4;
        out[1] = static_cast<uint8_t>((n + 3) >> 8);
        out[2] = static_cast<uint8_t>(n + 3);
    }
    if (EncryptBlocks(key, out + header, plain, plainLength) < 0) return -1;
    return header + n;
}

const uint8_t* FrameOnWire(const CPacketCipherKeys& key, uint8_t& serial, const uint8_t* frame, int length, bool encrypt,
                           bool forceC4, uint8_t* out, int* size) {
    if (!encrypt) {
        // Its one size byte could not tell the peer where it ends: the stream would lose its framing.
        if (length > 0xFF && frame && frame[0] == 0xC1) {
            g_ErrorReport.Write("[SendPacketFrame] C1 frame of %d bytes dropped\r\n", length);
            return nullptr;
        }
        *size = length;
        // The caller's own buffer is handed back; `out` and the serial are left alone.
        return frame;
    }
    const uint8_t used = serial++;  // used up even when nothing goes out
    if (!key.IsLoaded()) {
        g_ErrorReport.Write("[SendPacketFrame] packet key not loaded, request dropped\r\n");
        return nullptr;
    }
    *size = EncipherFrame(key, frame, length, used, forceC4, out, ENCRYPTED_FRAME_MAX);
    if (*size < 0) {
        g_ErrorReport.Write("[SendPacketFrame] frame of %d bytes not enciphered, dropped\r\n", length);
        return nullptr;
    }
    return out;
}

bool SendFrameOn(CClientSocket& socket, const CPacketCipherKeys& key, uint8_t& serial, const uint8_t* frame,
                 int length, bool encrypt, bool forceC4) {
    uint8_t out[ENCRYPTED_FRAME_MAX];
    int size = 0;
    const uint8_t* bytes = FrameOnWire(key, serial, frame, length, encrypt, forceC4, out, &size);
    // `bytes` may point into the local `out`, so it must not be kept beyond this call.
    return bytes && socket.SendRaw(bytes, size);
}

void SendPacketFrame(const uint8_t* frame, int length, bool encrypt, bool forceC4) {
    // Without a socket the request is dropped with no log line, and the serial does not advance.
    if (!g_pSocketClient) return;
    SendFrameOn(*g_pSocketClient, g_SendKey, g_byPacketSerialSend, frame, length, encrypt, forceC4);
}

void SendByteRequest(uint8_t opcode, std::initializer_list<uint8_t> body, bool encrypt) {
    CStreamPacketEngine e;
    e.Init(0xC1, opcode);
    // The first byte is chained onto the opcode, each later one onto the byte before it.
    for (uint8_t b : body) e.AddData(&b, 1, true);
    e.Send(encrypt, false);
}
