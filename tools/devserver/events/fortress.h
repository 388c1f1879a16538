// The dev server's fortress (world 69): its keeper's entry window, the entry by pass, the zones
// cleared against the clock and the result.
#pragma once
#include <string>

class PacketReader;

constexpr int DEV_FORTRESS_PASS = 14 * 512 + 102;
constexpr int DEV_FORTRESS_ZONES = 3;

// The fortress's row of arenas.txt ("fortress").
void InitDevFortress(const std::string& dataDir);
// F7 01: [1].
bool OnFortressEntry(int slot, PacketReader& fields);
