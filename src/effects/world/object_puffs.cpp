// Fire and smoke puffs at a point of an object's own frame, and light objects kicked aside by the hero.
#include "effects/world/object_puffs.h"

#include "world/upcalls.h"

#include <cmath>

#include "assets/sound_effects.h"
#include "characters/upcalls.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "effects/particles/particle_pool.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"

void SpawnPuffsAtObjectOffset(int kind, OBJECT* o, float x, float y, float z) {
    mat34_t m;
    EulerToMatrix(o->Angle, m);
    const vec3_t offset = {x, y, z};
    vec3_t p;
    RotateVector(offset, m, p);
    // One jitter draw per axis, in order, whatever the kind.
    for (int c = 0; c < 3; ++c) p[c] += o->Position[c] + static_cast<float>(Random() % 16 - 8);
    if (kind == 0) {
        const float c = static_cast<float>(Random() % 6 + 6) * 0.1f;
        const float light[3] = {c, 0.6f * c, 0.4f * c};
        if (Random() % 2 == 0) SpawnParticle(32071, p, o->Angle, light, Random() % 4, 1.0f, nullptr);
        // The flame lights the ground on every tick, drawn or not.
        AddTerrainLight(p[0], p[1], light, 4, g_TerrainFrameLight);
    } else if (kind == 1 || kind == 2) {
        if (Random() % 2 == 0) SpawnParticle(32101, p, o->Angle, o->Light, kind == 2 ? 2 : 0, 1.0f, nullptr);
    }
}

namespace {

bool IsWalkingAction(int action) { return (action >= 15 && action <= 37) || action == 259 || action == 260; }

}  // namespace

void PushObjectAwayFromHero(OBJECT* o) {
    float* v = ObjectPushVelocity(o);
    float* spin = ObjectPushSpin(o);
    // The glide's speed, not its signed x: a kick toward -x would otherwise be renewed every tick.
    const bool resting = std::sqrt(v[0] * v[0] + v[1] * v[1]) < 0.1f;
    if (g_pHero && IsWalkingAction(g_pHero->Object.CurrentAction) && resting) {
        const float dx = g_pHero->Object.Position[0] - o->Position[0];
        const float dy = g_pHero->Object.Position[1] - o->Position[1];
        if (std::sqrt(dx * dx + dy * dy) < 50.0f) {
            v[0] = -0.4f * dx, v[1] = -0.4f * dy, v[2] = 0.0f;
            spin[0] = -4.0f * dy, spin[1] = -4.0f * dx;
            PlaySoundEffect(124, o, 0);
        }
    }
    for (int c = 0; c < 3; ++c) {
        v[c] *= 0.6f, spin[c] *= 0.6f;
        o->Position[c] += v[c];
        o->Angle[c] += spin[c];
    }
}
