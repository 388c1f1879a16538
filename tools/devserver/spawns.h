// The dev server's monsters, NPCs and ground items: loaded per world from readable files, shown to the players who see them.
#pragma once
#include <cstdint>
#include <string>

#include "world.h"

// Reads Data/Server/spawns.txt and Data/Server/drops.txt of the run folder; wanderers take a step
// every wanderMs milliseconds (0: never). False when spawns.txt is missing.
bool InitDevSpawns(const std::string& dataDir, WorldSendFn send, uint32_t wanderMs);
// The player of the slot stands at the tile of the world (or left the world): the monsters and items
// that came into its view are sent, those that left it are deleted.
void RefreshSpawnView(int slot, bool inWorld, int world, int x, int y);
// Moves the wanderers whose time has come, each to a walkable tile of its area, and tells who sees
// them with the move frame.
void TickDevSpawns(uint32_t nowMs);
