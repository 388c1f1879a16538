// The socket messages of the window procedure: game connection (0x400) and chat rooms (0x500 + slot).
#pragma once
#include <cstdint>

// True when the message was a socket message and was handled.
bool HandleSocketMessage(uint32_t message, uintptr_t wParam, intptr_t lParam);
