// The dev server's game servers and their worlds: one world is served by one game server alone, and a
// hero that goes there from another is moved to that server with a ticket that stands for its login.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_FAR_WORLD = 31;            // the world the game server of code 1 alone serves
constexpr uint16_t DEV_FAR_SERVER_CODE = 1;

// Forgets every ticket and every connection's port, as a new start does.
void ResetDevServerMoves();
// The game connection of the slot came in on the port.
void NoteDevGamePort(int slot, uint16_t port);
// The port of the game server the slot's hero must move to for the world; 0 when its own serves it (or
// the slot's port is not known).
uint16_t DevServerMoveFor(int slot, int world);
// The hero of the slot, its new place stored, is sent to the game server on the port (C1 B1 00 with the
// address, the port and four words of a ticket for its account and name) and leaves this one's world.
void SendDevServerMove(int slot, uint16_t port);
// C1 B1 01 [account 12, Xor3ByteKey][name 12][four ticket words][tick][version 5][serial 16]: the moved
// hero joins on its new connection. A ticket that matches, once, on the port it was made for logs the
// connection in and enters the hero (C1 B1 01 1, then the world entry); any other is refused, unanswered.
bool OnJoinMapServer(int slot, PacketReader& fields);
