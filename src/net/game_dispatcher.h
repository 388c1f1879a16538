// The opcode dispatchers of the game connection and the chat-room connections, and the packet history.
#pragma once
#include <cstdint>

// False only when a handler that reports a result reports false; unknown opcodes give true.
bool DispatchGamePacket(int opcode, const uint8_t* packet, int length, bool encrypted);
void DispatchChatPacket(int room, int opcode, const uint8_t* packet, int length, bool encrypted);

constexpr int PACKET_HISTORY_SLOTS = 10;
constexpr int PACKET_HISTORY_BYTES = 256;

// The last ten messages of the opcodes 0B, 12, 1C, 24 and 2A, kept for inspection.
struct PacketHistory {
    uint8_t data[PACKET_HISTORY_SLOTS][PACKET_HISTORY_BYTES];
    int length[PACKET_HISTORY_SLOTS];
    int8_t count;
};
extern PacketHistory g_PacketHistory;

void RecordPacketHistory(const uint8_t* packet, int length);
