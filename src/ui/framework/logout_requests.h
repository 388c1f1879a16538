// The log-out request and the warehouse money request that the boxes share with other windows.
#pragma once
#include <cstdint>

// Set by the log-out request, cleared by its answer: while set no window opens and no chat command runs.
extern uint8_t g_bLogOutRequested;

// Log-out kinds.
constexpr uint8_t LOGOUT_KIND_QUIT = 0;
constexpr uint8_t LOGOUT_KIND_CHARACTER_SELECT = 1;
constexpr uint8_t LOGOUT_KIND_SERVER_SELECT = 2;

// C1 F1 02 kind, sent encrypted.
void SendRequestLogOut(uint8_t kind);
// C1 81 direction amount (direction 0 deposits into the warehouse, 1 withdraws), sent plain.
void SendRequestStorageGold(uint8_t direction, uint32_t amount);
