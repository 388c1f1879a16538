// The dev server's combining grid at the combining NPC: items moved in and out, and the combination
// itself, stored before its answer.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_MIX_COLUMNS = 8, DEV_MIX_ROWS = 4;
constexpr int DEV_MIX_MAX_LEVEL = 15;

// Reads the recipes of Data/Local/Mix.bmd of the run folder (none without it: every combination is
// refused) and empties every grid.
void InitDevMix(const std::string& dataDir);
// The success rolls start again from the seed.
void SeedDevMixRolls(uint32_t seed);
// Whether the move request's window code is one of the combining grid's (3, 5 to 14 by mix type).
bool IsDevMixWindow(uint8_t window);
// A move with the combining grid on either side, answered with where the item stands now or refused.
void MoveDevMixItem(int slot, uint8_t fromWindow, uint8_t from, uint8_t toWindow, uint8_t to);
// Whether the slot's combining grid holds the item row of the key.
bool IsDevItemPlaced(int slot, int64_t id);
// The grid of the slot is empty again; its items never left their bag rows.
void ForgetDevMixGrid(int slot);
// The request handlers of the table (see requests.h).
bool OnMix(int slot, PacketReader& fields);
bool OnMixRate(int slot, PacketReader& fields);
