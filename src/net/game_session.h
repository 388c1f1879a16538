// The game connection's way in (ConnectToServer), the machine identifier and the game-session reset.
#pragma once
#include <cstdint>

constexpr int MACHINE_ID_LENGTH = 44;

extern int g_iLoginState;   // 0 not logged in, 1 login sent, 2 login accepted
extern uint16_t g_HeroKey;  // the hero's server key, from the join answer

// Starts sockets once, makes a fresh game socket, connects it and resets both packet serials.
bool ConnectToServer(const char* address, uint16_t port);
void CloseGameConnection();
// Clears the game-session state of the whole client when the hero leaves a game server (log-out
// answer, map-server change): the steps of the layers above, ResetBeforeNpcClose before the close of
// the NPC function (C1 31) goes out, ResetAfterNpcClose after it.
void ResetGameSession();
// "%08X-%08X-%08X-%08X-%08X" in a static buffer, or null when the system volume cannot be read.
const char* MakeMachineId();

// C1 F3 09, the 45 bytes of the machine identifier and the byte 3, chained, plain.
void SendRequestMachineId();
// C1 F3 00 with the language byte, chained, plain.
void SendRequestCharacterList();
// The two connect-server requests, plain and unchained: C1 F4 06 and C1 F4 03 with the server code.
void SendRequestServerList();
void SendRequestServerAddress(uint16_t serverCode);
