// The frame builder (CStreamPacketEngine: C1/C2 framing, XOR chaining of requests) and the send path.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

class CClientSocket;
class CPacketCipherKeys;

constexpr int PACKET_ENGINE_SIZE = 2048;
// Largest plain frame the send path enciphers, and the room its encrypted form needs.
constexpr int SEND_WORKING_SIZE = 8192;
constexpr int ENCRYPTED_FRAME_MAX = 3 + (SEND_WORKING_SIZE / 8) * 11;

class CStreamPacketEngine {
public:
    CStreamPacketEngine();
    virtual ~CStreamPacketEngine();

    void Clear();
    // Type byte, size placeholder (one byte for C1, two for C2), opcode; none of them chained.
    void Init(uint8_t type, uint8_t opcode);
    // Appends count bytes, XOR-chained when `chain` is set; an append past 2048 bytes is dropped whole.
    // The typed adders chain as the client's requests need; a server's answers pass chain = false.
    void AddData(const void* data, size_t count, bool chain);
    CStreamPacketEngine& AddByte(uint8_t value, bool chain = true);
    CStreamPacketEngine& AddWord(uint16_t value, bool chain = true);     // little-endian
    CStreamPacketEngine& AddWordBE(uint16_t value, bool chain = true);
    CStreamPacketEngine& AddDword(uint32_t value, bool chain = true);    // little-endian
    CStreamPacketEngine& AddDwordBE(uint32_t value, bool chain = true);
    void AddZeros(size_t count, bool chain = true);
    // A text field of `width` bytes: the text up to its zero or the width, the rest zeros (no zero
    // when the text fills the field).
    void AddFixedText(const char* text, size_t width, bool chain = true);
    // Writes the length into the header (C2 high byte first); null for another type byte.
    uint8_t* WriteSize();
    uint8_t* GetBuffer() { return m_byBuffer; }
    uint16_t GetLength() const { return m_wLength; }
    // WriteSize, then SendPacketFrame; the engine keeps its contents.
    void Send(bool encrypt, bool forceC4);

private:
    uint16_t m_wLength;
    uint8_t m_byBuffer[PACKET_ENGINE_SIZE];
};

// C1 [opcode][the bytes], each chained, sent plain or encrypted: the requests of one-byte fields.
void SendByteRequest(uint8_t opcode, std::initializer_list<uint8_t> body, bool encrypt = false);

// Chains the positions [from, to): buffer[i] ^= buffer[i - 1] ^ table[i % 32].
void XorChainRange(CStreamPacketEngine& engine, int from, int to);
// What the peer does with a received plain C1/C2 frame: undoes the chaining from the first data
// byte on (position 3 of a C1, 4 of a C2 frame), in place. Other frames are left as they are.
void UnchainFrame(uint8_t* frame, int length);

// Turns a plain C1/C2 frame into its C3/C4 form with `serial` in front of the opcode: the output
// follows the enciphered length (C3 when it fits in one size byte and C4 is not forced). Returns
// the output size, or -1 when the frame is not a C1/C2 frame of 1..SEND_WORKING_SIZE - 8 bytes
// holding its opcode, the output does not fit `outCap`, or the key is unloaded (no log line:
// SendPacketFrame logs for the client).
int EncipherFrame(const CPacketCipherKeys& key, const uint8_t* frame, int length, uint8_t serial, bool forceC4,
                  uint8_t* out, int outCap);
// The bytes a finished plain frame goes out as: the frame itself, or its form enciphered with `key` and
// `serial` (used up even when nothing goes out) written to `out` (ENCRYPTED_FRAME_MAX bytes); *size gets
// their count. Null when the frame is dropped (a line is logged).
const uint8_t* FrameOnWire(const CPacketCipherKeys& key, uint8_t& serial, const uint8_t* frame, int length, bool encrypt,
                           bool forceC4, uint8_t* out, int* size);
// Sends a finished plain frame on `socket`, plain or enciphered with `key` and `serial`, which an
// encrypted send uses up even when nothing goes out. False when the frame was dropped (a line is
// logged) or the socket did not take all of it at once.
bool SendFrameOn(CClientSocket& socket, const CPacketCipherKeys& key, uint8_t& serial, const uint8_t* frame,
                 int length, bool encrypt, bool forceC4);
// Sends a finished plain frame through g_pSocketClient, plain or enciphered with g_SendKey and
// the send serial.
void SendPacketFrame(const uint8_t* frame, int length, bool encrypt, bool forceC4);

extern uint8_t g_byPacketSerialSend;
