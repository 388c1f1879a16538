// The dev server's Doppelganger road (world 65): its keeper's entry window, the entry by ticket, the
// shadows that walk the road while the clock runs, the party's places on it and the result.
#pragma once
#include <cstdint>
#include <string>

class PacketReader;

constexpr int DEV_DOPPELGANGER_TICKET = 14 * 512 + 111;  // level 0
constexpr int DEV_DOPPELGANGER_CARD = 13 * 512 + 125;    // any level
constexpr int DEV_DOPPELGANGER_STEPS = 22;               // the road's steps, far end 0
constexpr uint32_t DEV_SHADOW_STEP_MS = 2000;            // a shadow's walk of one step

// The road's row of arenas.txt ("doppelganger").
void InitDevDoppelganger(const std::string& dataDir);
// BF 0E: [bag cell of the ticket].
bool OnDoppelgangerEntry(int slot, PacketReader& fields);
