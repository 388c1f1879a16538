// The dev server's movement rules: the walkable tiles of each world and the move frame the players in
// view are told.
#pragma once
#include <cstdint>
#include <string>

class CStreamPacketEngine;

// dataDir: the run folder whose Data\WorldN\EncTerrainN.att files hold the tile attributes.
void InitDevMovement(const std::string& dataDir);
// A tile a character may stand on: inside the grid, neither blocked nor without ground. A world
// whose attribute file is missing or damaged has no walkable tile.
bool IsWalkableTile(int world, int x, int y);
// A tile of the world's safe zone, where no monster strikes; none in a world without attributes.
bool IsSafeTile(int world, int x, int y);

// C1 0xD4 [key, high byte first][x][y][direction << 4], the move the others in view are told.
void BuildMoveFrame(CStreamPacketEngine& e, uint16_t key, uint8_t x, uint8_t y, uint8_t direction);
