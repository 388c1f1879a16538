// The receive pump: deciphers queued frames, checks the receive serial and hands messages to the dispatchers.
#pragma once
#include <cstdint>

class CClientSocket;
class CPacketCipherKeys;

// Deciphers a C3 or C4 frame's blocks into working + 2 (working holds 8192 bytes); the serial is
// working[2]. Returns the deciphered length, or -1 when the frame is not whole blocks or a block
// fails its check.
int DecipherFrame(const CPacketCipherKeys& key, const uint8_t* frame, uint32_t frameLength, uint8_t* working);
// Gives the deciphered message its plain header again in the working area: C3 as C1, C4 as C2.
const uint8_t* ReheadDeciphered(uint8_t type, uint8_t* working, int d, int* length);

// Mode 0 the game connection (the default socket), mode 1 a chat-room connection of slot `room`.
void ProcessReceivedPackets(int mode, CClientSocket* socket = nullptr, int room = 0);

extern uint8_t g_byPacketSerialRecv;
extern int g_iRecvByteCount;
