// The opcode dispatchers of the game connection and the chat-room connections, and the packet history.
#include "net/game_dispatcher.h"

#include <cstring>
#include <memory>

#include "core/error_report.h"
#include "net/frame_reader.h"
#include "platform/reach_log.h"

PacketHistory g_PacketHistory;

namespace {

// One opcode: its handler, or the handlers of its sub-codes.
struct OpcodeEntry {
    GamePacketHandler handler = nullptr;
    SubCodeAt at = SubCodeAt::Byte3;
    std::unique_ptr<GamePacketHandler[]> subHandlers;  // 256, made with the first sub-code
};

OpcodeEntry s_GameHandlers[256];
ChatPacketHandler s_ChatHandlers[256];

// Where the sub-code lies: byte 3 for the fixed opcodes, else byte 3 of a C1 and byte 4 of a C2
// frame. A frame too short to hold it has none (-1), so no handler is chosen.
int SubCode(const uint8_t* packet, int length, bool fixed) {
    int at = fixed ? 3 : (packet[0] == 0xC2 ? 4 : 3);
    return at < length && at < FrameSize(packet) ? packet[at] : -1;
}

// The opcodes whose last messages the packet history keeps.
bool IsHistoryOpcode(int opcode) {
    return opcode == 0x0B || opcode == 0x12 || opcode == 0x1C || opcode == 0x24 || opcode == 0x2A;
}

bool IsByte(int value) { return value >= 0 && value <= 0xFF; }

}  // namespace

void RegisterGamePacketHandler(int opcode, GamePacketHandler handler) {
    if (IsByte(opcode)) s_GameHandlers[opcode].handler = handler;
}

void RegisterGamePacketHandler(int opcode, SubCodeAt at, int subCode, GamePacketHandler handler) {
    if (!IsByte(opcode) || !IsByte(subCode)) return;
    OpcodeEntry& entry = s_GameHandlers[opcode];
    if (!entry.subHandlers) entry.subHandlers.reset(new GamePacketHandler[256]());
    entry.at = at;
    entry.subHandlers[subCode] = handler;
}

void RegisterChatPacketHandler(int opcode, ChatPacketHandler handler) {
    if (IsByte(opcode)) s_ChatHandlers[opcode] = handler;
}

void ClearPacketHandlers() {
    for (OpcodeEntry& entry : s_GameHandlers) {
        entry.handler = nullptr;
        entry.subHandlers.reset();
    }
    for (ChatPacketHandler& handler : s_ChatHandlers) handler = nullptr;
}

void RecordPacketHistory(const uint8_t* packet, int length) {
    PacketHistory& h = g_PacketHistory;
    if (h.count > 9) {
        h.count = 9;
        std::memmove(h.data[0], h.data[1], sizeof(h.data[0]) * 9);
        std::memmove(h.length, h.length + 1, sizeof(h.length[0]) * 9);
    }
    if (length < 0 || length > PACKET_HISTORY_BYTES) return;
    std::memcpy(h.data[h.count], packet, length);
    h.length[h.count] = length;
    ++h.count;
}

bool DispatchGamePacket(int opcode, const uint8_t* packet, int length, bool encrypted) {
    // The handlers read through a reader bounded by the frame's size field; a frame whose size
    // field claims more than it holds, or that has no opcode, never reaches them.
    int header = FrameHeaderSize(packet);
    if (!header || length < header + 1 || FrameSize(packet) > length || FrameSize(packet) < header + 1) {
        g_ErrorReport.Write("[DispatchGamePacket] malformed frame dropped (0x%02X, %d bytes)\r\n", opcode & 0xFF,
                            length);
        return true;
    }
    if (!IsByte(opcode)) return true;
    if (IsHistoryOpcode(opcode)) RecordPacketHistory(packet, length);
    const OpcodeEntry& entry = s_GameHandlers[opcode];
    GamePacketHandler handler = entry.handler;
    int sub = -1;
    if (entry.subHandlers) {
        sub = SubCode(packet, length, entry.at == SubCodeAt::Byte3);
        handler = sub < 0 ? nullptr : entry.subHandlers[sub];
    }
    if (!handler) return true;
    platform::NoteReach("game", opcode, sub);
    return handler(packet, length, encrypted);
}

void DispatchChatPacket(int room, int opcode, const uint8_t* packet, int length, bool encrypted) {
    (void)encrypted;
    int header = FrameHeaderSize(packet);
    if (!header || length < header + 1 || FrameSize(packet) > length || FrameSize(packet) < header + 1) return;
    if (!IsByte(opcode) || !s_ChatHandlers[opcode]) return;
    platform::NoteReach("chat", opcode);
    s_ChatHandlers[opcode](room, packet);
}
