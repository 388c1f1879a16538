// Fuzz target: the terrain and world-object decoders over arbitrary decoded bodies and encoded files.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/model_decoder.h"
#include "world/terrain_grids.h"
#include "data/world_number.h"
#include "world/world_objects.h"

// The first byte picks the decoder and the world the checks run for; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t selector = data[0];
    std::vector<uint8_t> body(data + 1, data + size);
    if (selector & 0x80) DecodeModelData(body.data(), body.data(), static_cast<int>(body.size()));
    g_MapManager.WorldActive = (selector >> 3) & 7;  // worlds 0-4 run the check tiles
    switch (selector & 7) {
        case 0:
            DecodeTerrainMapping(body.data(), body.size());
            break;
        case 1:
            DecodeTerrainAttribute(body.data(), body.size());
            break;
        case 2:
            DecodeTerrainHeight(body.data(), body.size());
            break;
        case 3:
            DecodeTerrainHeightExtended(body.data(), body.size());
            break;
        default:
            DecodeWorldObjects(body.data(), body.size());
            DeleteAllWorldObjects();
            break;
    }
    return 0;
}
