// Where the worlds' drifting mist is made around the hero.
#include "world_modules/hero_mist.h"

#include "characters/path_following.h"
#include "core/math_3d.h"
#include "core/random.h"
#include "data/object_records.h"

// Picks a random point around the hero for the mist and can push a point ahead of him as he walks;
// both functions need a hero. Entries 0 to 3 of d are least distances for the diagonals, entry 4
// for the straight directions: d[0] = 100 and rolls of 40 and 10 give +140, +110.
void MistPointAroundHero(const float d[5], float out[2]) {
    const float hx = g_pHero->Object.Position[0], hy = g_pHero->Object.Position[1];
    const auto r = [] { return static_cast<float>(Random() % 250); };
    out[0] = hx, out[1] = hy;
    switch (Random() % 8) {
        case 0: out[0] = hx + r() + d[0]; out[1] = hy + r() + d[0]; break;
        case 1: out[0] = hx + r() + d[1]; out[1] = hy - (r() + d[1]); break;
        case 2: out[0] = hx - (r() + d[2]); out[1] = hy + r() + d[2]; break;
        case 3: out[0] = hx - (r() + d[3]); out[1] = hy - (r() + d[3]); break;
        case 4: out[0] = hx + r() + d[4]; break;
        case 5: out[0] = hx - (r() + d[4]); break;
        case 6: out[1] = hy + r() + d[4]; break;
        default: out[1] = hy - (r() + d[4]); break;
    }
}

bool ShiftAheadOfWalkingHero(float q[3]) {
    if (!g_pHero->Moving) return false;
    // Made ahead of a walking hero, so he walks into the mist.
    mat34_t m;
    EulerToMatrix(g_pHero->Object.Angle, m);
    // Forward is negative Y before the turn; a speed of 10 shifts the point 450 units.
    const float ahead[3] = {0.0f, -45.0f * GetCharacterMoveSpeed(g_pHero), 0.0f};
    float turned[3];
    RotateVector(ahead, m, turned);
    for (int c = 0; c < 3; ++c) q[c] += turned[c];
    return true;
}
