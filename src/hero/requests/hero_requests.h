// The hero's small requests to the game server: a chat line, the tile report, the tile, a gesture, an
// item use and the close notice of an event window, with the direction code they carry.
#pragma once
#include <cstdint>

// Direction code 0..7 of a heading in degrees: 1 around 0, 2 from 22.5, ... 0 from 292.5.
uint8_t GetDirectionCode(float headingDegrees);

// C1 0x00 [the hero's name, 10 bytes][the line, cut between characters to 89 bytes at most, and its
// zero]. The chat rules are the caller's.
void SendRequestChat(const char* text);
// C1 0x05 [x][y][direction << 4].
void SendRequestPosition(int tileX, int tileY, uint8_t direction);
// C1 0x15 [x][y].
void SendRequestTilePosition(int tileX, int tileY);
// C1 0x18 [direction][action].
void SendRequestAction(uint8_t direction, uint8_t actionCode);
// C3 0x26 [wire slot][target wire slot][g_byUseItemOption], one at a time: only while g_PotionUseDelay
// is 0 or less, which then becomes 10. True when it sent.
bool SendRequestUseItemOn(int wireSlot, int targetWireSlot);
// The use of a bag item: SendRequestUseItemOn(bag slot + 12, 0).
bool SendRequestUseItem(int bagSlot);
// C1 0x97, no data.
void SendRequestCloseEventWindow();
