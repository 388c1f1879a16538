// The hero's small requests to the game server: the tile report, the tile, a gesture and the close
// notice of an event window, with the direction code they carry.
#pragma once
#include <cstdint>

// Direction code 0..7 of a heading in degrees: 1 around 0, 2 from 22.5, ... 0 from 292.5.
uint8_t GetDirectionCode(float headingDegrees);
// True when the name holds the maker's word (exact bytes): the marked requests are not sent.
bool NameHasMakerWord(const char* name, int maxLength);

// C1 0x05 [x][y][direction << 4].
void SendRequestPosition(int tileX, int tileY, uint8_t direction);
// C1 0x15 [x][y].
void SendRequestTilePosition(int tileX, int tileY);
// C1 0x18 [direction][action].
void SendRequestAction(uint8_t direction, uint8_t actionCode);
// C1 0x97, no data.
void SendRequestCloseEventWindow();
