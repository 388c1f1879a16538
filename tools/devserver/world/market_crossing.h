// The dev server's market guide: its talk opens the market crossing window, whose move button takes the
// hero to the market world and back to the town.
#pragma once
#include <cstdint>

class PacketReader;

constexpr int DEV_MARKET_GUIDE = 546;       // the NPC type of the market crossing, in the town and the market
constexpr int DEV_MARKET_WORLD = 79;
constexpr uint16_t DEV_MARKET_ARRIVAL = 63;  // the arrival gate in the market world
constexpr uint16_t DEV_TOWN_ARRIVAL = 4;     // the town's arrival gate, the way back

// The request handler of the table (see requests.h).
bool OnMarketCrossing(int slot, PacketReader& fields);
