// What the login and map-server join requests carry: the login account, the version bytes, the client
// serial; and the pending flag of the hero's map moves.
#pragma once
#include <cstdint>

constexpr int LOGIN_ACCOUNT_SIZE = 12;

// Account of the last login request (10 characters and a terminator); byte 11 is the serial choice
// (1: the second client serial of the client-info block, else the first).
extern char g_LoginAccount[LOGIN_ACCOUNT_SIZE];
// 1 while a gate or teleport request of the hero awaits its answer.
extern uint8_t g_bTeleportPending;

// The five version bytes the requests carry: the stored client-info characters less 1 to 5.
void GetClientVersionBytes(uint8_t out[5]);
// The client serial that byte 11 of g_LoginAccount selects.
const uint8_t* GetLoginSerial();
