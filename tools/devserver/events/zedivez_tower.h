// The dev server's Zedivez tower (world 39), entered from the second Zedivez world (38) by its
// entrance device: the entry window's state, the entry, the three wards fought against the clock with
// the giant's fall before the last, and the result.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_TOWER_WARDS = 3;
// The giant's fall between its two wards and the keeper's: the client's camera first flies to the giant,
// so the fall lasts long enough for a slow client to see its death sequence through.
constexpr uint32_t DEV_TOWER_FALL_MS = 20000;
constexpr int DEV_TOWER_ENTRANCE_WORLD = 38;

// The tower's row of arenas.txt ("tower").
void InitDevZedivezTower(const std::string& dataDir);
// D1 00: no fields; the entry window's state.
bool OnZedivezState(int slot, PacketReader& fields);
// D1 01: no fields; the entry.
bool OnZedivezEntry(int slot, PacketReader& fields);
