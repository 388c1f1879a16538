// Fuzz target: the terrain and world-object decoders over arbitrary decoded bodies and encoded files;
// the objects a file gave are then drawn and moved (through the null GL table), so every field the
// decoder let through is used.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/model_decoder.h"
#include "data/hero_attributes.h"
#include "platform/gl_api.h"
#include "world/terrain_grids.h"
#include "data/world_number.h"
#include "world/view_frustum.h"
#include "world/world_objects.h"

namespace {

// The view is put on the first object, so that it and its neighbours are drawn.
void DrawAndMoveObjects() {
    const OBJECT* first = nullptr;
    for (const OBJECT_BLOCK& b : g_ObjectBlocks)
        if (!first && b.Head) first = b.Head;
    if (!first) return;
    const float centre[3] = {first->Position[0], first->Position[1], 0.0f};
    CreateViewFrustum2D(centre);
    RenderWorldObjects();
    MoveWorldObjects();
    RenderWorldObjectsAfter();
}

}  // namespace

// The first byte picks the decoder and the world the checks run for; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool s_ready = [] {
        platform::LoadNullGlApi();
        static HeroAttributes s_hero = {};
        g_HeroAttributes = &s_hero;  // the drawing rules of some worlds ask the hero's level
        return true;
    }();
    (void)s_ready;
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
            DrawAndMoveObjects();
            DeleteAllWorldObjects();
            break;
    }
    return 0;
}
