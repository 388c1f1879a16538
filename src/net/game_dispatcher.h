// The opcode dispatchers of the game connection and the chat-room connections, and the packet history.
#pragma once
#include <cstdint>

// False only when a handler that reports a result reports false; opcodes without a handler give true.
bool DispatchGamePacket(int opcode, const uint8_t* packet, int length, bool encrypted);
void DispatchChatPacket(int room, int opcode, const uint8_t* packet, int length, bool encrypted);

// The receive handlers stand above the dispatcher, so they enter themselves in its tables at
// start-up; a message without an entry is dropped with true.
// A game-connection handler: the frame, its length, whether it came encrypted; false only where
// the handler reports the message as not handled.
using GamePacketHandler = bool (*)(const uint8_t* packet, int length, bool encrypted);
using ChatPacketHandler = void (*)(int room, const uint8_t* packet);
// Where an opcode's sub-code lies: always at byte 3, or at byte 3 of a C1 and byte 4 of a C2 frame.
enum class SubCodeAt { Byte3, ByFrameType };
void RegisterGamePacketHandler(int opcode, GamePacketHandler handler);
// One sub-code of an opcode; every sub-code of one opcode lies at the same place.
void RegisterGamePacketHandler(int opcode, SubCodeAt at, int subCode, GamePacketHandler handler);
void RegisterChatPacketHandler(int opcode, ChatPacketHandler handler);
// Empties both tables.
void ClearPacketHandlers();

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
