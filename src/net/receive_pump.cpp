// The receive pump: deciphers queued frames, checks the receive serial and hands messages to the dispatchers.
#include "net/receive_pump.h"

#include <cstring>

#include "core/error_report.h"
#include "net/answer_wait.h"
#include "net/client_socket.h"
#include "net/game_dispatcher.h"
#include "net/packet_builder.h"
#include "net/packet_cipher.h"

// The serial expected in the next enciphered frame, one counter for every socket the pump is
// called with. Frames that fail to decipher or are too short also use up a number, so the next
// good frame is compared with the one after. As a byte it wraps from 255 to 0.
uint8_t g_byPacketSerialRecv = 0;
int g_iRecvByteCount = 0;

namespace {

constexpr int CIPHER_BLOCK_BYTES = 11;

// Tells the server that a frame did not decipher.
void SendDecryptErrorReport() {
    CStreamPacketEngine engine;
    engine.Init(0xC1, 0xF1);
    engine.AddByte(0x03);
    engine.AddByte(0x06);
    engine.AddByte(0x00);
    engine.Send(true, false);
}

// Counts the bytes before the opcode is looked at, so unknown messages count too. For an
// enciphered frame that is the reheaded length, not the size received.
void Dispatch(int mode, int room, int opcode, const uint8_t* message, int length, bool encrypted) {
    g_iRecvByteCount += length;
    if (mode == 1) {
        DispatchChatPacket(room, opcode, message, length, encrypted);
        return;
    }
    if (!DispatchGamePacket(opcode, message, length, encrypted)) {
        g_ErrorReport.Write("Strange packet\r\n");
        g_ErrorReport.HexWrite(message, length);
    }
}

}  // namespace

// A C3 frame of size 24 has a 2-byte header and 22 bytes of blocks: two blocks, at most 16 bytes
// written to working[2] through working[17].
int DecipherFrame(const CPacketCipherKeys& key, const uint8_t* frame, uint32_t frameLength, uint8_t* working) {
    if (frameLength < 3) return -1;
    const uint8_t type = frame[0];
    if (type != 0xC3 && type != 0xC4) return -1;
    const int header = type == 0xC3 ? 2 : 3;
    const int size = type == 0xC3 ? frame[1] : (frame[1] << 8) | frame[2];
    // Only whole cipher blocks inside what arrived are deciphered; anything else fails as a bad
    // check byte does.
    if (size <= header || static_cast<uint32_t>(size) > frameLength || (size - header) % CIPHER_BLOCK_BYTES != 0 ||
        (size - header) / CIPHER_BLOCK_BYTES * 8 + 2 > PACKET_BUFFER_SIZE)
        return -1;
    // The two bytes left free in front make room for the new header. The limit above allows 1023
    // blocks, since 1024 would need 8194 bytes.
    return DecryptBlocks(key, working + 2, frame + header, size - header);
}

// The header replaces the serial, so the serial must be read before this call, while the opcode at
// working[3] stays in place. With d = 10 a C3 frame keeps 9 bytes after the serial and becomes an
// 11-byte C1 message starting at working + 1. C2 needs one more header byte and so starts at
// working itself.
const uint8_t* ReheadDeciphered(uint8_t type, uint8_t* working, int d, int* length) {
    // The plain frame the sender enciphered, its size field the bytes it occupies (d + 1 as C1,
    // d + 2 as C2), so handlers can bound their reads by it.
    if (type == 0xC3 && d + 1 <= 0xFF) {
        *length = d + 1;
        working[1] = 0xC1;
        working[2] = static_cast<uint8_t>(*length);
        return working + 1;
    }
    *length = d + 2;
    working[0] = 0xC2;
    working[1] = static_cast<uint8_t>(*length >> 8);
    working[2] = static_cast<uint8_t>(*length & 0xFF);
    return working;
}

void ProcessReceivedPackets(int mode, CClientSocket* socket, int room) {
    if (!socket) socket = &g_SocketClient;
    uint8_t working[PACKET_BUFFER_SIZE];
    uint32_t frameLength = 0;
    while (const uint8_t* frame = socket->PopPacket(&frameLength)) {
        if (socket == &g_SocketClient) NoteServerHeard();
        const uint8_t type = frame[0];
        if (type == 0xC1 || type == 0xC2) {
            int header = type == 0xC1 ? 2 : 3;
            int length = type == 0xC1 ? frame[1] : (frame[1] << 8) | frame[2];
            // A plain frame must hold at least its opcode. A size field beyond the bytes that
            // arrived skips the frame without a report.
            if (length < header + 1 || static_cast<uint32_t>(length) > frameLength) continue;
            Dispatch(mode, room, frame[header], frame, length, false);
            continue;
        }
        if (type != 0xC3 && type != 0xC4) continue;

        const int size = type == 0xC3 ? frame[1] : (frame[1] << 8) | frame[2];
        int d = DecipherFrame(g_ReceiveKey, frame, frameLength, working);
        if (d < 0) {
            SendDecryptErrorReport();
            ++g_byPacketSerialRecv;
            continue;
        }
        if (d < 2) {  // not even a serial and an opcode
            g_ErrorReport.Write("[ProcessReceivedPackets] empty encrypted frame dropped\r\n");
            ++g_byPacketSerialRecv;
            continue;
        }
        bool encrypted = true;
        // Copied now because reheading overwrites this byte.
        const uint8_t serial = working[2];
        if (serial == g_byPacketSerialRecv) {
            ++g_byPacketSerialRecv;
        } else {
            g_ErrorReport.Write("Decrypt error : g_byPacketSerialRecv(0x%02X), byDec(0x%02X)\r\n",
                                g_byPacketSerialRecv, serial);
            g_ErrorReport.Write("Dump : \r\n");
            g_ErrorReport.HexWrite(frame, size);
            g_ErrorReport.Write("\r\n");
            g_ErrorReport.HexWrite(working + 2, d);
            // Takes up the sender's count, so one gap is reported once: expecting 5 and getting 9,
            // the next expected serial is 10. The message is still dispatched, marked as not
            // encrypted.
            g_byPacketSerialRecv = static_cast<uint8_t>(serial + 1);
            encrypted = false;
        }
        const uint8_t opcode = working[3];
        int length = 0;
        const uint8_t* message = ReheadDeciphered(type, working, d, &length);
        Dispatch(mode, room, opcode, message, length, encrypted);
    }
}
