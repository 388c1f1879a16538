// The sample worlds' ground, for the pictures drawn from it (the mini maps).
#pragma once
#include <cstdint>
#include <vector>

#include "datakit/datakit.h"

namespace datakit {

// The first tile layer of a sample world as its terrain file holds it, indexed by GetTerrainIndex: 0
// grass, 2 ground (the roads and the shores), 5 water, 7 rock. False when worlds.txt lists no such world.
bool SampleWorldGround(const BuildContext& ctx, int world, std::vector<uint8_t>* layer);

}  // namespace datakit
