// The fall of a dying character off an edge of the terrain.
#include "receive/death_fall.h"

#include <cstdint>
#include <cstring>

#include "assets/sound_effects.h"
#include "core/random.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "world_behaviours/match_event.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

namespace {

// Decides from the terrain under a dying character whether its body falls, and fills in the
// object's flight fields. The tile attribute picks between a straight drop, a throw with random
// speed and heading, and no flight at all; StartFlight then records the motion and the starting
// point.
constexpr uint16_t kDropTile = 0x08;
constexpr uint16_t kThrowTile = 0x20;
constexpr int kFallSound = 96;

uint16_t AttributeAt(int x, int y) { return g_TerrainAttribute[GetTerrainIndexWrapped(x, y)]; }

// The flight starts where the body stands; the motion vector holds acceleration, forward speed and
// gravity.
void StartFlight(OBJECT& o, float acceleration, float forward, float gravity) {
    o.FallFlag = 1;
    o.Motion[0] = acceleration;
    o.Motion[1] = forward;
    o.Motion[2] = gravity;
    std::memcpy(o.FlightStart, o.Position, sizeof(o.FlightStart));
}

}  // namespace

void ApplyDeathFall(CHARACTER* character, OBJECT* o) {
    if (!character || !o) return;
    // A tile is 100 units wide, so position 12345 lies on tile 123. The cast to a byte keeps the
    // tile within 0 to 255.
    const int x = static_cast<uint8_t>(static_cast<int>(o->Position[0] / 100.0f));
    const int y = static_cast<uint8_t>(static_cast<int>(o->Position[1] / 100.0f));
    const uint16_t a = AttributeAt(x, y);
    // Cleared first, so a body on an ordinary tile carries no flag from an earlier fall.
    o->FallFlag = 0;
    if (CMapManager::IsChaosCastle(g_MapManager.WorldActive) && (a & kDropTile)) {
        o->UserFloat1 = static_cast<float>(Random() % 10 + 10);
        // The drop takes 3 to 5 off the present fall speed, while the throw below replaces it with
        // 20 to 39.
        o->FallSpeed -= static_cast<float>(Random() % 3 + 3);
        StartFlight(*o, 0.0f, 0.0f, 1.0f);
        PlaySoundEffect(kFallSound);
    } else if (a & kThrowTile) {
        o->UserFloat1 = static_cast<float>(Random() % 10 + 10);
        o->FallSpeed = static_cast<float>(Random() % 20 + 20);
        const float b = static_cast<float>(Random() % 10 + 85);
        float heading = 0.0f;
        bool turned = true;
        // Only the two neighbours along x are tested, x + 1 first. The heading is 85 to 94 degrees
        // to one side or the other; with no drop tile beside it, the body keeps its angle.
        if (AttributeAt(x + 1, y) & kDropTile) heading = -b;
        else if (AttributeAt(x - 1, y) & kDropTile) heading = b;
        else turned = false;
        if (turned) {
            o->FlightAngle[0] = o->FlightAngle[1] = 0.0f;
            o->FlightAngle[2] = heading;
            o->Angle[2] = heading;
        }
        const float acceleration = static_cast<float>(Random() % 6 + 8);
        const float forward = Random() % 2 ? 12.0f : 13.0f;
        StartFlight(*o, acceleration, forward, 5.0f);
    }
    // The hero's fall ends its part in a running event match.
    if (character == g_pHero && g_pCurrentMatch) g_pCurrentMatch->Init();
}
