// World 64, the duel arena: its terrain-lighting, sparking and burning world objects.
#include "world_behaviours/duel_arena_map.h"

#include "assets/upcalls.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/particle_type_numbers.h"
#include "data/world_number.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/world_objects.h"
#include "world_behaviours/emitters.h"

namespace {

bool IsDuelArenaWorld() { return g_MapManager.WorldActive == 64; }

}  // namespace

// Offered every new object of every world, with no world test of its own.
bool CGMDuelArena::SetupWorldObject(OBJECT* o) {
    if (o->Type != 0 && o->Type != 1 && o->Type != 32) return false;
    ObjectViewMargin(o) = -300.0f;
    return true;
}

// The common tick still runs for these objects, so the answer is always no.
bool CGMDuelArena::TickWorldObject(OBJECT* o) {
    if (!IsDuelArenaWorld()) return false;
    if (o->Type == 34) {
        const float v = static_cast<float>(Random() % 3 + 5) * 0.1f;
        const float light[3] = {0.9f * v, 0.2f * v, 0.1f * v};
        AddTerrainLight(o->Position[0], o->Position[1], light, 3, g_TerrainFrameLight);
        o->HiddenMesh = -2;
    } else if (o->Type == 35 || o->Type == 36) {
        o->HiddenMesh = -2;
    }
    return false;
}

bool CGMDuelArena::DrawWorldObjectEffects(OBJECT* o, BmdModel*) {
    if (!IsDuelArenaWorld()) return false;
    if (o->Type == 35 && OneIn(3)) {
        const float white[3] = {1.0f, 1.0f, 1.0f};
        SpawnParticle(PARTICLE_SMOKE01, o->Position, o->Angle, white, 14, o->Scale, o);
    } else if (o->Type == 36) {
        SpawnFireEmitter(o);
    }
    return false;
}
