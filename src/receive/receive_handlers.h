// The opcode table of the receive handlers: every handler enters itself in the dispatcher's tables.
#pragma once

// Fills the game-connection and chat-room tables of the dispatcher (start-up, once).
void RegisterReceiveHandlers();
